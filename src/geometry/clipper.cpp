// Boolean operations on polygons: trivial results, the sweep, and failure handling.

#include "geometry/clipper.h"

#include "geometry/clipper_edges.h"
#include "geometry/clipper_output.h"
#include "geometry/clipper_scanbeam.h"

#include <new>
#include <stdexcept>

namespace quodrel {
namespace {

bool KnownOperation(ClipOperation op) { return op == ClipDifference || op == ClipIntersection || op == ClipUnion; }

// Nothing to sweep: no operand has contours, or the operation cannot keep anything.
// An empty clip in a difference and an empty operand in a union are swept all the
// same, so the other operand comes back rebuilt.
bool TriviallyEmpty(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip) {
  const bool noSubject = subject.Contours.empty();
  const bool noClip = clip.Contours.empty();
  return (noSubject && noClip) || (noSubject && op != ClipUnion) || (noClip && op == ClipIntersection);
}

void Compute(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& out) {
  if (TriviallyEmpty(op, subject, clip)) return;
  clip_detail::ClipEdgeTables tables;
  clip_detail::BuildEdgeTables(op, subject, clip, tables);
  if (tables.bounds.empty()) return;
  clip_detail::OutputPolygons polygons;
  clip_detail::Scanbeam(op, tables, polygons).Run();
  polygons.Emit(out);
}

}  // namespace

bool ClipPolygons(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result) {
  // The operands are only read; the result is built aside and moved in at the end,
  // so a result record that is also an operand is replaced only on success.
  const bool resultIsOperand = &result == &subject || &result == &clip;
  try {
    if (!KnownOperation(op)) throw std::invalid_argument("unknown clip operation");
    ClipPolygon out;
    Compute(op, subject, clip, out);
    result = std::move(out);
    return true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  } catch (const std::invalid_argument&) {
  }
  if (!resultIsOperand) FreeClipPolygon(result);
  return false;
}

void FreeClipPolygon(ClipPolygon& polygon) { polygon = ClipPolygon(); }

}  // namespace quodrel

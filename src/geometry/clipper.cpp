// Boolean operations on polygons: trivial results, the sweep, and failure handling.

#include "geometry/clipper.h"

#include "geometry/clipper_edges.h"
#include "geometry/clipper_output.h"
#include "geometry/clipper_scanbeam.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <stdexcept>
#include <utility>

namespace quodrel {
namespace {

using clip_detail::ClipEdgeTables;
using clip_detail::OutputPolygons;
using clip_detail::ScanbeamBuffers;

// The working storage of the clipper, kept per thread from one call to the next: a
// run of operations allocates only when one of them needs more than any before it,
// and gives nothing back in between. Storage beyond kKeptBytes is given back after
// the call that needed it.
struct ClipperBuffers {
  static constexpr std::size_t kKeptBytes = std::size_t{16} << 20;

  ClipEdgeTables tables;
  ScanbeamBuffers sweep;
  OutputPolygons polygons;
  ClipPolygon spare;  // the result built aside when the result record is an operand

  void GiveBackExcess() {
    if (Bytes() > kKeptBytes) *this = ClipperBuffers();
  }

 private:
  template <typename T>
  static std::size_t Bytes(const std::vector<T>& v) {
    return v.capacity() * sizeof(T);
  }
  std::size_t Bytes() const {
    std::size_t bytes = Bytes(tables.edges) + Bytes(tables.bounds) + Bytes(tables.heights) +
                        Bytes(tables.subjectBoxes) + Bytes(tables.clipBoxes) + Bytes(tables.subjectUsed) +
                        Bytes(tables.clipUsed) + Bytes(tables.kept) + Bytes(sweep.slots) + Bytes(sweep.free) +
                        Bytes(sweep.aet) + Bytes(sweep.merged) + Bytes(sweep.sorted) + Bytes(sweep.crossings) +
                        polygons.StorageBytes() + Bytes(spare.Contours) + Bytes(spare.HoleFlags);
    for (const ClipContour& c : spare.Contours) bytes += Bytes(c.Vertices);
    return bytes;
  }
};

ClipperBuffers& Buffers() {
  thread_local ClipperBuffers buffers;
  return buffers;
}

bool KnownOperation(ClipOperation op) { return op == ClipDifference || op == ClipIntersection || op == ClipUnion; }

// Nothing to sweep: no operand has contours, or the operation cannot keep anything.
// An empty clip in a difference and an empty operand in a union are swept all the
// same, so the other operand comes back rebuilt.
bool TriviallyEmpty(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip) {
  const bool noSubject = subject.Contours.empty();
  const bool noClip = clip.Contours.empty();
  return (noSubject && noClip) || (noSubject && op != ClipUnion) || (noClip && op == ClipIntersection);
}

void Compute(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipperBuffers& buffers,
             ClipPolygon& out) {
  buffers.polygons.Clear();
  if (!TriviallyEmpty(op, subject, clip)) {
    clip_detail::BuildEdgeTables(op, subject, clip, buffers.tables);
    if (!buffers.tables.bounds.empty()) {
      clip_detail::Scanbeam(op, buffers.tables, buffers.sweep, buffers.polygons).Run();
    }
  }
  buffers.polygons.Emit(out);
}

}  // namespace

bool ClipPolygons(ClipOperation op, const ClipPolygon& subject, const ClipPolygon& clip, ClipPolygon& result) {
  // The operands are only read. A result record that is also an operand is built
  // aside and swapped in at the end, so that it is replaced only on success; any
  // other result record is written in place.
  const bool resultIsOperand = &result == &subject || &result == &clip;
  ClipperBuffers& buffers = Buffers();
  bool done = false;
  try {
    if (!KnownOperation(op)) throw std::invalid_argument("unknown clip operation");
    Compute(op, subject, clip, buffers, resultIsOperand ? buffers.spare : result);
    if (resultIsOperand) std::swap(result, buffers.spare);
    done = true;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  } catch (const std::invalid_argument&) {
  }
  buffers.GiveBackExcess();
  if (!done && !resultIsOperand) FreeClipPolygon(result);
  return done;
}

void FreeClipPolygon(ClipPolygon& polygon) { polygon = ClipPolygon(); }

double ResultArea(const ClipPolygon& result) {
  double area = 0;
  for (size_t c = 0; c < result.Contours.size(); ++c) {
    const std::vector<ClipVertex>& v = result.Contours[c].Vertices;
    double twice = 0;
    for (size_t i = 0; i < v.size(); ++i) {
      const ClipVertex& a = v[i];
      const ClipVertex& b = v[(i + 1) % v.size()];
      twice += a.X * b.Y - b.X * a.Y;
    }
    area += (c < result.HoleFlags.size() && result.HoleFlags[c] != 0 ? -0.5 : 0.5) * std::fabs(twice);
  }
  return area;
}

}  // namespace quodrel

/*
 * Copies shapes and shape lists and applies operations to a whole list. A shape owns its measured
 * lines and its outline through unique pointers, so the copy constructor rebuilds them with
 * CopyLines and CopyPoints. Copy assignment goes through that constructor and then a move. The
 * list copy uses the same constructor for each shape.
 */
#include "shapes/figure.h"

#include <utility>

#include "geometry/shared_functions.h"

namespace quodrel {

namespace {

// A null source stays null; otherwise each line is added as a copy, so the result holds none of
// the source's line objects.
std::unique_ptr<CLineArray> CopyLines(const CLineArray* source) {
  if (!source) return nullptr;
  auto copy = std::make_unique<CLineArray>();
  copy->Reserve(source->GetCount());
  for (const CLine* line : *source) copy->AddLineCopy(*line);
  return copy;
}

std::unique_ptr<CPointArray> CopyPoints(const CPointArray* source) {
  if (!source) return nullptr;
  // NameOffset and UnnamedCount are set explicitly after the array copy, so the copy keeps the
  // source's corner naming.
  auto copy = std::make_unique<CPointArray>(source);
  copy->NameOffset = source->NameOffset;
  copy->UnnamedCount = source->UnnamedCount;
  return copy;
}

}  // namespace

CFigure::CFigure(std::string name, int type, int placement, double value)
    : Name(std::move(name)), Placement(placement), Type(type) {
  Params[0] = value;
}

// SheetsBefore is a shared_ptr, so the copy shares the saved sheets with the source instead of
// duplicating them.
CFigure::CFigure(const CFigure& other)
    : Name(other.Name),
      Name2(other.Name2),
      CountPoint(other.CountPoint),
      TypeOtstup(other.TypeOtstup),
      VariantIndex(other.VariantIndex),
      Params(other.Params),
      Lines(CopyLines(other.Lines.get())),
      Points(CopyPoints(other.Points.get())),
      Placement(other.Placement),
      Type(other.Type),
      SheetsBefore(other.SheetsBefore) {}

CFigure& CFigure::operator=(const CFigure& other) {
  // A deep copy is built first and then moved in; self-assignment does nothing.
  if (this != &other) *this = CFigure(other);
  return *this;
}

CFigure::~CFigure() = default;

CFigureArray::CFigureArray(const CFigureArray* source) {
  // The source must not be null, because it is dereferenced at once.
  Reserve(source->GetCount());
  for (const CFigure* shape : *source) Add(new CFigure(*shape));
}

void CFigureArray::ApplyShrink(double k, int formula, bool reverse) {
  // All six parameters pass through the formula, including those a kind does not use.
  for (CFigure* shape : *this)
    for (double& p : shape->Params) p = quodrel::ApplyShrink(p, k, formula, reverse);
}

int CFigureArray::FindUrovenOrMoveWall() const {
  for (int i = 0; i < GetCount(); ++i) {
    const int type = GetItem(i)->Type;
    // Only the first match is returned; a list of kinds rect, level, moved wall gives 1.
    if (type == tfUroven || type == tfMoveLine) return i;
  }
  return -1;
}

}  // namespace quodrel

/*
 * Builds film-size copies of the document's drawable lists. Each list present is deep-copied and
 * then shrunk with the layout's X and Y coefficients and the given formula. Lists the document
 * lacks stay null. The special members are defaulted here because the header only forward-declares
 * the pointed-to types, and unique_ptr needs them complete to delete.
 */
#include "production/film_size.h"

#include "model/ceiling_document.h"

namespace quodrel {

FilmSizeCopies::FilmSizeCopies() = default;
FilmSizeCopies::~FilmSizeCopies() = default;
FilmSizeCopies::FilmSizeCopies(FilmSizeCopies&&) noexcept = default;
FilmSizeCopies& FilmSizeCopies::operator=(FilmSizeCopies&&) noexcept = default;

namespace {

// Keeps the list's Flag along with a copy of each point, in order.
std::unique_ptr<CFloatPointArray> CopyOf(const CFloatPointArray& list) {
  auto copy = std::make_unique<CFloatPointArray>();
  copy->Flag = list.Flag;
  for (const CFloatPoint* p : list) copy->AddPointCopy(*p, false);
  return copy;
}

}  // namespace

FilmSizeCopies FilmSizeCopiesOf(const CeilingDocument& doc, int formula) {
  const double kx = doc.Cutting.ShrinkKoefX;
  const double ky = doc.Cutting.ShrinkKoefY;
  FilmSizeCopies f;
  if (doc.ResultContour) {
    f.Contour = std::make_unique<CPointArray>(doc.ResultContour.get());
    f.Contour->ApplyShrink(kx, ky, formula, false);
  }
  if (doc.Images) {
    f.Images = std::make_unique<CImageArray>();
    // Each image is copied first, so the shrink acts only on the copies.
    for (const CImageEdit* image : *doc.Images) f.Images->Add(std::make_unique<CImageEdit>(*image));
    f.Images->ApplyShrink(kx, ky, formula, false);
  }
  if (doc.Rulers) {
    f.Rulers = std::make_unique<CRullerArray>();
    for (const CRuler* ruler : *doc.Rulers) f.Rulers->Add(std::make_unique<CRuler>(*ruler));
    f.Rulers->ApplyShrink(kx, ky, formula, false);
  }
  // Both helpers return null for a missing source and otherwise shrink the new copy.
  const auto lists = [&](const CFloatPointArrayArray* source) {
    if (!source) return std::unique_ptr<CFloatPointArrayArray>();
    auto copy = std::make_unique<CFloatPointArrayArray>(source);
    copy->ApplyShrink(kx, ky, formula, false);
    return copy;
  };
  const auto points = [&](const CFloatPointArray* source) {
    if (!source) return std::unique_ptr<CFloatPointArray>();
    auto copy = CopyOf(*source);
    copy->ApplyShrink(kx, ky, formula, false);
    return copy;
  };
  f.ShovLines = lists(doc.ShovLines.get());
  f.PolotnoPieces = lists(doc.Cutting.PolotnoPieces.get());
  f.PolotnoPoints = points(doc.Cutting.PolotnoPoints.get());
  f.RaskroyPoints = points(doc.RaskroyPoints.get());
  f.UserPolotnoOutlines = lists(doc.UserPolotnoOutlines.get());
  if (doc.UserPolotna) {
    f.UserPolotna = std::make_unique<CUserPolotnoArray>();
    // ApplyShrink yields the shrunk pieces of each user sheet. Each becomes a new sheet, in the
    // same order.
    for (CFloatPointArrayArray& pieces : doc.UserPolotna->ApplyShrink(kx, ky, formula, false)) {
      auto sheet = std::make_unique<CUserPolotno>();
      sheet->Pieces->AppendAll(pieces);
      f.UserPolotna->Add(std::move(sheet));
    }
  }
  if (doc.Cutting.RaskroyInnerContours) {
    f.RaskroyInnerContours = std::make_unique<COptionPointArray>();
    // Each inner contour is copied and shrunk separately, and their order is kept.
    for (const CPointArray* inner : *doc.Cutting.RaskroyInnerContours) {
      auto copy = std::make_unique<CPointArray>(inner);
      copy->ApplyShrink(kx, ky, formula, false);
      f.RaskroyInnerContours->Add(std::move(copy));
    }
  }
  return f;
}

}  // namespace quodrel

/*
 * Builds the summary export line. A film-size shrink of the result contour gives the areas and
 * perimeters, AreaToPay adds a charge for waste beyond a free threshold, and ExtraCorners counts
 * the corners beyond four. Each field is encoded to Windows-1251 and ended with a TAB.
 */
#include "print/summary_export.h"

#include <QStringList>
#include <algorithm>

#include "geometry/ceiling_region.h"
#include "model/ceiling_document.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/art_area.h"
#include "settings/program_settings.h"
#include "shapes/cut_area.h"

namespace quodrel {

namespace {

// A colour missing from the catalogue carries this name.
constexpr char kMissingColorName[] = "-1";
// The corners of a plain four-cornered ceiling, which never count as extra.
constexpr int kPlainCorners = 4;

QString Hundredths(double value) { return FloatToStr(RoundTo(value, -2)); }

QString TextureAndColor(const CeilingDocument& doc) {
  QString text;
  if (doc.CurrentColor && doc.CurrentColor->Name != QLatin1String(kMissingColorName))
    text = doc.CurrentColor->Name + QStringLiteral(", ");
  if (doc.CurrentMaterial) text += doc.CurrentMaterial->Description(true, false);
  return text;
}

// The final contour at film size, measured on a copy: the outline's area, and the
// area and perimeter of what is cut.
struct FilmMeasures {
  double OutlineArea = 0;
  CutMeasures Cut;
};

FilmMeasures MeasureAtFilmSize(const CeilingDocument& doc, const ProgramSettings& program) {
  FilmMeasures m;
  if (!doc.ResultContour) return m;
  CPointArray film(doc.ResultContour.get());
  film.ApplyShrink(doc.Cutting.ShrinkKoefX, doc.Cutting.ShrinkKoefY, program.TypeCalcUsadca, false);
  m.OutlineArea = EnclosedArea(film);
  m.Cut = MeasureCut(film);
  return m;
}

double AreaToPay(const CeilingDocument& doc, const ProgramSettings& program, double filmArea) {
  // The waste is the laid-out film less the film-size outline area, in cm².
  const double waste = doc.Cutting.PolotnaArea - filmArea;
  const double threshold = program.NotPayS * 10000;
  // Example: NotPayS 0.5 makes the threshold 5000 cm². A waste of 15000 cm² with ProcPay 50
  // charges 5000 cm², which is added to TotalArea before 0.0001 turns cm² into m². Waste below the
  // threshold adds nothing.
  const double charged = waste >= threshold ? (waste - threshold) * program.ProcPay * 0.01 : 0;
  return (charged > 0 ? doc.TotalArea + charged : doc.TotalArea) * 0.0001;
}

}  // namespace

int ExtraCorners(const CeilingDocument& doc, bool arcPerimUses) {
  int n = 0;
  if (doc.ResultContour) {
    n = doc.ResultContour->GetCount();
    for (const CPointArray* inner : *doc.ResultContour->InnerContours) n += inner->GetCount();
  }
  // Unless curves are measured as curves, the document's arc points and the points of every
  // non-arc shape placed as a cut-out are taken off.
  if (!arcPerimUses) {
    n -= doc.ArcPointCount;
    for (const CFigure* shape : *doc.DopForms)
      if (shape->Type != tfArc && shape->Placement == epCut) n -= shape->CountPoint;
  }
  n -= doc.CurvePointCount;
  // Example: 10 corners with 2 curve points and arcPerimUses set give 10 - 2 - 4 = 4.
  return std::max(0, n - kPlainCorners);
}

QByteArray WriteSummaryExport(const CeilingDocument& doc, const ProgramSettings& program, bool arcPerimUses) {
  const FilmMeasures film = MeasureAtFilmSize(doc, program);
  // Without images, or without a result contour, the art field is "0".
  const QString artArea = !doc.Images || doc.Images->IsEmpty() || !doc.ResultContour
                              ? QStringLiteral("0")
                              : FloatToStr(CalcArtArea(*doc.ResultContour, ArtFootprintsOf(*doc.Images)));
  const QStringList fields = {
      doc.Order.Ribbon.NumZakaz,
      TextureAndColor(doc),
      Hundredths(AreaToPay(doc, program, film.OutlineArea)),
      QString::number(ExtraCorners(doc, arcPerimUses)),
      Hundredths((doc.ExtraCurveInCeiling + doc.CurvePerimeter) * 0.01),
      Hundredths((doc.CutoutPerimeter + doc.CutoutCurvePerimeter) * 0.01),
      Hundredths(film.Cut.Area * 0.0001),
      Hundredths((film.Cut.Perimeter + film.Cut.CutoutPerimeter) * 0.01),
      Hundredths(doc.Cutting.FilmArea * 0.0001),
      artArea,
      Hundredths(doc.Cutting.ShovLength * 0.01),
  };
  std::string line;
  // The last field also gets its TAB, and no line end follows.
  for (const QString& field : fields) line += ToCp1251(field) + '\t';
  return QByteArray::fromStdString(line);
}

}  // namespace quodrel

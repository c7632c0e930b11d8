// The project files kept under tests/files/designs read to the corners, names,
// areas and perimeters that the table beside them records: the document's
// figures, the status bar, the perimeter lines of the client-kind sheets, the
// summary export line, the stored records that name corners (the reference
// side, the user sheets' pieces, the lamps' sides), and the figures of the layout
// of every placement type. The files were written by
// the program before the shapes learnt to leave out what cuts nothing; most of
// them are designs of version 1.25:
// - sample_0 to sample_3: the samples of the file tests (the rectangle, a design
//   with one shape of every kind, the same unbuilt, an 8-bit file);
// - rounded_corner_then_circle: corner A rounded, then a circle at A;
// - rounded_corners_and_cutouts: rounded corners at B and A among cut-outs;
// - identical_rect_cutouts, overlapping_and_partly_outside_cutouts,
//   circle_outside_the_room: holes that overlap or reach past the walls;
// - ellipse_after_changed_corners: an ellipse after a new and a deleted corner;
// - wall_moved_through_the_room, moved_wall_by_a_level_tall / _wide: moved walls;
// - minus_ceiling_with_a_cutout_variant_0 to _2: another ceiling taken from a room
//   with a cut-out, its piece not chosen, the first and the second piece stored;
// - every_kind_of_shape: ordinary values for the common kinds, with a lamp;
// - huge_values: parameters of 1e300 and a circle of 20,000 points.
//
// The layouts are laid on the ceiling less its holes: the part of a cut-out past a
// wall takes no film and adds no strip. That changed the layout figures of the two
// designs whose cut-outs reach past a wall and whose strips it touched:
// - ellipse_after_changed_corners: the ellipse crosses the slanted wall BC, and the
//   strips of types 1, 3 and 6 no longer cover its part outside the room (less
//   film, one strip less for type 3);
// - rounded_corners_and_cutouts: a rectangle and a circle across the top wall;
//   the strips were lists of points (the outline's first corner has no name, and
//   the holes were cut round as listed), and now cover the whole ceiling less its
//   holes as strips do (more film, and a strip more for types 2 to 6).
// The seam lines cross the walls at a corner without a name too, and a strip with
// a vertex on no corner and no seam point is cut as the others are, no list of
// points. That changed the layouts of one more design:
// - rounded_corner_then_circle: the outline's first corner has no name; the strips
//   next to it were lists of points and now cover the ceiling (types 2 to 6: more
//   film and a strip more; type 1: the same up to 0.003 cm²).
// The curved perimeter counts only the curves the shapes leave on the outline:
// - sample_1: its later shapes leave an outline of four straight sides, and the
//   25.12 cm of curves made before count no more (the quick build's 123.456 stay).
// Every other figure is as it was.
//
// QUODREL_WRITE_DESIGN_RESULTS=1 writes the table anew from the program as it is.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "editor_fixture.h"
#include "files/project_file.h"
#include "geometry/point_array.h"
#include "cutting/layout_choices.h"
#include "measure/status_bar_text.h"
#include "model/layout_commands.h"
#include "model/regeneration.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "print/sheet_totals.h"
#include "print/summary_export.h"
#include "project_samples.h"

namespace quodrel {
namespace {

QString DesignsDir() { return QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/designs"); }
QString ResultsPath() { return DesignsDir() + QStringLiteral("/results.txt"); }

std::string Number(double v) { return FloatToStr8(RoundTo(v, -6)); }

std::string Ring(const CPointArray& ring) {
  std::string text;
  for (const CPoint* p : ring) text += ' ' + p->Name + '(' + Number(p->X) + ',' + Number(p->Y) + ')';
  return text;
}

// The stored records that name sides by their corners.
QString Records(const CeilingDocument& doc) {
  std::string text = "Records side " + doc.LineRaskroy;
  if (doc.UserPolotna)
    for (const CUserPolotno* sheet : *doc.UserPolotna) {
      text += "; sheet";
      if (sheet->Shovs)
        for (const CVectorShov* record : *sheet->Shovs) text += ' ' + record->LineRaskroy;
    }
  if (doc.LampGroups)
    for (const CLampArray* group : *doc.LampGroups) {
      text += "; lamps";
      for (const CLamp* lamp : *group) text += ' ' + lamp->Side1 + '/' + lamp->Side2;
    }
  return QString::fromStdString(text);
}

// The layout of every placement type on the area-calculation page, in the design's
// film or, when the catalogue does not know it, in a roll of 200 cm stretched by 7 %:
// whether it is laid, the area to pay (m²), the strips' film (cm²) and its length
// (cm), and the number of strips.
QString Layouts(DocumentEditor& editor) {
  editor.Run([](EditScope& s) {
    if (s.Doc.CurrentMaterial) return;
    s.Doc.CurrentMaterial = std::make_unique<CMaterial>();
    s.Doc.CurrentMaterial->Width = 200;
    s.Doc.KoefRasXText = s.Doc.KoefRasYText = QStringLiteral("0.07");
    s.Doc.KoefRasX = s.Doc.KoefRasY = 0.07;
  });
  std::string text = "Layouts";
  for (int type = 1; type <= 6; ++type) {
    ChangeLayoutChoices(editor, 3, [type](LayoutChoices& d) { SetPlacementType(d, type, nullptr); });
    const bool laid = MakeLayout(editor, 3).Layout.Laid;
    const CuttingResults& c = editor.Document().Cutting;
    text += " " + std::to_string(type) + ":" + (laid ? "laid" : "not laid") + " " + Number(c.PayArea) + " " +
            Number(c.PolotnaArea) + " " + Number(c.FilmArea) + " " + Number(c.FilmLength) + " " +
            std::to_string(c.Polotna ? c.Polotna->GetCount() : 0) + ";";
  }
  return QString::fromStdString(text);
}

// What a design reads to, one line per item.
QStringList ResultsOf(const QString& file) {
  QFile f(DesignsDir() + '/' + file);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
  test::EditorFixture fixture;
  test::SampleCatalogue catalogue;
  ProjectReadResult read = ReadProjectBytes(f.readAll(), catalogue.View, test::TestSettings());
  QStringList lines{QStringLiteral("[%1]").arg(file)};
  if (!read.Ok()) return lines << QStringLiteral("not read");
  fixture.editor.OpenDocument(std::move(read.Document));
  const CeilingDocument& doc = fixture.editor.Document();
  lines << QString::fromStdString("TotalArea " + Number(doc.TotalArea));
  lines << QString::fromStdString("CutoutCurvePerimeter " + Number(doc.CutoutCurvePerimeter));
  lines << QString::fromStdString("Perimeter " + Number(doc.Perimeter) + " CutoutPerimeter " +
                                  Number(doc.CutoutPerimeter) + " CurvePerimeter " + Number(doc.CurvePerimeter) +
                                  " ExtraCurvePerimeter " + Number(doc.ExtraCurvePerimeter));
  const StatusBarTexts status = StatusTextsOf(doc, fixture.editor.Message(), fixture.texts, fixture.user.ArcPerimUses);
  lines << QStringLiteral("Status %1 | %2 | %3").arg(status.Panel1, status.Panel2, status.Panel3);
  lines << QStringLiteral("Summary ") +
               FromCp1251(WriteSummaryExport(doc, fixture.program, fixture.user.ArcPerimUses)).replace('\t', '|');
  lines << Records(doc);
  if (!doc.ResultContour) return lines << QStringLiteral("no result contour");
  const CurveLengths curves{doc.CutoutCurvePerimeter, doc.CurvePerimeter, doc.ExtraCurvePerimeter};
  QString sheet = QStringLiteral("Sheet");
  for (const SheetValueLine& line : PerimeterLines(PerimetersOf(*doc.ResultContour), curves, true, fixture.texts))
    sheet += QLatin1Char(' ') + line.Label + QLatin1Char(' ') + line.Value + QLatin1Char(';');
  lines << sheet;
  lines << QString::fromStdString("Outline" + Ring(*doc.ResultContour));
  for (const CPointArray* inner : *doc.ResultContour->InnerContours)
    lines << QString::fromStdString("Hole" + Ring(*inner));
  return lines << Layouts(fixture.editor);
}

TEST(StoredDesigns, ReadToTheRecordedCornersNamesAndAreas) {
  const QStringList files = QDir(DesignsDir()).entryList({QStringLiteral("*.qdr")}, QDir::Files, QDir::Name);
  ASSERT_FALSE(files.isEmpty());
  QStringList results;
  for (const QString& file : files) results << ResultsOf(file);

  QFile table(ResultsPath());
  if (qEnvironmentVariableIsSet("QUODREL_WRITE_DESIGN_RESULTS")) {
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write((results.join('\n') + '\n').toUtf8());
    return;
  }
  ASSERT_TRUE(table.open(QIODevice::ReadOnly));
  const QStringList recorded = QString::fromUtf8(table.readAll()).split('\n', Qt::SkipEmptyParts);
  ASSERT_EQ(results.size(), recorded.size());
  QString design;
  for (qsizetype i = 0; i < results.size(); ++i) {
    if (recorded[i].startsWith('[')) design = recorded[i];
    EXPECT_EQ(results[i].toStdString(), recorded[i].toStdString()) << design.toStdString();
  }
}

}  // namespace
}  // namespace quodrel

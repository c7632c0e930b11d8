// A cut-out across a wall in a ceiling laid in the user's film sheets, as a new user
// meets it: the L-room typed in, a circle cut out from A that reaches past wall BC,
// several textures and the user seams switched on, two sheets drawn. The client
// sheet ("Факс"), the drawing sheet ("Рисунок") and the client sheet printed to a
// PDF give each texture the area of its pieces within the ceiling, so that the
// textures' areas sum to the ceiling's.

#include <gtest/gtest.h>

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

#include "model/drawn_sheet_commands.h"
#include "model/multi_factura_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "print/client_sheet.h"
#include "production_fixture.h"

namespace quodrel::test {
namespace {

constexpr int kCuttingPage = 3;
constexpr int kPrintPage = 5;

class CutOutAcrossWallFlow : public ::testing::Test, public ProductionFixture {
 protected:
  void SetUp() override {
    for (const auto& [name, width] : {std::pair{"Тканевый", 320}, {"Глянцевый", 270}}) {
      auto* m = new CMaterial;
      m->ID = QString::number(state.Materials.GetCount() + 7);
      m->Name = QString::fromUtf8(name);
      m->Width = width;
      m->KoefX = m->KoefY = 0.07;
      state.Materials.Add(m);
    }
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    controls.MultiFactura = true;
  }

  void DrawSheet(double x1, double y1, double x2, double y2, int texture) {
    for (const auto& [x, y] : {std::pair{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}})
      AddDrawnSheetPoint(editor, std::nullopt, x, y);
    state.CBFacturaUserPol.Select(texture);
    UserSheetContext c{editor, state, prompter, texts, panel};
    AddUserSheet(c);
  }

  static QStringList TextureLines(const QStringList& drawn) {
    QStringList lines;
    for (const QString& text : drawn)
      if (text.startsWith(QStringLiteral("Фактура: "))) lines << text;
    return lines;
  }

  // The area of the ring's part below the line y = top (cm²), the ring cut by the
  // line (Sutherland-Hodgman) and measured by the shoelace.
  static double AreaBelow(const CPointArray& ring, double top) {
    std::vector<std::pair<double, double>> cut;
    const int n = ring.GetCount();
    for (int i = 0; i < n; ++i) {
      const CPoint& a = *ring[i];
      const CPoint& b = *ring[(i + 1) % n];
      if (a.Y <= top) cut.push_back({a.X, a.Y});
      if ((a.Y <= top) != (b.Y <= top)) cut.push_back({a.X + (b.X - a.X) * (top - a.Y) / (b.Y - a.Y), top});
    }
    double twice = 0;
    for (size_t i = 0; i < cut.size(); ++i) {
      const auto& [x1, y1] = cut[i];
      const auto& [x2, y2] = cut[(i + 1) % cut.size()];
      twice += x1 * y2 - x2 * y1;
    }
    return std::fabs(twice) / 2;
  }

  // The room area (m²) a texture line gives: the figure in brackets after the area
  // to pay, or the area itself.
  static double RoomArea(const QString& line) {
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Площадь: ([0-9.]+)(?: \\(([0-9.]+)\\))?")).match(line);
    if (!m.hasMatch()) return -1;
    return (m.captured(2).isEmpty() ? m.captured(1) : m.captured(2)).toDouble();
  }

  FacturaState state;
  UserSheetPanel panel;
  ClientSheetControls controls;
};

TEST_F(CutOutAcrossWallFlow, EachTexturePrintsTheAreaOfItsPiecesWithinTheCeiling) {
  StartRoom(6);
  for (const auto& [name, length] : {std::pair{"AB", 400},
                                     {"BC", 300},
                                     {"CD", 240},
                                     {"DE", 300},
                                     {"EF", 160},
                                     {"AF", 600},
                                     {"AC", 500},
                                     {"AD", 340},
                                     {"DF", 340}})
    Type(name, length);
  ASSERT_TRUE(doc.IsBuilt);
  const char* corners = "A(0,0) B(0,400) C(300,400) D(300,160) E(600,160) F(600,0)";
  std::string built;
  for (const CPoint* p : *doc.Points)
    built += (built.empty() ? "" : " ") + p->Name + "(" + FloatToStr8(RoundTo(p->X, -6)) + "," +
             FloatToStr8(RoundTo(p->Y, -6)) + ")";
  ASSERT_EQ(built, corners);
  ChooseFilm();
  ShapePanelValues circle;
  circle.Tool = ShapeTool::Circle;
  circle.NamePoint = "A";
  circle.CountPoint = 20;
  circle.L1 = "380", circle.L2 = "50", circle.L3 = "50";
  ASSERT_TRUE(AddFigure(editor, circle).Done);
  const CPointArray& hole = *doc.ResultContour->InnerContours->First();
  CFloatPoint min, max;
  hole.BoundingBox(min, max);
  ASSERT_GT(max.Y, 400);  // past wall BC
  // What the circle cuts lies within the ceiling, below BC; the glossy sheet
  // covers the room above y = 200 and the fabric one nothing of it there.
  const double cut = AreaBelow(hole, 400);
  const double ceiling = RoundTo((600 * 160 + 300 * 240 - cut) * 1e-4, -2);
  const double glossy = RoundTo((300 * 200 - cut) * 1e-4, -2);
  ASSERT_GT(min.Y, 200);

  SwitchMultiTextureMode(editor, kCuttingPage, true);
  UserSheetContext c{editor, state, prompter, texts, panel};
  SwitchOnUserSeams(c);
  DrawSheet(280, -15, 615, 180, 0);
  DrawSheet(-10, 200, 312, 412, 1);
  ASSERT_EQ(doc.UserPolotna->GetCount(), 3);  // and the remainder

  MakeLayout(editor, kPrintPage);
  settings.Program = program;
  const SheetContext sheet{doc, settings, texts, {}, {}, {}};
  SheetRenderArgs args;
  RecordingCanvas client;
  DrawClientSheet(sheet, controls, client, args);
  RecordingCanvas drawing;
  DrawProductionDrawingSheet(ProductionInputOf(sheet, sources), drawing, args);
  for (const QStringList& lines : {TextureLines(Texts(client)), TextureLines(Texts(drawing))}) {
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    double sum = 0;
    for (const QString& line : lines) {
      sum += RoomArea(line);
      if (line.contains(QStringLiteral("Глянцевый"))) EXPECT_NEAR(RoomArea(line), glossy, 1e-9) << line.toStdString();
    }
    // Each figure rounded to 0.01 m².
    EXPECT_NEAR(sum, ceiling, 0.015) << lines.join('\n').toStdString();
  }

  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QTemporaryDir dir;
  const QString file = dir.filePath("client.pdf");
  {
    PdfSheet pdf(file, 600);
    SheetRenderArgs printing;
    printing.Preview = false;
    DrawClientSheet(sheet, controls, pdf.Canvas, printing);
  }
  QProcess text;
  text.start("pdftotext", {file, "-"});
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  const QRegularExpressionMatch glossyLine =
      QRegularExpression(QStringLiteral("Глянцевый[^\\n]*Площадь: [0-9.]+(?: \\([0-9.]+\\))?")).match(out);
  ASSERT_TRUE(glossyLine.hasMatch()) << out.toStdString();
  EXPECT_NEAR(RoomArea(glossyLine.captured(0)), glossy, 1e-9) << glossyLine.captured(0).toStdString();
}

}  // namespace
}  // namespace quodrel::test

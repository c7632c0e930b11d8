// A curve that a shape made and a subtracted ceiling then takes off, in the shown
// main window: the status bar's curved perimeter and the client sheet's curves and
// number of corners count only what is left of it on the ceiling's outline.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "sheet_texts.h"
#include "shapes_page_fixture.h"
#include "files/project_file.h"
#include "geometry/line_array.h"
#include "shapes/figure.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/shell/status_bar.h"

namespace quodrel::test {
namespace {

class SubtractedCurveTest : public ShapesPageFixture {
 protected:
  static QLineEdit* Edit(TfmMain& w, const char* name) { return qobject_cast<QLineEdit*>(Panel(w).Part(name)); }
  static QComboBox* Combo(TfmMain& w, const char* name) { return qobject_cast<QComboBox*>(Panel(w).Part(name)); }

  // Another design: the rectangle w x h, built.
  QString WriteOther(double w, double h) {
    CeilingDocument other;
    other.Points = std::make_unique<CPointArray>();
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {0, h}, {w, h}, {w, 0}}) other.Points->AddAutoNamedXY(x, y, false);
    other.PointCount = 4;
    other.IsBuilt = true;
    other.Lines = std::make_unique<CLineArray>();
    for (const auto& [name, length] : {std::pair("AB", h), {"BC", w}, {"CD", h}, {"AD", w}, {"AC", std::hypot(w, h)}})
      other.Lines->AddLine(name, length, false);
    const QString path = dir_.filePath(QStringLiteral("other_%1_%2.qdr").arg(w).arg(h));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(WriteProjectFile(other));
    return path;
  }

  // "Минус потолок" with the other design's corner A placed on corner of this
  // ceiling, its side AB along the side after it.
  void Subtract(TfmMain& w, const QString& other, const char* corner) {
    prompter_.QueueFile(other);
    Press(w, "dxBLBRazPotolok");
    Combo(w, "cxCBNameP1")->setEditText(QString::fromLatin1(corner));
    Combo(w, "cxCBNameP2")->setEditText("A");
    Edit(w, "cxTEL1Raznost")->setText("0");
    Panel(w).AddButton()->click();
  }

  // What the client sheet prints after a label, as the user shows the sheet; empty
  // when it prints no such line.
  static QString ClientLine(TfmMain& w, const QString& label) {
    return SheetLine(w, "dxBPrinterClient", kPrintClient, label);
  }
  // The same on another sheet, shown by its button.
  static QString SheetLine(TfmMain& w, const char* button, int printType, const QString& label) {
    const QStringList texts = ShownSheetTexts(w, button, printType);
    const qsizetype at = texts.indexOf(label);
    return at >= 0 && at + 1 < texts.size() ? texts[at + 1] : QString();
  }

  QTemporaryDir dir_;
};

// The design of an 8-corner room with an inward arc at F (9 points, chord 200,
// height 30: 211.79 cm of curve), then another ceiling subtracted at O-A that takes
// the arc's wall away: the ceiling of 9 corners has straight sides only. The status
// bar said "Периметр кривых: 2.12 м", the client sheet "2.12 м" and 2 corners.
TEST_F(SubtractedCurveTest, AnArcASubtractedCeilingTookAwayCountsNothing) {
  auto w = StartShapes();
  prompter_.QueueButton(PromptButton::No);  // the built room is not saved
  prompter_.QueueFile(QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/designs/arc_then_subtracted_ceiling.qdr"));
  w->Ribbon()->RequireAction("dxBarLargeButton2").trigger();
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.DopForms->GetCount(), 2);
  ASSERT_EQ(doc.ResultContour->GetCount(), 9);
  EXPECT_EQ(w->StatusBar().PanelText(1).toStdString(), "Периметр: 27.27 м");
  EXPECT_EQ(w->StatusBar().PanelText(2).toStdString(), "Периметр кривых: 0 м");
  EXPECT_EQ(ClientLine(*w, "Периметр кривых:").toStdString(), "");
  EXPECT_EQ(ClientLine(*w, "Количество углов:").toStdString(), "9");
}

// An inward arc on BC of the rectangle 300 x 400 (from 100 cm on, chord 200, height
// 30, 9 points) and a rectangle of another design subtracted: one that takes the
// arc's wall whole, one that takes it from 170 cm on (two of its seven inner points
// stay, and the corner where the cut meets it), and one at the far corner A that
// leaves it whole.
TEST_F(SubtractedCurveTest, ASubtractedCeilingLeavesTheCurveItDoesNotTake) {
  auto w = StartShapes();
  Press(*w, "dxBInArc");
  Combo(*w, "dxENamePoint")->setEditText("B");
  Panel(*w).CountPoint()->setValue(9);
  for (const auto& [editor, text] : {std::pair("dxEL1", "100"), {"dxEL2", "200"}, {"dxEL3", "0"}, {"dxEA", "30"}})
    Edit(*w, editor)->setText(text);
  Panel(*w).AddButton()->click();
  const CeilingDocument& doc = w->Document();
  ASSERT_EQ(doc.DopForms->GetCount(), 1);
  ASSERT_EQ(doc.ResultContour->GetCount(), 13);
  ASSERT_EQ(w->StatusBar().PanelText(2).toStdString(), "Периметр кривых: 2.12 м");
  ASSERT_EQ(ClientLine(*w, "Количество углов:").toStdString(), "6");  // 13 less the arc's 7 inner points
  const char* topRight = "L";  // the rectangle's corner C (400, 300): the side after it runs down

  const struct {
    const char* what;
    double width, height;  // of the other design
    const char* corner;    // where its corner A goes
    int corners;           // of the ceiling left
    const char* curve;     // the status bar's curved perimeter
    const char* sheetCurve;
    const char* sheetCorners;
  } cases[] = {
      {"the arc's wall taken whole", 500, 50, topRight, 4, "0 м", "", "4"},
      {"taken from 170 cm on", 230, 50, topRight, 9, "0.76 м", "0.76 м", "7"},
      {"a corner far from the arc", 100, 100, "A", 15, "2.12 м", "2.12 м", "8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    Subtract(*w, WriteOther(c.width, c.height), c.corner);
    ASSERT_EQ(doc.DopForms->GetCount(), 2);
    ASSERT_EQ(doc.DopForms->GetItem(1)->Type, tfRazPotolok);
    EXPECT_EQ(doc.ResultContour->GetCount(), c.corners);
    EXPECT_EQ(w->StatusBar().PanelText(2).toStdString(), "Периметр кривых: " + std::string(c.curve));
    EXPECT_EQ(ClientLine(*w, "Периметр кривых:").toStdString(), c.sheetCurve);
    EXPECT_EQ(ClientLine(*w, "Количество углов:").toStdString(), c.sheetCorners);

    ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    Panel(*w).List()->setCurrentRow(1);
    Panel(*w).DeleteButton()->click();
    ASSERT_EQ(doc.DopForms->GetCount(), 1);
    EXPECT_EQ(w->StatusBar().PanelText(2).toStdString(), "Периметр кривых: 2.12 м");
  }
}

// A half ellipse of "Построить Полуэллипс" (both radii 300: a half circle) and a
// shape on it: another ceiling subtracted at its corner A, or an outward rectangle
// at its last corner. The corners the shape made count, the corners of the curve
// left on the ceiling do not, on the client, art and drawing sheets alike, and so
// once a film is chosen and the layout has turned the ceiling into the strips'
// frame.
TEST_F(SubtractedCurveTest, AHalfEllipseBaseCountsTheCornersAShapeMadeOnIt) {
  const struct {
    const char* what;
    int baseCorners;
    double width, height;  // of the other design subtracted; 0: an outward rectangle at J
    int corners;           // of the ceiling left
    const char* curve;     // the status bar's curved perimeter
    const char* count;     // the sheets' number of corners
  } cases[] = {
      {"150 x 400 subtracted", 9, 150, 400, 7, "5.61 м", "2"},
      {"700 x 100 subtracted", 9, 700, 100, 10, "8.36 м", "2"},
      {"an outward rectangle at J", 10, 0, 0, 14, "9.37 м", "4"},
  };
  for (const bool film : {false, true})
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (film ? ", a film chosen" : ", no film"));
      auto w = StartRectangle();
      w->findChild<QSpinBox*>("dxBCountPointByEllipse")->setValue(c.baseCorners);
      w->findChild<QLineEdit*>("dxBR1ByEllipse")->setText("300");
      w->findChild<QLineEdit*>("dxBR2ByEllipse")->setText("0");
      Press(*w, "dxBBuildByPolCircle");
      const CeilingDocument& doc = w->Document();
      ASSERT_TRUE(doc.IsBuilt);
      ASSERT_EQ(doc.ResultContour->GetCount(), c.baseCorners);
      if (film) {
        ASSERT_TRUE(w->Ribbon()->SelectTab(kPageOrder));
        auto* films = OrderPageHost(*w)->findChild<QComboBox*>("CBFactura");
        films->setCurrentIndex(0);
        emit films->activated(0);
        ASSERT_NE(doc.CurrentMaterial, nullptr);
      }
      EXPECT_EQ(ClientLine(*w, "Количество углов:").toStdString(), "0");
      if (film) ASSERT_TRUE(doc.Cutting.IsRaskroyDone);

      ASSERT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
      if (c.width > 0) {
        Subtract(*w, WriteOther(c.width, c.height), "A");
      } else {
        Press(*w, "dxBOutRect");
        Combo(*w, "dxENamePoint")->setEditText("J");
        for (const auto& [editor, text] : {std::pair("dxEL1", "100"), {"dxEA", "200"}, {"dxEB", "50"}})
          Edit(*w, editor)->setText(text);
        Panel(*w).AddButton()->click();
      }
      ASSERT_EQ(doc.DopForms->GetCount(), 1);
      EXPECT_EQ(doc.ResultContour->GetCount(), c.corners);
      EXPECT_EQ(w->StatusBar().PanelText(2).toStdString(), "Периметр кривых: " + std::string(c.curve));
      EXPECT_EQ(ClientLine(*w, "Количество углов:").toStdString(), c.count);
      EXPECT_EQ(SheetLine(*w, "dxBPrinterArt", kPrintArt, "Количество углов:").toStdString(), c.count);
      EXPECT_EQ(SheetLine(*w, "dxBBPrintZakazProizv", kPrintDrawing, "Количество углов:").toStdString(), c.count);
      // Turned a quarter, then mirrored: the same corners (a turn would drop a
      // subtracted ceiling).
      if (c.width > 0) continue;
      for (const char* command : {"dxBBRotate", "dxBBInvert"}) {
        SCOPED_TRACE(command);
        ASSERT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
        w->Ribbon()->RequireAction(command).trigger();
        EXPECT_EQ(ClientLine(*w, "Количество углов:").toStdString(), c.count);
      }
    }
}

}  // namespace
}  // namespace quodrel::test

// The user film sheets while the base drawing is edited, in the shown main window:
// a corner A or B dragged on the base view moves that corner only (the sheets stay
// where they were drawn, and "Повернуть" and a typed length still take them with
// the whole drawing); undo gives the design back as it was; and a ceiling that
// leaves nothing to lay keeps no figure of the ceiling before.
//
// The room A(0,0) B(0,300) C(400,300) D(400,0), typed in through the lines panel,
// with a roll of 320 cm and stretch coefficients of 0, in the user seams.

#include <QAction>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <cmath>

#include "built_room_fixture.h"
#include "cutting/user_polotno.h"
#include "model/measure_commands.h"
#include "platform/numbers.h"
#include "ui/shell/project_files.h"
#include "ui/shell/status_bar.h"

namespace quodrel::test {
namespace {

// In full, or at 0.000001 where a turn leaves the last digits as they fall.
QString Number(double v, bool rounded = false) {
  return QString::number((rounded ? RoundTo(v, -6) : v) + 0.0, 'g', 17);
}

template <class P>
QString Place(const P& p, bool rounded = false) {
  return QStringLiteral("(%1,%2)").arg(Number(p.X, rounded), Number(p.Y, rounded));
}

class UserSheetDrag : public BuiltRoomFixture {
 protected:
  void SetUp() override {
    BuiltRoomFixture::SetUp();
    w_ = StartRectangle();
    w_->resize(1400, 900);
  }

  // The roll, with stretch coefficients of 0, and the user seams.
  void UserSeams(double roll) {
    GiveFilm(*w_, roll);
    CeilingDocument& doc = Doc(*w_);
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Name = QStringLiteral("Белый");
    doc.KoefRasX = doc.KoefRasY = 0;
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0");
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    w_->Ribbon()->Action(QStringLiteral("dxBBUserMF"))->trigger();
    ASSERT_TRUE(Doc(*w_).UserSeams);
  }

  CeilingDocument& D() { return Doc(*w_); }

  // The sheet (100,50)-(300,250) clicked on the cutting view and added with "+".
  void DrawSheet() {
    auto* textures = w_->findChild<QComboBox*>(QStringLiteral("CBFacturaUserPol"));
    ASSERT_GT(textures->count(), 0) << "the shipped catalogue has textures";
    textures->setCurrentIndex(0);
    emit textures->activated(0);
    CuttingView* view = Chart3(*w_);
    for (const auto& [x, y] : {std::pair{100, 50}, {100, 250}, {300, 250}, {300, 50}})
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(x, y));
    w_->findChild<QToolButton*>(QStringLiteral("cxBPolAddUserPol"))->click();
    ASSERT_EQ(D().UserPolotna->GetCount(), 2);  // the sheet and the remainder
    drawn_ = std::make_unique<CPointArray>(D().UserPolotna->GetItem(0)->Contour.get());
  }

  // The layout the area-calculation page makes when it is opened.
  void LayOut() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  }

  // The corner taken with the mouse on the base view and let go at (x, y) (to the
  // pixel).
  void Drag(const char* corner, double x, double y) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    BaseDrawingView* view = Chart1(*w_);
    const CPoint* c = D().Points->FindByName(corner);
    const QPoint from = view->Axes().ToPixel(c->X, c->Y), to = view->Axes().ToPixel(x, y);
    QTest::mousePress(view, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), view->mapToGlobal(QPointF(to)), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(view, &move);
    QTest::mouseRelease(view, Qt::LeftButton, {}, to);
  }
  void Press(QPushButton* button) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    button->click();
  }
  void Undo() { Press(LinesPanel(*w_)->cxBBackEdit); }
  void Redo() { Press(LinesPanel(*w_)->cxBBackBackEdit); }
  void Turn() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    w_->Ribbon()->Action(QStringLiteral("dxBBRotate"))->trigger();
  }
  void TypeLength(const char* line, const char* length) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    TypeEnter(*w_, LinesPanel(*w_)->ENameLine, line);
    TypeEnter(*w_, LinesPanel(*w_)->ELenLine, length);
  }

  // The drawn sheet's polygon as it lies now.
  QString SheetPolygon(bool rounded = false) {
    QString text;
    for (const CPoint* corner : *D().UserPolotna->GetItem(0)->Contour) text += Place(*corner, rounded);
    return text;
  }
  // How the sheet lies against side AB, which the drawing turns with: the angle from
  // AB to each of the sheet's edges, and each corner's distance from the origin
  // (the drawing turns about it), to 0.001 (a sheet's corners are kept to 0.0001 cm).
  QString SheetAgainstAB() {
    const CPoint& a = *D().Points->FindByName("A");
    const CPoint& b = *D().Points->FindByName("B");
    const double ab = std::atan2(b.Y - a.Y, b.X - a.X);
    const CPointArray& sheet = *D().UserPolotna->GetItem(0)->Contour;
    QString text;
    for (int i = 0; i < sheet.GetCount(); ++i) {
      const CPoint& p = *sheet[i];
      const CPoint& q = *sheet[(i + 1) % sheet.GetCount()];
      const double turn = std::remainder(std::atan2(q.Y - p.Y, q.X - p.X) - ab, 2 * M_PI) * 180 / M_PI;
      text += QStringLiteral("[%1 %2]").arg(RoundTo(turn, -3)).arg(RoundTo(std::hypot(p.X, p.Y), -3));
    }
    return text;
  }
  // The polygon as drawn (to the pixel) turned about the origin as often as the
  // drawing was turned.
  QString Drawn(int quarterTurns, bool rounded = false) {
    CPointArray polygon(drawn_.get());
    for (int k = 0; k < quarterTurns; ++k) polygon.Rotate(90, false);
    QString text;
    for (const CPoint* corner : polygon) text += Place(*corner, rounded);
    return text;
  }

  // The design as laid out, every figure in full: the corners, every sheet's
  // polygon, its pieces with their vertices' names, the pieces' sides, the strips,
  // the film, the seams and the area to pay (to 0.000001 when rounded: a file
  // keeps 15 digits).
  QString Design(bool rounded = false) {
    const CeilingDocument& doc = D();
    QString text;
    for (const CPoint* corner : *doc.Points) text += QString::fromStdString(corner->Name) + Place(*corner, rounded);
    for (const CUserPolotno* sheet : *doc.UserPolotna) {
      text += QStringLiteral("\nsheet");
      for (const CPoint* corner : *sheet->Contour) text += Place(*corner, rounded);
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        text += QStringLiteral("\n piece");
        for (const CFloatPoint* v : *(*sheet->Pieces)[j]) text += QString::fromStdString(v->Name) + Place(*v, rounded);
        text += QStringLiteral(" side ") + QString::fromStdString((*sheet->Shovs)[j]->LineRaskroy);
      }
    }
    for (const CFloatPointArray* strip : *doc.Cutting.Polotna) {
      text += QStringLiteral("\nstrip");
      for (const CFloatPoint* p : *strip) text += Place(*p, rounded);
    }
    const CuttingResults& c = doc.Cutting;
    return text + QStringLiteral("\nfilm %1 %2 seams %3 pay %4")
                      .arg(Number(c.PolotnaArea, rounded), Number(c.FilmArea, rounded), Number(c.ShovLength, rounded),
                           Number(c.PayArea, rounded));
  }

  std::unique_ptr<TfmMain> w_;
  std::unique_ptr<CPointArray> drawn_;
  QTemporaryDir dir_;
};

// B dragged from (0,300) to (30,300) turned the sheet about the origin by the
// change of direction of side AB (−5.7°) to (104.48,39.8) (303.49,19.9)
// (323.39,218.91) (124.38,238.81). Now it stays where it was drawn; "Повернуть"
// turns it with the drawing, undo after the turn puts B back and leaves the sheet,
// A dragged leaves it too, and a typed length, which builds the drawing anew with A
// at the origin and side AB upright, turns it with side AB.
TEST_F(UserSheetDrag, DraggingCornerBMovesThatCornerOnlyTheSheetsFollowTurnsAndRebuilds) {
  UserSeams(320);
  DrawSheet();
  LayOut();
  ASSERT_EQ(SheetPolygon().toStdString(), Drawn(0).toStdString());

  Drag("B", 30, 300);
  LayOut();
  const CPoint& b = *D().Points->FindByName("B");
  EXPECT_NEAR(b.X, 30, 2);
  EXPECT_NEAR(b.Y, 300, 2);
  EXPECT_EQ(SheetPolygon().toStdString(), Drawn(0).toStdString());

  Turn();
  LayOut();
  EXPECT_EQ(SheetPolygon(true).toStdString(), Drawn(1, true).toStdString());

  Undo();  // B back at its place in the turned drawing
  LayOut();
  EXPECT_NEAR(D().Points->FindByName("B")->X, 300, 1e-9);
  EXPECT_NEAR(D().Points->FindByName("B")->Y, 0, 1e-9);
  EXPECT_EQ(SheetPolygon(true).toStdString(), Drawn(1, true).toStdString());

  Drag("A", 20, -10);
  LayOut();
  EXPECT_EQ(SheetPolygon(true).toStdString(), Drawn(1, true).toStdString());

  const QString againstAB = SheetAgainstAB();
  TypeLength("AB", "320");  // built anew, AB upright
  LayOut();
  const CPoint& a = *D().Points->FindByName("A");
  EXPECT_EQ(Place(a, true).toStdString(), "(0,0)");
  EXPECT_NEAR(D().Points->FindByName("B")->X, 0, 1e-9);
  EXPECT_EQ(SheetAgainstAB().toStdString(), againstAB.toStdString());
}

// A drag of A or B and its undo give the design back exactly: the corners, the
// sheets, their pieces and sides, the strips and the figures; redo gives the
// dragged design back.
TEST_F(UserSheetDrag, UndoOfADragOfAOrBGivesTheDesignBack) {
  UserSeams(320);
  DrawSheet();
  LayOut();
  for (const auto& [corner, x, y] : {std::tuple{"B", 30.0, 300.0}, {"A", -25.0, 15.0}}) {
    SCOPED_TRACE(corner);
    const QString before = Design();
    Drag(corner, x, y);
    LayOut();
    const QString dragged = Design();
    ASSERT_NE(dragged, before);
    EXPECT_EQ(SheetPolygon().toStdString(), Drawn(0).toStdString());
    Undo();
    LayOut();
    EXPECT_EQ(Design().toStdString(), before.toStdString());
    Redo();
    LayOut();
    EXPECT_EQ(Design().toStdString(), dragged.toStdString());
    Undo();
    LayOut();
    EXPECT_EQ(Design().toStdString(), before.toStdString());
  }
}

// No sheet drawn, laid out: the 12 m² and the waste of a roll of 250 cm to pay, the
// remainder's strips and seam. C
// dragged onto A (as the drag tool moves and lets go the corner) leaves the ceiling
// no area and the layout nothing to lay: no strips, no film, no seams, nothing to
// pay, not laid out, no area to pay shown; the figures of the room stayed. Undo
// lays the room again.
TEST_F(UserSheetDrag, ACeilingLeftWithNothingToLayKeepsNoFigureOfTheCeilingBefore) {
  UserSeams(250);  // two strips, one seam
  LayOut();
  const CuttingResults& c = D().Cutting;
  ASSERT_GT(c.PayArea, 12);
  ASSERT_FALSE(c.Polotna->IsEmpty());
  ASSERT_GT(c.FilmArea, 0);
  ASSERT_GT(c.ShovLength, 0);
  const QString laid = Design();

  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
  const CFloatPoint from(D().Points->FindByName("C"));
  DragCorner(w_->Editor(), "C", 0, 0);
  EndCornerDrag(w_->Editor(), "C", from);
  LayOut();
  EXPECT_EQ(D().TotalArea, 0);
  EXPECT_TRUE(c.Polotna->IsEmpty());
  EXPECT_EQ(c.PolotnaArea, 0);
  EXPECT_EQ(c.FilmArea, 0);
  EXPECT_EQ(c.FilmLength, 0);
  EXPECT_EQ(c.ShovLength, 0);
  EXPECT_EQ(c.PayArea, 0);
  EXPECT_FALSE(c.IsRaskroyDone);
  EXPECT_TRUE(c.StripFactura->IsEmpty());
  EXPECT_TRUE(D().UserPolotnoOutlines->IsEmpty());
  EXPECT_FALSE(w_->StatusBar().PanelText(0).startsWith(QStringLiteral("Площадь к оплате")))
      << w_->StatusBar().PanelText(0).toStdString();

  Undo();
  LayOut();
  EXPECT_EQ(Design().toStdString(), laid.toStdString());
  EXPECT_TRUE(w_->StatusBar().PanelText(0).startsWith(QStringLiteral("Площадь к оплате")));
}

// What a drag of B leaves is all in the design: saved and reopened, "Повернуть"
// then lays the same sheets, pieces, sides and figures as without the reopen, and so
// does a typed length after it.
TEST_F(UserSheetDrag, ADragOfBSavedAndReopenedLaysOutAsBeforeTheSave) {
  UserSeams(320);
  DrawSheet();
  LayOut();
  Drag("B", 30, 300);
  LayOut();
  const QString path = dir_.filePath(QStringLiteral("dragged.qdr"));
  prompter_.QueueFile(path);
  ASSERT_TRUE(w_->Files().SaveProjectAs());

  const auto edits = [&] {
    QStringList designs;
    Turn();
    LayOut();
    designs << Design(true);
    TypeLength("AB", "320");
    LayOut();
    return designs << Design(true);
  };
  const QStringList withoutReopen = edits();
  prompter_.QueueButton(PromptButton::No);  // the edits are not kept
  ASSERT_TRUE(w_->Files().OpenProjectFile(path));
  ASSERT_EQ(D().UserPolotna->GetCount(), 2);
  const QStringList reopened = edits();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(reopened[i].toStdString(), withoutReopen[i].toStdString()) << i;
}

}  // namespace
}  // namespace quodrel::test

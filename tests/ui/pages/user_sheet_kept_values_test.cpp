// What the user sets on a piece of a user film sheet stays set when an edit is
// taken back, in the shown main window: an undo, a deleted shape and a sheet moved
// back give back the sheets as they lay, never a film, a coefficient, a placement
// or an offset the user chose on a piece since.
//
// The room A(0,0) B(0,300) C(400,300) D(400,0), typed in through the lines panel,
// with a roll of 320 cm at 0.07 / 0.07 (as a project file gives it), in the user
// seams, and the sheet (100,50)-(300,250) drawn on the cutting view.

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "cutting/user_polotno.h"
#include "settings/materials.h"
#include "ui/shell/project_files.h"
#include "shapes_page_fixture.h"

namespace quodrel::test {
namespace {

class UserSheetKeptValues : public ShapesPageFixture {
 public:
  // The room, the film, the user seams and the sheet, its piece clicked.
  void Open() {
    w_.reset();
    w_ = StartRectangle();
    w_->resize(1400, 900);
    GiveFilm(*w_, 320);
    CeilingDocument& doc = Doc(*w_);
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Name = QStringLiteral("Белый");
    doc.KoefRasX = doc.KoefRasY = 0.07;
    doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    w_->Ribbon()->Action(QStringLiteral("dxBBUserMF"))->trigger();
    ASSERT_TRUE(Doc(*w_).UserSeams);
    tree_ = w_->findChild<QTreeWidget*>(QStringLiteral("TVMFUser"));
    ASSERT_NE(tree_, nullptr);
    DrawSheet(100, 50, 300, 250);
    ASSERT_EQ(Doc(*w_).UserPolotna->GetCount(), 2);  // the sheet and the remainder
    ClickPiece(0, 0);
  }

  // The rectangle (x0,y0)-(x1,y1) clicked on the cutting view and added with "+",
  // in the page's first texture.
  void DrawSheet(double x0, double y0, double x1, double y1) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    auto* textures = w_->findChild<QComboBox*>(QStringLiteral("CBFacturaUserPol"));
    ASSERT_GT(textures->count(), 0) << "the shipped catalogue has textures";
    textures->setCurrentIndex(0);
    emit textures->activated(0);
    CuttingView* view = Chart3(*w_);
    for (const auto& [x, y] : {std::pair{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}})
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(x, y));
    Button("cxBPolAddUserPol")->click();
  }
  QToolButton* Button(const char* name) { return w_->findChild<QToolButton*>(QString::fromLatin1(name)); }

  // A click on a piece (or, with piece -1, a sheet) in the sheets tree.
  void ClickPiece(int sheet, int piece) {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    QTreeWidgetItem* item = tree_->topLevelItem(sheet);
    ASSERT_NE(item, nullptr);
    if (piece >= 0) item = item->child(piece);
    ASSERT_NE(item, nullptr);
    tree_->scrollToItem(item);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, tree_->visualItemRect(item).center());
    ASSERT_TRUE(item->isSelected());
  }

  // On the order page: the film "Глянцевый" (X 0.08), then the harpoon "Modern",
  // which sets both coefficients to 0.
  void ChooseGlossAndModern() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
    auto* films = w_->findChild<QComboBox*>(QStringLiteral("CBFactura"));
    const int gloss = films->findText(QStringLiteral("Глянцевый"), Qt::MatchStartsWith);
    ASSERT_GE(gloss, 0);
    films->setCurrentIndex(gloss);
    emit films->activated(gloss);
    w_->findChild<QRadioButton*>(QStringLiteral("RBGarpun3"))->click();
    ASSERT_EQ(Doc(*w_).KoefRasXText, "0");
    ASSERT_EQ(Doc(*w_).KoefRasYText, "0");
  }

  // The layout the area-calculation page makes when it is opened.
  void LayOut() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  }

  // The sheets as they lie: every sheet's polygon, its pieces with their vertices
  // and the sides they lay from.
  QString Sheets() {
    QString text;
    const auto place = [](double x, double y) {
      return QStringLiteral("(%1,%2)").arg(x, 0, 'g', 17).arg(y, 0, 'g', 17);
    };
    for (const CUserPolotno* sheet : *Doc(*w_).UserPolotna) {
      text += QStringLiteral("\nsheet");
      for (const CPoint* corner : *sheet->Contour) text += place(corner->X, corner->Y);
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        text += QStringLiteral("\n piece");
        for (const CFloatPoint* v : *(*sheet->Pieces)[j]) text += QString::fromStdString(v->Name) + place(v->X, v->Y);
        const CVectorShov& record = *(*sheet->Shovs)[j];
        text += QStringLiteral(" side %1 %2")
                    .arg(QString::fromStdString(record.LineRaskroy), QString::fromStdString(record.RememberedWall));
      }
    }
    return text;
  }
  const CVectorShov& Record(int sheet, int piece) { return *(*Doc(*w_).UserPolotna->GetItem(sheet)->Shovs)[piece]; }

  // A circle cut-out from A of 8 corners, L1 250, L2 320, R 10.
  void AddCircle() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageShapes));
    Press(*w_, "dxBBCircle");
    ShapeParamPanel& panel = Panel(*w_);
    qobject_cast<QComboBox*>(panel.Part("dxENamePoint"))->setEditText(QStringLiteral("A"));
    panel.CountPoint()->setValue(8);
    for (const auto& [editor, text] : {std::pair("dxEL1", "250"), {"dxEL2", "320"}, {"dxEL3", "10"}})
      qobject_cast<QLineEdit*>(panel.Part(editor))->setText(QString::fromLatin1(text));
    panel.AddButton()->click();
    ASSERT_EQ(Doc(*w_).DopForms->GetCount(), 1);
    ASSERT_EQ(Doc(*w_).ResultContour->InnerContours->GetCount(), 1);
    LayOut();
  }
  // The circle chosen in the shapes list and deleted.
  void DeleteCircle() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageShapes));
    Panel(*w_).List()->setCurrentRow(0);
    Panel(*w_).DeleteButton()->click();
    ASSERT_EQ(Doc(*w_).DopForms->GetCount(), 0);
    LayOut();
  }
  void TypeBC420() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    TypeEnter(*w_, LinesPanel(*w_)->ENameLine, "BC");
    TypeEnter(*w_, LinesPanel(*w_)->ELenLine, "420");
    LayOut();
  }
  void Undo() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    LinesPanel(*w_)->cxBBackEdit->click();
    LayOut();
  }
  // A second sheet over part of the first, drawn and added; then the first sheet
  // moved down the list, below it.
  void AddSecondSheetAndMoveTheFirstDown() {
    DrawSheet(200, 100, 380, 280);
    ASSERT_EQ(Doc(*w_).UserPolotna->GetCount(), 3);
    before_ = Sheets();
    ClickPiece(0, -1);
    Button("cxBPolDown")->click();
    ASSERT_NEAR(Doc(*w_).UserPolotna->GetItem(1)->Contour->GetItem(0)->X, 100, 1);  // the drawn sheet, now second
  }
  void MoveUp() {
    ClickPiece(1, 0);
    Button("cxBPolUp")->click();
    LayOut();
  }

  std::unique_ptr<TfmMain> w_;
  QTreeWidget* tree_ = nullptr;
  QString before_;  // the sheets before the edit
};

// Each way an edit is taken back: the edit, the piece (of sheet `sheet` then)
// clicked, the film and harpoon chosen, the edit taken back. The piece keeps the
// coefficients of 0 the user chose; the sheets lie as before the edit.
struct TakenBack {
  const char* Name;
  int Sheet;  // where the drawn sheet lies after the edit
  void (UserSheetKeptValues::*Edit)();
  void (UserSheetKeptValues::*Back)();
};

TEST_F(UserSheetKeptValues, WhatTheUserSetOnAPieceStaysSetWhenAnEditIsTakenBack) {
  const std::vector<TakenBack> paths = {
      {"a circle added, then deleted", 0, &UserSheetKeptValues::AddCircle, &UserSheetKeptValues::DeleteCircle},
      {"BC typed 420, then undone", 0, &UserSheetKeptValues::TypeBC420, &UserSheetKeptValues::Undo},
      {"the sheet moved down, then up", 1, &UserSheetKeptValues::AddSecondSheetAndMoveTheFirstDown,
       &UserSheetKeptValues::MoveUp},
  };
  for (const TakenBack& path : paths) {
    SCOPED_TRACE(path.Name);
    Open();  // a window of its own for each path
    LayOut();
    ASSERT_EQ(Record(0, 0).KoefX, 0.07);
    ASSERT_EQ(Record(0, 0).KoefY, 0.07);
    before_ = Sheets();
    (this->*path.Edit)();
    ASSERT_NE(Sheets(), before_);
    ClickPiece(path.Sheet, 0);
    ChooseGlossAndModern();
    ASSERT_EQ(Record(path.Sheet, 0).KoefX, 0);
    ASSERT_EQ(Record(path.Sheet, 0).KoefY, 0);
    (this->*path.Back)();
    EXPECT_EQ(Record(0, 0).KoefX, 0);
    EXPECT_EQ(Record(0, 0).KoefY, 0);
    EXPECT_EQ(Doc(*w_).KoefRasXText, "0");
    // The sheets lie as they did before the edit, their pieces' sides with them.
    EXPECT_EQ(Sheets().toStdString(), before_.toStdString());
  }
}

// The remainder is laid in the design's film, also in one chosen on the order page
// after it was made: its pieces take the texture, the colour, the roll and the
// coefficients at once, and the design saved opens as the same design, with the
// same area to pay.
TEST_F(UserSheetKeptValues, TheRemainderTakesAFilmChosenLater) {
  Open();
  LayOut();
  ASSERT_TRUE(Doc(*w_).UserPolotna->HasRemainderSheet());
  const QString drawnIn = Record(0, 0).MultiFactura->Material->Name;
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  const auto pick = [this](const char* combo, const char* item) {
    auto* box = w_->findChild<QComboBox*>(QString::fromLatin1(combo));
    const int i = box->findText(QString::fromUtf8(item), Qt::MatchStartsWith);
    ASSERT_GE(i, 0) << item;
    box->setCurrentIndex(i);
    emit box->activated(i);
  };
  pick("CBFactura", "Тканевый");
  pick("CBColorFactura", "Белый");
  const CUserPolotno& remainder = *Doc(*w_).UserPolotna->Last();
  ASSERT_TRUE(remainder.IsRemainder);
  ASSERT_GT(remainder.Shovs->GetCount(), 0);
  for (const CVectorShov* record : *remainder.Shovs) {
    ASSERT_NE(record->MultiFactura, nullptr);
    EXPECT_EQ(record->MultiFactura->Material->Name, "Тканевый");
    EXPECT_EQ(record->MultiFactura->Color->Name, "Белый");
    EXPECT_EQ(record->Width, 510);
    EXPECT_EQ(record->KoefX, 0);
  }
  // The drawn sheet keeps the film it was drawn in.
  EXPECT_EQ(Record(0, 0).MultiFactura->Material->Name, drawnIn);

  LayOut();
  const double pay = Doc(*w_).Cutting.PayArea;
  QTemporaryDir folder;
  const QString file = folder.filePath("remainder.qdr");
  ASSERT_TRUE(w_->Files().WriteProject(file));
  QFile saved(file);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  const QByteArray first = saved.readAll();
  saved.close();
  ASSERT_TRUE(w_->Files().OpenProjectFile(file, false));
  LayOut();
  EXPECT_EQ(Doc(*w_).Cutting.PayArea, pay);
  ASSERT_TRUE(w_->Files().SaveProject());
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_TRUE(saved.readAll() == first) << "the design saved opens as another";
}

}  // namespace
}  // namespace quodrel::test

// The user film sheets in the main window: sheets drawn on the cutting view and
// added from the panel, moved, deleted, and the ribbon's strip-laying controls
// writing into the piece selected in the sheet tree; the document and the tree
// follow every step.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cmath>

#include "cutting/user_polotno.h"
#include "files/project_file.h"
#include "geometry/line_array.h"
#include "layout_room.h"
#include "platform/registry.h"
#include "platform/text_codec.h"
#include "settings/factura_database.h"
#include "settings/factura_exchange.h"
#include "ui/dialogs/materials_window.h"
#include "ui/shell/project_files.h"
#include "ui/pages/multi_factura_panel.h"
#include "ui/pages/page_rules.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

class UserSheetPanelTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w_ = Start();
    w_->resize(1400, 900);
    w_->show();
    ArrangeLayoutRoom(*w_);
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    Action("dxBBUserMF")->trigger();
    // The view takes its final size before the clicks are placed on it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
    QCoreApplication::processEvents();
    tree_ = Find<QTreeWidget>("TVMFUser");
    ASSERT_NE(tree_, nullptr);
  }

  template <class W>
  W* Find(const char* name) {
    return w_->findChild<W*>(QString::fromLatin1(name));
  }
  QAction* Action(const char* name) { return w_->Ribbon()->Action(QString::fromLatin1(name)); }
  QLineEdit* Edit(const char* name) {
    return qobject_cast<QLineEdit*>(w_->Ribbon()->Editor(QString::fromLatin1(name)));
  }
  void Press(const char* button) { Find<QToolButton>(button)->click(); }

  // The user picks texture k of the page's list.
  void ChooseTexture(int k) {
    auto* textures = Find<QComboBox>("CBFacturaUserPol");
    ASSERT_GT(textures->count(), k) << "the shipped catalogue has textures";
    textures->setCurrentIndex(k);
    emit textures->activated(k);
  }
  // Clicks on the cutting view at the room's points: a rectangle from x0 to x1 over
  // the room's height, a little beyond it; then the sheet is added.
  void DrawAndAdd(double x0, double x1) {
    CuttingView* view = Chart3(*w_);
    for (const auto& p : {std::pair{x0, -20.0}, std::pair{x0, 320.0}, std::pair{x1, 320.0}, std::pair{x1, -20.0}})
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(p.first, p.second));
    ASSERT_EQ(Doc(*w_).UserPolotnoPoints->GetCount(), 4);
    Press("cxBPolAddUserPol");
  }
  QStringList Roots() const {
    QStringList roots;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) roots << tree_->topLevelItem(i)->text(0);
    return roots;
  }
  // The selected node as sheet and piece (-1 for a sheet's own node).
  std::pair<int, int> Selected() const {
    const QList<QTreeWidgetItem*> rows = tree_->selectedItems();
    if (rows.size() != 1) return {-2, -2};
    QTreeWidgetItem* item = rows.front();
    if (QTreeWidgetItem* parent = item->parent())
      return {tree_->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    return {tree_->indexOfTopLevelItem(item), -1};
  }
  void Select(int sheet, int piece = -1) {
    QTreeWidgetItem* root = tree_->topLevelItem(sheet);
    ASSERT_NE(root, nullptr);
    QTreeWidgetItem* item = piece < 0 ? root : root->child(piece);
    ASSERT_NE(item, nullptr) << "sheet " << sheet << " has " << root->childCount() << " pieces";
    tree_->clearSelection();
    item->setSelected(true);
  }
  // A click on the node with the mouse.
  void Click(int sheet, int piece) {
    QTreeWidgetItem* item = tree_->topLevelItem(sheet)->child(piece);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, tree_->visualItemRect(item).center());
  }
  QString TextureShown() { return Find<QComboBox>("CBFacturaUserPol")->currentText(); }
  // Types into an offset edit, then leaves it.
  void TypeAndLeave(const char* name, const QString& keys) {
    QLineEdit* edit = Edit(name);
    edit->clear();
    QTest::keyClicks(edit, keys);
    emit edit->editingFinished();
  }
  const CUserPolotnoArray& Sheets() { return *Doc(*w_).UserPolotna; }
  const CVectorShov& Record(int sheet, int piece) { return *(*Sheets().GetItem(sheet)->Shovs)[piece]; }

  std::unique_ptr<TfmMain> w_;
  QTreeWidget* tree_ = nullptr;
};

TEST_F(UserSheetPanelTest, SheetsAddedMovedAndDeletedThroughThePanelAndTheRibbon) {
  EXPECT_EQ(Roots(), QStringList{"Слой1"});  // the remainder over the whole ceiling
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  EXPECT_EQ(Roots(), (QStringList{"Слой1", "Слой2"}));
  EXPECT_EQ(Selected(), std::pair(0, 0));  // the new sheet's first piece
  EXPECT_TRUE(Doc(*w_).Modified);
  EXPECT_TRUE(Doc(*w_).UserPolotnoPoints->IsEmpty());  // the next sheet can be drawn
  const QString texture = Record(0, 0).MultiFactura->Material->Name;

  ChooseTexture(1);
  DrawAndAdd(150, 250);
  EXPECT_EQ(Roots(), (QStringList{"Слой1", "Слой2", "Слой3"}));
  EXPECT_EQ(Selected(), std::pair(1, 0));
  ASSERT_EQ(Sheets().GetCount(), 3);
  EXPECT_TRUE(Sheets().HasRemainderSheet());
  const QString second = Record(1, 0).MultiFactura->Material->Name;
  ASSERT_NE(second, texture);

  // The ribbon's controls write into the piece clicked in the tree.
  const CVectorShov first = Record(0, 0);
  Select(1, 0);
  Action("dxBTypeRaskroy4")->trigger();
  TypeAndLeave("dxBEOtstupP1", "12");
  TypeAndLeave("dxBEOtstupUp", "5");
  EXPECT_EQ(Record(1, 0).TypeRaskroy, 3);
  EXPECT_EQ(Record(1, 0).OtstupP1, 12);
  EXPECT_EQ(Record(1, 0).OtstupLine, 5);
  EXPECT_TRUE(Record(1, 0).OtstupLineUp);
  EXPECT_EQ(Record(0, 0).TypeRaskroy, first.TypeRaskroy);  // the other sheet keeps its own
  EXPECT_EQ(Record(0, 0).OtstupP1, first.OtstupP1);
  EXPECT_EQ(Doc(*w_).PlacementType, 4);
  EXPECT_EQ(Doc(*w_).OtstupP1Text, "12");

  // Up: the sheet and its record move to the top; the next change still finds it.
  Select(1, 0);
  Doc(*w_).Modified = false;
  Press("cxBPolUp");
  EXPECT_EQ(Record(0, 0).MultiFactura->Material->Name, second);
  EXPECT_EQ(Record(0, 0).TypeRaskroy, 3);
  EXPECT_EQ(Roots(), (QStringList{"Слой1", "Слой2", "Слой3"}));
  EXPECT_TRUE(Doc(*w_).Modified);
  TypeAndLeave("dxBEOtstupP2", "7");
  EXPECT_EQ(Record(0, 0).OtstupP2, 7);
  EXPECT_EQ(Record(1, 0).OtstupP2, first.OtstupP2);

  // Down: back below the first sheet.
  Select(0);
  Press("cxBPolDown");
  EXPECT_EQ(Record(1, 0).MultiFactura->Material->Name, second);
  EXPECT_EQ(Record(0, 0).MultiFactura->Material->Name, texture);

  // Deleting the selected piece's sheet: the tree loses its root and the offsets
  // write into no record, only into the document's choices.
  Select(1, 0);
  Doc(*w_).Modified = false;
  Press("cxBPolDel");
  EXPECT_EQ(Roots(), (QStringList{"Слой1", "Слой2"}));
  ASSERT_EQ(Sheets().GetCount(), 2);
  EXPECT_EQ(Record(0, 0).MultiFactura->Material->Name, texture);
  EXPECT_TRUE(Doc(*w_).Modified);
  TypeAndLeave("dxBEOtstupP1", "9");
  EXPECT_EQ(Doc(*w_).OtstupP1Text, "9");
  for (int i = 0; i < Sheets().GetCount(); ++i) EXPECT_NE(Record(i, 0).OtstupP1, 9) << i;
}

// Two sheets that overlap: the second moved up the list takes the overlap from the
// first, and moved straight back down gives back the design as it was, the saved
// file byte for byte.
TEST_F(UserSheetPanelTest, ASheetMovedUpAndBackDownGivesTheDesignBack) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  DrawAndAdd(100, 250);
  ASSERT_EQ(Roots(), (QStringList{"Слой1", "Слой2", "Слой3"}));
  const QByteArray before = WriteProjectFile(Doc(*w_));
  Select(1, 0);
  Press("cxBPolUp");
  EXPECT_EQ(Selected().first, 0);
  EXPECT_NE(WriteProjectFile(Doc(*w_)), before);
  Press("cxBPolDown");
  EXPECT_EQ(Selected().first, 1);
  EXPECT_EQ(WriteProjectFile(Doc(*w_)), before);
}

// The remainder is what the sheets above it leave of the ceiling: "↓" on the sheet
// above it and "↑" on it, each pressed twice, move nothing and leave the design
// unmodified (the remainder moved up was saved as a sheet of the user's, and the
// design opened again had a sheet fewer).
TEST_F(UserSheetPanelTest, TheRemainderStaysLast) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  ASSERT_EQ(Roots(), (QStringList{"Слой1", "Слой2"}));
  ASSERT_TRUE(Sheets().HasRemainderSheet());
  const QByteArray before = WriteProjectFile(Doc(*w_));
  Doc(*w_).Modified = false;
  for (const auto& [sheet, button] : {std::pair{0, "cxBPolDown"}, {1, "cxBPolUp"}}) {
    SCOPED_TRACE(button);
    Select(sheet);
    Press(button);
    Press(button);
    EXPECT_TRUE(Sheets().HasRemainderSheet());
    EXPECT_EQ(Selected().first, sheet);
    EXPECT_EQ(WriteProjectFile(Doc(*w_)), before);
    EXPECT_FALSE(Doc(*w_).Modified);
  }
}

// A side typed for the selected piece that the piece does not have ("179", "XY"):
// told "Отрезок «…» не найден!", the box shows the piece's side
// again and the design is as it was (the piece used to keep no side, and opened
// again it took another). Enter twice, and leaving the box, tell it once each.
TEST_F(UserSheetPanelTest, ASideThePieceDoesNotHaveIsRefused) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  Click(0, 0);
  auto* side = Find<QComboBox>("dxBCLineRaskr");
  const QString own = side->currentText();
  ASSERT_FALSE(own.isEmpty());
  ASSERT_EQ(Record(0, 0).LineRaskroy, ToCp1251(own));
  const QByteArray before = WriteProjectFile(Doc(*w_));
  Doc(*w_).Modified = false;
  for (const char* typed : {"179", "XY"}) {
    SCOPED_TRACE(typed);
    prompter_.ClearRecords();
    side->lineEdit()->setFocus();
    side->lineEdit()->selectAll();
    QTest::keyClicks(side->lineEdit(), QString::fromUtf8(typed));
    QTest::keyClick(side->lineEdit(), Qt::Key_Return);
    QTest::keyClick(side->lineEdit(), Qt::Key_Return);
    tree_->setFocus();
    ASSERT_EQ(prompter_.Messages().size(), 1u);
    EXPECT_EQ(prompter_.Messages()[0].text, QStringLiteral("Отрезок «%1» не найден!").arg(QString::fromUtf8(typed)));
    EXPECT_EQ(side->currentText(), own);
    EXPECT_EQ(Record(0, 0).LineRaskroy, ToCp1251(own));
    EXPECT_EQ(WriteProjectFile(Doc(*w_)), before);
    EXPECT_FALSE(Doc(*w_).Modified);
  }
}

// A ruler across the room. While a sheet is drawn, a right click on it takes out a
// drawn point under the click, if there is one, and never the ruler; with
// "Многофактурность" up the same click deletes the ruler.
TEST_F(UserSheetPanelTest, WhileASheetIsDrawnARightClickKeepsTheRulers) {
  auto ruler = std::make_unique<CLine>();
  ruler->P1 = "A";
  ruler->P2 = "C";
  Doc(*w_).Chart3Rulers->Add(std::move(ruler));
  const auto rulers = [this] { return Doc(*w_).Chart3Rulers->Count(); };
  const auto drawn = [this] { return Doc(*w_).UserPolotnoPoints->GetCount(); };
  ASSERT_TRUE(Doc(*w_).UserPolotnoPoints);
  CuttingView* view = Chart3(*w_);
  const QPoint middle = view->Axes().ToPixel(200, 150);  // on the diagonal AC

  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, middle);
  EXPECT_EQ(rulers(), 1);
  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, middle);
  ASSERT_EQ(drawn(), 1);
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, middle);
  EXPECT_EQ(drawn(), 0);
  EXPECT_EQ(rulers(), 1);

  Action("dxBLBMultiFactura")->trigger();  // "Многофактурность" up
  ASSERT_FALSE(Doc(*w_).MultiFacturaMode);
  QTest::mouseClick(view, Qt::RightButton, Qt::NoModifier, middle);
  EXPECT_EQ(rulers(), 0);
}

// A press 2 pixels off a corner of an earlier sheet's piece starts the next sheet
// exactly at that corner, so the two sheets meet without a sliver between them.
TEST_F(UserSheetPanelTest, TheNextSheetSnapsToTheCornersOfTheSheetsBefore) {
  ChooseTexture(0);
  CuttingView* view = Chart3(*w_);
  for (const auto& [x, y] : {std::pair{100.0, 100.0}, {100.0, 200.0}, {200.0, 200.0}, {200.0, 100.0}})
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(x, y));
  Press("cxBPolAddUserPol");
  ASSERT_EQ(Sheets().GetCount(), 2);
  // The piece's corner as the press near (200, 200) placed it.
  const CFloatPointArray& piece = *Sheets().GetItem(0)->Pieces->GetItem(0);
  const CFloatPoint* corner = nullptr;
  for (const CFloatPoint* p : piece)
    if (!corner || std::hypot(p->X - 200, p->Y - 200) < std::hypot(corner->X - 200, corner->Y - 200)) corner = p;
  ASSERT_NE(corner, nullptr);
  ASSERT_LT(std::hypot(corner->X - 200, corner->Y - 200), 2);

  QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(corner->X, corner->Y) + QPoint(2, -2));
  const CPointArray& drawn = *Doc(*w_).UserPolotnoPoints;
  ASSERT_EQ(drawn.GetCount(), 1);
  EXPECT_EQ(drawn[0]->X, corner->X);
  EXPECT_EQ(drawn[0]->Y, corner->Y);
}

// The film chosen on the order page gives its X coefficient, "Modern" zeroes both:
// the piece selected in the sheet tree takes them, the other pieces of the user's
// sheets keep their own. The remainder is laid in the film chosen, at its own
// coefficients, whatever the harpoon.
TEST_F(UserSheetPanelTest, AFilmOrHarpoonChoiceGivesTheSelectedPieceItsCoefficients) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  DrawAndAdd(250, 420);
  ASSERT_EQ(Sheets().GetCount(), 3);
  ASSERT_TRUE(Sheets().HasRemainderSheet());
  const auto remainder = [this] { return *(*Sheets().Last()->Shovs)[0]; };
  Select(0, 0);
  const CVectorShov other = Record(1, 0);
  ASSERT_EQ(Record(0, 0).KoefX, 0.07);
  ASSERT_NE(Record(0, 0).KoefY, 0);
  ASSERT_EQ(remainder().KoefX, 0);  // the film MSD's own

  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageOrder));
  auto* films = Find<QComboBox>("CBFactura");
  const int gloss = films->findText(QStringLiteral("Глянцевый"), Qt::MatchStartsWith);
  ASSERT_GE(gloss, 0);
  films->setCurrentIndex(gloss);
  emit films->activated(gloss);
  ASSERT_EQ(Doc(*w_).KoefRasXText, "0.08");
  EXPECT_EQ(Record(0, 0).KoefX, 0.08);
  EXPECT_EQ(Record(1, 0).KoefX, other.KoefX);
  EXPECT_EQ(remainder().MultiFactura->Material->Name, "Глянцевый");
  EXPECT_EQ(remainder().KoefX, 0.08);

  Find<QRadioButton>("RBGarpun3")->click();
  EXPECT_EQ(Doc(*w_).KoefRasXText, "0");
  EXPECT_EQ(Doc(*w_).KoefRasYText, "0");
  EXPECT_EQ(Record(0, 0).KoefX, 0);
  EXPECT_EQ(Record(0, 0).KoefY, 0);
  EXPECT_EQ(Record(1, 0).KoefX, other.KoefX);
  EXPECT_EQ(Record(1, 0).KoefY, other.KoefY);
  EXPECT_EQ(remainder().KoefX, 0.08);
  EXPECT_EQ(remainder().KoefY, 0.08);
}

TEST_F(UserSheetPanelTest, AClickOnAPieceShowsItsSidesAndPlacementOnTheRibbon) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  Select(0, 0);
  Action("dxBTypeRaskroy5")->trigger();  // the new sheet's piece: placement type 4
  Select(1, 0);                          // the remainder's piece keeps type 0
  auto* side = qobject_cast<QComboBox*>(w_->Ribbon()->Editor(QStringLiteral("dxBCLineRaskr")));
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->count(), Sheets().GetItem(1)->Pieces->GetItem(0)->GetCount());
  EXPECT_TRUE(Action("dxBTypeRaskroy1")->isChecked());
  EXPECT_FALSE(Action("dxBTypeRaskroy5")->isChecked());

  Select(0, 0);
  EXPECT_TRUE(Action("dxBTypeRaskroy5")->isChecked());
  EXPECT_FALSE(Action("dxBTypeRaskroy1")->isChecked());
  // A change of an offset leaves the piece's placement on the ribbon.
  TypeAndLeave("dxBEOtstupP1", "3");
  EXPECT_TRUE(Action("dxBTypeRaskroy5")->isChecked());
  EXPECT_EQ(Record(0, 0).OtstupP1, 3);
  // So does the Y coefficient that a harpoon choice puts into its holder.
  w_->PageOf<CuttingPage>().ChangeStretchCoefficientY(QStringLiteral("0.1"));
  EXPECT_EQ(Record(0, 0).KoefY, 0.1);
  EXPECT_EQ(Record(1, 0).KoefY, Record(1, 0).MultiFactura->Material->KoefY);

  // A sheet's own node: no sides, no piece; the offsets still work on the document.
  Select(0);
  EXPECT_EQ(side->count(), 0);
  TypeAndLeave("dxBEOtstupP1", "4");
  EXPECT_EQ(Doc(*w_).OtstupP1Text, "4");
  EXPECT_EQ(Record(0, 0).OtstupP1, 3);

  // The cutting page with its sheets, for a look when QUODREL_SHOTS names a folder.
  const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
  if (!folder.isEmpty()) {
    QDir().mkpath(folder);
    EXPECT_TRUE(w_->grab().save(folder + "/user_sheets.png"));
  }
}

// The remainder is laid in the ceiling's own film: its sheet and its pieces are
// offered no film of their own ("✓" stays up, a press changes nothing and leaves the
// design unmodified); the user's sheet takes the film chosen.
TEST_F(UserSheetPanelTest, TheRemainderIsOfferedNoFilmOfItsOwn) {
  ChooseTexture(0);
  DrawAndAdd(-20, 150);
  ASSERT_EQ(Roots(), (QStringList{"Слой1", "Слой2"}));
  ASSERT_TRUE(Sheets().HasRemainderSheet());
  auto* apply = Find<QToolButton>("BEditUserMF");
  const QString remainderPiece = tree_->topLevelItem(1)->child(0)->text(0);
  const QString remainderFilm = Record(1, 0).MultiFactura->Material->Name;
  const QString userFilm = Record(0, 0).MultiFactura->Material->Name;
  const double pay = Doc(*w_).Cutting.PayArea;
  Doc(*w_).Modified = false;
  for (const int piece : {0, -1}) {
    SCOPED_TRACE(piece);
    if (piece >= 0) {
      Click(1, piece);
    } else {
      Select(1);
    }
    ChooseTexture(1);
    EXPECT_FALSE(apply->isEnabled());
    QTest::mouseClick(apply, Qt::LeftButton);
    EXPECT_FALSE(Doc(*w_).Modified);
    EXPECT_EQ(tree_->topLevelItem(1)->child(0)->text(0), remainderPiece);
    EXPECT_EQ(Record(1, 0).MultiFactura->Material->Name, remainderFilm);
    EXPECT_EQ(Doc(*w_).Cutting.PayArea, pay);
  }
  Click(0, 0);
  EXPECT_TRUE(apply->isEnabled());
  const QString userPiece = tree_->topLevelItem(0)->child(0)->text(0);
  ChooseTexture(1);
  QTest::mouseClick(apply, Qt::LeftButton);
  EXPECT_TRUE(Doc(*w_).Modified);
  EXPECT_NE(Record(0, 0).MultiFactura->Material->Name, userFilm);
  EXPECT_NE(tree_->topLevelItem(0)->child(0)->text(0), userPiece);
}

// After a reopen the rebuilt tree selects the first piece without showing it; a
// click on that piece, as on any other, shows its texture as before the save.
TEST_F(UserSheetPanelTest, AClickedPieceShowsItsTextureAfterAReopen) {
  ChooseTexture(1);
  DrawAndAdd(-20, 150);
  ChooseTexture(0);
  DrawAndAdd(150, 250);
  QStringList before;
  for (const int sheet : {0, 1}) {
    Click(sheet, 0);
    ASSERT_EQ(Selected(), std::pair(sheet, 0));
    before << TextureShown();
  }
  ASSERT_FALSE(before[0].isEmpty());
  ASSERT_NE(before[0], before[1]);

  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("sheets.qdr"));
  ASSERT_TRUE(w_->Files().WriteProject(path));
  // Opened in a window started anew.
  w_ = Start();
  w_->resize(1400, 900);
  w_->show();
  ASSERT_TRUE(w_->Files().OpenProjectFile(path, false));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  tree_ = Find<QTreeWidget>("TVMFUser");
  ASSERT_EQ(Roots(), (QStringList{"Слой1", "Слой2", "Слой3"}));
  ASSERT_EQ(Selected(), std::pair(0, 0));
  for (const int sheet : {0, 1, 0}) {
    Click(sheet, 0);
    EXPECT_EQ(Selected(), std::pair(sheet, 0));
    EXPECT_EQ(TextureShown().toStdString(), before[sheet].toStdString()) << sheet;
  }
  // The ribbon's controls write into the piece clicked.
  TypeAndLeave("dxBEOtstupP1", "8");
  EXPECT_EQ(Record(0, 0).OtstupP1, 8);
}

// A catalogue of its own, in which the user renames a texture.
class UserSheetCatalogueTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    ASSERT_TRUE(Registry().WriteString("PathFactura", catalogueDir_.path()));
    w_ = Start();
    w_->resize(1400, 900);
    w_->show();
  }
  void TearDown() override {
    w_.reset();
    Registry().WriteString("PathFactura", QString());
  }

  // The catalogue window imports the exchange file of the catalogue as it is, but
  // for the texture renamed.
  void ImportRenamed(const QString& from, const QString& to) {
    std::vector<ExchangeTexture> textures = ReadVisibleCatalogue(*w_->PageOf<OrderPage>().FacturaDatabase());
    bool renamed = false;
    for (ExchangeTexture& t : textures)
      if (t.Name == from) t.Name = to, renamed = true;
    ASSERT_TRUE(renamed);
    const QString file = catalogueDir_.filePath(QStringLiteral("renamed.fact"));
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(ExchangeFileBytes(textures));
    out.close();
    prompter_.QueueButton(PromptButton::Yes);
    prompter_.QueueFile(file);
    QTimer::singleShot(0, [] {
      auto* window = qobject_cast<TfmSPMaterials*>(QApplication::activeModalWidget());
      ASSERT_NE(window, nullptr);
      window->findChild<QPushButton*>("cxBImport")->click();
      EXPECT_TRUE(window->Imported());
      window->findChild<QPushButton*>("BOk")->click();
    });
    w_->Ribbon()->RequireAction(QStringLiteral("BBOpenListFactura")).trigger();
  }

  QTemporaryDir catalogueDir_;
  std::unique_ptr<TfmMain> w_;
};

// A sheet whose texture left the catalogue (renamed there) shows the texture's
// stored name in the page's texture box when its piece is clicked; its tree label
// is that name alone (its colour is one typed, for the reader).
TEST_F(UserSheetCatalogueTest, APieceWhoseTextureLeftTheCatalogueShowsItsStoredName) {
  ImportRenamed(QStringLiteral("Тканевый"), QStringLiteral("Тканевый Новый"));
  ASSERT_TRUE(w_->Files().OpenProjectFile(
      QStringLiteral(QUODREL_SOURCE_DIR "/tests/ui/pages/designs/open_then_turn.qdr"), false));
  ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  auto* tree = w_->findChild<QTreeWidget*>(QStringLiteral("TVMFUser"));
  ASSERT_EQ(tree->topLevelItemCount(), 3);
  QTreeWidgetItem* piece = tree->topLevelItem(1)->child(0);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->text(0), "Тканевый");
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(piece).center());
  ASSERT_TRUE(piece->isSelected());

  auto* box = w_->findChild<QComboBox*>(QStringLiteral("CBFacturaUserPol"));
  // What the box shows: its item, or the text given for none.
  const QString shown = box->currentIndex() >= 0 ? box->currentText() : box->placeholderText();
  EXPECT_EQ(shown, "Тканевый");
  EXPECT_EQ(box->findText(QStringLiteral("Тканевый ("), Qt::MatchStartsWith), -1);  // listed under its new name only

  // A piece whose texture is listed shows it and no other text.
  QTreeWidgetItem* listed = tree->topLevelItem(0)->child(0);
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(listed).center());
  ASSERT_GE(box->currentIndex(), 0);
  EXPECT_TRUE(box->currentText().startsWith(QStringLiteral("Сатиновый (")));
}

}  // namespace
}  // namespace quodrel::test

// The piece selected among the user film sheets, in the main window: after every
// command of the sheet panel (add, delete, up, down, clear, apply, edit), a click
// on the tree, a reopen, a turn and entering the user seams, the piece the tree
// highlights is the piece the cutting view hatches, the record the ribbon's
// strip-laying controls show and the record they change.

#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>

#include "cutting/user_polotno.h"
#include "main_window_fixture.h"
#include "cutting_fixture.h"
#include "random_rooms.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "ui/pages/page_rules.h"
#include "ui/shell/project_files.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {
namespace {

// A node of the tree as sheet and piece: (s, -1) a sheet's own node, (-1, -1) none.
using Node = std::pair<int, int>;
constexpr Node kNone{-1, -1};

std::string Text(const Node& n) {
  std::ostringstream out;
  out << "(" << n.first << "," << n.second << ")";
  return out.str();
}

class UserSheetSelectionTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    w_ = Start();
    w_->resize(1400, 900);
    w_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
    ArrangeRoom({{0, 0}, {0, 350}, {700, 350}, {700, 0}});
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
    QCoreApplication::processEvents();
    tree_ = Find<QTreeWidget>("TVMFUser");
    ASSERT_NE(tree_, nullptr);
  }

  // A room built from its corners, in the catalogue's first texture (Матовый), as a
  // project reader leaves it.
  void ArrangeRoom(const Ring& room) {
    const CMaterial texture = *w_->PageOf<OrderPage>().Factura().Materials[0];
    w_->Editor().Run([&](EditScope& s) {
      CeilingDocument& doc = s.Doc;
      doc.Points = MakeContour(room);
      doc.PointCount = static_cast<int>(room.size());
      doc.IsBuilt = doc.WasBuilt = true;
      doc.CurrentMaterial = std::make_unique<CMaterial>(texture);
      doc.CurrentColor = std::make_unique<CColorFactura>();
      doc.CurrentColor->Name = QStringLiteral("Белый");
      doc.KoefRasX = doc.KoefRasY = 0.07;
      doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
      s.Touch(DocumentChange::Corners | DocumentChange::NewContour);
      s.Rebuild(Stage::Result);
    });
  }

  template <class W>
  W* Find(const char* name) {
    return w_->findChild<W*>(QString::fromLatin1(name));
  }
  QAction* Action(const char* name) { return w_->Ribbon()->Action(QString::fromLatin1(name)); }
  QComboBox* SideCombo() { return qobject_cast<QComboBox*>(w_->Ribbon()->Editor(QStringLiteral("dxBCLineRaskr"))); }
  void Press(const char* button) { Find<QToolButton>(button)->click(); }
  QLineEdit* OffsetEdit(const char* name) {
    return qobject_cast<QLineEdit*>(w_->Ribbon()->Editor(QString::fromLatin1(name)));
  }
  // The four offset edits: from the side's first and second point, seam shift up and down.
  std::vector<QString> OffsetsShown() {
    std::vector<QString> texts;
    for (const char* name : {"dxBEOtstupP1", "dxBEOtstupP2", "dxBEOtstupUp", "dxBEOtstupDown"})
      texts.push_back(OffsetEdit(name)->text());
    return texts;
  }
  static std::vector<QString> OffsetsOf(const CVectorShov& r) {
    const QString zero = QStringLiteral("0");
    return {FloatToStr(r.OtstupP1), FloatToStr(r.OtstupP2), r.OtstupLineUp ? FloatToStr(r.OtstupLine) : zero,
            r.OtstupLineUp ? zero : FloatToStr(r.OtstupLine)};
  }

  // The user picks the catalogue's texture that starts with name (its description
  // also gives its width and stretch).
  void ChooseTexture(const QString& name) {
    auto* textures = Find<QComboBox>("CBFacturaUserPol");
    for (int k = 0; k < textures->count(); ++k)
      if (textures->itemText(k).startsWith(name + QStringLiteral(" ("))) {
        textures->setCurrentIndex(k);
        emit textures->activated(k);
        return;
      }
    FAIL() << "no texture " << name.toStdString();
  }
  // Clicks the polygon's corners on the cutting view and presses "+".
  void DrawAndAdd(const Ring& polygon) {
    if (Doc(*w_).UserPolotnoPoints && !Doc(*w_).UserPolotnoPoints->IsEmpty()) Press("cxButton4");
    CuttingView* view = Chart3(*w_);
    for (const auto& [x, y] : polygon)
      QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, view->Axes().ToPixel(x, y));
    Press("cxBPolAddUserPol");
  }

  // The node the tree highlights.
  Node Highlighted() const {
    const QList<QTreeWidgetItem*> rows = tree_->selectedItems();
    if (rows.isEmpty()) return kNone;
    EXPECT_EQ(rows.size(), 1);
    QTreeWidgetItem* item = rows.front();
    if (QTreeWidgetItem* parent = item->parent())
      return {tree_->indexOfTopLevelItem(parent), parent->indexOfChild(item)};
    return {tree_->indexOfTopLevelItem(item), -1};
  }
  // A click on a node of the tree with the mouse.
  void Click(const Node& n) {
    QTreeWidgetItem* item = tree_->topLevelItem(n.first);
    ASSERT_NE(item, nullptr);
    if (n.second >= 0) item = item->child(n.second);
    ASSERT_NE(item, nullptr);
    tree_->scrollToItem(item);
    QTest::mouseClick(tree_->viewport(), Qt::LeftButton, Qt::NoModifier, tree_->visualItemRect(item).center());
  }

  const CUserPolotnoArray* Sheets() { return Doc(*w_).UserPolotna.get(); }
  const CVectorShov& Record(const Node& n) { return *(*Sheets()->GetItem(n.first)->Shovs)[n.second]; }
  const CFloatPointArray* Piece(const Node& n) {
    const CUserPolotno& sheet = *Sheets()->GetItem(n.first);
    return sheet.Pieces && n.second < sheet.Pieces->GetCount() ? (*sheet.Pieces)[n.second] : nullptr;
  }
  // Every record as its sheet and piece, in order.
  std::vector<Node> Records() {
    std::vector<Node> all;
    for (int i = 0; Sheets() && i < Sheets()->GetCount(); ++i)
      for (int j = 0; Sheets()->GetItem(i)->Shovs && j < Sheets()->GetItem(i)->Shovs->GetCount(); ++j)
        all.push_back({i, j});
    return all;
  }

  // The pieces the cutting view shows hatched: those with the selection's grey in
  // a good part of their inside (away from their edges). Pieces too small to tell
  // go to *small.
  std::vector<Node> Hatched(std::vector<Node>* small) {
    CuttingView* view = Chart3(*w_);
    const QImage image = view->grab().toImage();
    std::vector<Node> hatched;
    for (const Node& n : Records()) {
      const CFloatPointArray* piece = Piece(n);
      if (!piece) continue;
      // Its rings: the outline, then each inner ring from a flagged point on.
      QPainterPath rings;
      rings.setFillRule(Qt::OddEvenFill);
      QPolygonF ring;
      for (const CFloatPoint* v : *piece) {
        if (v->Flag && !ring.isEmpty()) rings.addPolygon(ring), ring.clear();
        ring << QPointF(view->Axes().ToPixel(v->X, v->Y));
      }
      rings.addPolygon(ring);
      // The inside less a band of 3 pixels along every ring.
      QImage mask(image.size(), QImage::Format_Grayscale8);
      mask.fill(0);
      QPainter painter(&mask);
      painter.setPen(Qt::NoPen);
      painter.setBrush(Qt::white);
      painter.drawPath(rings);
      painter.setPen(QPen(Qt::black, 7));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(rings);
      painter.end();
      const QRect box = rings.boundingRect().toAlignedRect().intersected(image.rect());
      int inside = 0, grey = 0;
      for (int y = box.top(); y <= box.bottom(); ++y) {
        const uchar* in = mask.constScanLine(y);
        for (int x = box.left(); x <= box.right(); ++x) {
          if (in[x] != 255) continue;
          ++inside;
          grey += image.pixel(x, y) == qRgb(0x80, 0x80, 0x80);
        }
      }
      if (inside < 400)
        small->push_back(n);
      else if (grey > inside / 50)
        hatched.push_back(n);
    }
    return hatched;
  }

  // "AB", "BC", ..., then the closing side first point first.
  static QStringList SidesOf(const CFloatPointArray& piece) {
    QStringList sides;
    const int m = piece.GetCount();
    for (int i = 0; i + 1 < m; ++i) sides << FromCp1251(piece[i]->Name + piece[i + 1]->Name);
    if (m > 0) sides << FromCp1251(piece[0]->Name + piece[m - 1]->Name);
    return sides;
  }
  int PlacementShown() {
    int shown = -1;
    for (int n = 0; n < 6; ++n)
      if (Action(kPlacementTypeNames[n])->isChecked()) shown = shown < 0 ? n : 99;
    return shown;
  }
  QStringList SideItems() {
    QStringList items;
    for (int i = 0; i < SideCombo()->count(); ++i) items << SideCombo()->itemText(i);
    return items;
  }

  // The tree's node is the view's hatched piece and the record the ribbon shows.
  void ExpectShown(const std::string& step) {
    SCOPED_TRACE(step);
    const Node h = Highlighted();
    const bool piece = h.second >= 0;
    std::vector<Node> small;
    const std::vector<Node> hatched = Hatched(&small);
    const bool told = piece && Piece(h) && std::find(small.begin(), small.end(), h) == small.end();
    if (told)
      EXPECT_EQ(hatched, std::vector<Node>{h}) << "highlighted " << Text(h);
    else
      EXPECT_TRUE(hatched.empty()) << "highlighted " << Text(h) << ", hatched " << Text(hatched.front());
    const CeilingDocument& doc = Doc(*w_);
    if (piece) {
      const CVectorShov& record = Record(h);
      EXPECT_EQ(SideCombo()->currentText().toStdString(), record.LineRaskroy) << Text(h);
      EXPECT_EQ(PlacementShown(), record.TypeRaskroy) << Text(h);
      if (Piece(h)) EXPECT_EQ(SideItems(), SidesOf(*Piece(h))) << Text(h);
      EXPECT_EQ(OffsetsShown(), OffsetsOf(record)) << Text(h);
    } else {
      EXPECT_EQ(SideCombo()->currentText().toStdString(), doc.LineRaskroy) << Text(h);
      EXPECT_EQ(PlacementShown(), doc.PlacementType - 1) << Text(h);
      if (h != kNone) EXPECT_TRUE(SideItems().isEmpty()) << Text(h);
      EXPECT_EQ(OffsetsShown(),
                (std::vector<QString>{doc.OtstupP1Text, doc.OtstupP2Text, doc.OtstupUpText, doc.OtstupDownText}))
          << Text(h);
    }
  }

  // A placement type and, when asked, a side and an offset from the side's first
  // point typed on the ribbon land in the highlighted piece's record, and in no other.
  void ExpectEdited(const std::string& step, int type, int sideItem, int offset = -1) {
    SCOPED_TRACE(step);
    const Node h = Highlighted();
    std::map<Node, std::pair<int, std::string>> before;
    std::map<Node, double> offsetsBefore;
    for (const Node& n : Records()) {
      before[n] = {Record(n).TypeRaskroy, Record(n).LineRaskroy};
      offsetsBefore[n] = Record(n).OtstupP1;
    }
    if (offset >= 0) {
      QLineEdit* edit = OffsetEdit("dxBEOtstupP1");
      edit->setText(QString::number(offset));
      emit edit->editingFinished();
      for (const Node& n : Records())
        EXPECT_EQ(Record(n).OtstupP1, n == h ? offset : offsetsBefore[n]) << Text(n) << ", highlighted " << Text(h);
      if (h.second < 0) EXPECT_EQ(Doc(*w_).OtstupP1Text, QString::number(offset));
    }
    Action(kPlacementTypeNames[type])->trigger();
    QString side;
    if (sideItem >= 0 && SideCombo()->count() > 0) {
      side = SideCombo()->itemText(sideItem % SideCombo()->count());
      SideCombo()->setCurrentIndex(sideItem % SideCombo()->count());
      emit SideCombo()->textActivated(side);
    }
    for (const Node& n : Records()) {
      auto expected = before[n];
      if (n == h) {
        expected.first = type;
        if (!side.isEmpty()) expected.second = ToCp1251(side);
      }
      EXPECT_EQ(Record(n).TypeRaskroy, expected.first) << Text(n) << ", highlighted " << Text(h);
      EXPECT_EQ(Record(n).LineRaskroy, expected.second) << Text(n) << ", highlighted " << Text(h);
    }
    if (h.second < 0) EXPECT_EQ(Doc(*w_).PlacementType, type + 1);
    EXPECT_EQ(Highlighted(), h);
    ExpectShown(step + ", then edited");
  }

  // Saved, and opened again in the same window; the cutting page shown anew.
  void Reopen() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheets.qdr"));
    ASSERT_TRUE(w_->Files().WriteProject(path));
    ASSERT_TRUE(w_->Files().OpenProjectFile(path, false));
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  }
  // "Повернуть" on the base drawing's tab, then back on the cutting page.
  void Turn() {
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageBaseDrawing));
    QAction* turn = Action("dxBBRotate");
    ASSERT_TRUE(turn && turn->isEnabled());
    turn->trigger();
    ASSERT_TRUE(w_->Ribbon()->SelectTab(kPageCutting));
  }

  static constexpr const char* kPlacementTypeNames[6] = {"dxBTypeRaskroy1", "dxBTypeRaskroy2", "dxBTypeRaskroy3",
                                                         "dxBTypeRaskroy4", "dxBTypeRaskroy5", "dxBTypeRaskroy6"};
  std::unique_ptr<TfmMain> w_;
  QTreeWidget* tree_ = nullptr;
};

// A 700 x 350 room: a Тканевый sheet and a Глянцевый triangle, the Глянцевый piece
// clicked, then a Сатиновый rectangle added: the new piece is the one highlighted,
// hatched, shown and changed by "Шов по центру помещения"; so after a reopen and
// a turn.
TEST_F(UserSheetSelectionTest, AfterAddTheNewPieceIsHighlightedHatchedShownAndEdited) {
  // The whole ceiling's choices: side AB, "Полотно по центру помещения".
  Action("dxBTypeRaskroy5")->trigger();
  ASSERT_EQ(Doc(*w_).PlacementType, 5);
  ASSERT_EQ(Doc(*w_).LineRaskroy, "AB");

  // Entering the user seams: the remainder's piece, with its own record.
  Action("dxBBUserMF")->trigger();
  ASSERT_EQ(Highlighted(), Node(0, 0));
  ExpectShown("entering the user seams");
  EXPECT_EQ(PlacementShown(), 0);

  ChooseTexture(QStringLiteral("Тканевый"));
  DrawAndAdd({{-20, -20}, {-20, 370}, {250, 370}, {250, -20}});
  ChooseTexture(QStringLiteral("Глянцевый"));
  DrawAndAdd({{250, -20}, {250, 370}, {500, 175}});
  ASSERT_EQ(Sheets()->GetCount(), 3);
  Click({1, 0});
  ASSERT_EQ(Highlighted(), Node(1, 0));
  ExpectShown("the Глянцевый piece clicked");

  ChooseTexture(QStringLiteral("Сатиновый"));
  DrawAndAdd({{500, -20}, {500, 370}, {720, 370}, {720, -20}});
  ASSERT_EQ(Sheets()->GetCount(), 4);
  ASSERT_EQ(Highlighted(), Node(2, 0));
  EXPECT_EQ(tree_->topLevelItem(2)->child(0)->text(0), "Белый, Сатиновый");
  ExpectShown("the Сатиновый sheet added");
  const CVectorShov glossy = Record({1, 0});
  Action("dxBTypeRaskroy6")->trigger();  // "Шов по центру помещения"
  EXPECT_EQ(Record({2, 0}).TypeRaskroy, 5);
  EXPECT_EQ(Record({1, 0}).TypeRaskroy, glossy.TypeRaskroy);
  EXPECT_EQ(Record({1, 0}).LineRaskroy, glossy.LineRaskroy);
  ExpectShown("Шов по центру помещения");

  Reopen();
  ASSERT_EQ(Sheets()->GetCount(), 4);
  EXPECT_EQ(Highlighted(), Node(0, 0));
  ExpectShown("reopened");
  ExpectEdited("reopened", 3, 1, 40);

  Click({2, 0});
  ExpectShown("the Сатиновый piece clicked after an offset given to the remainder");
  Turn();
  EXPECT_EQ(Highlighted(), Node(2, 0));
  ExpectShown("turned");
  ExpectEdited("turned", 1, 2, 15);
  Click({0, 0});
  ExpectShown("the remainder clicked again");
}

// Commands of the panel, clicks, reopens, turns and entering the user seams in a
// random order over a few sheets: after each, one piece is highlighted, hatched,
// shown and edited.
TEST_F(UserSheetSelectionTest, EveryCommandKeepsTheHighlightedHatchedShownAndEditedPieceOne) {
  Action("dxBBUserMF")->trigger();
  const int rounds = RandomRounds(4);
  const int first = RandomFirstRound();
  for (int round = first; round < first + rounds; ++round) {
    std::mt19937 random(static_cast<unsigned>(round) * 7919u + 17u);
    std::uniform_int_distribution<int> command(0, 13);
    std::uniform_int_distribution<int> type(0, 5);
    std::uniform_int_distribution<int> item(-1, 5);
    std::uniform_int_distribution<int> offset(-3, 60);
    std::uniform_int_distribution<int> textures(0, 3);
    std::uniform_real_distribution<double> unit(0, 1);
    const QString names[] = {"Матовый", "Сатиновый", "Глянцевый", "Тканевый"};
    std::string steps;
    for (int step = 0; step < 14; ++step) {
      const int c = command(random);
      std::string what;
      if (c <= 3) {  // add a rectangle or a triangle over the ceiling as it now lies
        const CPointArray& room = *Doc(*w_).ResultContour;
        double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const CPoint* p : room)
          x0 = std::min(x0, p->X), y0 = std::min(y0, p->Y), x1 = std::max(x1, p->X), y1 = std::max(y1, p->Y);
        const auto at = [&](double lo, double hi) { return RoundTo(lo - 20 + unit(random) * (hi - lo + 40), 0); };
        double ax = at(x0, x1), bx = at(x0, x1), ay = at(y0, y1), by = at(y0, y1);
        if (std::abs(ax - bx) < 30 || std::abs(ay - by) < 30) continue;
        ChooseTexture(names[textures(random)]);
        if (c == 3)
          DrawAndAdd({{ax, ay}, {bx, ay}, {(ax + bx) / 2, by}});
        else
          DrawAndAdd({{ax, ay}, {ax, by}, {bx, by}, {bx, ay}});
        what = "add";
      } else if (c <= 5) {  // a click on a piece or a sheet
        if (tree_->topLevelItemCount() == 0) continue;
        const int sheet = static_cast<int>(unit(random) * tree_->topLevelItemCount());
        const int pieces = tree_->topLevelItem(sheet)->childCount();
        const int piece = c == 5 || pieces == 0 ? -1 : static_cast<int>(unit(random) * pieces);
        Click({sheet, piece});
        what = "click " + Text({sheet, piece});
      } else if (c == 6) {
        Press("cxBPolDel");
        what = "delete";
      } else if (c == 7) {
        Press("cxBPolUp");
        what = "up";
      } else if (c == 8) {
        Press("cxBPolDown");
        what = "down";
      } else if (c == 9) {
        const bool yes = unit(random) < 0.5;
        prompter_.QueueButton(yes ? PromptButton::Yes : PromptButton::No);
        Press("cxBPolClear");
        what = yes ? "clear" : "clear refused";
      } else if (c == 10) {
        ChooseTexture(names[textures(random)]);
        if (unit(random) < 0.5) Press("BEditUserPol");
        Press("BEditUserMF");
        what = "apply";
      } else if (c == 11) {
        Press("BEditUserPol");
        what = "edit";
      } else if (c == 12) {
        if (unit(random) < 0.5) {
          Reopen();
          what = "reopen";
        } else {
          Turn();
          what = "turn";
        }
      } else {
        Action("dxBBUserMF")->trigger();
        what = "the user seams again";
      }
      steps += " " + what;
      const std::string trace = "round " + std::to_string(round) + ":" + steps;
      ExpectShown(trace);
      const int t = type(random);
      const int i = item(random);
      ExpectEdited(trace, t, i, offset(random));
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace quodrel::test

// The user film sheets page: sheets drawn and added with the chosen texture, the
// tree of sheets and pieces, a click on it, moving, deleting and clearing sheets,
// a texture given to a piece or a sheet, and an outline edited again. Every change
// of the sheets marks the document modified.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <tuple>

#include "cutting_fixture.h"
#include "cutting/layout_choices.h"
#include "cutting/user_polotno.h"
#include "geometry/shared_functions.h"
#include "factura_fixture.h"
#include "model/drawn_sheet_commands.h"
#include "model/factura_loaders.h"
#include "model/user_sheet_commands.h"
#include "model/user_sheet_tree.h"
#include "settings/language_tables.h"

namespace quodrel::test {
namespace {

constexpr int kCuttingPage = 3;  // the area-calculation page

class UserSheetCommands : public ::testing::Test, public FacturaFixture {
 protected:
  void SetUp() override {
    satin = db->AddTexture("Satin", 150, 0.07, 0.07, 1);
    matt = db->AddTexture("Matt", 200, 0.05, 0.05, 2);
    db->AddColor(satin, "Белый", 0xFFFFFF, true, 1);
    db->AddColor(matt, "Синий", 0x0000FF, false, 1);
    auto f = Ctx();
    LoadFacturaListOrderPanel(f);
    doc.Points = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.DopFormsContour = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.ResultContour = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
    doc.IsBuilt = true;
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = QStringLiteral("MSD");
    doc.CurrentMaterial->Width = 150;
    SwitchOnUserSeams(c);
    doc.Modified = false;
  }

  int TextureIndex(const QString& name) const { return state.Materials.IndexOf(state.Materials.FindByName(name)); }
  void Choose(const QString& texture) { ChooseUserSheetTexture(c, db.get(), TextureIndex(texture)); }
  void Draw(std::initializer_list<std::pair<double, double>> points) {
    for (const auto& p : points) doc.UserPolotnoPoints->AddAutoNamedXY(p.first, p.second, false);
  }
  // Adds the rectangle from x0 to x1 over the room's whole height in Satin.
  void AddColumn(double x0, double x1, const QString& texture = QStringLiteral("Satin")) {
    Choose(texture);
    Draw({{x0, -10}, {x0, 310}, {x1, 310}, {x1, -10}});
    AddUserSheet(c);
  }
  int Sheets() const { return doc.UserPolotna ? doc.UserPolotna->GetCount() : 0; }
  const CUserPolotno& Sheet(int i) const { return *doc.UserPolotna->GetItem(i); }
  const CVectorShov& Record(int i, int j) const { return *(*Sheet(i).Shovs)[j]; }
  UserSheetTree Tree() { return RebuildUserPolotnoTree(doc, panel, texts.UserSheetWord); }
  double PieceArea(int i, int j) const { return (*Sheet(i).Pieces)[j]->Area(true); }

  QString satin, matt;
  UserSheetPanel panel;
  UserSheetContext c{editor, state, prompter, texts, panel};
};

TEST_F(UserSheetCommands, TheUserSeamsStartWithAnEmptyPolygonAndTheRemainder) {
  EXPECT_TRUE(doc.MultiFacturaMode);
  EXPECT_TRUE(doc.UserSeams);
  EXPECT_FALSE(doc.AutoSeams);
  ASSERT_TRUE(doc.UserPolotnoPoints);
  EXPECT_TRUE(doc.UserPolotnoPoints->IsEmpty());
  ASSERT_EQ(Sheets(), 1);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  EXPECT_NEAR(PieceArea(0, 0), 400 * 300, 1e-6);
}

TEST_F(UserSheetCommands, AnAddedSheetLiesAboveTheRemainderAndTheTreeSelectsIt) {
  AddColumn(-10, 200);
  ASSERT_EQ(Sheets(), 2);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  EXPECT_NEAR(PieceArea(0, 0), 200 * 300, 1e-6);
  EXPECT_NEAR(PieceArea(1, 0), 200 * 300, 1e-6);
  EXPECT_TRUE(doc.Modified);
  // A new empty polygon waits for the next sheet.
  ASSERT_TRUE(doc.UserPolotnoPoints);
  EXPECT_TRUE(doc.UserPolotnoPoints->IsEmpty());

  UserSheetTree tree = Tree();
  ASSERT_EQ(tree.Roots.size(), 2u);
  EXPECT_EQ(tree.Roots[0].Text, "Слой1");
  EXPECT_EQ(tree.Roots[1].Text, "Слой2");
  EXPECT_EQ(tree.Roots[0].Children, QStringList{"Белый, Satin"});
  EXPECT_EQ(tree.Selected, (UserSheetNode{0, 0}));

  // A second sheet can be drawn; the tree then selects it, before the remainder.
  AddColumn(200, 300);
  ASSERT_EQ(Sheets(), 3);
  EXPECT_EQ(Tree().Selected, (UserSheetNode{1, 0}));
  // A rebuild with nothing added keeps the selection.
  EXPECT_EQ(Tree().Selected, (UserSheetNode{1, 0}));
}

TEST_F(UserSheetCommands, APieceOfATypedColourReadsAsItsTextureAlone) {
  AddColumn(-10, 200);
  state.CBColorUserPol.Select(-1);
  state.CBColorUserPol.Text = QStringLiteral("Свой");
  panel.Node = UserSheetNode{0, -1};
  ApplyUserSheetTexture(c);
  EXPECT_EQ(Tree().Roots[0].Children, QStringList{"Satin"});
}

TEST_F(UserSheetCommands, AddWithoutATextureOrWithoutAPolygonChangesNothing) {
  Draw({{0, 0}, {0, 300}, {200, 300}});
  AddUserSheet(c);  // no texture chosen
  EXPECT_EQ(Sheets(), 1);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  ASSERT_TRUE(doc.UserPolotnoPoints);
  EXPECT_EQ(doc.UserPolotnoPoints->GetCount(), 3);
  EXPECT_FALSE(doc.Modified);

  Choose("Satin");
  doc.UserPolotnoPoints = std::make_unique<CPointArray>();
  Draw({{0, 0}, {0, 300}});  // two points are no sheet
  EXPECT_TRUE(AddUserSheet(c).Messages.empty());
  EXPECT_EQ(Sheets(), 1);
  EXPECT_FALSE(doc.Modified);
}

// Points pressed on the cutting view, each one command of the drawing tool.
void Press(DocumentEditor& editor, const std::vector<std::pair<double, double>>& points) {
  for (const auto& [x, y] : points) AddDrawnSheetPoint(editor, std::nullopt, x, y);
}

// The column of AddColumn(-10, 200) runs clockwise; four points inside it pressed
// after its corners in the same sense make a ring inside a ring whose joins cross,
// the other way round a notch.
const std::vector<std::pair<double, double>> kInnerClockwise = {{50, 50}, {50, 250}, {150, 250}, {150, 50}};
const std::vector<std::pair<double, double>> kInnerAnticlockwise = {{150, 50}, {150, 250}, {50, 250}, {50, 50}};

TEST_F(UserSheetCommands, ADrawnSheetThatCrossesOrTouchesItselfIsNotAdded) {
  AddColumn(-10, 200);
  using Points = std::vector<std::pair<double, double>>;
  Points ringInRing = {{-10, -10}, {-10, 310}, {200, 310}, {200, -10}};
  ringInRing.insert(ringInRing.end(), kInnerClockwise.begin(), kInnerClockwise.end());
  const struct {
    const char* name;
    Points points;
  } cases[] = {
      {"crossed", {{100, -10}, {300, 310}, {300, -10}, {100, 310}}},
      {"a ring inside a ring", ringInRing},
      {"a corner on another side", {{-10, -10}, {-10, 310}, {300, 310}, {-10, 150}, {300, -10}}},
      {"a side along another", {{100, 0}, {100, 300}, {300, 300}, {300, 200}, {100, 200}, {100, 100}, {300, 100}}},
  };
  Choose("Matt");
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    doc.UserPolotnoPoints = std::make_unique<CPointArray>();
    Press(editor, k.points);
    ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), static_cast<int>(k.points.size()));
    doc.Modified = false;
    const CommandResult result = AddUserSheet(c);
    ASSERT_EQ(result.Messages.size(), 1u);
    EXPECT_EQ(result.Messages[0].text, "Слой не добавлен: его контур пересекает или касается сам себя!");
    EXPECT_EQ(result.Messages[0].caption, "Предупреждение");
    EXPECT_EQ(Sheets(), 2);
    EXPECT_FALSE(doc.Modified);
    // The polygon stays as drawn, to be put right.
    EXPECT_EQ(doc.UserPolotnoPoints->GetCount(), static_cast<int>(k.points.size()));
  }

  // The same points round a notch are a sheet.
  doc.UserPolotnoPoints = std::make_unique<CPointArray>();
  Press(editor, {{210, -10}, {210, 310}, {390, 310}, {390, -10}});
  EXPECT_TRUE(AddUserSheet(c).Messages.empty());
  EXPECT_EQ(Sheets(), 3);
}

TEST_F(UserSheetCommands, AnEditedOutlineThatCrossesItselfGoesBackToWhatItWas) {
  AddColumn(-10, 200);
  for (const int edited : {0, 1}) {  // the column, then the remainder after it
    SCOPED_TRACE(edited);
    const CPointArray outline(Sheet(edited).Outline.get());
    const double area = PieceArea(edited, 0);
    panel.Node = UserSheetNode{edited, -1};
    EditUserSheetOutline(c);
    ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), 4);
    // Both run clockwise, as does the remainder: the points pressed inside after
    // their corners make a ring inside a ring whose joins cross.
    Press(editor, kInnerClockwise);
    ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), 8);
    const CommandResult result = ApplyUserSheetTexture(c);
    ASSERT_EQ(result.Messages.size(), 1u);
    EXPECT_EQ(result.Messages[0].text, QStringLiteral("Контур слоя %1 не изменен: новый контур пересекает или касается "
                                                      "сам себя!")
                                           .arg(edited + 1));
    ASSERT_EQ(Sheet(edited).Outline->GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ((*Sheet(edited).Outline)[i]->X, outline[i]->X) << i;
      EXPECT_EQ((*Sheet(edited).Outline)[i]->Y, outline[i]->Y) << i;
    }
    EXPECT_EQ(Sheet(edited).Contour->GetCount(), 4);
    EXPECT_NEAR(PieceArea(edited, 0), area, 1e-6);
    EXPECT_TRUE(doc.UserPolotnoPoints->IsEmpty());  // the edit ended
  }

  // The column's corners followed by the points the other way round cut a notch
  // out of it: taken.
  panel.Node = UserSheetNode{0, -1};
  EditUserSheetOutline(c);
  Press(editor, kInnerAnticlockwise);
  EXPECT_TRUE(ApplyUserSheetTexture(c).Messages.empty());
  EXPECT_EQ(Sheet(0).Outline->GetCount(), 8);
  EXPECT_LT(PieceArea(0, 0), 200 * 300 - 100 * 200);
}

TEST_F(UserSheetCommands, RemoveAllAsksAndOnYesLeavesTheRemainderOverTheCeiling) {
  AddColumn(-10, 200);
  AddColumn(200, 300);
  doc.Modified = false;
  prompter.QueueButton(PromptButton::No);
  ClearUserSheets(c);
  ASSERT_EQ(prompter.Messages().size(), 1u);
  EXPECT_EQ(prompter.Messages()[0].text, "Вы действительно хотите очистить весь список выбранных фактур?");
  EXPECT_EQ(prompter.Messages()[0].caption, "Предупреждение");
  EXPECT_EQ(Sheets(), 3);
  EXPECT_FALSE(doc.Modified);

  prompter.QueueButton(PromptButton::Yes);
  ClearUserSheets(c);
  ASSERT_EQ(Sheets(), 1);
  EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
  EXPECT_NEAR(PieceArea(0, 0), 400 * 300, 1e-6);
  EXPECT_TRUE(doc.Modified);
}

TEST_F(UserSheetCommands, UpDownAndDeleteWorkOnTheSelectedNodesSheetAndMarkTheDocument) {
  AddColumn(-10, 200, "Satin");
  AddColumn(100, 300, "Matt");  // lies under the first: only 200..300 shows
  const struct {
    const char* name;
    CommandResult (*command)(UserSheetContext&);
    UserSheetNode node;
    QString firstTexture;  // of sheet 0 afterwards
    int sheets;
  } cases[] = {
      {"down", MoveUserSheetDown, {0, -1}, "Matt", 3},
      {"up from a piece", MoveUserSheetUp, {1, 0}, "Satin", 3},
      {"delete", DeleteUserSheet, {0, 0}, "Matt", 2},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    doc.Modified = false;
    panel.Node = k.node;
    k.command(c);
    ASSERT_EQ(Sheets(), k.sheets);
    EXPECT_EQ(Record(0, 0).MultiFactura->Material->Name, k.firstTexture);
    EXPECT_TRUE(doc.UserPolotna->HasRemainderSheet());
    EXPECT_TRUE(doc.Modified);
  }
  // Without a selected node nothing runs.
  panel.Node.reset();
  doc.Modified = false;
  DeleteUserSheet(c);
  EXPECT_EQ(Sheets(), 2);
  EXPECT_FALSE(doc.Modified);
}

// A band across the room (Matt, y 100..200) under a column (Satin, x 0..200): the
// column shows as two pieces, above and below the band, each with a record of its
// own, and the band's piece has a side on the wall at x = 0. The column moved up
// covers the band there: its two pieces become one, which keeps the record of one
// of them, and the band's piece no longer reaches the wall, so it lays its strips
// from its first two corners. Moved down again, every piece has its record back,
// each side where it was set, whatever names the corners have now.
TEST_F(UserSheetCommands, ASheetMovedUpOverAnotherAndDownAgainGivesEveryPieceItsRecordBack) {
  Choose(QStringLiteral("Matt"));
  Draw({{-10, 100}, {-10, 200}, {410, 200}, {410, 100}});
  AddUserSheet(c);
  AddColumn(-10, 200);
  ASSERT_EQ(Sheets(), 3);
  ASSERT_EQ(Sheet(1).Pieces->GetCount(), 2);
  // The side from (x0, y0) to (x1, y1), by the names its corners have now.
  const auto side = [&](int i, int j, double x0, double y0, double x1, double y1) {
    std::string names;
    for (const auto& [x, y] : {std::pair{x0, y0}, {x1, y1}})
      for (const CFloatPoint* p : *(*Sheet(i).Pieces)[j])
        if (std::fabs(p->X - x) < 1e-6 && std::fabs(p->Y - y) < 1e-6) {
          names += p->Name;
          break;
        }
    return names;
  };
  // Every piece's record as laid out: its side by the places of its corners, its
  // type and offsets; by texture and the piece's lowest leftmost reach.
  const auto records = [&] {
    std::map<std::tuple<QString, long, long>, std::string> seen;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        const CVectorShov& record = *(*sheet->Shovs)[j];
        std::string first, second, text;
        SplitLineName(record.LineRaskroy, first, second);
        for (const std::string& name : {first, second})
          for (const CFloatPoint* p : piece)
            if (p->Name == name) {
              text += "(" + std::to_string(std::lround(p->X)) + "," + std::to_string(std::lround(p->Y)) + ")";
              break;
            }
        text += " type " + std::to_string(record.TypeRaskroy) + " offset " + std::to_string(record.OtstupP1);
        CFloatPoint min, max;
        piece.BoundingBox(min, max);
        seen[{record.MultiFactura->Material->Name, std::lround(min.X), std::lround(min.Y)}] = text;
      }
    return seen;
  };
  const struct {
    UserSheetNode Piece;
    std::string Side;
    int Type;
    const char* Offset;
  } choices[] = {
      {{0, 0}, side(0, 0, 0, 200, 0, 100), 2, "10"},
      {{1, 0}, side(1, 0, 200, 300, 0, 300), 3, "20"},
      {{1, 1}, side(1, 1, 200, 0, 200, 100), 5, "30"},
  };
  for (const auto& choice : choices) {
    ASSERT_EQ(choice.Side.size(), 2u);
    panel.Node = choice.Piece;
    ChangeSelectedShov(editor, panel, kCuttingPage, [&](LayoutChoices& d, CVectorShov* record) {
      SetReferenceSide(d, choice.Side, record);
      SetPlacementType(d, choice.Type, record);
      SetPointOffset(d, 1, choice.Offset, record);
    });
  }
  const auto laid = records();
  ASSERT_EQ(laid.size(), 5u);  // the band, the column's two pieces, the remainder's two

  panel.Node = UserSheetNode{1, -1};
  MoveUserSheetUp(c);
  ASSERT_EQ(Sheet(0).Pieces->GetCount(), 1);
  EXPECT_EQ(Record(0, 0).TypeRaskroy, 2);  // the record of the piece above the band
  EXPECT_EQ(Record(1, 0).TypeRaskroy, 1);
  // Its side: two vertices of the piece (a spare record's, on the wall it remembers).
  std::string first, second;
  SplitLineName(Record(1, 0).LineRaskroy, first, second);
  EXPECT_GE((*Sheet(1).Pieces)[0]->IndexOfName(first), 0);
  EXPECT_GE((*Sheet(1).Pieces)[0]->IndexOfName(second), 0);

  MoveUserSheetDown(c);
  EXPECT_EQ(records(), laid);

  // A texture given to the column while it is one piece is the texture of both
  // pieces when they come back.
  MoveUserSheetUp(c);
  panel.Node = UserSheetNode{0, -1};
  Choose(QStringLiteral("Matt"));
  ApplyUserSheetTexture(c);
  MoveUserSheetDown(c);
  ASSERT_EQ(Sheet(1).Pieces->GetCount(), 2);
  for (int j = 0; j < 2; ++j) EXPECT_EQ(Record(1, j).MultiFactura->Material->Name, "Matt");
}

TEST_F(UserSheetCommands, TheSelectionOfADeletedSheetWritesNowhere) {
  AddColumn(-10, 200);
  SelectUserSheetNode(c, db.get(), UserSheetNode{0, 0});
  ASSERT_NE(SelectedShov(doc, panel), nullptr);
  DeleteUserSheet(c);
  ASSERT_EQ(Sheets(), 1);  // the remainder alone
  const double before = Record(0, 0).OtstupP1;
  doc.Modified = false;
  const auto offset = [](const char* text) {
    return [text](LayoutChoices& choices, CVectorShov* shov) { SetPointOffset(choices, 1, text, shov); };
  };
  ChangeSelectedShov(editor, panel, kCuttingPage, offset("25"));
  EXPECT_EQ(Record(0, 0).OtstupP1, before);
  EXPECT_EQ(doc.OtstupP1Text, "25");  // the document's own choice changes all the same
  EXPECT_TRUE(doc.Modified);
  EXPECT_FALSE(panel.Node);  // nothing is selected
  EXPECT_FALSE(Tree().Selected);

  // A piece still there takes the change.
  SelectUserSheetNode(c, db.get(), UserSheetNode{0, 0});
  ChangeSelectedShov(editor, panel, kCuttingPage, offset("30"));
  EXPECT_EQ(Record(0, 0).OtstupP1, 30);
}

TEST_F(UserSheetCommands, TheRibbonsControlsWriteTheSelectedPiecesRecordInOneCommand) {
  AddColumn(-10, 200);
  AddColumn(200, 300, "Matt");
  SelectUserSheetNode(c, db.get(), UserSheetNode{1, 0});
  // The piece's second side: a side the piece has, which its layout keeps.
  const CFloatPointArray& piece = *(*Sheet(1).Pieces)[0];
  const std::string side = piece[1]->Name + piece[2]->Name;
  using Change = std::function<void(LayoutChoices&, CVectorShov*)>;
  const struct {
    const char* name;
    Change change;
    std::function<bool(const CVectorShov&)> written;
  } cases[] = {
      {"placement type 4", [](LayoutChoices& d, CVectorShov* r) { SetPlacementType(d, 4, r); },
       [](const CVectorShov& r) { return r.TypeRaskroy == 3; }},
      {"side", [&side](LayoutChoices& d, CVectorShov* r) { SetReferenceSide(d, side, r); },
       [&side](const CVectorShov& r) { return r.LineRaskroy == side; }},
      {"second point", [](LayoutChoices& d, CVectorShov* r) { SetPointOffset(d, 2, "12.5", r); },
       [](const CVectorShov& r) { return r.OtstupP2 == 12.5; }},
      {"shift up", [](LayoutChoices& d, CVectorShov* r) { SetSeamShift(d, true, "7", r); },
       [](const CVectorShov& r) { return r.OtstupLine == 7 && r.OtstupLineUp; }},
      {"shift down", [](LayoutChoices& d, CVectorShov* r) { SetSeamShift(d, false, "4", r); },
       [](const CVectorShov& r) { return r.OtstupLine == 4 && !r.OtstupLineUp; }},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.name);
    doc.Modified = false;
    int notices = 0;
    DocumentChanges seen;
    const QMetaObject::Connection watch =
        QObject::connect(&editor, &DocumentEditor::Changed, [&](DocumentChanges changes) {
          ++notices;
          seen = changes;
        });
    ChangeSelectedShov(editor, panel, kCuttingPage, k.change);
    QObject::disconnect(watch);
    EXPECT_TRUE(k.written(Record(1, 0)));
    EXPECT_FALSE(k.written(Record(0, 0)));  // the other sheet keeps its own
    EXPECT_TRUE(doc.Modified);
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(seen & DocumentChange::LayoutChoices);
  }
  EXPECT_EQ(doc.PlacementType, 4);
  EXPECT_EQ(doc.LineRaskroy, side);
  EXPECT_EQ(doc.OtstupDownText, "4");
  EXPECT_EQ(doc.OtstupUpText, "0");
}

// The ribbon shows the clicked piece's record; the whole ceiling's choices stay
// the document's until a control is changed.
TEST_F(UserSheetCommands, AClickOnAPieceShowsItsRecordAndLeavesTheDocumentsChoices) {
  AddColumn(-10, 200);
  CVectorShov& record = *(*doc.UserPolotna->GetItem(0)->Shovs)[0];
  record.TypeRaskroy = 5;
  record.LineRaskroy = "CD";
  doc.Modified = false;
  const int placement = doc.PlacementType;
  const std::string side = doc.LineRaskroy;
  SelectUserSheetNode(c, db.get(), UserSheetNode{0, 0});
  const UserPieceShown shown = ShownUserPiece(doc, panel);
  EXPECT_TRUE(shown.Piece);
  EXPECT_EQ(shown.TypeButton, 5);
  EXPECT_EQ(shown.Side, "CD");
  EXPECT_EQ(doc.PlacementType, placement);
  EXPECT_EQ(doc.LineRaskroy, side);
  EXPECT_FALSE(doc.Modified);  // a click is no edit
}

// After add, up, down, delete, apply and clear, the node the tree selects is the
// piece whose record the ribbon shows and its controls change.
TEST_F(UserSheetCommands, TheRibbonEditsThePieceTheTreeSelectsAfterEveryCommand) {
  const auto type = [](int n) {
    return [n](LayoutChoices& choices, CVectorShov* shov) { SetPlacementType(choices, n, shov); };
  };
  // The one piece selected: the tree's node, what the ribbon shows, what it edits
  // (none for a sheet's own node).
  const auto expectOne = [&](const char* step, std::optional<UserSheetNode> node) {
    SCOPED_TRACE(step);
    const std::optional<UserSheetNode> piece = node && !node->IsSheet() ? node : std::nullopt;
    EXPECT_EQ(Tree().Selected, node);
    EXPECT_EQ(SelectedPiece(doc, panel), piece);
    std::vector<int> before;
    for (int i = 0; i < Sheets(); ++i)
      for (int j = 0; j < Sheet(i).Shovs->GetCount(); ++j) before.push_back(Record(i, j).TypeRaskroy);
    const int n = before.empty() || before[0] == 2 ? 4 : 3;
    ChangeSelectedShov(editor, panel, kCuttingPage, type(n));
    size_t k = 0;
    for (int i = 0; i < Sheets(); ++i)
      for (int j = 0; j < Sheet(i).Shovs->GetCount(); ++j, ++k) {
        const bool selected = piece == UserSheetNode{i, j};
        EXPECT_EQ(Record(i, j).TypeRaskroy, selected ? n - 1 : before[k]) << i << " " << j;
        if (selected) EXPECT_EQ(ShownUserPiece(doc, panel).TypeButton, n - 1);
      }
  };
  // Entering the user seams selected the remainder's piece.
  expectOne("entered", UserSheetNode{0, 0});
  AddColumn(-10, 100);
  AddColumn(100, 200, "Matt");
  SelectUserSheetNode(c, db.get(), UserSheetNode{1, 0});
  expectOne("clicked", UserSheetNode{1, 0});
  AddColumn(200, 300);
  expectOne("added after a click", UserSheetNode{2, 0});
  MoveUserSheetUp(c);
  expectOne("up", UserSheetNode{1, 0});
  MoveUserSheetDown(c);
  expectOne("down", UserSheetNode{2, 0});
  Choose("Matt");
  ApplyUserSheetTexture(c);
  expectOne("applied", UserSheetNode{2, 0});
  EditUserSheetOutline(c);
  expectOne("outline edited", UserSheetNode{2, 0});
  AbandonDrawnSheet(c);
  SelectUserSheetNode(c, db.get(), UserSheetNode{3, 0});  // the remainder
  AddColumn(300, 350);
  expectOne("added with the remainder selected", UserSheetNode{3, 0});
  DeleteUserSheet(c);
  expectOne("deleted", std::nullopt);
  SelectUserSheetNode(c, db.get(), UserSheetNode{0, -1});
  expectOne("a sheet's node", UserSheetNode{0, -1});
  prompter.QueueButton(PromptButton::Yes);
  ClearUserSheets(c);
  expectOne("cleared", UserSheetNode{0, 0});
  // A selection that the sheets no longer have (the design replaced) shows and
  // edits nothing.
  panel.Node = UserSheetNode{5, 0};
  expectOne("gone", std::nullopt);
}

TEST_F(UserSheetCommands, AClickOnAPieceShowsItsRecord) {
  AddColumn(-10, 200);
  CUserPolotno& sheet = *doc.UserPolotna->GetItem(0);
  CFloatPointArray& piece = *(*sheet.Pieces)[0];
  ASSERT_EQ(piece.GetCount(), 4);
  const char* names[] = {"A", "B", "F", "E"};
  for (int i = 0; i < 4; ++i) piece[i]->Name = names[i];
  (*sheet.Shovs)[0]->TypeRaskroy = 3;
  (*sheet.Shovs)[0]->LineRaskroy = "BF";

  UserPieceShown shown = SelectUserSheetNode(c, db.get(), UserSheetNode{0, 0});
  EXPECT_EQ(shown.Sides, (QStringList{"AB", "BF", "FE", "AE"}));
  EXPECT_EQ(shown.Side, "BF");
  EXPECT_EQ(shown.TypeButton, 3);
  EXPECT_EQ(state.CBFacturaUserPol.ItemIndex, TextureIndex("Satin"));
  EXPECT_EQ(state.CBColorUserPol.Text, "Белый");
  EXPECT_EQ(SelectedPiece(doc, panel), (UserSheetNode{0, 0}));
  EXPECT_FALSE(panel.LockEditEvents);

  // A sheet's node: no sides, no piece.
  shown = SelectUserSheetNode(c, db.get(), UserSheetNode{0, -1});
  EXPECT_TRUE(shown.Sheet);
  EXPECT_FALSE(shown.Piece);
  EXPECT_TRUE(shown.Sides.isEmpty());
  EXPECT_EQ(shown.TypeButton, -1);
  EXPECT_FALSE(SelectedPiece(doc, panel));
  EXPECT_EQ(SelectedShov(doc, panel), nullptr);
  EXPECT_FALSE(panel.LockEditEvents);
}

TEST_F(UserSheetCommands, APieceWhoseTextureLeftTheCatalogueShowsItsNameAndItsColours) {
  AddColumn(-10, 200);
  CVectorShov& record = *(*doc.UserPolotna->GetItem(0)->Shovs)[0];
  record.MultiFactura->Material->Width = 999;  // no texture of the list has it
  record.MultiFactura->Color->Name = QStringLiteral("Old");
  SelectUserSheetNode(c, db.get(), UserSheetNode{0, 0});
  EXPECT_EQ(state.CBFacturaUserPol.ItemIndex, -1);
  EXPECT_EQ(state.CBFacturaUserPol.Text, "Satin");
  EXPECT_EQ(state.UserPolotnoColors.GetCount(), 1);
  EXPECT_EQ(state.CBColorUserPol.ItemIndex, -1);
  EXPECT_EQ(state.CBColorUserPol.Text, "Old");
}

TEST_F(UserSheetCommands, ATextureGivenToASheetReachesItsTemplateAndEveryPiece) {
  AddColumn(150, 250);  // a column over the whole height
  Choose("Satin");
  Draw({{-10, 100}, {-10, 200}, {410, 200}, {410, 100}});
  AddUserSheet(c);  // a band under it: two pieces
  ASSERT_EQ(Sheet(1).Pieces->GetCount(), 2);

  // One piece.
  Choose("Matt");
  panel.Node = UserSheetNode{1, 1};
  doc.Modified = false;
  ApplyUserSheetTexture(c);
  EXPECT_EQ(Record(1, 0).MultiFactura->Material->Name, "Satin");
  EXPECT_EQ(Record(1, 1).MultiFactura->Material->Name, "Matt");
  EXPECT_EQ(Record(1, 1).Width, 200);
  EXPECT_EQ(Record(1, 1).MultiFactura->Color->Name, "Синий");
  EXPECT_TRUE(doc.Modified);

  // The column: its template and its piece; when the band goes above it the
  // column falls into two pieces, and the new one is Matt too.
  panel.Node = UserSheetNode{0, -1};
  ApplyUserSheetTexture(c);
  EXPECT_EQ(Sheet(0).Shovs->Template->MultiFactura->Material->Name, "Matt");
  EXPECT_EQ(Record(0, 0).KoefX, 0.05);
  panel.Node = UserSheetNode{1, -1};
  MoveUserSheetUp(c);
  ASSERT_EQ(Sheet(1).Pieces->GetCount(), 2);
  EXPECT_EQ(Record(1, 0).MultiFactura->Material->Name, "Matt");
  EXPECT_EQ(Record(1, 1).MultiFactura->Material->Name, "Matt");
}

TEST_F(UserSheetCommands, AnEditedOutlineStaysTheSheetsUntilApplied) {
  AddColumn(-10, 200);
  panel.Node = UserSheetNode{0, 0};
  EditUserSheetOutline(c);
  ASSERT_TRUE(doc.UserPolotnoPoints);
  ASSERT_EQ(doc.UserPolotnoPoints->GetCount(), 4);
  EXPECT_NE(doc.UserPolotnoPoints.get(), Sheet(0).Contour.get());

  // "TmpDel" ends the edit and leaves the outline whole.
  AbandonDrawnSheet(c);
  EXPECT_TRUE(doc.UserPolotnoPoints->IsEmpty());
  ASSERT_TRUE(Sheet(0).Outline);
  EXPECT_EQ(Sheet(0).Outline->GetCount(), 4);
  EXPECT_EQ(Sheet(0).Contour->GetCount(), 4);

  // Add copies an outline being edited: the sheet keeps its own.
  EditUserSheetOutline(c);
  Choose("Matt");
  AddUserSheet(c);
  EXPECT_EQ(Sheets(), 2);  // wholly under the sheet itself: not added
  EXPECT_EQ(Sheet(0).Outline->GetCount(), 4);

  // Applied, the moved corner goes back to the sheet.
  EditUserSheetOutline(c);
  CPoint& corner = *(*doc.UserPolotnoPoints)[2];
  corner.X = 100;
  corner.Y = 310;
  CPoint& next = *(*doc.UserPolotnoPoints)[3];
  next.X = 100;
  doc.Modified = false;
  ApplyUserSheetTexture(c);
  EXPECT_NEAR(PieceArea(0, 0), 100 * 300, 1e-6);
  EXPECT_TRUE(doc.Modified);
  EXPECT_TRUE(doc.UserPolotnoPoints->IsEmpty());
}

}  // namespace
}  // namespace quodrel::test

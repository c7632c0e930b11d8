// Designs in user film sheets that random whole flows laid wrongly, drawn through
// the editor's commands as a user draws them and checked whole: the pieces tile the
// ceiling but for parts the cleaning may leave out (each below 50 cm², parts joined
// only along no width counted apart), every piece's strips tile it along its own
// record and along every side and placement type it offers, no strip is a fallback
// or crosses itself, and every strip the layout frames fits its roll at film size.
// Covers are measured by Clipper 1, which this program does not use.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "clipper1_cover.h"
#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "cutting/layout_options.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "cutting/strip_width.h"
#include "geometry/shared_functions.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/regeneration.h"
#include "model/user_sheet_commands.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

struct DrawnSheet {
  Ring Polygon;
  double Roll = 0;
};

// A piece given a side, a placement type (button 1 to 6) and a first point offset:
// the piece of the sheet (-1: the remainder) that has both corners of the side.
struct PieceChoice {
  int Sheet = -1;
  std::string Side;
  int TypeButton = 1;
  double OffsetP1 = 0;
};

struct SheetDesign {
  const char* Name;
  Ring Room;
  std::vector<Ring> Holes;
  double Roll;  // the document's texture, of the remainder
  double Koef;  // of every texture and of the document
  int Formula;  // TypeCalcUsadca
  std::vector<DrawnSheet> Sheets;
  std::vector<PieceChoice> Choices;
  bool Turned;  // the drawing turned by 90 degrees afterwards
};

Ring Rectangle(double x1, double y1, double x2, double y2) { return {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; }

std::string Text(double value) { return std::to_string(value); }

class UserSheetDesigns : public ::testing::Test, public EditorFixture {
 protected:
  int Texture(double roll, double koef) {
    for (int i = 0; i < state.Materials.GetCount(); ++i)
      if (state.Materials[i]->Width == roll) return i;
    auto* m = new CMaterial;
    m->ID = QString::number(state.Materials.GetCount() + 100);
    m->Name = QStringLiteral("Roll ") + QString::number(roll);
    m->Width = roll;
    m->KoefX = m->KoefY = koef;
    state.Materials.Add(m);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
    return state.Materials.GetCount() - 1;
  }

  UserSheetContext Sheets() { return {editor, state, prompter, texts, panel}; }

  void Draw(const SheetDesign& d) {
    program.TypeCalcUsadca = d.Formula;
    const int k = Texture(d.Roll, d.Koef);
    editor.Run([&](EditScope& s) {
      CeilingDocument& doc = s.Doc;
      doc.Points = MakeContour(d.Room);
      doc.PointCount = static_cast<int>(d.Room.size());
      doc.DopFormsContour = MakeContour(d.Room, d.Holes);
      doc.ResultContour = MakeContour(d.Room, d.Holes);
      doc.IsBuilt = true;
      doc.CurrentMaterial = std::make_unique<CMaterial>(*state.Materials[k]);
      doc.CurrentColor = std::make_unique<CColorFactura>();
      doc.KoefRasXText = doc.KoefRasYText = QString::number(d.Koef);
      doc.KoefRasX = doc.KoefRasY = d.Koef;
    });
    auto c = Sheets();
    SwitchOnUserSeams(c);
    for (const DrawnSheet& sheet : d.Sheets) {
      for (const auto& [x, y] : sheet.Polygon) doc.UserPolotnoPoints->AddAutoNamedXY(x, y, false);
      const int k = Texture(sheet.Roll, d.Koef);
      state.CBFacturaUserPol.Select(k);
      if (!AddUserSheet(c).Messages.empty()) PutRefusedSheet(*state.Materials[k]);
    }
    for (const PieceChoice& choice : d.Choices) Choose(choice);
    if (d.Turned) TurnContour(editor, false);
    MakeLayout(editor, kPage);
  }

  // A sheet that crosses itself is refused when it is drawn, but a design saved
  // before may hold one: it goes in before the remainder as a project reader puts
  // it, and the sheets are laid again.
  void PutRefusedSheet(const CMaterial& texture) {
    editor.Run([&](EditScope& s) {
      CUserPolotnoArray& sheets = *s.Doc.UserPolotna;
      std::unique_ptr<CUserPolotno> remainder;
      if (sheets.HasRemainderSheet()) remainder = sheets.Take(sheets.GetCount() - 1);
      sheets.AppendFromContour(*s.Doc.UserPolotnoPoints);
      CVectorShov& model = *sheets.Last()->Shovs->Template;
      model.MultiFactura->Assign(texture, CColorFactura());
      model.Width = texture.Width;
      model.KoefX = texture.KoefX;
      model.KoefY = texture.KoefY;
      if (remainder) sheets.Add(std::move(remainder));
      s.Doc.UserPolotnoPoints = std::make_unique<CPointArray>();
      RegenerateUserSheets(s, CuttingParams::FromSettings(s.Program()), true);
    });
  }

  void Choose(const PieceChoice& choice) {
    std::string first, second;
    SplitLineName(choice.Side, first, second);
    const int i = choice.Sheet < 0 ? doc.UserPolotna->GetCount() - 1 : choice.Sheet;
    const CUserPolotno& sheet = *(*doc.UserPolotna)[i];
    for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
      const CFloatPointArray& piece = *(*sheet.Pieces)[j];
      bool hasFirst = false, hasSecond = false;
      for (const CFloatPoint* p : piece)
        hasFirst = hasFirst || p->Name == first, hasSecond = hasSecond || p->Name == second;
      if (!hasFirst || !hasSecond) continue;
      panel.Node = UserSheetNode{i, j};
      ChangeSelectedShov(editor, panel, kPage, [&](LayoutChoices& d, CVectorShov* record) {
        SetReferenceSide(d, choice.Side, record);
        SetPlacementType(d, choice.TypeButton, record);
        SetPointOffset(d, 1, QString::number(choice.OffsetP1), record);
      });
      return;
    }
    ADD_FAILURE() << "no piece has the side " << choice.Side;
  }

  // ------------------------------------------------------------ the checks

  // The pieces tile the ceiling: no overlap, nothing outside, and what is bare is
  // in parts the cleaning may leave out.
  std::string PiecesTileTheCeiling() const {
    std::vector<ClipperLib::Paths> regions;
    double sum = 0;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces) {
        regions.push_back(Clipper1Region(Clipper1Runs(*piece)));
        sum += Clipper1Area(regions.back());
      }
    const ClipperLib::Paths whole = Clipper1Region(Clipper1Runs(*doc.ResultContour));
    const ClipperLib::Paths covered = Clipper1Union(regions);
    std::string failures;
    if (sum - Clipper1Area(covered) > 0.01) failures += "pieces overlap by " + Text(sum - Clipper1Area(covered)) + "; ";
    const double outside = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, covered, whole));
    if (outside > 0.01) failures += "pieces reach " + Text(outside) + " outside; ";
    for (const double part : Clipper1PartsApart(Clipper1Combine(ClipperLib::ctDifference, whole, covered)))
      if (!CUserPolotnoArray::IsZeroInSquareMetres(part - 0.001)) failures += Text(part) + " without a piece; ";
    return failures;
  }

  // The strips laid along the record tile the piece (up to the rounding of the
  // turned piece to 0.01), none is a fallback or crosses itself, none is wider than
  // the strip width.
  std::string StripsTileThePiece(const CFloatPointArray& piece, const CVectorShov& record, int& next) const {
    const LaidPiece laid = LayPiece(piece, record, program.TypeCalcUsadca, next);
    const std::string where = "side " + record.LineRaskroy + " type " + std::to_string(record.TypeRaskroy + 1) + ": ";
    if (!laid.SideFound) return where + "side not found; ";
    std::string failures;
    std::vector<ClipperLib::Paths> regions;
    const double w = StripWidthInRoom(record.Width, record.KoefY, program.TypeCalcUsadca);
    for (const CFloatPointArray* strip : laid.TurnedStrips) {
      if (!strip->Flag) failures += "a fallback strip; ";
      if (CrossesItself(OuterRun(*strip))) failures += "a strip crosses itself; ";
      CFloatPoint min, max;
      strip->BoundingBox(min, max);
      if (max.Y - min.Y > w + 0.01) failures += "a strip " + Text(max.Y - min.Y) + " wide; ";
    }
    for (const CFloatPointArray* strip : laid.Strips) regions.push_back(Clipper1Region(Clipper1Runs(*strip)));
    const ClipperLib::Paths region = Clipper1Region(Clipper1Runs(piece));
    const ClipperLib::Paths covered = Clipper1Union(regions);
    // Every corner moves by up to 0.005 along each axis when the turned piece is rounded.
    double perimeter = 0;
    const std::vector<CFloatPoint> ring = OuterRun(piece);
    for (size_t i = 0; i < ring.size(); ++i)
      perimeter += std::hypot(ring[(i + 1) % ring.size()].X - ring[i].X, ring[(i + 1) % ring.size()].Y - ring[i].Y);
    const double tolerance = perimeter * 0.005 * std::sqrt(2.0);
    const double bare = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, region, covered));
    const double outside = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, covered, region));
    if (bare > tolerance) failures += Text(bare) + " of the piece bare; ";
    if (outside > tolerance) failures += "strips reach " + Text(outside) + " outside the piece; ";
    return failures.empty() ? failures : where + failures;
  }

  // Every piece along its own record and along every side and placement type.
  std::string EveryPieceLaysSoundly() const {
    int next = doc.ResultContour->GetCount();
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces)
        for (const CFloatPoint* p : *piece) next = std::max(next, PointNumberByName(p->Name));
    ++next;
    std::string failures;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        const CVectorShov& record = *(*sheet->Shovs)[j];
        failures += StripsTileThePiece(piece, record, next);
        const std::vector<CFloatPoint> ring = OuterRun(piece);
        for (size_t v = 0; v < ring.size(); ++v)
          for (int type = 0; type < 6; ++type) {
            CVectorShov other(record);
            other.LineRaskroy = ring[v].Name + ring[(v + 1) % ring.size()].Name;
            other.TypeRaskroy = type;
            other.OtstupP1 = other.OtstupP2 = other.OtstupLine = 0;
            failures += StripsTileThePiece(piece, other, next);
          }
      }
    return failures;
  }

  // The strips the layout laid, one per strip of the pieces, each in its frame at
  // film size no wider than its roll.
  std::string FramedStripsFitTheirRolls() const {
    std::vector<double> rolls;
    int next = doc.ResultContour->GetCount();
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces)
        for (const CFloatPoint* p : *piece) next = std::max(next, PointNumberByName(p->Name));
    ++next;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CVectorShov& record = *(*sheet->Shovs)[j];
        const LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], record, program.TypeCalcUsadca, next);
        rolls.insert(rolls.end(), static_cast<size_t>(laid.Strips.GetCount()), record.Width);
      }
    const CFloatPointArrayArray& strips = *doc.Cutting.Polotna;
    if (static_cast<size_t>(strips.GetCount()) != rolls.size())
      return std::to_string(strips.GetCount()) + " strips laid of " + std::to_string(rolls.size()) + "; ";
    std::string failures;
    for (int i = 0; i < strips.GetCount(); ++i) {
      CFloatPoint min, max;
      strips[i]->BoundingBox(min, max);
      if (max.Y - min.Y > rolls[static_cast<size_t>(i)] + 0.01)
        failures += "strip " + std::to_string(i) + " is " + Text(max.Y - min.Y) + " on a roll of " +
                    Text(rolls[static_cast<size_t>(i)]) + "; ";
    }
    return failures;
  }

  FacturaState state;
  UserSheetPanel panel;
};

const SheetDesign kDesigns[] = {
    // The remainder's piece of side GL1 touched itself at a corner lying on one of
    // its own edges; turned and rounded, its outline crossed itself.
    {"a piece whose parts meet in a point, laid with a seam on a side",
     {{0, 0},
      {-49.8, -179.5},
      {-227.2, -259.4},
      {-422.5, -247.4},
      {-438, -15.4},
      {-381.9, 155.7},
      {-214.6, 313.1},
      {-53.5, 196.1}},
     {{{-223.6, -2.8}, {-223.6, 93.2}, {-123.6, 93.2}, {-123.6, -2.8}}},
     180,
     0.07,
     0,
     {{Rectangle(-200, -140, -70, 190), 386},
      {{{-310, -100}, {-175, 270}, {-40, -100}}, 259},
      {{{-340, -230}, {-180, -70}, {-20, -230}}, 280},
      {Rectangle(-460, -250, -340, 180), 259},
      {Rectangle(-170, 100, -10, 240), 259}},
     {{-1, "GL1", 4, 0}},
     false},
    // Slivers at three corners and one between sheets, each below 50 cm², joined
    // only along walls and seams; strips laid along slanting sides.
    {"slivers apart after a turn",
     {{0, 0}, {-132.1, -185}, {-204.8, -0.8}, {-131.6, 94.5}},
     {{{-196, -6.1}, {-178, 19.9}, {-160, -6.1}}},
     371,
     0,
     0,
     {{Rectangle(-170, -180, -100, 60), 482},
      {{{-120, -150}, {-90, 90}, {-60, -150}}, 371},
      {Rectangle(-200, -20, 0, 60), 482},
      {{{-150, -30}, {-120, 50}, {-90, -30}}, 371},
      {Rectangle(-210, -10, 10, 90), 371}},
     {},
     true},
    // A sheet's corner 0.004 from a wall: the remainder's piece was two parts joined
    // by a neck narrower than the layout's rounding.
    {"a piece whose parts nearly meet at a wall",
     {{0, 0},
      {251.5, -129.2},
      {345.2, -362},
      {259.9, -534.6},
      {206, -931.6},
      {-41.1, -661.4},
      {-255.6, -413.4},
      {-150.4, -179.9}},
     {{{160.8464, -321.3099}, {131.4417, -416.4704}, {99.2844, -306.5788}}},
     419,
     0.07,
     1,
     {{{{-200, -290}, {55, 0}, {310, -290}}, 233},
      {Rectangle(-240, -920, 230, -520), 333},
      {{{320, -610}, {320, -590}, {160, -590}, {160, -610}}, 481},
      {{{370, -730}, {238, -530}, {-290, -40}, {-290, -730}}, 468},
      {{{-290, -310}, {-194, -560}, {190, -870}, {190, -310}}, 233}},
     {},
     false},
    // The same beside a slanting wall, with a point offset on the side.
    {"a piece whose parts nearly meet at a slanting wall",
     {{0, 0},
      {-224.4, -75.3},
      {-398, -263.6},
      {-681.2, 48.9},
      {-582, 229.1},
      {-536.7, 530.3},
      {-264.2, 525.6},
      {-216, 346.3},
      {-130.7, 199.8}},
     {{{-449.5964, -107.5107}, {-418.9025, -144.9332}, {-421.1586, -171.0359}},
      {{-292.334, 61.0857}, {-264.0486, 20.9516}, {-309.3324, -10.9631}, {-337.6177, 29.1711}}},
     467,
     0,
     1,
     {{{{-720, 300}, {-655, 20}, {-590, 300}}, 496}},
     {{-1, "DR", 1, 22.9}},
     false},
    // A sheet crossing itself (refused when drawn, kept by a design saved before):
    // its two parts and a third sheet enclose part of the remainder, which the
    // turned drawing gave as a hole of the remainder.
    {"an island of the remainder enclosed by sheets, turned",
     {{0, 0}, {-58.6, -968.7}, {-894.2, -887.5}, {-893.1, 39.4}},
     {},
     321,
     0.07,
     1,
     {{{{-820, -490}, {-515, 0}, {-210, -490}}, 321}, {{{-30, -170}, {-108, -800}, {-420, -140}, {-420, -170}}, 410}},
     {{-1, "QH", 5, 281.5}},
     true},
    // A sheet's edge crossing a wall 0.04 from a corner: the piece's two vertices
    // there took the corner's name, and its strips left the sliver between them.
    {"a piece with a vertex beside a corner of the room",
     {{0, 0},
      {-57, -39.5},
      {-60.6, -85.6},
      {-125.5, -79.8},
      {-155.7, -126.6},
      {-230.1, -148.8},
      {-233.5, -50.9},
      {-280.3, -25.5},
      {-265.7, 19.2},
      {-201.7, 55.2},
      {-162.6, 98.5},
      {-112.5, 105.6},
      {-18.4, 95.7}},
     {},
     318,
     0,
     1,
     {{{{-230, -80}, {-215, -210}, {-200, -80}}, 464},
      {{{-210, 120}, {-185, -90}, {-160, 120}}, 356},
      {{{-220, 40}, {-238, -120}, {-310, -130}, {-310, 40}}, 356},
      {{{-260, 30}, {-210, 10}, {-160, 30}}, 275}},
     {},
     false},
};

TEST_F(UserSheetDesigns, LayOutSoundly) {
  for (const SheetDesign& d : kDesigns) {
    SCOPED_TRACE(d.Name);
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    Draw(d);
    ASSERT_TRUE(doc.UserPolotna);
    EXPECT_EQ(PiecesTileTheCeiling(), "");
    EXPECT_EQ(EveryPieceLaysSoundly(), "");
    EXPECT_EQ(FramedStripsFitTheirRolls(), "");
  }
}

}  // namespace
}  // namespace quodrel::test

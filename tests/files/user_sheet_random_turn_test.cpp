// Random designs in user film sheets through the turn of the drawing, as a user
// makes them: star-shaped and staircase rooms, rectangle and triangle cut-outs now
// and then (one across a wall among them), levels and moved walls in half of them
// (now and then by up to 2 m, so that the outline crosses itself; in some a level's
// step with the wall beyond it running back along it), 1 to 5 sheets of textures of their own, pieces given
// other sides, placement types and offsets through the ribbon, a sheet moved now and then, every program option at
// random; in half of them a sheet a hair off a wall and one whose edge runs on along another's; all through the
// editor's commands. Each design is
// - laid out and turned by 90 degrees: the area to pay and the number of sheets stay
//   as they were, and in a design without cut-outs every piece and its strips too;
// - saved and read back: laid out, it is what was saved; turned at once, before any
//   layout, it lays out what laying out first and then turning lays out, once or
//   twice turned;
// - read back, laid out and given one more shape the sheets were not drawn for: a
//   circle cut out inside one piece, clear of the others, a shape at corner A, a
//   level or a moved wall. No sheet the user drew moves, and every piece the shape does
//   not reach keeps its strips (within 0.05 cm, by Clipper 1);
// - then a sheet moved up and down again: nothing changes; and the same shape on
//   the design saved and reopened once more lays out the same;
// - read back, laid out and a corner of the drawing (A and B too: the sheets stay
//   where they lie) dragged by 1 to 5 cm: every piece that still runs along the wall or
//   sheet edge its side lay on (or one a hair off it, or the line several edges made
//   up that it lay along), and that the drag did not join with another, keeps its
//   side there, its strips turning with it;
// - read back, built from its lengths (AB upright), laid out, turned 0 to 4 times,
//   a side typed 10 to 40 cm longer and undone: the design is the one laid out;
// - read back, laid out, a circle of 3 to 64 corners cut out inside a piece and
//   turned 1 to 8 times: after each turn every corner of the ceiling and its holes
//   lies where the turn puts it (0.01 cm), so the circle is the one cut out turned,
//   the area to pay stays, in a design without other cut-outs every piece and its
//   strips too, and no piece lies over a hole by 1 cm² or more (by Boost.Geometry);
//   then a shape deleted and the drawing turned once more: still no piece over a
//   hole;
// - after each length typed, drag, shape and undo of these flows: the design saved
//   right away is the file saved after laying it out, byte for byte.
//
// QUODREL_RANDOM_ROUNDS sets the number of random designs (for long local runs),
// QUODREL_RANDOM_FIRST the first of them (to run a failing round on its own).

#include <gtest/gtest.h>

#include <QByteArray>
#include <cmath>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <regex>

#include "clipper1_cover.h"
#include "cut_out_draws.h"
#include "cutting_fixture.h"
#include "editor_fixture.h"
#include "room_in_roll.h"
#include "random_rooms.h"
#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "files/project_file.h"
#include "model/cutting_choice_commands.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/shape_commands.h"
#include "platform/text_codec.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"
#include "shapes/figure.h"
#include "turn_keeps_layout.h"
#include "edit_keeps_sheets.h"
#include "geometry/ring_place.h"
#include "measure/measure_undo.h"
#include "room_fixtures.h"
#include "shapes/cut_area.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

struct Roll {
  const char* Name;
  double Width;
  double Koef;
};
const Roll kRolls[] = {{"MSD", 320, 0.07}, {"Сатин", 270, 0.06}, {"Matt", 200, 0.05}, {"Wide", 500, 0.07}};
const char* const kCoefficients[] = {"0", "0.05", "0.07"};

class UserSheetRandomTurn : public ::testing::Test, public EditorFixture {
 protected:
  void SetUp() override {
    AddRolls(state.Materials, kRolls);
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  }

  // ------------------------------------------------------------ the design

  // A star of 4 to 12 corners or a staircase, built, with the options at random; up
  // to three cut-outs, and a level or a moved wall in about half of the designs.
  void PlaceDesign(std::mt19937& random) {
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> dice(0, 4);
    std::uniform_int_distribution<int> corners(4, 12);
    std::uniform_real_distribution<double> turn(0, 2 * M_PI);
    std::uniform_real_distribution<double> shift(-300, 300);
    std::uniform_int_distribution<int> rolls(0, std::size(kRolls) - 1);
    std::uniform_int_distribution<int> coefficients(0, std::size(kCoefficients) - 1);
    const bool staircase = dice(random) == 0;
    const double a = staircase && coin(random) ? 0 : turn(random);
    const double dx = shift(random), dy = shift(random);
    const Ring outer =
        staircase ? RandomStaircase(random, a, dx, dy) : RandomRoom(random, corners(random), a, dx, dy, 200, 600);
    const CMaterial& roll = *state.Materials[rolls(random)];
    const QString kx = QString::fromLatin1(kCoefficients[coefficients(random)]);
    const QString ky = QString::fromLatin1(kCoefficients[coefficients(random)]);
    program.TypeCalcUsadca = coin(random);
    program.TypeRaskroy = coin(random);
    program.IgnorPolMinWidth = coin(random);
    const bool inverted = coin(random);
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      PlaceRoomInRoll(d, outer, roll, kx, ky);
      d.Inverted = inverted;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    std::uniform_int_distribution<int> cutouts(-2, 3);
    for (int h = cutouts(random); h > 0; --h)
      AddCutout(h == 1 && dice(random) == 0 ? CutoutAcrossAWall(random, *doc.Points) : RandomCutout(random));
    if (coin(random)) {
      std::uniform_int_distribution<int> shapes(1, 3);
      for (int k = shapes(random); k > 0; --k) DrawWallShape(random);
    }
  }

  // A level or a moved wall on the shape panel's two-corner page, between two
  // corners of the contour with shapes (the same one twice: its whole ring), by 5 to
  // 45 cm, or now and then by up to 2 m. It is taken back when it puts a corner more
  // than 10 m beyond the room (walls nearly parallel to the moved one meet it far
  // away): no room is that large. Whether it stays.
  bool DrawWallShape(std::mt19937& random) {
    const CPointArray& contour = *doc.DopFormsContour;
    std::vector<const CPoint*> corners(contour.begin(), contour.end());
    for (const CPointArray* inner : *contour.InnerContours)
      if (inner->GetCount() >= 3) corners.insert(corners.end(), inner->begin(), inner->end());
    std::uniform_int_distribution<size_t> corner(0, corners.size() - 1);
    std::uniform_int_distribution<int> dice(0, 4);
    std::uniform_real_distribution<double> small(5, 45);
    std::uniform_real_distribution<double> large(50, 200);
    ShapePanelValues values;
    values.Tool = dice(random) < 2 ? ShapeTool::MoveLine : ShapeTool::Uroven;
    values.P1 = FromCp1251(corners[corner(random)]->Name);
    values.P2 = FromCp1251(corners[corner(random)]->Name);
    values.EL1 = QStringLiteral("0");
    values.EL2 = QString::number(RoundTo(dice(random) == 0 ? large(random) : small(random), -2));
    if (!AddFigure(editor, values).Done) return false;
    CFloatPoint roomMin, roomMax, min, max;
    doc.Points->BoundingBox(roomMin, roomMax);
    doc.DopFormsContour->BoundingBox(min, max);
    constexpr double kBeyond = 1000;
    if (min.X < roomMin.X - kBeyond || min.Y < roomMin.Y - kBeyond || max.X > roomMax.X + kBeyond ||
        max.Y > roomMax.Y + kBeyond) {
      DeleteFigure(editor, doc.DopForms->GetCount() - 1);
      return false;
    }
    return true;
  }

  // A corner cut off, rounded inwards or outwards, or deleted at corner A of the
  // drawing, by 10 to 120 cm. Whether it was added.
  bool ShapeAtCornerA(std::mt19937& random) {
    const ShapeTool tools[] = {ShapeTool::CutPoint, ShapeTool::RoundIn, ShapeTool::RoundOut, ShapeTool::DelPoint};
    std::uniform_int_distribution<size_t> tool(0, std::size(tools) - 1);
    std::uniform_real_distribution<double> length(10, 120);
    std::uniform_int_distribution<int> corners(3, 24);
    ShapePanelValues values;
    values.Tool = tools[tool(random)];
    values.NamePoint = FromCp1251((*doc.Points)[0]->Name);
    values.L1 = QString::number(RoundTo(length(random), -1));
    values.L2 = QString::number(RoundTo(length(random), -1));
    values.CountPoint = corners(random);
    return AddFigure(editor, values).Done;
  }

  // A circle of radius 5 to 40 cm and of `fewest` to `most` corners cut out inside
  // a piece of a sheet, 1 cm or more clear of its outline, placed from corner A of
  // the contour with shapes along its first side, as the shape panel places it.
  // Whether it was added.
  bool CutOutInsideAPiece(std::mt19937& random, int fewest = 8, int most = 48) {
    std::vector<const CFloatPointArray*> pieces;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces) pieces.push_back(piece);
    const CPointArray& contour = *doc.DopFormsContour;
    const CPoint* a = contour.FindByName((*doc.Points)[0]->Name);
    if (pieces.empty() || !a) return false;
    const CPoint& next = *contour.NextOf(a);
    const double side = std::hypot(next.X - a->X, next.Y - a->Y);
    if (!(side > 0)) return false;
    const double ux = (next.X - a->X) / side, uy = (next.Y - a->Y) / side;
    std::uniform_int_distribution<size_t> which(0, pieces.size() - 1);
    const CFloatPointArray& piece = *pieces[which(random)];
    CFloatPoint min, max;
    piece.BoundingBox(min, max);
    std::uniform_real_distribution<double> x(min.X, max.X), y(min.Y, max.Y), radius(5, 40);
    std::uniform_int_distribution<int> corners(fewest, most);
    const double r = RoundTo(radius(random), -1);
    const int n = corners(random);
    const ClipperLib::Paths runs = Clipper1Runs(piece);
    for (int attempt = 0; attempt < 20; ++attempt) {
      const double cx = x(random), cy = y(random);
      int crossings = 0;
      for (const ClipperLib::Path& run : runs)
        if (ClipperLib::PointInPolygon(Clipper1Point(cx, cy), run) != 0) ++crossings;
      if (crossings % 2 == 0 || DistanceToOutline(piece, cx, cy) < r + 1) continue;
      // Along the side from A, and to its right, as the panel's L1 and L2 (to the
      // circle's edge).
      ShapePanelValues values;
      values.Tool = ShapeTool::Circle;
      values.NamePoint = FromCp1251(a->Name);
      values.CountPoint = n;
      values.L1 = QString::number(RoundTo((cx - a->X) * ux + (cy - a->Y) * uy, -4));
      values.L2 = QString::number(RoundTo((cx - a->X) * uy - (cy - a->Y) * ux - r, -4));
      values.L3 = QString::number(r);
      return AddFigure(editor, values).Done;
    }
    return false;
  }

  static double DistanceToOutline(const CFloatPointArray& piece, double x, double y) {
    double least = std::numeric_limits<double>::infinity();
    for (const ClipperLib::Path& run : Clipper1Runs(piece))
      for (size_t i = 0; i < run.size(); ++i) {
        const ClipperLib::IntPoint& p = run[i];
        const ClipperLib::IntPoint& q = run[(i + 1) % run.size()];
        least = std::min(least, DistanceToSegment(x, y, p.X / kClipper1Scale, p.Y / kClipper1Scale,
                                                  q.X / kClipper1Scale, q.Y / kClipper1Scale));
      }
    return least;
  }

  // A rectangle or a triangle cut out, placed from a corner along its side.
  std::unique_ptr<CFigure> RandomCutout(std::mt19937& random) const {
    const CPointArray& room = *doc.Points;
    std::uniform_int_distribution<int> corner(0, room.GetCount() - 1);
    std::uniform_real_distribution<double> along(0, 1);
    std::uniform_real_distribution<double> inward(30, 300);
    std::uniform_real_distribution<double> size(15, 100);
    std::uniform_int_distribution<int> coin(0, 1);
    const int i = corner(random);
    const CPoint& a = *room[i];
    const CPoint& b = *room[(i + 1) % room.GetCount()];
    auto shape = std::make_unique<CFigure>();
    shape->Name = a.Name;
    shape->Placement = epCut;
    shape->TypeOtstup = 0;
    const double l1 = RoundTo(along(random) * std::hypot(b.X - a.X, b.Y - a.Y), -1);
    const double l2 = RoundTo(inward(random), -1);
    const double side = RoundTo(size(random), -1);
    const double l3 = RoundTo(l2 + (along(random) - 0.5) * side, -1);
    if (coin(random)) {
      shape->Type = tfRect;
      shape->Params = {l1, l2, l3, side, RoundTo(size(random), -1), 0};
    } else {
      shape->Type = tfTriangle;
      const double second = RoundTo(size(random), -1);
      const double third = RoundTo(std::max(std::fabs(side - second) + 5, size(random)), -1);
      shape->Params = {l1, l2, l3, side, second, std::min(third, side + second - 5)};
    }
    return shape;
  }

  // The cut-out stays when every hole lies inside the room.
  void AddCutout(std::unique_ptr<CFigure> shape) {
    editor.Run([&](EditScope& s) {
      s.Doc.DopForms->Add(std::move(shape));
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
      if (HolesInside(*s.Doc.DopFormsContour)) return;
      s.Doc.DopForms->Delete(s.Doc.DopForms->GetCount() - 1);
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
  }

  // A corner of the outline whose two sides leave it the same way, within 0.01 cm
  // at the end of the shorter one: a level's step that the wall beyond it runs back
  // along.
  static bool HasANeedle(const CPointArray& contour) {
    const int n = contour.GetCount();
    for (int i = 0; i < n; ++i) {
      const CPoint& corner = *contour[i];
      const CPoint& before = *contour.PrevCyclic(i);
      const CPoint& after = *contour.NextCyclic(i);
      const double ux = before.X - corner.X, uy = before.Y - corner.Y;
      const double vx = after.X - corner.X, vy = after.Y - corner.Y;
      const double longer = std::max(std::hypot(ux, uy), std::hypot(vx, vy));
      if (longer > 0 && ux * vx + uy * vy > 0 && std::fabs(ux * vy - uy * vx) <= 0.01 * longer) return true;
    }
    return false;
  }

  static bool HolesInside(const CPointArray& contour) {
    const ClipperLib::Paths outline{Clipper1Runs(contour)[0]};
    for (const CPointArray* inner : *contour.InnerContours) {
      if (inner->GetCount() < 3) return false;
      ClipperLib::Paths hole(1);
      for (const CPoint* c : *inner) hole[0].push_back(Clipper1Point(c->X, c->Y));
      if (Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, hole, outline)) > 1e-6) return false;
    }
    return true;
  }

  // ------------------------------------------------------------ the sheets

  UserSheetContext Sheets() { return {editor, state, prompter, texts, panel}; }

  // 1 to 5 sheets drawn over the room (some reaching out of it), each of a texture
  // of its own; then pieces given other placement types, sides and offsets, and a
  // sheet moved now and then.
  void DrawSheets(std::mt19937& random) {
    auto c = Sheets();
    SwitchOnUserSeams(c);
    CFloatPoint min, max;
    doc.ResultContour->BoundingBox(min, max);
    // The sheets of half of the designs are drawn along a few lines only, so that
    // they meet on their sides and at their corners, as users lay them side by side.
    std::uniform_real_distribution<double> anyX(min.X - 60, max.X + 60);
    std::uniform_real_distribution<double> anyY(min.Y - 60, max.Y + 60);
    std::vector<double> xs, ys;
    std::uniform_int_distribution<int> coin(0, 1);
    if (coin(random))
      for (int k = 0; k < 4; ++k) {
        xs.push_back(RoundTo(anyX(random), -1));
        ys.push_back(RoundTo(anyY(random), -1));
      }
    std::uniform_int_distribution<size_t> line(0, 3);
    const auto x = [&](std::mt19937& r) { return xs.empty() ? anyX(r) : xs[line(r)]; };
    const auto y = [&](std::mt19937& r) { return ys.empty() ? anyY(r) : ys[line(r)]; };
    std::uniform_int_distribution<int> sheets(1, 5);
    std::uniform_int_distribution<int> shape(0, 2);
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    for (int s = sheets(random); s > 0; --s) {
      const double x1 = RoundTo(x(random), -1), x2 = RoundTo(x(random), -1);
      const double y1 = RoundTo(y(random), -1), y2 = RoundTo(y(random), -1);
      Ring polygon;
      switch (shape(random)) {
        case 0: polygon = {{x1, y1}, {x1, y2}, {x2, y2}, {x2, y1}}; break;
        case 1: polygon = {{x1, y1}, {(x1 + x2) / 2, y2}, {x2, y1}}; break;
        default: polygon = {{x1, y1}, {x1 + (x2 - x1) * 0.2, y2}, {x2, RoundTo(y(random), -1)}, {x2, y1}}; break;
      }
      for (const auto& [px, py] : polygon) doc.UserPolotnoPoints->AddAutoNamedXY(px, py, false);
      state.CBFacturaUserPol.Select(rolls(random));
      AddUserSheet(c);
      if (doc.UserPolotnoPoints->GetCount() > 0) AbandonDrawnSheet(c);  // refused: drawn again
    }
    // Up to four pieces given records, or in two designs of seven as many as the
    // sheets have pieces.
    std::uniform_int_distribution<int> changes(-2, 4);
    int count = changes(random);
    if (count < 0) {
      count = 0;
      for (const CUserPolotno* sheet : *doc.UserPolotna) count += sheet->Pieces ? sheet->Pieces->GetCount() : 0;
    }
    for (int k = count; k > 0; --k) ChangeRandomPiece(random);
    std::uniform_int_distribution<int> move(0, 5);
    const int m = move(random);
    if (m <= 1 && doc.UserPolotna && doc.UserPolotna->GetCount() > 1) {
      std::uniform_int_distribution<int> sheet(0, doc.UserPolotna->GetCount() - 1);
      panel.Node = UserSheetNode{sheet(random), -1};
      if (m == 0)
        MoveUserSheetUp(c);
      else
        MoveUserSheetDown(c);
    }
  }

  // A random piece takes a placement type, a side of two of its corners that follow
  // each other, and offsets.
  void ChangeRandomPiece(std::mt19937& random) {
    if (!doc.UserPolotna || doc.UserPolotna->IsEmpty()) return;
    CUserPolotnoArray& sheets = *doc.UserPolotna;
    std::uniform_int_distribution<int> sheet(0, sheets.GetCount() - 1);
    const int i = sheet(random);
    if (!sheets[i]->Pieces || sheets[i]->Pieces->IsEmpty()) return;
    std::uniform_int_distribution<int> piece(0, sheets[i]->Pieces->GetCount() - 1);
    const int j = piece(random);
    const std::vector<CFloatPoint> run = OuterRun(*(*sheets[i]->Pieces)[j]);
    std::uniform_int_distribution<int> corner(0, static_cast<int>(run.size()) - 1);
    const size_t v = static_cast<size_t>(corner(random));
    const std::string side = run[v].Name + run[(v + 1) % run.size()].Name;
    std::uniform_int_distribution<int> type(1, 6);
    std::uniform_int_distribution<int> dice(0, 3);
    std::uniform_real_distribution<double> offset(0, 300);
    const int t = type(random);
    const QString by = QString::number(RoundTo(offset(random), -1));
    const int shift = dice(random);
    panel.Node = UserSheetNode{i, j};
    ChangeSelectedShov(editor, panel, kPage, [&](LayoutChoices& d, CVectorShov* record) {
      SetPlacementType(d, t, record);
      // Two corners at one place (a vertex the clipper gave twice, of one name) make no side.
      if (run[v].Name != run[(v + 1) % run.size()].Name) SetReferenceSide(d, side, record);
      if (shift == 1) SetSeamShift(d, true, by, record);
      if (shift == 2) SetPointOffset(d, 1, by, record);
    });
  }

  // ------------------------------------------------------------ the flows

  void Layout() { MakeLayout(editor, kPage); }
  // The layout made after an edit: the design saved right after the edit, on any
  // page, is the one saved after the layout was shown.
  std::string LaidOutAsSaved(const std::string& edit) {
    const QByteArray saved = WriteProjectFile(doc);
    Layout();
    if (WriteProjectFile(doc) == saved) return {};
    return "saved right after " + edit + ", the file is not the one saved after the layout; ";
  }
  void Turn() { TurnContour(editor, false); }
  bool Open(const QByteArray& bytes) {
    ProjectReadResult read = ReadProjectBytes(bytes, catalogue.View, TestSettings());
    if (!read.Ok()) return false;
    editor.OpenDocument(std::move(read.Document));
    return true;
  }

  // The figures a turn may not change: the area to pay and the number of sheets
  // shown (a remainder left without pieces shows as none).
  std::string Figures() const {
    int shown = 0;
    if (doc.UserPolotna)
      for (const CUserPolotno* sheet : *doc.UserPolotna)
        if (!sheet->KeepsRecordsOnly()) ++shown;
    return "pay " + std::to_string(doc.Cutting.PayArea) + ", sheets " + std::to_string(shown);
  }
  // The figures and every piece with its strips, from the frame `turns` quarters back.
  std::string Seen(int turns) const {
    return Figures() + "\n" + SheetsAsShown(doc, program.TypeCalcUsadca, 90 * turns);
  }

  static std::string Compared(const std::string& flow, const std::string& expected, const std::string& actual) {
    return expected == actual ? std::string() : flow + ":\n" + actual + "\nfor\n" + expected + "\n";
  }

  // One random design through the flows; its failures.
  std::string Round(unsigned seed) {
    std::mt19937 random(seed);
    PlaceDesign(random);
    if (doc.DopForms->FindUrovenOrMoveWall() >= 0) ++withWallShapes_;
    if (!HasNoCutouts(doc)) ++withCutouts_;
    if (HasANeedle(*doc.DopFormsContour)) ++withNeedles_;
    DrawSheets(random);
    DrawSheetsOffWallsAndInLine(random);
    Layout();
    const std::string laid = Seen(0);
    const double pay = doc.Cutting.PayArea;
    const int sheets = doc.UserPolotna->GetCount();
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    const bool plain = HasNoCutouts(doc);
    const QByteArray saved = WriteProjectFile(doc);

    std::string failures;
    Turn();
    Layout();
    // The area to pay is rounded to 0.01 m²: film lengths equal up to the rounding
    // of coordinates may fall on either side of a rounding step.
    if (std::fabs(doc.Cutting.PayArea - pay) > 0.0101 || doc.UserPolotna->GetCount() != sheets)
      failures += Compared("turned", laid.substr(0, laid.find('\n')), Figures());
    if (plain)
      failures += Compared("turned, pieces and strips", "", TurnChanges(before, doc, program.TypeCalcUsadca, 90));

    if (!Open(saved)) return failures + "not read back; ";
    Layout();
    failures += Compared("read back", laid, Seen(0));
    for (const int turns : {1, 2}) {
      if (!Open(saved)) return failures + "not read back; ";
      Layout();
      for (int k = 0; k < turns; ++k) Turn(), Layout();
      const std::string laidFirst = Seen(turns);
      if (!Open(saved)) return failures + "not read back; ";
      for (int k = 0; k < turns; ++k) Turn();
      Layout();
      failures += Compared("read back and turned " + std::to_string(turns) + " times at once", laidFirst, Seen(turns));
    }

    if (!Open(saved)) return failures + "not read back; ";
    Layout();
    // The same shape on the design saved and reopened once more lays out the same.
    const QByteArray again = WriteProjectFile(doc);
    std::mt19937 sameShape = random;
    std::string shaped;
    failures += ShapeAfterTheSheets(random, &shaped);
    failures += UpThenDown(random);
    if (!shaped.empty()) {
      if (!Open(again)) return failures + "not read back; ";
      Layout();
      std::string reshaped;
      ShapeAfterTheSheets(sameShape, &reshaped, false);
      failures += Compared("the shape after a save and a reopen", shaped, reshaped);
    }

    if (!Open(saved)) return failures + "not read back; ";
    Layout();
    failures += DragACorner(random);
    if (!Open(saved)) return failures + "not read back; ";
    failures += TypeASideLongerAndUndo(random);
    if (!Open(saved)) return failures + "not read back; ";
    Layout();
    failures += TurnACircle(seed);
    return failures;
  }

  // The corners of the ceiling's outline and of its holes, ring by ring.
  std::vector<std::vector<CFloatPoint>> CeilingRings() const {
    std::vector<std::vector<CFloatPoint>> rings(1);
    for (const CPoint* c : *doc.ResultContour) rings[0].emplace_back(c->X, c->Y);
    for (const CPointArray* hole : *doc.ResultContour->InnerContours) {
      rings.emplace_back();
      for (const CPoint* c : *hole) rings.back().emplace_back(c->X, c->Y);
    }
    return rings;
  }

  // The corners of the ceiling that do not lie where a turn by `turn` degrees puts
  // those before it (0.01 cm).
  std::string RingsMoved(const std::vector<std::vector<CFloatPoint>>& before, double turn) const {
    const auto after = CeilingRings();
    if (after.size() != before.size())
      return std::to_string(after.size()) + " rings for " + std::to_string(before.size());
    std::string moved;
    for (size_t r = 0; r < before.size(); ++r) {
      if (after[r].size() != before[r].size()) return "ring " + std::to_string(r) + " has other corners";
      for (size_t i = 0; i < before[r].size(); ++i) {
        CFloatPoint want = before[r][i];
        want.Rotate(turn, false);
        if (std::hypot(after[r][i].X - want.X, after[r][i].Y - want.Y) > 0.01)
          moved += "ring " + std::to_string(r) + " corner " + std::to_string(i) + "; ";
      }
    }
    return moved;
  }

  // A circle of any count cut out inside a piece and the drawing turned 1 to 8
  // times, then a shape deleted and the drawing turned once more. Its draws come
  // from a generator of its own, so that those of the rest of a round stay as they
  // were.
  std::string TurnACircle(unsigned seed) {
    std::mt19937 random(seed ^ 0x5a17c1u);
    const bool plain = HasNoCutouts(doc);
    if (!CutOutInsideAPiece(random, 3, 64)) return {};
    Layout();
    ++circlesTurned_;
    const auto rings = CeilingRings();
    const double pay = doc.Cutting.PayArea;
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    std::string failures = Compared("a circle cut out", "", PiecesOverHoles(doc));
    std::uniform_int_distribution<int> turns(1, 8);
    const int t = turns(random);
    for (int k = 1; k <= t; ++k) {
      Turn(), Layout();
      const std::string flow = "a circle cut out and turned " + std::to_string(k) + " times";
      failures += Compared(flow + ", the ceiling", "", RingsMoved(rings, 90 * k));
      if (std::fabs(doc.Cutting.PayArea - pay) > 0.0101)
        failures += Compared(flow + ", the area to pay", std::to_string(pay), std::to_string(doc.Cutting.PayArea));
      if (plain)
        failures +=
            Compared(flow + ", pieces and strips", "", TurnChanges(before, doc, program.TypeCalcUsadca, 90 * k));
      failures += Compared(flow + ", pieces over holes", "", PiecesOverHoles(doc));
    }
    std::uniform_int_distribution<int> shape(0, doc.DopForms->GetCount() - 1);
    const int deleted = shape(random);
    if (!DeleteFigure(editor, deleted).Done) return failures + "shape " + std::to_string(deleted) + " not deleted; ";
    Layout();
    failures +=
        Compared("then shape " + std::to_string(deleted) + " deleted, pieces over holes", "", PiecesOverHoles(doc));
    Turn(), Layout();
    failures += Compared("and turned once more, pieces over holes", "", PiecesOverHoles(doc));
    return failures;
  }

  // A corner of the drawing, any, dragged by 1 to 5 cm any way and let go; its name.
  std::string DragAnyCorner(std::mt19937& random) {
    std::uniform_int_distribution<int> corner(0, doc.Points->GetCount() - 1);
    std::uniform_real_distribution<double> by(1, 5), way(0, 2 * M_PI);
    const CPoint& dragged = *(*doc.Points)[corner(random)];
    const std::string name = dragged.Name;
    const double d = by(random), a = way(random);
    DragCornerTo(name, dragged.X + d * std::cos(a), dragged.Y + d * std::sin(a));
    return name;
  }

  // A corner of the drawing dragged by 1 to 5 cm: every piece
  // that still runs along the wall or sheet edge its side lay on keeps its side
  // there, its strips turning as that wall did.
  std::string DragACorner(std::mt19937& random) {
    const SidesBeforeDrag before = SidesBeforeDragOf(doc, program.TypeCalcUsadca);
    const std::string name = DragAnyCorner(random);
    Layout();
    ++drags_;
    const std::string changes = DragChanges(before, doc, program.TypeCalcUsadca, draggedPieces_);
    return changes.empty() ? std::string() : "after " + name + " was dragged: " + changes + "\n";
  }

  // The design measured (its sides and the diagonals from A) and built from its
  // lengths, AB upright, and laid out; then turned 0 to 4 times, a side typed 10 to
  // 40 cm longer and undone: the length step builds it upright again, as it was laid.
  std::string TypeASideLongerAndUndo(std::mt19937& random) {
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      Room room;
      for (const CPoint* c : *d.Points) room.push_back({c->X, c->Y});
      d.Lines = std::make_unique<CLineArray>(SidesAndDiagonalsFromA(room));
      s.Rebuild(Stage::BaseContour);
    });
    if (!doc.IsBuilt || CrossesItself(*doc.Points)) return {};
    Layout();
    const std::string laid = Seen(0);
    const LayoutBeforeTurn before = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    std::uniform_int_distribution<int> turns(0, 4), side(0, doc.Points->GetCount() - 1);
    std::uniform_real_distribution<double> longer(10, 40);
    const int t = turns(random);
    for (int k = 0; k < t; ++k) Turn(), Layout();
    const int i = side(random), j = (i + 1) % doc.Points->GetCount();
    const std::string line = LineName(std::min(i, j), std::max(i, j));
    const CLine* measured = doc.Lines->FindByName(line);
    if (!measured) return "no line " + line + "; ";
    const QString length = QString::number(RoundTo(measured->Length + longer(random), -1));
    if (EnterLine(editor, line, length).Entry.Action != LineEntryAction::Changed) return {};
    std::string failures = LaidOutAsSaved(line + " typed");
    if (UndoMeasurement(editor) != UndoStep::Length) return failures + "the typed length was not undone; ";
    failures += LaidOutAsSaved("the length undone");
    ++lengthsUndone_;
    // The sheets come back as they lay after the turns, turned as the drawing is
    // built again: turns move coordinates by their last bits, so a figure may fall on
    // the other side of a rounding step, and a piece or a strip may keep a vertex on
    // a straight edge or a hole touching its outline in a point, or not (the same
    // piece and strips, by Clipper 1).
    const std::string back = Seen(0);
    if (t > 0 &&
        (AlikeToTheLastDigit(laid, back) || TurnChanges(before, doc, program.TypeCalcUsadca, 90.0 * t).empty()))
      return failures;
    return failures +
           Compared(line + " typed " + length.toStdString() + " after " + std::to_string(t) + " turns, and undone",
                    laid, back);
  }

  // A shape the sheets were not drawn for: a circle cut out inside a piece, a
  // shape at corner A, a level or a moved wall; the layout made again keeps what
  // the shape does not reach. `shaped` receives the layout made with the shape
  // (left empty when none was added); `counted`: the shape counts in the figures.
  std::string ShapeAfterTheSheets(std::mt19937& random, std::string* shaped, bool counted = true) {
    const SheetsBeforeEdit before = SheetsBeforeEditOf(doc, program.TypeCalcUsadca);
    std::uniform_int_distribution<int> kind(0, 3);
    const int k = kind(random);
    const char* const shapes[] = {"a circle cut out inside a piece", "a shape at corner A", "a level or a moved wall"};
    const bool added = k == 0 ? CutOutInsideAPiece(random) : k == 1 ? ShapeAtCornerA(random) : DrawWallShape(random);
    if (!added) return {};
    Layout();
    *shaped = Seen(0);
    int untouched = 0;
    const std::string changes = EditChanges(before, doc, program.TypeCalcUsadca, untouched);
    if (counted) {
      ++shapesAdded_[std::min(k, 2)];
      untouchedPieces_ += untouched;
    }
    return changes.empty() ? std::string() : std::string("after ") + shapes[std::min(k, 2)] + ": " + changes + "\n";
  }

  // A sheet of the user's other than the first moved up and down again: nothing
  // changes.
  std::string UpThenDown(std::mt19937& random) {
    const int last = doc.UserPolotna->GetCount() - (doc.UserPolotna->HasRemainderSheet() ? 2 : 1);
    if (last < 1) return {};
    std::uniform_int_distribution<int> sheet(1, last);
    const std::string seen = Seen(0);
    auto c = Sheets();
    panel.Node = UserSheetNode{sheet(random), -1};
    MoveUserSheetUp(c);
    Layout();
    MoveUserSheetDown(c);
    Layout();
    ++upDowns_;
    return Compared("up then down", seen, Seen(0));
  }

  // ------------------------------------------------------------ edits and undo

  // 1 or 2 sheets drawn flush with a wall of the ceiling, as users lay them along
  // walls: a stretch of the wall (now and then from its corner) and 20 to 150 cm
  // into the room.
  void DrawSheetsFlushWithWalls(std::mt19937& random) {
    const CPointArray ring(doc.ResultContour.get());  // adding a sheet lays the ceiling out anew
    const int n = ring.GetCount();
    if (n < 3) return;
    double twice = 0;
    for (int i = 0; i < n; ++i) twice += ring[i]->X * ring.NextCyclic(i)->Y - ring.NextCyclic(i)->X * ring[i]->Y;
    auto c = Sheets();
    std::uniform_int_distribution<int> count(1, 2), wall(0, n - 1), dice(0, 3);
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    std::uniform_real_distribution<double> along(0, 1), depth(20, 150);
    for (int k = count(random); k > 0; --k) {
      const int i = wall(random);
      const CPoint& a = *ring[i];
      const CPoint& b = *ring.NextCyclic(i);
      const double length = std::hypot(b.X - a.X, b.Y - a.Y);
      if (!(length > 10)) continue;
      double t1 = along(random), t2 = along(random);
      if (t1 > t2) std::swap(t1, t2);
      if (dice(random) == 0) t1 = 0;
      if (dice(random) == 0) t2 = 1;
      if ((t2 - t1) * length < 10) continue;
      // Into the room: to the left of a wall of a ring running counter-clockwise.
      const double side = twice > 0 ? 1 : -1;
      const double nx = -(b.Y - a.Y) / length * side, ny = (b.X - a.X) / length * side;
      const double d = depth(random);
      const CFloatPoint p(a.X + (b.X - a.X) * t1, a.Y + (b.Y - a.Y) * t1);
      const CFloatPoint q(a.X + (b.X - a.X) * t2, a.Y + (b.Y - a.Y) * t2);
      for (const CFloatPoint& corner :
           {p, q, CFloatPoint(q.X + nx * d, q.Y + ny * d), CFloatPoint(p.X + nx * d, p.Y + ny * d)})
        doc.UserPolotnoPoints->AddAutoNamedXY(corner.X, corner.Y, false);
      state.CBFacturaUserPol.Select(rolls(random));
      AddUserSheet(c);
      if (doc.UserPolotnoPoints->GetCount() > 0) AbandonDrawnSheet(c);
      ++flushSheets_;
    }
  }

  // In half of the designs, as users lay sheets by walls and side by side: a sheet
  // drawn along a wall a hair off it (0.01 to 1 cm inside or outside, now and then
  // each end apart), as a wall built from typed lengths lies off the edge drawn on
  // it; and a sheet whose edge runs on along the line of another's edge, end to end
  // with it or overlapping it, mostly on the same side (what lies beyond then runs
  // along both); then a piece or two given other sides. The draws come from a
  // generator of their own: the rest of the round draws what it drew without them.
  void DrawSheetsOffWallsAndInLine(std::mt19937 random) {
    std::seed_seq seeds{static_cast<unsigned>(random()), static_cast<unsigned>(random()), 0x5ee7u};
    std::mt19937 own(seeds);
    std::uniform_int_distribution<int> coin(0, 1), dice(0, 2);
    if (coin(own) == 0) return;
    auto c = Sheets();
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    std::uniform_real_distribution<double> along(0, 1), depth(20, 150), hair(0.01, 1), longer(20, 200);
    const auto add = [&](const std::vector<CFloatPoint>& corners) {
      for (const CFloatPoint& p : corners) doc.UserPolotnoPoints->AddAutoNamedXY(p.X, p.Y, false);
      state.CBFacturaUserPol.Select(rolls(own));
      AddUserSheet(c);
      if (doc.UserPolotnoPoints->GetCount() > 0) AbandonDrawnSheet(c);
    };
    // The unit normal to the left of a to b, and b's distance from a.
    const auto normal = [](const CPoint& a, const CPoint& b, CFloatPoint& left) {
      const double length = std::hypot(b.X - a.X, b.Y - a.Y);
      if (length > 0) left = CFloatPoint(-(b.Y - a.Y) / length, (b.X - a.X) / length);
      return length;
    };
    const auto turning = [](const CPointArray& ring) {
      double twice = 0;
      for (int i = 0; i < ring.GetCount(); ++i)
        twice += ring[i]->X * ring.NextCyclic(i)->Y - ring.NextCyclic(i)->X * ring[i]->Y;
      return twice > 0 ? 1.0 : -1.0;
    };
    const CPointArray ring(doc.ResultContour.get());
    if (ring.GetCount() >= 3) {
      std::uniform_int_distribution<int> wall(0, ring.GetCount() - 1);
      const int i = wall(own);
      const CPoint& a = *ring[i];
      const CPoint& b = *ring.NextCyclic(i);
      CFloatPoint inward;
      const double length = normal(a, b, inward);
      double t1 = along(own), t2 = along(own);
      if (t1 > t2) std::swap(t1, t2);
      if (length > 10 && (t2 - t1) * length >= 10) {
        const double way = turning(ring);  // into the room: left of a wall of a ring running counter-clockwise
        const double h1 = (coin(own) ? 1 : -1) * hair(own);
        const double h2 = dice(own) == 0 ? (coin(own) ? 1 : -1) * hair(own) : h1;
        const double d = depth(own);
        const auto at = [&](double t, double off) {
          return CFloatPoint(a.X + (b.X - a.X) * t + inward.X * way * off,
                             a.Y + (b.Y - a.Y) * t + inward.Y * way * off);
        };
        add({at(t1, h1), at(t2, h2), at(t2, h2 + d), at(t1, h1 + d)});
        ++hairSheets_;
      }
    }
    std::vector<const CPointArray*> drawn;
    for (const CUserPolotno* sheet : *doc.UserPolotna)
      if (!sheet->IsRemainder && sheet->Contour && sheet->Contour->GetCount() >= 3)
        drawn.push_back(sheet->Contour.get());
    if (!drawn.empty()) {
      std::uniform_int_distribution<size_t> sheet(0, drawn.size() - 1);
      const CPointArray polygon(drawn[sheet(own)]);
      std::uniform_int_distribution<int> edge(0, polygon.GetCount() - 1);
      const int e = edge(own);
      const CPoint& a = *polygon[e];
      const CPoint& b = *polygon.NextCyclic(e);
      CFloatPoint left;
      const double length = normal(a, b, left);
      if (length > 10) {
        // Its own side of the line: the side the other sheet lies on, mostly.
        const double way = turning(polygon) * (dice(own) == 0 ? -1 : 1);
        const double start = coin(own) ? length : (0.2 + 0.7 * along(own)) * length;
        const double end = start + longer(own);
        const double d = depth(own);
        const auto at = [&](double t, double off) {
          return CFloatPoint(a.X + (b.X - a.X) * t / length + left.X * way * off,
                             a.Y + (b.Y - a.Y) * t / length + left.Y * way * off);
        };
        add({at(start, 0), at(end, 0), at(end, d), at(start, d)});
        ++inLineSheets_;
        // A piece that runs along both edges from one side of theirs to the other (the
        // clipper leaves no corner between) lays from that side.
        LayFromASideAcross(at(0, 0), at(length, 0), at(start, 0), at(end, 0));
      }
    }
    for (int k = dice(own); k > 0; --k) ChangeRandomPiece(own);
  }

  // The first piece with a side (two of its corners that follow each other) along
  // the line through a and b that runs on beyond both the stretch from a to b and
  // that from c to d lays from it.
  void LayFromASideAcross(const CFloatPoint& a, const CFloatPoint& b, const CFloatPoint& c, const CFloatPoint& d) {
    const double length = std::hypot(b.X - a.X, b.Y - a.Y);
    const auto along = [&](const CFloatPoint& p) {
      return ((p.X - a.X) * (b.X - a.X) + (p.Y - a.Y) * (b.Y - a.Y)) / length;
    };
    const auto on = [&](const CFloatPoint& p) {
      return std::fabs((p.X - a.X) * (b.Y - a.Y) - (p.Y - a.Y) * (b.X - a.X)) / length <= 0.001;
    };
    const auto within = [](double low, double high, double from, double to) {
      return std::min(low, high) >= from - 0.01 && std::max(low, high) <= to + 0.01;
    };
    for (int i = 0; i < doc.UserPolotna->GetCount(); ++i) {
      const CUserPolotno& sheet = *(*doc.UserPolotna)[i];
      for (int j = 0; j < sheet.Pieces->GetCount(); ++j) {
        const std::vector<CFloatPoint> run = OuterRun(*(*sheet.Pieces)[j]);
        for (size_t v = 0; v < run.size(); ++v) {
          const CFloatPoint& p = run[v];
          const CFloatPoint& q = run[(v + 1) % run.size()];
          if (p.Name == q.Name || !on(p) || !on(q)) continue;
          const double s = along(p), t = along(q);
          if (within(s, t, 0, length) || within(s, t, along(c), along(d))) continue;
          panel.Node = UserSheetNode{i, j};
          ChangeSelectedShov(editor, panel, kPage, [&](LayoutChoices& choices, CVectorShov* record) {
            SetReferenceSide(choices, p.Name + q.Name, record);
          });
          ++sidesAcross_;
          return;
        }
      }
    }
  }

  // A design with sheets drawn freely and flush with its walls, a circle now and
  // then, laid out and turned 0 to 2 times.
  void PlaceEditDesign(std::mt19937& random) {
    PlaceDesign(random);
    DrawSheets(random);
    DrawSheetsFlushWithWalls(random);
    DrawSheetsOffWallsAndInLine(random);
    Layout();
    std::uniform_int_distribution<int> coin(0, 1), turns(0, 2);
    if (coin(random) && CutOutInsideAPiece(random)) Layout();
    for (int t = turns(random); t > 0; --t) Turn(), Layout();
  }

  // One of the shapes an edit adds: a circle of any corner count inside a piece,
  // a shape at A, a level or a moved wall; whether one was added.
  bool AddAnyShape(std::mt19937& random) {
    std::uniform_int_distribution<int> shape(0, 2);
    const int s = shape(random);
    return s == 0 ? CutOutInsideAPiece(random) : s == 1 ? ShapeAtCornerA(random) : DrawWallShape(random);
  }

  // One edit after the turns: a corner of the drawing dragged by 1 to 5 cm, a shape
  // added (a circle of any corner count inside a piece, a shape at A, a level or a
  // moved wall), or the last shape deleted. `laid` receives the layout it makes.
  // With `checks`: the drag keeps every piece's side on its wall or its own sheet's
  // edge, and undone gives back the saved file byte for byte; an added shape
  // keeps the pieces it does not reach, and deleted gives back every figure.
  std::string OneEdit(std::mt19937& random, std::string* laid, bool checks) {
    const std::string seen = Seen(0);
    const QByteArray bytes = WriteProjectFile(doc);
    const std::unique_ptr<CUserPolotnoArray> sheets = doc.UserPolotna->Clone();
    std::uniform_int_distribution<int> kind(0, 2);
    int k = kind(random);
    if (k == 2 && doc.DopForms->IsEmpty()) k = 0;
    std::string failures;
    if (k == 0) {
      const SidesBeforeDrag before = SidesBeforeDragOf(doc, program.TypeCalcUsadca);
      const std::string name = DragAnyCorner(random);
      failures += LaidOutAsSaved("the drag of " + name);
      *laid = Seen(0);
      if (!checks) return {};
      ++edits_[0];
      const std::string changes = DragChanges(before, doc, program.TypeCalcUsadca, draggedPieces_);
      if (!changes.empty()) failures += "after " + name + " was dragged: " + changes + "\n";
      const std::optional<ValueSet> set = SetAValue(values_);
      if (UndoMeasurement(editor) != UndoStep::CornerMove) return failures + "the drag was not undone; ";
      failures += LaidOutAsSaved("the drag of " + name + " undone");
      if (set) failures += Compared("a value set after the drag of " + name, "", ValueKept(set, set->Sheet, *sheets));
      if (WriteProjectFile(doc) != bytes)
        failures += Compared("the drag of " + name + " undone", seen, Seen(0)) + "the file differs; ";
      return failures;
    }
    if (k == 1) {
      const SheetsBeforeEdit before = SheetsBeforeEditOf(doc, program.TypeCalcUsadca);
      if (!AddAnyShape(random)) return {};
      failures += LaidOutAsSaved("a shape");
      *laid = Seen(0);
      if (!checks) return {};
      ++edits_[1];
      int untouched = 0;
      const std::string changes = EditChanges(before, doc, program.TypeCalcUsadca, untouched);
      if (!changes.empty()) failures += "after a shape: " + changes + "\n";
      const std::optional<ValueSet> set = SetAValue(values_);
      if (!DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done) return failures + "the shape was not deleted; ";
      failures += LaidOutAsSaved("the shape deleted");
      if (set) failures += Compared("a value set after the shape", "", ValueKept(set, set->Sheet, *sheets));
      failures += Compared("a shape added and deleted", seen, Seen(0));
      return failures;
    }
    if (!DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done) return {};
    failures += LaidOutAsSaved("a shape deleted");
    *laid = Seen(0);
    if (checks) ++edits_[2];
    return checks ? failures : std::string();
  }

  // ------------------------------------------------------------ set meanwhile

  // A piece given another film of the list by the user on the sheets panel (its
  // roll and coefficients with it), or another Y coefficient on the ribbon: where it
  // lay, the record as set, and the document's Y coefficient before.
  struct ValueSet {
    int Sheet = -1;
    ClipperLib::Paths Piece;
    CVectorShov Record;
    bool Coefficient = false;
    QString KoefYText;
  };

  static bool SameFilm(const CVectorShov& a, const CVectorShov& b) {
    return a.MultiFactura->Material->Name == b.MultiFactura->Material->Name && a.Width == b.Width &&
           a.KoefX == b.KoefX && a.KoefY == b.KoefY;
  }

  // In about one edit of two, a piece of the sheet drawn from `values` (of sheet
  // `sheet` when given) takes a film of the list other than its own, or a Y
  // coefficient other than its own and the document's.
  std::optional<ValueSet> SetAValue(std::mt19937& values, int sheet = -1) {
    std::uniform_int_distribution<int> dice(0, 3);
    const int what = dice(values);
    if (what < 2 || !doc.UserPolotna || doc.UserPolotna->IsEmpty()) return std::nullopt;
    std::uniform_int_distribution<int> anySheet(0, doc.UserPolotna->GetCount() - 1);
    const int i = sheet >= 0 ? sheet : anySheet(values);
    const CUserPolotno& chosen = *(*doc.UserPolotna)[i];
    if (!chosen.Pieces || chosen.Pieces->IsEmpty() || chosen.Shovs->GetCount() < chosen.Pieces->GetCount())
      return std::nullopt;
    std::uniform_int_distribution<int> piece(0, chosen.Pieces->GetCount() - 1);
    panel.Node = UserSheetNode{i, piece(values)};
    ValueSet set{i, {}, {}, what == 3, doc.KoefRasYText};
    if (set.Coefficient) {
      const char* const others[] = {"0.02", "0.03", "0.04"};
      std::uniform_int_distribution<size_t> other(0, std::size(others) - 1);
      ChangeStretchCoefficientY(editor, panel, kPage, QString::fromLatin1(others[other(values)]), texts);
    } else {
      std::vector<int> others;
      for (int k = 0; k < state.Materials.GetCount(); ++k)
        if (state.Materials[k]->Name != (*chosen.Shovs)[panel.Node->Piece]->MultiFactura->Material->Name)
          others.push_back(k);
      std::uniform_int_distribution<size_t> other(0, others.size() - 1);
      state.CBFacturaUserPol.Select(others[other(values)]);
      auto c = Sheets();
      ApplyUserSheetTexture(c);
    }
    Layout();
    const CVectorShov* record = SelectedShov(doc, panel);
    if (!record) return std::nullopt;
    set.Piece = Clipper1Region(Clipper1Runs(*(*(*doc.UserPolotna)[i]->Pieces)[panel.Node->Piece]));
    set.Record = *record;
    ++valuesSet_[set.Coefficient ? 1 : 0];
    return set;
  }

  // The edit taken back, sheet `sheet` lying as `before`: the piece of it that most
  // of the one given the value lies on has that value, and each other record of the
  // sheet the film it had or the value set (none other). Those that have it get back
  // the film they had, the document its Y coefficient, laid out again: the rest of
  // the design is then compared with itself before the edit.
  std::string ValueKept(const std::optional<ValueSet>& set, int sheet, const CUserPolotnoArray& before) {
    if (!set) return {};
    std::string failures;
    // A remainder a shape made goes with it, and the value set on it.
    if (sheet < doc.UserPolotna->GetCount() && sheet < before.GetCount()) {
      CUserPolotno& now = *(*doc.UserPolotna)[sheet];
      const CUserPolotno& was = *before[sheet];
      const auto hasIt = [&](const CVectorShov& r) {
        return set->Coefficient ? r.KoefY == set->Record.KoefY : SameFilm(r, set->Record);
      };
      int most = -1;
      double largest = 0;
      for (int j = 0; j < now.Pieces->GetCount() && j < now.Shovs->GetCount(); ++j) {
        const double shared = Clipper1Area(
            Clipper1Combine(ClipperLib::ctIntersection, set->Piece, Clipper1Region(Clipper1Runs(*(*now.Pieces)[j]))));
        if (shared > largest) largest = shared, most = j;
      }
      const std::string what = set->Coefficient ? "the Y coefficient" : "the film";
      if (most >= 0 && !hasIt(*(*now.Shovs)[most]))
        failures += what + " set on piece " + std::to_string(most + 1) + " of sheet " + std::to_string(sheet + 1) +
                    " was taken back; ";
      for (int k = 0; k < now.Shovs->GetCount() && k < was.Shovs->GetCount(); ++k) {
        CVectorShov& record = *(*now.Shovs)[k];
        const CVectorShov& had = *(*was.Shovs)[k];
        if (SameFilm(record, had)) continue;
        if (!hasIt(record)) failures += "piece " + std::to_string(k + 1) + " took another film; ";
        *record.MultiFactura = *had.MultiFactura;
        record.Width = had.Width;
        record.KoefX = had.KoefX;
        record.KoefY = had.KoefY;
      }
    }
    if (set->Coefficient) {
      panel.Node.reset();
      ChangeStretchCoefficientY(editor, panel, kPage, set->KoefYText, texts);
    }
    Layout();
    return failures;
  }

  // A sheet of the user's moved down the list and back up, a piece of it given
  // another film or Y coefficient between now and then: the design comes back, the
  // saved file byte for byte, with the value set.
  std::string DownThenUp(std::mt19937& values) {
    const int last = doc.UserPolotna->GetCount() - (doc.UserPolotna->HasRemainderSheet() ? 2 : 1);
    if (last < 1) return {};
    std::uniform_int_distribution<int> sheet(0, last - 1);
    const int i = sheet(values);
    const QByteArray bytes = WriteProjectFile(doc);
    const std::unique_ptr<CUserPolotnoArray> before = doc.UserPolotna->Clone();
    auto c = Sheets();
    panel.Node = UserSheetNode{i, -1};
    MoveUserSheetDown(c);
    Layout();
    const std::optional<ValueSet> set = SetAValue(values, i + 1);
    panel.Node = UserSheetNode{i + 1, -1};
    MoveUserSheetUp(c);
    Layout();
    ++downUps_;
    std::string failures = ValueKept(set, i, *before);
    if (WriteProjectFile(doc) != bytes) failures += "the file differs; ";
    return failures.empty() ? std::string()
                            : "sheet " + std::to_string(i + 1) + " moved down and up" +
                                  (set ? ", a value set between: " : ": ") + failures + "\n";
  }

  // A design with sheets drawn freely and flush with its walls, a circle now and
  // then, laid out and turned 0 to 2 times: no piece lies over a hole; then one
  // edit, checked, and the same edit on the design saved and read back lays out
  // the same.
  std::string EditRound(unsigned seed) {
    std::mt19937 random(seed);
    PlaceEditDesign(random);
    std::string failures = Compared("turned, pieces over holes", "", PiecesOverHoles(doc));
    const QByteArray saved = WriteProjectFile(doc);
    std::mt19937 same = random;
    std::string live, reopened;
    values_.seed(seed ^ 0x5e7f11u);
    failures += OneEdit(random, &live, true);
    failures += DownThenUp(values_);
    if (!Open(saved)) return failures + "not read back; ";
    Layout();
    OneEdit(same, &reopened, false);
    // The file keeps what the session computes to its last digits: a figure shown
    // at 0.1 may fall on the other side of a rounding step.
    if (!AlikeToTheLastDigit(live, reopened))
      failures += Compared("the edit after a save and a reopen", live, reopened);
    return failures;
  }

  // A design as EditRound makes it, a shape added and laid out, the design saved
  // and read back, the shape deleted: the figures before the shape come back from
  // what the file keeps (the records of pieces that are gone, the sides they
  // remember), not from the sheets kept in memory.
  std::string ShapeRoundAcrossAReopen(unsigned seed) {
    std::mt19937 random(seed);
    PlaceEditDesign(random);
    const std::string seen = Seen(0);
    if (!AddAnyShape(random)) return {};
    Layout();
    ++shapesAcrossAReopen_;
    if (!Open(WriteProjectFile(doc))) return "not read back; ";
    Layout();
    if (!DeleteFigure(editor, doc.DopForms->GetCount() - 1).Done) return "the shape was not deleted; ";
    Layout();
    const std::string back = Seen(0);
    if (AlikeToTheLastDigit(seen, back)) return {};
    return Compared("a shape added, the design saved and read back, the shape deleted", seen, back);
  }

  // The two texts are the same but for numbers one step of their last digit apart.
  static bool AlikeToTheLastDigit(const std::string& a, const std::string& b) {
    if (a == b) return true;
    static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
    // Each number with the step of its last digit (1 for whole cm², 0.1 for a tenth).
    const auto parts = [](const std::string& text, std::vector<std::string>& words,
                          std::vector<std::pair<double, double>>& numbers) {
      std::string rest = text;
      for (std::smatch m; std::regex_search(rest, m, number); rest = m.suffix()) {
        words.push_back(m.prefix());
        const std::string digits = m.str();
        const size_t point = digits.find('.');
        const int decimals = point == std::string::npos ? 0 : static_cast<int>(digits.size() - point - 1);
        numbers.emplace_back(std::stod(digits), std::pow(10.0, -std::min(decimals, 1)));
      }
      words.push_back(rest);
    };
    std::vector<std::string> wa, wb;
    std::vector<std::pair<double, double>> na, nb;
    parts(a, wa, na);
    parts(b, wb, nb);
    if (wa != wb || na.size() != nb.size()) return false;
    for (size_t i = 0; i < na.size(); ++i)
      if (std::fabs(na[i].first - nb[i].first) > 1.001 * std::max(na[i].second, nb[i].second)) return false;
    return true;
  }

  // The seeds of the two flows' rounds: round k is seeded with the flow's seed + k.
  static constexpr unsigned kTurnSeeds = 20261400u;
  static constexpr unsigned kEditSeeds = 20261500u;

  // Runs the rounds of a flow from the first the environment asks for, each failure
  // told with its round; how many failed, told as well.
  int FailedRounds(const std::function<std::string(unsigned)>& round, unsigned seeds, int rounds) {
    const int first = RandomFirstRound();
    int failed = 0;
    for (int k = first; k < first + rounds; ++k) {
      const std::string failures = round(seeds + static_cast<unsigned>(k));
      if (!failures.empty()) ++failed;
      EXPECT_EQ(failures, "") << "round " << k;
    }
    EXPECT_EQ(failed, 0) << "of " << rounds << " rounds";
    return failed;
  }

  FacturaState state;
  UserSheetPanel panel;
  SampleCatalogue catalogue;
  int flushSheets_ = 0;     // sheets drawn flush with a wall
  int hairSheets_ = 0;      // sheets drawn a hair off a wall
  int inLineSheets_ = 0;    // sheets drawn with an edge in line with another's
  int sidesAcross_ = 0;     // pieces laid from a side along both
  int edits_[3] = {};       // corners dragged and undone, shapes added and deleted, shapes deleted
  int withWallShapes_ = 0;  // designs with levels or moved walls
  int withCutouts_ = 0;
  int withNeedles_ = 0;  // designs with a level's step the wall beyond it runs back along
  // Shapes added after the sheets: circles inside a piece, shapes at corner A,
  // levels or moved walls; the pieces they did not reach; sheets moved up and down.
  int shapesAdded_[3] = {};
  int untouchedPieces_ = 0;
  int upDowns_ = 0;
  // Corners dragged and the pieces then compared; lengths typed and undone.
  int drags_ = 0;
  int draggedPieces_ = 0;
  int lengthsUndone_ = 0;
  int circlesTurned_ = 0;        // circles of any count cut out and turned
  int shapesAcrossAReopen_ = 0;  // shapes added, saved and read back, and deleted
  // What the user sets between an edit and its undo, drawn apart from the rest of
  // a round; films and Y coefficients set so, sheets moved down and up.
  std::mt19937 values_;
  int valuesSet_[2] = {};
  int downUps_ = 0;
};

TEST_F(UserSheetRandomTurn, ATurnChangesNoFigureAndTurningRightAfterReadingIsLayingOutFirst) {
  const int rounds = RandomRounds(60);
  const int failed = FailedRounds([this](unsigned seed) { return Round(seed); }, kTurnSeeds, rounds);
  if (rounds >= 40) {
    EXPECT_GT(withWallShapes_, rounds / 4);
    EXPECT_GT(withCutouts_, rounds / 4);
    EXPECT_GT(withNeedles_, 0);
    for (const int added : shapesAdded_) EXPECT_GT(added, rounds / 10);
    EXPECT_GT(upDowns_, rounds / 4);
    EXPECT_GT(draggedPieces_, rounds);
    EXPECT_GT(lengthsUndone_, rounds / 2);
    EXPECT_GT(circlesTurned_, rounds / 2);
  }
  std::cout << rounds << " rounds, " << failed << " failed; levels or moved walls in " << withWallShapes_
            << ", cut-outs in " << withCutouts_ << ", a step the wall beyond it runs back along in " << withNeedles_
            << "; added after the sheets: " << shapesAdded_[0] << " circles inside a piece, " << shapesAdded_[1]
            << " shapes at corner A, " << shapesAdded_[2] << " levels or moved walls, " << untouchedPieces_
            << " pieces they did not reach; " << upDowns_ << " sheets moved up and down; " << drags_
            << " corners dragged, " << draggedPieces_ << " pieces compared; " << lengthsUndone_
            << " lengths typed and undone; " << circlesTurned_ << " circles cut out and turned\n";
}

// Rounds that once failed, each run every time: a piece leaving a short stretch of
// its wall for a stand-in side notes that stretch, and finds it again when the
// typed length is undone (129, 5356, 6987); a piece laid from an edge of its sheet
// beside a noted side of the same line keeps it through a length typed and undone
// (15054); one on a sheet edge 1 cm from its own wall stays on the edge when a
// dragged corner lays 112 cm of the wall along it (19201); rounds that rules tried
// on the way broke: a sheet moved up and down (5117), lengths typed and undone
// (4077, 4660, 7473); a remainder a typed length made, left without pieces by the
// undo, showed as one sheet more (26023); a piece whose stretch of its wall a
// typed length joined with another came back on the other one when it was undone
// (35001); a piece whose first vertex is doubled laid from an edge of no length
// (69246); a piece an edit cut in two (a typed length, a sheet moved up), whose
// part without the sheet edge it lay from went back to its wall, stayed on the wall
// when the undo or the move down joined the parts again (77131, 53962); a rule
// tried for that took back a noted side running the same way (58896); sheets that
// overlap, one moved up the list and back down, the pieces matched anew each time
// (948, 1722, 1738). Edit rounds: a shape added and deleted, the pieces it cut
// apart matched anew when it went (166, 176, 326, 437, 1057, 1281, 1287); a sheet
// drawn flush with a slanted wall over a cut-out that crosses its inner edge, the
// remainder's hole along the wall dropped and the remainder laid 2,624 cm² over the
// cut-out (2056); a piece whose side lay on a wall and on another sheet's edge
// flush with it, the wall dragged off the edge: the side went with the edge and
// left the wall (3684, 18518, 19999); a circle whose offsets were typed to more
// decimals than the file keeps moved 0.005 cm on a save and reopen, so that a
// piece's vertex fell away and the names the file keeps named other vertices, or a
// strip's corner where an edge crosses the circle at a glancing angle moved 0.2 cm
// (133, 2253, 4695, 16655); a drag whose shape built again moved a corner 0.008 cm
// off the sheet's edge the side lay on (8260, 19577), and a piece with two vertices
// 0.009 cm apart across its wall, whose side then ran askew from the one off it
// (6773, a turn); lengths typed and undone after four turns, the pieces and strips
// the same but for a vertex on a straight edge, or a hole touching the outline in a
// point listed apart or not (3967, 5083); a sheet drawn flush with a wall from
// its corner, the wall dragged off its edge: the piece keeps its side on the edge,
// the wall touching it only at that corner or along a short stretch (20752, 24978).
TEST_F(UserSheetRandomTurn, RoundsThatOnceFailedPass) {
  for (const int round : {129,   5356,  6987,  15054, 19201, 5117, 4077, 4660, 7473, 26023, 35001,
                          69246, 53962, 77131, 58896, 948,   1722, 1738, 6773, 3967, 5083,  983})
    EXPECT_EQ(Round(kTurnSeeds + static_cast<unsigned>(round)), "") << "round " << round;
  for (const int round : {166, 176, 326, 437, 1057, 1281, 1287, 2056, 3684, 18518, 19999, 133, 2253, 4695, 16655, 8260,
                          19577, 20752, 24978})
    EXPECT_EQ(EditRound(kEditSeeds + static_cast<unsigned>(round)), "") << "edit round " << round;
  // A sheet moved down and up straight after the design's own move of a sheet up
  // (292); a value set on a piece between, when the sheet moved is the remainder
  // moved up among the user's sheets, or a piece the move back joins again (9676,
  // 13466, 17137, 19869).
  for (const int round : {292, 9676, 13466, 17137, 19869})
    EXPECT_EQ(EditRound(kEditSeeds + static_cast<unsigned>(round)), "") << "edit round " << round;
}

// Edits as users make them after laying out sheets, some drawn flush with walls:
// a corner dragged a little and undone gives back the file; a shape added and
// deleted gives back every figure; a save and reopen before the edit changes
// nothing it makes; no piece lies over a hole after any turn.
TEST_F(UserSheetRandomTurn, AnEditKeepsTheSidesAndItsUndoGivesTheFileBack) {
  const int rounds = RandomRounds(60);
  const int failed = FailedRounds([this](unsigned seed) { return EditRound(seed); }, kEditSeeds, rounds);
  if (rounds >= 40) {
    EXPECT_GT(flushSheets_, rounds);
    EXPECT_GT(hairSheets_, rounds / 10);
    EXPECT_GT(inLineSheets_, rounds / 10);
    for (const int done : edits_) EXPECT_GT(done, rounds / 10);
    for (const int set : valuesSet_) EXPECT_GT(set, rounds / 4);
    EXPECT_GT(downUps_, rounds / 4);
  }
  std::cout << rounds << " rounds, " << failed << " failed; " << flushSheets_ << " sheets flush with walls, "
            << hairSheets_ << " a hair off walls, " << inLineSheets_ << " in line with another's edge (" << sidesAcross_
            << " pieces laid from a side along both); " << edits_[0] << " corners dragged and undone ("
            << draggedPieces_ << " pieces compared), " << edits_[1] << " shapes added and deleted, " << edits_[2]
            << " shapes deleted; " << downUps_ << " sheets moved down and up; " << valuesSet_[0] << " films and "
            << valuesSet_[1] << " Y coefficients set between\n";
}

// A shape added, the design saved and read back, and the shape deleted gives back
// the sides the pieces had before it, from what the file keeps: a piece that comes
// back takes the spare record that has the newest side it remembers there, and a
// side that lay over two stretches of its wall (or from a corner on it between
// them) keeps both ends; a copy made for a part of a piece gives way to a spare
// whose side lies exactly on the piece; a copy the user set otherwise than the
// record it would be made from again is kept while its part is joined to another.
// Rounds 38, 94, 113, 160, 176 and 951 failed before those; 1179 when a side that
// left its wall for a sheet's edge a hair off remembered the edge, not the wall.
TEST_F(UserSheetRandomTurn, AShapeAddedThenDeletedAfterASaveAndReopenGivesBackTheSides) {
  const int rounds = RandomRounds(60);
  const int failed = FailedRounds([this](unsigned seed) { return ShapeRoundAcrossAReopen(seed); }, kEditSeeds, rounds);
  if (rounds >= 40) {
    EXPECT_GT(shapesAcrossAReopen_, rounds / 2);
  }
  for (const unsigned round : {94u, 113u, 160u, 176u, 951u, 1179u})
    EXPECT_EQ(ShapeRoundAcrossAReopen(kEditSeeds + round), "") << "round " << round;
  std::cout << rounds << " rounds, " << failed << " failed; " << shapesAcrossAReopen_
            << " shapes added, saved and read back, and deleted\n";
}

}  // namespace
}  // namespace quodrel::test

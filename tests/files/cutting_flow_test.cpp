// The cutting layout as a user makes it, over random designs: star-shaped and
// staircase rooms (a fifth of them one or two strips across) with holes cut out,
// some of them repeated or overlapping others, a level or a moved wall in a third
// of them (random_wall_shapes.h), every program option at random and
// the strip optimiser on now and then, laid from one texture, from the list of
// several textures (0 to 5 entries on rolls of 150 to 500 cm, typed widths among
// them that the rolls do not give) or from 1 to 5 user film sheets, with every
// binding order, placement type and reference side, all through the editor's
// commands. Every layout is measured by Clipper 1, which this program does not
// use: the strips tile each piece and the pieces tile the ceiling less the union
// of its holes, no outline crosses itself, every strip as it is cut (in its frame
// at film size, turned by the optimiser) fits the roll of the entry it is labelled
// with, and a layout that reports success has strips. The same holds once the
// drawing is turned by 90 degrees, and a design written to a project file and read
// back lays out as it was saved.
//
// QUODREL_RANDOM_ROUNDS sets the number of random designs (for long local runs),
// QUODREL_RANDOM_FIRST the first of them (to run a failing round on its own).

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>

#include "clipper1_cover.h"
#include "cut_out_draws.h"
#include "cutting_fixture.h"
#include "room_in_roll.h"
#include "random_rooms.h"
#include "editor_fixture.h"
#include "cutting/index_multi_facture.h"
#include "cutting/layout_options.h"
#include "cutting/strip_frames.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "geometry/ring_place.h"
#include "geometry/shared_functions.h"
#include "measure/contour_turn.h"
#include "model/cutting_choice_commands.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/multi_factura_commands.h"
#include "model/user_sheet_commands.h"
#include "project_samples.h"
#include "random_wall_shapes.h"
#include "shapes/figure.h"
#include "turn_keeps_layout.h"
#include "user_seam_checks.h"

namespace quodrel::test {
namespace {

constexpr int kPage = 3;  // the area-calculation page

struct Roll {
  const char* Name;
  double Width;
  double Koef;
  bool Known;  // the sample catalogue has it (and its width)
};
// The catalogue's textures: two the project files' sample catalogue knows, three it
// does not, whose rolls change from design to design.
const Roll kRolls[] = {{"MSD", 320, 0.07, true},
                       {"Сатин", 270, 0.06, true},
                       {"Matt", 200, 0.05, false},
                       {"Gloss", 150, 0.08, false},
                       {"Wide", 500, 0.07, false}};
const char* const kCoefficients[] = {"0", "0.05", "0.07", "0.08"};
// The widest crack between holes built edge to edge that the layouts close (cm).
constexpr double kCrackBetweenHoles = 0.02;

enum class Mode { OneTexture, SeveralTextures, UserSheets };

// What a layout must give back identically once the design has been written to a
// project file and read again.
struct LayoutPrint {
  std::vector<std::vector<CFloatPoint>> Strips;  // in their frames at film size
  std::vector<std::string> Labels;               // each strip's entry (texture list or sheet record) and roll
  std::vector<std::string> Sides;                // the reference sides
};

std::string Describe(const CFloatPointArray& strip) {
  std::ostringstream out;
  for (const CFloatPoint* p : strip) out << "(" << p->X << "," << p->Y << ")";
  return out.str();
}

// Where two prints differ ("" when they agree within the file's rounding).
std::string Difference(const LayoutPrint& a, const LayoutPrint& b) {
  if (a.Sides != b.Sides) return "reference sides differ; ";
  if (a.Labels != b.Labels) return "strip labels differ; ";
  if (a.Strips.size() != b.Strips.size())
    return "strips " + std::to_string(a.Strips.size()) + " against " + std::to_string(b.Strips.size()) + "; ";
  for (size_t i = 0; i < a.Strips.size(); ++i) {
    if (a.Strips[i].size() != b.Strips[i].size()) return "strip " + std::to_string(i) + " has other corners; ";
    for (size_t k = 0; k < a.Strips[i].size(); ++k)
      if (std::fabs(a.Strips[i][k].X - b.Strips[i][k].X) > 1e-3 ||
          std::fabs(a.Strips[i][k].Y - b.Strips[i][k].Y) > 1e-3)
        return "strip " + std::to_string(i) + " moved (" + std::to_string(a.Strips[i][k].X) + "," +
               std::to_string(a.Strips[i][k].Y) + ") to (" + std::to_string(b.Strips[i][k].X) + "," +
               std::to_string(b.Strips[i][k].Y) + "); ";
  }
  return {};
}

class CuttingFlowTest : public ::testing::Test, public EditorFixture {
 protected:
  void SetUp() override {
    AddRolls(state.Materials, kRolls);
    state.CBFacturaMF.SetItems(NamesOf(state.Materials));
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  }

  // ------------------------------------------------------------ the design

  // A room (a star or a staircase, a fifth of them one or two strips across),
  // built, with up to four holes cut out by rectangles and triangles placed from
  // its corners, the design's texture and the program's options at random.
  void PlaceDesign(std::mt19937& random) {
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    std::uniform_int_distribution<int> coin(0, 1);
    std::uniform_int_distribution<int> rolls(0, std::size(kRolls) - 1);
    std::uniform_int_distribution<int> coefficients(0, std::size(kCoefficients) - 1);
    ChooseRollWidths(random);
    const CMaterial& roll = *state.Materials[rolls(random)];
    const QString ky = QString::fromLatin1(kCoefficients[coefficients(random)]);
    const QString kx = QString::fromLatin1(kCoefficients[coefficients(random)]);
    const Ring outer = RandomOutline(random, roll.Width * (1 + TextToFloat(ky)));

    program.TypeCalcUsadca = coin(random);
    program.TypeLineVector = coin(random);
    program.TypeNamePolotna = coin(random);
    program.PrintProizvRotate = coin(random);
    program.TypeRaskroy = coin(random);
    program.IgnorPolMinWidth = coin(random);
    std::uniform_int_distribution<int> minWidth(1, 5);
    program.MinWidthPol = minWidth(random);
    const bool inverted = coin(random);
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      PlaceRoomInRoll(d, outer, roll, kx, ky);
      d.Inverted = inverted;
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
      std::uniform_int_distribution<int> holes(0, 4);
      for (int h = holes(random); h > 0; --h) {
        d.DopForms->Add(RandomOrRepeatedCutout(random, *d.Points, *d.DopForms));
        s.Rebuild(Stage::Result);
        s.RegenerateNow();
        if (HolesFit(*d.DopFormsContour)) continue;
        d.DopForms->Delete(d.DopForms->GetCount() - 1);
        s.Rebuild(Stage::Result);
        s.RegenerateNow();
      }
    });
    DrawLevelOrMovedWall(random, editor, HolesFit);
  }

  // The rolls of the textures the sample catalogue does not know take widths of
  // 150 to 500 cm.
  void ChooseRollWidths(std::mt19937& random) {
    std::uniform_int_distribution<int> width(150, 500);
    for (size_t k = 0; k < std::size(kRolls); ++k)
      if (!kRolls[k].Known) state.Materials[static_cast<int>(k)]->Width = width(random);
  }

  // A star of 4 to 16 corners 2.5 to 7 m from its middle, or now and then a
  // staircase; a fifth of them scaled down to one or two strips of width w across.
  static Ring RandomOutline(std::mt19937& random, double w) {
    std::uniform_int_distribution<int> corners(4, 16);
    std::uniform_real_distribution<double> turn(0, 2 * M_PI);
    std::uniform_real_distribution<double> shift(-300, 300);
    std::uniform_int_distribution<int> dice(0, 4);
    const bool staircase = dice(random) == 0;
    const int n = corners(random);
    const double a = dice(random) < 2 && staircase ? 0 : turn(random);
    const double dx = shift(random);
    const double dy = shift(random);
    Ring outer = staircase ? RandomStaircase(random, a, dx, dy) : RandomRoom(random, n, a, dx, dy, 250, 700);
    if (dice(random) == 0) {
      double extent = 0;
      for (const auto& [x, y] : outer)
        for (const auto& [u, v] : outer) extent = std::max(extent, std::hypot(x - u, y - v));
      std::uniform_real_distribution<double> strips(0.5, 2);
      const double scale = strips(random) * w / extent;
      for (auto& [x, y] : outer) {
        x = RoundTo(x * scale, -2);
        y = RoundTo(y * scale, -2);
      }
    }
    return outer;
  }

  // A rectangle or a triangle cut out (a triangle with kind 0, a rectangle with kind
  // 1, either at random otherwise), placed from a corner along its side.
  static CFigure* RandomCutout(std::mt19937& random, const CPointArray& room, int kind = -1) {
    std::uniform_int_distribution<int> corner(0, room.GetCount() - 1);
    std::uniform_real_distribution<double> along(0, 1);
    std::uniform_real_distribution<double> inward(30, 500);
    std::uniform_real_distribution<double> size(15, 120);
    std::uniform_int_distribution<int> coin(0, 1);
    const int i = corner(random);
    const CPoint& a = *room[i];
    const CPoint& b = *room[(i + 1) % room.GetCount()];
    auto* shape = new CFigure;
    shape->Name = a.Name;
    shape->Placement = epCut;
    shape->TypeOtstup = 0;
    const double l1 = RoundTo(along(random) * std::hypot(b.X - a.X, b.Y - a.Y), -1);
    const double l2 = RoundTo(inward(random), -1);
    const double side = RoundTo(size(random), -1);
    const double l3 = RoundTo(l2 + (along(random) - 0.5) * side, -1);
    const bool rect = coin(random) != 0;
    if (kind == 1 || (kind < 0 && rect)) {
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

  // Now and then an earlier cut-out again, as it was or moved by part of its size.
  static CFigure* RandomOrRepeatedCutout(std::mt19937& random, const CPointArray& room, const CFigureArray& earlier) {
    std::uniform_int_distribution<int> dice(0, 5);
    const int kind = dice(random);
    if (earlier.IsEmpty() || kind > 1) return RandomCutout(random, room);
    std::uniform_int_distribution<int> which(0, earlier.GetCount() - 1);
    auto* shape = new CFigure(*earlier[which(random)]);
    if (kind == 1) {
      std::uniform_real_distribution<double> part(-0.6, 0.6);
      shape->Params[0] = std::max(0.0, RoundTo(shape->Params[0] + part(random) * shape->Params[3], -1));
      shape->Params[1] = RoundTo(shape->Params[1] + part(random) * shape->Params[3], -1);
    }
    return shape;
  }

  // The last hole lies inside the outline, 2 cm or more from it and from the other
  // holes.
  static bool LastHoleFits(const CPointArray& contour) {
    const COptionPointArray& holes = *contour.InnerContours;
    if (holes.IsEmpty() || holes.Last()->GetCount() < 3) return false;
    const CPointArray& hole = *holes.Last();
    ClipperLib::Paths path(1);
    for (const CPoint* c : hole) path[0].push_back(Clipper1Point(c->X, c->Y));
    if (Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, path, {Clipper1Runs(contour)[0]})) > 1e-6) return false;
    if (Distance(hole, contour) < 2) return false;
    for (int h = 0; h + 1 < holes.GetCount(); ++h)
      if (Distance(hole, *holes[h]) < 2) return false;
    return true;
  }

  // Every hole lies inside the outline, 2 cm or more from it; a hole apart from
  // another lies 2 cm or more from it, one that overlaps another is the same
  // cut-out again or has its corners 1 cm or more from the other's edges.
  static bool HolesFit(const CPointArray& contour) {
    std::vector<const CPointArray*> rings{&contour};
    std::vector<ClipperLib::Paths> paths{{Clipper1Runs(contour)[0]}};
    for (const CPointArray* inner : *contour.InnerContours) {
      if (inner->GetCount() < 3) return false;
      rings.push_back(inner);
      paths.push_back(ClipperLib::Paths(1));
      for (const CPoint* c : *inner) paths.back()[0].push_back(Clipper1Point(c->X, c->Y));
    }
    for (size_t h = 1; h < rings.size(); ++h) {
      if (Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, paths[h], paths[0])) > 1e-6) return false;
      for (size_t r = 0; r < rings.size(); ++r) {
        if (r == h) continue;
        const bool overlap = r > 0 && Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, paths[h], paths[r])) > 0;
        if (overlap && paths[h] == paths[r]) continue;
        if (Distance(*rings[h], *rings[r]) < (overlap ? 1 : 2)) return false;
      }
    }
    return true;
  }

  // The least distance from a corner of one ring to an edge of the other, both ways.
  static double Distance(const CPointArray& a, const CPointArray& b) {
    const auto toEdges = [](const CPoint& p, const CPointArray& ring) {
      double least = 1e300;
      for (int i = 0; i < ring.GetCount(); ++i) {
        const CPoint& u = *ring[i];
        const CPoint& v = *ring[(i + 1) % ring.GetCount()];
        const double dx = v.X - u.X, dy = v.Y - u.Y;
        const double len2 = dx * dx + dy * dy;
        const double t = len2 > 0 ? std::clamp(((p.X - u.X) * dx + (p.Y - u.Y) * dy) / len2, 0.0, 1.0) : 0;
        least = std::min(least, std::hypot(p.X - u.X - t * dx, p.Y - u.Y - t * dy));
      }
      return least;
    };
    double least = 1e300;
    for (const CPoint* p : a) least = std::min(least, toEdges(*p, b));
    for (const CPoint* p : b) least = std::min(least, toEdges(*p, a));
    return least;
  }

  // ------------------------------------------------------------ the choices

  // A placement type, a side of the outline, point offsets and a seam shift.
  void ChooseLayout(std::mt19937& random) {
    std::uniform_int_distribution<int> type(1, 6);
    std::uniform_int_distribution<int> corner(0, doc.Points->GetCount() - 1);
    std::uniform_int_distribution<int> dice(0, 3);
    std::uniform_real_distribution<double> offset(0, 400);
    const int t = type(random);
    const int i = corner(random);
    const std::string side = CPointArray::NameOfIndex(i) + CPointArray::NameOfIndex((i + 1) % doc.Points->GetCount());
    const QString p1 = dice(random) == 0 ? QString::number(RoundTo(offset(random) * 0.3, -1)) : QStringLiteral("0");
    const QString p2 = dice(random) == 0 ? QString::number(RoundTo(offset(random) * 0.3, -1)) : QStringLiteral("0");
    const int shift = dice(random);
    const QString by = QString::number(RoundTo(offset(random), -1));
    ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
      SetPlacementType(d, t, nullptr);
      SetReferenceSide(d, side, nullptr);
      SetPointOffset(d, 1, p1, nullptr);
      SetPointOffset(d, 2, p2, nullptr);
      if (shift == 1) SetSeamShift(d, true, by, nullptr);
      if (shift == 2) SetSeamShift(d, false, by, nullptr);
    });
  }

  MultiFacturaContext Panel() { return {editor, state, nullptr, prompter, texts, multiPanel, kPage}; }

  // 0 to 5 entries of the texture list with widths as users type them: mostly what
  // the roll gives or less, some wider than the roll gives, some of no width, and
  // some left empty (the roll's own width); one entry applied again now and then.
  void ChooseSeveralTextures(std::mt19937& random) {
    SwitchMultiTextureMode(editor, kPage, true);
    std::uniform_int_distribution<int> coin(0, 1);
    SetTextureBinding(editor, kPage, coin(random));
    std::uniform_int_distribution<int> entries(0, 5);
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    for (int e = entries(random); e > 0; --e) {
      const int k = rolls(random);
      state.CBFacturaMF.Select(k);
      const QString typed = multiPanel.WidthText = RandomWidthText(random, *state.Materials[k]);
      const int before = doc.MultiFactura->GetCount();
      auto c = Panel();
      const CommandResult added = AddTextureEntry(c);
      CountWidthOutcome(*state.Materials[k], typed, before, doc.MultiFactura->GetCount(), added);
    }
    if (!doc.MultiFactura->IsEmpty() && coin(random)) {
      std::uniform_int_distribution<int> row(0, doc.MultiFactura->GetCount() - 1);
      auto c = Panel();
      SelectTextureRow(c, row(random));
      const int k = rolls(random);
      state.CBFacturaMF.Select(k);
      const QString typed = multiPanel.WidthText = RandomWidthText(random, *state.Materials[k]);
      const double before = doc.MultiFactura->GetMaterial(multiPanel.Selected)->Reserved;
      const CommandResult applied = ApplyTextureEntry(c);
      const double after = doc.MultiFactura->GetMaterial(multiPanel.Selected)->Reserved;
      if (TextToFloat(typed) <= 0 && after != before) failures_ += "a width of none applied; ";
      if (applied.Messages.size() > 1) failures_ += "apply told more than once; ";
    }
  }

  QString RandomWidthText(std::mt19937& random, const CMaterial& texture) const {
    const double limit = StretchedRollWidth(texture.Width, doc.KoefRasY, program.TypeCalcUsadca);
    std::uniform_int_distribution<int> kind(0, 19);
    std::uniform_real_distribution<double> part(0.3, 1.0);
    std::uniform_real_distribution<double> over(1.0, 1.6);
    switch (kind(random)) {
      case 0: return QStringLiteral("0");
      case 1: return QStringLiteral("-25");
      case 2: return QString();
      case 3:
      case 4:
      case 5: return QString::number(RoundTo(limit * over(random), -2));
      default: return QString::number(RoundTo(limit * part(random), -2));
    }
  }

  // An entry of a width of none is refused; one wider than the roll gives is cut
  // back to what it gives, and the user is told once.
  void CountWidthOutcome(const CMaterial& texture, const QString& typedText, int before, int after,
                         const CommandResult& r) {
    const double typed = typedText.isEmpty() ? texture.Width : TextToFloat(typedText);
    if (typed <= 0) {
      ++refusedWidths_;
      if (after != before) failures_ += "an entry of no width was added; ";
      return;
    }
    if (after != before + 1) {
      failures_ += "an entry of width " + typedText.toStdString() + " was refused; ";
      return;
    }
    const double limit = StretchedRollWidth(texture.Width, TextToFloat(doc.KoefRasYText), program.TypeCalcUsadca);
    const double kept = doc.MultiFactura->GetMaterial(after - 1)->Reserved;
    if (typed > limit) {
      ++cutBack_;
      if (kept != limit) failures_ += "a wide entry was not cut back to the roll; ";
      if (r.Messages.size() != 1)
        failures_ += "a cut-back entry told " + std::to_string(r.Messages.size()) + " times; ";
    } else if (kept != typed || !r.Messages.empty()) {
      failures_ += "an entry the roll gives was changed; ";
    }
  }

  UserSheetContext Sheets() { return {editor, state, prompter, texts, sheetPanel}; }

  // 1 to 5 sheets drawn over the room (some reaching out of it), each of a texture
  // of its own; then pieces given other placement types, sides and offsets, and a
  // sheet moved now and then.
  void ChooseUserSheets(std::mt19937& random) {
    auto c = Sheets();
    SwitchOnUserSeams(c);
    CFloatPoint min, max;
    doc.ResultContour->BoundingBox(min, max);
    std::uniform_real_distribution<double> x(min.X - 60, max.X + 60);
    std::uniform_real_distribution<double> y(min.Y - 60, max.Y + 60);
    std::uniform_int_distribution<int> sheets(1, 5);
    std::uniform_int_distribution<int> shape(0, 2);
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    for (int s = sheets(random); s > 0; --s) {
      const double x1 = RoundTo(x(random), -1), x2 = RoundTo(x(random), -1);
      const double y1 = RoundTo(y(random), -1), y2 = RoundTo(y(random), -1);
      std::vector<std::pair<double, double>> polygon;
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
    std::uniform_int_distribution<int> changes(0, 4);
    for (int k = changes(random); k > 0; --k) ChangeRandomPiece(random);
    std::uniform_int_distribution<int> move(0, 5);
    const int m = move(random);
    if (m <= 1 && doc.UserPolotna && doc.UserPolotna->GetCount() > 1) {
      std::uniform_int_distribution<int> sheet(0, doc.UserPolotna->GetCount() - 1);
      sheetPanel.Node = UserSheetNode{sheet(random), -1};
      if (m == 0)
        MoveUserSheetUp(c);
      else
        MoveUserSheetDown(c);
    }
  }

  // A random piece takes a placement type, a side of two of its corners that follow
  // each other, and offsets.
  void ChangeRandomPiece(std::mt19937& random) {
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
    sheetPanel.Node = UserSheetNode{i, j};
    ChangeSelectedShov(editor, sheetPanel, kPage, [&](LayoutChoices& d, CVectorShov* record) {
      SetPlacementType(d, t, record);
      SetReferenceSide(d, side, record);
      if (shift == 1) SetSeamShift(d, true, by, record);
      if (shift == 2) SetPointOffset(d, 1, by, record);
    });
  }

  // ------------------------------------------------------------ the checks

  // The failures of the layout the editor made last (empty when it is sound), and
  // its print.
  std::string CheckLayout(const CeilingDocument& d, const CalcRaskroyOutcome& outcome, LayoutPrint& print) {
    const bool strips = d.Cutting.Polotna && !d.Cutting.Polotna->IsEmpty();
    if (outcome.Laid && !strips) return "laid without strips; ";
    if (!outcome.Laid) {
      ++refusedLayouts_;
      return "not laid; ";
    }
    if (d.MultiFacturaMode && d.UserSeams) {
      print.Labels.push_back("seam length " + std::to_string(d.Cutting.ShovLength));
      return CheckUserSheets(d, print) + CheckUserSheetFilm(d, print) + CheckUserSheetSeams(d, program.TypeCalcUsadca);
    }
    return CheckStrips(d, print);
  }

  // The user's sheets: every strip framed at film size fits its piece's roll, and the
  // area to pay is the ceiling plus the charged part of the waste: the film the
  // strips take (each one's length at film size times its piece's roll) less the
  // ceiling's outline at film size (the document's coefficients). The area to pay
  // goes into the print, so a design read back must give the same.
  std::string CheckUserSheetFilm(const CeilingDocument& d, LayoutPrint& print) const {
    std::string failures;
    const int formula = program.TypeCalcUsadca;
    const auto toFilm = [formula](double v, double k) { return formula == 0 ? v / (1 + k) : v * (1 - k); };
    int next = d.ResultContour->GetCount();
    for (const CUserPolotno* sheet : *d.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces)
        for (const CFloatPoint* p : *piece) next = std::max(next, PointNumberByName(p->Name));
    ++next;
    double film = 0;
    std::vector<double> rolls;
    for (const CUserPolotno* sheet : *d.UserPolotna)
      for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
        const CVectorShov& record = *(*sheet->Shovs)[j];
        const LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], record, formula, next);
        for (const CFloatPointArray* strip : laid.TurnedStrips) {
          CFloatPoint min, max;
          strip->BoundingBox(min, max);
          film += toFilm(max.X - min.X, record.KoefX) * record.Width;
          rolls.push_back(record.Width);
        }
      }
    const CFloatPointArrayArray& strips = *d.Cutting.Polotna;
    for (int i = 0; i < strips.GetCount() && static_cast<size_t>(i) < rolls.size(); ++i) {
      CFloatPoint min, max;
      strips[i]->BoundingBox(min, max);
      if (max.Y - min.Y > rolls[static_cast<size_t>(i)] + 0.01)
        failures += "framed strip " + std::to_string(i) + " is " + std::to_string(max.Y - min.Y) + " on a roll of " +
                    std::to_string(rolls[static_cast<size_t>(i)]) + "; ";
    }
    // The ceiling: its outline less the union of its holes.
    const ClipperLib::Paths runs = Clipper1Runs(*d.ResultContour);
    std::vector<ClipperLib::Paths> holes;
    for (size_t r = 1; r < runs.size(); ++r) holes.push_back(Clipper1Region({runs[r]}));
    const ClipperLib::Paths outline = Clipper1Region({runs[0]});
    const double ceiling = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, outline, Clipper1Union(holes)));
    const double kx = TextToFloat(d.KoefRasXText);
    const double ky = TextToFloat(d.KoefRasYText);
    const double waste = film - toFilm(toFilm(Clipper1Area(outline), kx), ky);
    const double free = program.NotPayS * 10000;
    const double paid = waste >= free ? (waste - free) * program.ProcPay * 0.01 : 0;
    const double pay = RoundTo((ceiling + paid) * 0.0001, -2);
    if (std::fabs(d.Cutting.PayArea - pay) > 0.0101)
      failures += "area to pay " + std::to_string(d.Cutting.PayArea) + " for " + std::to_string(pay) + "; ";
    print.Labels.push_back("area to pay " + std::to_string(d.Cutting.PayArea));
    return failures;
  }

  // One texture or several: the pieces (layout frame, room size) tile the ceiling
  // less its holes but for the pieces dropped as too narrow, and every strip at
  // film size fits its roll.
  std::string CheckStrips(const CeilingDocument& d, LayoutPrint& print) {
    std::string failures;
    std::vector<ClipperLib::Paths> regions;
    for (const CFloatPointArray* piece : *d.Cutting.PolotnoSheets) {
      if (!piece->Flag) failures += "fallback strip; ";
      if (CrossesItself(OuterRun(*piece))) failures += "a strip crosses itself; ";
      regions.push_back(Clipper1Region(Clipper1Runs(*piece)));
    }
    // The layout turned the contour on when the seams run along Y, not the pieces.
    CPointArray ceiling(d.ResultContour.get());
    if (program.TypeLineVector == 1) ceiling.Rotate(90, false);
    failures += CheckCover(regions, LessHoles(ceiling), 0, program.IgnorPolMinWidth ? program.MinWidthPol : 0);

    const CFloatPointArrayArray& strips = *d.Cutting.Polotna;
    const bool listed = d.MultiFacturaMode && d.AutoSeams;
    if (listed && d.Cutting.StripFactura->GetCount() != strips.GetCount()) failures += "strips without an entry; ";
    for (int i = 0; i < strips.GetCount(); ++i) {
      const CIndexMultiFacture* e = listed ? d.Cutting.StripFactura->FindByKey(i) : nullptr;
      const int entry = e ? e->Value : -1;
      const CMaterial* texture = entry >= 0 ? d.MultiFactura->GetMaterial(entry) : d.CurrentMaterial.get();
      CFloatPoint min, max;
      strips[i]->BoundingBox(min, max);
      if (max.Y - min.Y > texture->Width + 0.01)
        failures += "strip " + std::to_string(i) + " is " + std::to_string(max.Y - min.Y) + " wide on a roll of " +
                    std::to_string(texture->Width) + "; ";
      print.Strips.push_back(OuterRun(*strips[i]));
      print.Labels.push_back(std::to_string(entry) + "/" + std::to_string(texture->Width));
    }
    print.Sides.push_back(d.LineRaskroy);
    return failures;
  }

  // The user's sheets: the pieces tile the ceiling less its holes but for the
  // slivers the cleaning removes, each piece's strips tile it, and each strip fits
  // its piece's roll; the strips laid are those of the pieces.
  std::string CheckUserSheets(const CeilingDocument& d, LayoutPrint& print) {
    std::string failures;
    std::vector<ClipperLib::Paths> regions;
    CFloatPointArrayArray framed;
    const double ceiling = Clipper1Area(LessHoles(*d.ResultContour));
    const bool fromRight = (program.TypeRaskroy == 0 && !d.Inverted) || (program.TypeRaskroy == 1 && d.Inverted);
    // The seam points are named on after every name the pieces have, as the layout names them.
    int next = d.ResultContour->GetCount();
    for (const CUserPolotno* sheet : *d.UserPolotna)
      for (const CFloatPointArray* piece : *sheet->Pieces)
        for (const CFloatPoint* p : *piece) next = std::max(next, PointNumberByName(p->Name));
    ++next;
    for (const CUserPolotno* sheet : *d.UserPolotna) {
      if (sheet->Shovs->GetCount() != sheet->Pieces->GetCount()) failures += "pieces without records; ";
      for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        const CVectorShov& record = *(*sheet->Shovs)[j];
        if (CrossesItself(OuterRun(piece))) failures += "a piece crosses itself; ";
        regions.push_back(Clipper1Region(Clipper1Runs(piece)));
        print.Sides.push_back(record.LineRaskroy);
        LaidPiece laid = LayPiece(piece, record, program.TypeCalcUsadca, next);
        if (!laid.SideFound) {
          failures += "a piece's side " + record.LineRaskroy + " is missing; ";
          continue;
        }
        failures += CheckPieceStrips(laid, record, ceiling);
        for (int k = 0; k < laid.Strips.GetCount(); ++k)
          print.Labels.push_back(record.MultiFactura->Material->Name.toStdString() + "/" +
                                 std::to_string(record.Width));
        PutStripsIntoFrames(laid.TurnedStrips, {record.KoefX, record.KoefY, program.TypeCalcUsadca, fromRight});
        framed.AppendAll(laid.TurnedStrips);
      }
    }
    failures += CheckCover(regions, LessHoles(*d.ResultContour), 50);
    const CFloatPointArrayArray& strips = *d.Cutting.Polotna;
    if (strips.GetCount() != framed.GetCount()) return failures + "the strips laid are not the pieces' strips; ";
    for (int i = 0; i < strips.GetCount(); ++i) {
      print.Strips.push_back(OuterRun(*strips[i]));
      if (Describe(*strips[i]) != Describe(*framed[i]))
        failures += "strip " + std::to_string(i) + " is not its piece's; ";
    }
    return failures;
  }

  // The strips of one piece (room frame) tile it (0.01 % of the ceiling's area),
  // none is a fallback or crosses itself, and each, across its run at film size,
  // fits the piece's roll.
  std::string CheckPieceStrips(const LaidPiece& laid, const CVectorShov& record, double ceiling) const {
    std::string failures;
    std::vector<ClipperLib::Paths> regions;
    for (const CFloatPointArray* strip : laid.Strips) {
      if (!strip->Flag) failures += "fallback strip; ";
      if (CrossesItself(OuterRun(*strip))) failures += "a strip crosses itself; ";
      regions.push_back(Clipper1Region(Clipper1Runs(*strip)));
      CFloatPointArray across;
      for (const CFloatPoint* p : *strip) across.AddPointCopy(*p, false);
      across.Rotate(-laid.Theta, false);
      CFloatPoint min, max;
      across.BoundingBox(min, max);
      const double h = max.Y - min.Y;
      const double film = program.TypeCalcUsadca == 0 ? h / (1 + record.KoefY) : h * (1 - record.KoefY);
      if (film > record.Width + 0.01)
        failures += "a strip " + std::to_string(film) + " across on a roll of " + std::to_string(record.Width) + "; ";
    }
    return failures + CheckCover(regions, Clipper1Region(Clipper1Runs(*laid.Contour)), 0, 0, ceiling * 1e-4);
  }

  // The ceiling's outline less the union of its holes.
  static ClipperLib::Paths LessHoles(const CPointArray& contour) {
    const ClipperLib::Paths runs = Clipper1Runs(contour);
    std::vector<ClipperLib::Paths> holes;
    for (size_t h = 1; h < runs.size(); ++h) holes.push_back(Clipper1Region({runs[h]}));
    return Clipper1Combine(ClipperLib::ctDifference, Clipper1Region({runs[0]}), Clipper1Union(holes));
  }

  // Some holes of the design overlap one another.
  static bool HolesOverlap(const CPointArray& contour) {
    const ClipperLib::Paths runs = Clipper1Runs(contour);
    double sum = 0;
    std::vector<ClipperLib::Paths> holes;
    for (size_t h = 1; h < runs.size(); ++h) {
      holes.push_back(Clipper1Region({runs[h]}));
      sum += Clipper1Area(holes.back());
    }
    return sum - Clipper1Area(Clipper1Union(holes)) > 1e-6;
  }

  // The regions do not overlap and cover the whole: nothing outside it, and no part
  // of it uncovered but parts under `sliver` cm² (none allowed: `tolerance` in all)
  // and strips of no more than `narrow` cm along Y. The tolerance is 0.01 % of the
  // whole unless given.
  static std::string CheckCover(const std::vector<ClipperLib::Paths>& regions, const ClipperLib::Paths& whole,
                                double sliver, double narrow = 0, double tolerance = -1) {
    std::string failures;
    if (tolerance < 0) tolerance = Clipper1Area(whole) * 1e-4;
    double sum = 0;
    for (const ClipperLib::Paths& region : regions) sum += Clipper1Area(region);
    const ClipperLib::Paths covered = Clipper1Union(regions);
    if (sum - Clipper1Area(covered) > tolerance)
      failures += "overlap of " + std::to_string(sum - Clipper1Area(covered)) + "; ";
    const double outside = Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, covered, whole));
    if (outside > tolerance) failures += std::to_string(outside) + " outside; ";
    // The parts left uncovered, each an outline less the holes in it.
    ClipperLib::Clipper difference;
    difference.AddPaths(whole, ClipperLib::ptSubject, true);
    difference.AddPaths(covered, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    difference.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftEvenOdd, ClipperLib::pftNonZero);
    // Where pieces run along a wall only up to rounding, Clipper 1 may give a part
    // twice, once the wrong way round; the signed sum is what is left uncovered.
    double left = 0;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext())
      left += ClipperLib::Area(node->Contour) / (kClipper1Scale * kClipper1Scale);
    if (left <= (sliver > 0 ? sliver : tolerance)) return failures;
    double uncovered = 0;
    for (const ClipperLib::PolyNode* node = tree.GetFirst(); node; node = node->GetNext()) {
      if (node->IsHole()) continue;
      double area = Clipper1Area(node->Contour);
      for (const ClipperLib::PolyNode* hole : node->Childs) area -= Clipper1Area(hole->Contour);
      if (area <= 1e-6) continue;
      // Each part apart where the parts meet along no width: a strip of no more than
      // `narrow` along Y was dropped as too narrow; a part of the pieces' cover is
      // left out while it rounds to 0.00 m² (50 cm² too, halves going to even).
      // A part that the opening makes bigger than it is (a spike of its outline along
      // a hole of its own) is taken whole. Holes built edge to edge whose corners
      // the rounding to 0.01 cm moved leave cracks up to 0.02 cm wide between them
      // here, which the layouts take as closed (the sides meet): no film, and no
      // path from one part to another.
      ClipperLib::Paths region{node->Contour};
      for (const ClipperLib::PolyNode* hole : node->Childs) region.push_back(hole->Contour);
      std::vector<Clipper1Part> parts = Clipper1Parts(region, kCrackBetweenHoles / 2);
      double opened = 0;
      for (const Clipper1Part& part : parts) opened += part.Area;
      if (opened > area + 1e-3) parts = {{area, Clipper1Height(node->Contour)}};
      for (const Clipper1Part& part : parts) {
        if (narrow > 0 && part.Height <= narrow + 0.002) continue;
        uncovered += part.Area;
        if (sliver > 0 && part.Area > sliver + 0.001) failures += std::to_string(part.Area) + " uncovered; ";
      }
    }
    if (sliver == 0 && uncovered > tolerance) failures += std::to_string(uncovered) + " uncovered; ";
    return failures;
  }

  // ------------------------------------------------------------ one round

  // The layout of the design as the editor makes it, checked; then the design
  // written and read back, laid out again and compared.
  std::string LayCheckAndReopen(const std::string& stage) {
    std::string failures;
    const CalcRaskroyOutcome outcome = MakeLayout(editor, kPage).Layout;
    LayoutPrint before;
    failures += Prefixed(stage, CheckLayout(doc, outcome, before));

    const ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    if (!read.Ok()) return failures + stage + " not read back: " + read.Failure.toStdString() + "; ";
    DocumentEditor reopened{EditorEnvironment{program, user, texts}};
    SetLayoutSwitch(reopened, &CeilingDocument::Optimize, doc.Optimize);  // the user's, not the file's
    reopened.OpenDocument(std::unique_ptr<CeilingDocument>(const_cast<ProjectReadResult&>(read).Document.release()));
    const CalcRaskroyOutcome again = MakeLayout(reopened, kPage).Layout;
    LayoutPrint after;
    failures += Prefixed(stage + " reopened", CheckLayout(reopened.Document(), again, after));
    failures += Prefixed(stage + " reopened", Difference(before, after));
    return failures;
  }

  static std::string Prefixed(const std::string& stage, const std::string& failures) {
    return failures.empty() ? failures : stage + ": " + failures;
  }

  // One random design through every check; its failures.
  std::string Round(unsigned seed) {
    std::mt19937 random(seed);
    failures_.clear();
    PlaceDesign(random);
    CFloatPoint wall;
    const bool fromTheWall = AddDrawnCutouts(seed, wall);
    if (fromTheWall) AddCutoutsInside(seed);
    if (HolesOverlap(*doc.DopFormsContour)) ++overlappingHoles_;
    std::uniform_int_distribution<int> mode(0, 4);
    const int m = mode(random);
    ChooseLayout(random);
    if (fromTheWall) LayFromTheWall(wall);
    std::uniform_int_distribution<int> optimise(0, 2);
    SetLayoutSwitch(editor, &CeilingDocument::Optimize, optimise(random) == 0);
    if (m == 1 || m == 2) ChooseSeveralTextures(random);
    if (m >= 3) ChooseUserSheets(random);
    std::string failures = failures_ + LayCheckAndReopen("laid");
    const bool keepsLayout = HasNoCutouts(doc);
    const LayoutBeforeTurn laid = LayoutBeforeTurnOf(doc, program.TypeCalcUsadca);
    TurnContour(editor, false);
    failures += LayCheckAndReopen("turned");
    if (keepsLayout) failures += Prefixed("turned", TurnChanges(laid, doc, program.TypeCalcUsadca, 90));
    return failures;
  }

  // A cut-out across a wall, and cut-outs built edge to edge (cut_out_draws.h), from
  // a generator of their own. True when the strips are to be laid from the wall the
  // cut-out crosses (the centre of the cut-out on it into `wall`).
  bool AddDrawnCutouts(unsigned seed, CFloatPoint& wall) {
    std::mt19937 random(seed ^ 0x5eed1e55u);
    DrawnCutouts drawn = DrawCutouts(random, *doc.Points);
    acrossAWall_ += drawn.AcrossAWall;
    edgeToEdge_ += drawn.EdgeToEdge;
    std::mt19937 own(seed ^ 0x0a11ed5eu);
    const bool fromTheWall = LaysFromTheWall(own, drawn);
    editor.Run([&](EditScope& s) {
      // The room as a user measures it from the wall: its first corner at the origin,
      // which the layout turns the drawing about.
      if (fromTheWall) {
        const CFloatPoint corner(s.Doc.Points->GetItem(drawn.Wall)->X, s.Doc.Points->GetItem(drawn.Wall)->Y);
        CPointArray& room = *s.Doc.Points;
        for (int k = 0; k < room.GetCount(); ++k)
          room.SetCoords(k, RoundTo(room[k]->X - corner.X, -2), RoundTo(room[k]->Y - corner.Y, -2));
        MoveDrawn(drawn, -corner.X, -corner.Y);
      }
      for (std::unique_ptr<CFigure>& shape : drawn.Shapes) s.Doc.DopForms->Add(std::move(shape));
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    wall = drawn.OnTheWall;
    return fromTheWall;
  }

  // A triangle and a rectangle cut out inside the room, each kept where it fits,
  // from a generator of their own.
  void AddCutoutsInside(unsigned seed) {
    std::mt19937 random(seed ^ 0x7e11a5edu);
    for (const int kind : {0, 1}) {
      editor.Run([&](EditScope& s) {
        CeilingDocument& d = s.Doc;
        const int holes = d.DopFormsContour->InnerContours->GetCount();
        d.DopForms->Add(RandomCutout(random, *d.Points, kind));
        s.Rebuild(Stage::Result);
        s.RegenerateNow();
        if (d.DopFormsContour->InnerContours->GetCount() == holes + 1 && LastHoleFits(*d.DopFormsContour)) {
          ++insideFromTheWall_;
          return;
        }
        d.DopForms->Delete(d.DopForms->GetCount() - 1);
        s.Rebuild(Stage::Result);
        s.RegenerateNow();
      });
    }
  }

  // The strips are laid from the wall of the outline that the cut-out across a wall
  // is centred on (the side nearest that point).
  void LayFromTheWall(const CFloatPoint& wall) {
    ++fromTheWall_;
    const CPointArray& outline = *doc.DopFormsContour;
    int nearest = 0;
    double least = 1e300;
    for (int i = 0; i < outline.GetCount(); ++i) {
      const CPoint& a = *outline[i];
      const CPoint& b = *outline[(i + 1) % outline.GetCount()];
      const double distance = DistanceToSegment(wall.X, wall.Y, a.X, a.Y, b.X, b.Y);
      if (distance < least) least = distance, nearest = i;
    }
    const std::string side = outline[nearest]->Name + outline[(nearest + 1) % outline.GetCount()]->Name;
    ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) { SetReferenceSide(d, side, nullptr); });
  }

  // ------------------------------------------------------------ designs users reported

  // A design as a user reported it: the room (corners from A, clockwise) with its
  // cut-outs, the texture and its coefficients, the program options, the list of
  // several textures (none: one texture) and the layout's choices.
  struct ListEntry {
    double Working;  // the typed working width
    double Roll;     // the roll of its texture
  };
  struct ReportedDesign {
    Ring Outer;
    std::vector<Ring> Holes;
    double Roll = 0;  // the design's texture
    const char* Koef = "0";
    ProgramSettings Options;
    std::vector<ListEntry> Entries;  // several textures with these entries
    int Binding = 0;
    int Type = 1;
    std::string Side = "AB";
    const char* Offsets[2] = {"0", "0"};
    const char* ShiftDown = "0";
    bool Optimize = false;
  };

  // The design laid out through the editor's commands; the failures of its layout.
  std::string LayReported(const ReportedDesign& r) {
    program = r.Options;
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    editor.Run([&](EditScope& s) {
      PlaceRoomInRoll(s.Doc, r.Outer, RollOf(r.Roll, r.Koef), QString::fromLatin1(r.Koef), QString::fromLatin1(r.Koef),
                      r.Holes);
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
    SetLayoutSwitch(editor, &CeilingDocument::Optimize, r.Optimize);
    ChangeLayoutChoices(editor, kPage, [&](LayoutChoices& d) {
      SetPlacementType(d, r.Type, nullptr);
      SetReferenceSide(d, r.Side, nullptr);
      SetPointOffset(d, 1, QString::fromLatin1(r.Offsets[0]), nullptr);
      SetPointOffset(d, 2, QString::fromLatin1(r.Offsets[1]), nullptr);
      SetSeamShift(d, false, QString::fromLatin1(r.ShiftDown), nullptr);
    });
    if (!r.Entries.empty()) {
      SwitchMultiTextureMode(editor, kPage, true);
      SetTextureBinding(editor, kPage, r.Binding);
      for (const ListEntry& e : r.Entries) {
        state.Materials.Add(new CMaterial(RollOf(e.Roll, r.Koef)));
        state.CBFacturaMF.SetItems(NamesOf(state.Materials));
        state.CBFacturaMF.Select(state.Materials.GetCount() - 1);
        multiPanel.WidthText = QString::number(e.Working);
        auto c = Panel();
        AddTextureEntry(c);
      }
    }
    const CalcRaskroyOutcome outcome = MakeLayout(editor, kPage).Layout;
    LayoutPrint print;
    return CheckLayout(doc, outcome, print);
  }

  // The area of the ceiling less its holes that no strip covers.
  double BareArea(const CeilingDocument& d) const {
    std::vector<ClipperLib::Paths> regions;
    for (const CFloatPointArray* piece : *d.Cutting.PolotnoSheets)
      regions.push_back(Clipper1Region(Clipper1Runs(*piece)));
    CPointArray ceiling(d.ResultContour.get());
    if (program.TypeLineVector == 1) ceiling.Rotate(90, false);
    return Clipper1Area(
        Clipper1Combine(ClipperLib::ctDifference, Clipper1Region(Clipper1Runs(ceiling)), Clipper1Union(regions)));
  }

  static CFloatPoint BoxOf(const CFloatPointArray& piece) {
    CFloatPoint min, max;
    piece.BoundingBox(min, max);
    return CFloatPoint(max.X - min.X, max.Y - min.Y);
  }

  FacturaState state;
  MultiFacturaPanel multiPanel;
  UserSheetPanel sheetPanel;
  SampleCatalogue catalogue;
  std::string failures_;  // of the commands of the round
  int refusedWidths_ = 0;
  int cutBack_ = 0;
  int refusedLayouts_ = 0;
  int overlappingHoles_ = 0;   // designs with holes that overlap
  int acrossAWall_ = 0;        // designs with a cut-out across a wall
  int edgeToEdge_ = 0;         // designs with cut-outs built edge to edge
  int fromTheWall_ = 0;        // designs laid from the wall a cut-out crosses
  int insideFromTheWall_ = 0;  // the triangles and rectangles cut out inside them
};

TEST_F(CuttingFlowTest, RandomDesignsLayOutSoundlyTurnedAndReopened) {
  const int rounds = RandomRounds(200);
  const int first = RandomFirstRound();
  int failed = 0;
  for (int round = first; round < first + rounds; ++round) {
    const std::string failures = Round(20260700u + static_cast<unsigned>(round));
    if (!failures.empty()) ++failed;
    EXPECT_EQ(failures, "") << "round " << round;
  }
  EXPECT_EQ(failed, 0) << "of " << rounds << " rounds";
  EXPECT_EQ(refusedLayouts_, 0);
  // The typed widths include some of none and some the rolls do not give.
  if (rounds >= 40) {
    EXPECT_GT(refusedWidths_, 0);
    EXPECT_GT(cutBack_, 0);
    EXPECT_GT(overlappingHoles_, 0);
    EXPECT_GT(acrossAWall_, 0);
    EXPECT_GT(edgeToEdge_, 0);
    EXPECT_GT(fromTheWall_, 0);
    EXPECT_GT(insideFromTheWall_, 0);
  }
  std::cout << rounds << " rounds, " << failed << " failed; widths refused " << refusedWidths_ << ", cut back "
            << cutBack_ << ", holes overlapping in " << overlappingHoles_ << ", across a wall in " << acrossAWall_
            << " (laid from that wall in " << fromTheWall_ << ", with " << insideFromTheWall_
            << " cut-outs inside), edge to edge in " << edgeToEdge_ << "\n";
}

// Layouts of several textures with the strip optimiser on: every turned strip is
// cut from the roll of the entry it is labelled with.
TEST_F(CuttingFlowTest, OptimisedStripsOfSeveralTexturesFitTheirRolls) {
  ReportedDesign bottomUp;
  bottomUp.Outer = {{0, 0},          {43.7, -449.6},  {-415.3, -385.5}, {-955, -327.8},
                    {-704.7, 178.6}, {-391.7, 464.7}, {-49.5, 311.1}};
  bottomUp.Holes = {{{-704.8, -183.4}, {-704.8, -71.4}, {-600.8, -71.4}, {-600.8, -183.4}},
                    {{-373.6, 109.2}, {-373.6, 183.2}, {-347.6, 183.2}, {-347.6, 109.2}}};
  bottomUp.Roll = 200;
  bottomUp.Koef = "0.07";
  bottomUp.Options.IgnorPolMinWidth = true;
  bottomUp.Options.TypeNamePolotna = 0;
  bottomUp.Options.PrintProizvRotate = false;
  bottomUp.Entries = {{220.3, 410}, {325.28, 304}};
  bottomUp.Binding = 1;
  bottomUp.Type = 1;
  bottomUp.Side = "AB";
  bottomUp.Offsets[0] = "36";
  bottomUp.Offsets[1] = "14";
  bottomUp.ShiftDown = "160";
  bottomUp.Optimize = true;

  ReportedDesign topDown;
  topDown.Outer = {{0, 0},           {-136.2, -364.5}, {-583.7, -582.2}, {-974, -341.1},
                   {-1132.5, -49.3}, {-974.1, 341.5},  {-514.9, 554},    {-117.3, 355.7}};
  topDown.Roll = 162;
  topDown.Koef = "0";
  topDown.Options.PrintProizvRotate = true;
  topDown.Entries = {{150.2, 225}, {114.4, 181}, {319.2, 404}, {96.4, 227}};
  topDown.Binding = 0;
  topDown.Type = 3;
  topDown.Side = "BC";
  topDown.Offsets[0] = "14";
  topDown.Offsets[1] = "90";
  topDown.Optimize = true;

  EXPECT_EQ(LayReported(bottomUp), "");
  EXPECT_EQ(LayReported(topDown), "");
}

// A ceiling of several textures laid from the bottom along DE: the walk from the
// bottom ends 1.58 cm below DE. With narrow strips left out (the program's option)
// that sliver, 527 cm long, is the only part of the ceiling less its holes without
// a strip; without the option it is a strip of its own, of the document's texture.
TEST_F(CuttingFlowTest, SeveralTexturesFromTheBottomLeaveOutOnlyTheNarrowLastStrip) {
  ReportedDesign r;
  r.Outer = {{0, 0},           {-214.4, -393.2}, {-766.4, -584.6}, {-1124.3, -269.8},
             {-1197.6, 249.2}, {-744.1, 617.5},  {-258.7, 492.5}};
  r.Holes = {{{-805.1, -450.9}, {-805.1, -364.9}, {-767.1, -364.9}, {-767.1, -450.9}},
             {{-850.3, 222.6}, {-850.3, 252.6}, {-824.3, 252.6}, {-824.3, 222.6}}};
  r.Roll = 151;
  r.Koef = "0.07";
  r.Entries = {{194.2, 268}};
  r.Binding = 1;
  r.Type = 1;
  r.Side = "DE";
  for (const bool leaveOut : {true, false}) {
    r.Options.IgnorPolMinWidth = leaveOut;
    EXPECT_EQ(LayReported(r), "") << leaveOut;
    EXPECT_NEAR(BareArea(doc), leaveOut ? 830.36 : 0, 0.01) << leaveOut;
    const CFloatPointArray& top = *doc.Cutting.PolotnoSheets->First();
    EXPECT_NEAR(BoxOf(top).Y, leaveOut ? 161.57 : 1.58, 1e-6) << leaveOut;
    EXPECT_EQ(doc.Cutting.StripFactura->FindByKey(0)->Value, -1) << leaveOut;
  }
}

}  // namespace
}  // namespace quodrel::test

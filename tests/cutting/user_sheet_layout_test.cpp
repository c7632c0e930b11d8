// The strips of the user film sheets: the remainder sheet, the placement types and
// the seam shift on a plain room, and over random rooms with holes and random
// sheets of three textures: the pieces tile the ceiling and each piece's strips
// tile the piece, also after the drawing is turned. Covers are measured by
// Clipper 1, which this program does not use.

#include <gtest/gtest.h>
#include <polyclipping/clipper.hpp>

#include <cmath>
#include <random>
#include <tuple>

#include "cutting/cutting_results.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "geometry/shared_functions.h"
#include "clipper1_cover.h"
#include "cutting_fixture.h"
#include "settings/materials.h"

namespace quodrel::test {
namespace {

// The parts of a design the user-sheet layout reads and writes.
struct SheetDesign {
  std::unique_ptr<CPointArray> DopFormsContour;
  std::unique_ptr<CPointArray> Points;  // none: the sheets turn with the ceiling's first side
  std::unique_ptr<COptionPointArray> InnerContours = std::make_unique<COptionPointArray>();
  std::unique_ptr<CLampArrayArray> LampGroups = std::make_unique<CLampArrayArray>();
  std::unique_ptr<CMaterial> CurrentMaterial;
  std::unique_ptr<CColorFactura> CurrentColor = std::make_unique<CColorFactura>();
  bool Inverted = false;
  std::unique_ptr<CUserPolotnoArray> UserPolotna;
  std::unique_ptr<CPointArray> ResultContour;
  std::unique_ptr<CPointArray> RaskroyContour;
  std::unique_ptr<CFloatPointArrayArray> UserPolotnoOutlines;
  CuttingResults Cutting;

  bool Lay(bool recompute) {
    const UserSheetSource source = UserSheetSourceOf(*this, 0, 0);
    UserSheetTarget target = UserSheetTargetOf(*this);
    return CalcRaskroyUserSheets(source, target, recompute);
  }
};

CMaterial Texture(const char* name, double width, double koef) {
  CMaterial m;
  m.ID = QString::fromLatin1(name);
  m.Name = QString::fromLatin1(name);
  m.Width = width;
  m.KoefX = m.KoefY = koef;
  return m;
}

// Box sizes of the strips, as "width x height" rounded to 0.01, sorted.
std::vector<std::string> StripBoxes(const CFloatPointArrayArray& strips) {
  std::vector<std::string> boxes;
  for (const CFloatPointArray* s : strips) {
    CFloatPoint min, max;
    s->BoundingBox(min, max);
    boxes.push_back(FloatToStr(RoundTo(max.X - min.X, -2)).toStdString() + "x" +
                    FloatToStr(RoundTo(max.Y - min.Y, -2)).toStdString());
  }
  std::sort(boxes.begin(), boxes.end());
  return boxes;
}

TEST(UserSheetLayoutTest, WithoutSheetsTheRemainderCoversTheCeilingInTheDocumentsTexture) {
  SheetDesign d;
  d.DopFormsContour = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  d.CurrentMaterial = std::make_unique<CMaterial>(Texture("Satin", 320, 0.07));
  d.CurrentColor->Name = QStringLiteral("White");
  ASSERT_TRUE(d.Lay(false));
  ASSERT_EQ(d.UserPolotna->GetCount(), 1);
  EXPECT_TRUE(d.UserPolotna->HasRemainderSheet());
  const CUserPolotno& rest = *d.UserPolotna->First();
  ASSERT_EQ(rest.Pieces->GetCount(), 1);
  EXPECT_NEAR((*rest.Pieces)[0]->Area(true), 400 * 300, 1e-6);
  const CVectorShov& record = *(*rest.Shovs)[0];
  EXPECT_EQ(record.MultiFactura->Material->Name, QStringLiteral("Satin"));
  EXPECT_EQ(record.MultiFactura->Color->Name, QStringLiteral("White"));
  EXPECT_EQ(record.Width, 320);
  EXPECT_FALSE(d.Cutting.Polotna->IsEmpty());
  // One strip across (342.4 cm in the room): its only seam line runs along the wall it
  // is laid from, and is no seam.
  EXPECT_TRUE(d.UserPolotnoOutlines->IsEmpty());

  // A layout of the same ceiling keeps the sheets; a user's choice on the
  // remainder survives a recomputation.
  (*rest.Shovs)[0]->TypeRaskroy = 3;
  (*rest.Shovs)[0]->OtstupLine = 12;
  const CUserPolotno* before = d.UserPolotna->First();
  ASSERT_TRUE(d.Lay(false));
  EXPECT_EQ(d.UserPolotna->First(), before);
  ASSERT_TRUE(d.Lay(true));
  ASSERT_EQ(d.UserPolotna->GetCount(), 1);
  EXPECT_EQ((*d.UserPolotna->First()->Shovs)[0]->TypeRaskroy, 3);
  EXPECT_EQ((*d.UserPolotna->First()->Shovs)[0]->OtstupLine, 12);
  EXPECT_EQ((*d.UserPolotna->First()->Shovs)[0]->MultiFactura->Material->Name, QStringLiteral("Satin"));
}

TEST(UserSheetLayoutTest, PlacementTypesAndShiftOnAPlainRoom) {
  const auto room = MakeContour({{0, 0}, {0, 300}, {400, 300}, {400, 0}});
  CFloatPointArray piece;
  for (const CPoint* c : *room) piece.AddPoint(c->X, c->Y, c->Name, false);
  const struct {
    int type;
    double width, koef, shift;
    std::vector<std::string> boxes;
  } cases[] = {
      // Along the vertical side AB: four strips 100 wide; across it: three 100 high.
      {0, 100, 0, 0, {"100x300", "100x300", "100x300", "100x300"}},
      {1, 100, 0, 0, {"400x100", "400x100", "400x100"}},
      // A shift of 650 on a roll of 300 (330 in the room) is 50: the seam at 280.
      {1, 300, 0.1, 650, {"400x20", "400x280"}},
  };
  for (const auto& c : cases) {
    CVectorShov record;
    record.LineRaskroy = "AB";
    record.TypeRaskroy = c.type;
    record.Width = c.width;
    record.KoefX = record.KoefY = c.koef;
    record.OtstupLine = c.shift;
    int next = 5;
    const LaidPiece laid = LayPiece(piece, record, 0, next);
    ASSERT_TRUE(laid.SideFound);
    EXPECT_EQ(StripBoxes(laid.Strips), c.boxes) << "type " << c.type << " shift " << c.shift;
  }
  CVectorShov missing;
  missing.LineRaskroy = "AX";
  missing.Width = 100;
  int next = 5;
  EXPECT_FALSE(LayPiece(piece, missing, 0, next).SideFound);
}

// ---------------------------------------------------------------- random rooms

// The strips of a laid piece: their area and the area of their union, and how
// many have no area of their own or are not cut from the piece (fallback lists).
struct StripCover {
  double Sum = 0;
  double Union = 0;
  int Empty = 0;
  int Fallback = 0;
};
StripCover CoverOf(const CFloatPointArrayArray& strips) {
  StripCover cover;
  ClipperLib::Paths covered;
  for (const CFloatPointArray* strip : strips) {
    if (strip->Area(true) <= 0) ++cover.Empty;
    if (!strip->Flag) ++cover.Fallback;
    cover.Sum += strip->Area(true);
    covered = test::Clipper1Combine(ClipperLib::ctUnion, covered, test::Clipper1Runs(*strip));
  }
  cover.Union = test::Clipper1Area(covered);
  return cover;
}

// Sheets side by side cut out of the remainder: its piece has holes that share part
// of an edge with each other or with the outline. Laid along a slanted side, the
// rings' corners are turned and rounded apart; the strips must still cover the
// piece but for the holes, once, with no strip made of a hole.
TEST(UserSheetLayoutTest, RingsMeetingAlongAnEdgeLeaveNoSlivers) {
  const struct {
    const char* what;
    std::vector<std::pair<double, double>> second;
  } cases[] = {
      {"part of an edge", {{220, 200}, {220, 280}, {380, 280}, {380, 200}}},
      {"a whole edge", {{60, 200}, {60, 260}, {280, 260}, {280, 200}}},
      {"a corner on an edge", {{150, 200}, {100, 250}, {200, 250}}},
      {"an edge on the outline", {{300, 0}, {300, 100}, {380, 100}, {380, 0}}},
      {"an edge on the outline and one on the hole", {{280, 0}, {280, 100}, {380, 100}, {380, 0}}},
  };
  const std::vector<std::pair<double, double>> first = {{60, 60}, {60, 200}, {280, 200}, {280, 60}};
  for (const auto& c : cases) {
    for (const double lean : {30.0, 37.3}) {
      // A parallelogram 400 x 300 whose side AB leans by `lean` at the top.
      CFloatPointArray piece;
      for (const auto& [x, y] : {std::pair{0.0, 0.0}, {lean, 300.0}, {400.0 + lean, 300.0}, {400.0, 0.0}})
        piece.AddPoint(x, y, std::string(1, static_cast<char>('A' + piece.GetCount())), false);
      double holes = 0;
      for (const auto* hole : {&first, &c.second}) {
        CPointArray ring;
        for (const auto& [x, y] : *hole) {
          ring.AddPoint({}, x, y);
          piece.AddPoint(x, y, std::string(1, static_cast<char>('A' + piece.GetCount())), false);
          piece.Last()->Flag = ring.GetCount() == 1;  // the first corner starts the hole
        }
        holes += ring.Area();
      }
      CVectorShov record;
      record.LineRaskroy = "AB";
      record.Width = 100;
      int next = piece.GetCount() + 1;
      const LaidPiece laid = LayPiece(piece, record, 0, next);
      ASSERT_TRUE(laid.SideFound) << c.what;
      const StripCover cover = CoverOf(laid.Strips);
      const double area = 400 * 300 - holes;
      EXPECT_EQ(cover.Empty, 0) << c.what << " lean " << lean;
      EXPECT_EQ(cover.Fallback, 0) << c.what << " lean " << lean;
      EXPECT_NEAR(cover.Sum, area, area * 1e-4) << c.what << " lean " << lean;
      EXPECT_NEAR(cover.Union, cover.Sum, area * 1e-4) << c.what << " lean " << lean;
    }
  }
}

// Pieces as the layout hands them over, each much longer across its side than the
// roll is wide and a little narrower along it, laid with every placement type along
// that side: every strip, across its own run (along the side, or across it for the
// strips parallel to it) at film size, is at most the roll wide, and the strips
// tile the piece. The run is measured from the side itself, not from the layout's
// turn.
TEST(UserSheetLayoutTest, StripsOfLongPiecesFitTheirRollsInEveryPlacementType) {
  struct Corner {
    const char* Name;
    double X, Y;
  };
  const struct {
    std::vector<Corner> Piece;
    const char* Side;
    double Roll;
    double Koef;
  } cases[] = {
      {{{"A", 0, 0},
        {"A1", -70, -125.06},
        {"E1", -70, -110},
        {"D1", -120, -110},
        {"Z", -120, 160},
        {"Y", -500.07, 160},
        {"E", -463.3, 223.5},
        {"F", -191.4, 263.9}},
       "YE",
       281,
       0.07},
      {{{"D", 326.4, 716.1},
        {"C1", 341.33, 660},
        {"B1", -190, 660},
        {"A1", -190, 498.95},
        {"R", -210, 500},
        {"Q", -210, 480},
        {"Z", -190, 481.05},
        {"Y", -190, 460},
        {"J", -278.82, 460},
        {"O", -300.63, 512.97},
        {"C", -182.5, 798.3}},
       "DC1",
       313,
       0.07},
      {{{"G", 83.9, 503.1},
        {"H", 186.3, 458.6},
        {"I", 248.9, 323},
        {"J", 225.2, 177.1},
        {"K", 153.8, 56.9},
        {"A", 0, 0},
        {"B", -139.2, 39.4},
        {"N", -139.72, 40},
        {"M", 20, 40},
        {"L", 20, 510.89}},
       "GH",
       335,
       0},
  };
  for (const auto& c : cases)
    for (const int formula : {0, 1})
      for (int type = 0; type < 6; ++type) {
        CFloatPointArray piece;
        for (const Corner& corner : c.Piece) piece.AddPoint(corner.X, corner.Y, corner.Name, false);
        CVectorShov record;
        record.LineRaskroy = c.Side;
        record.Width = c.Roll;
        record.KoefX = record.KoefY = c.Koef;
        record.TypeRaskroy = type;
        int next = 100;
        const LaidPiece laid = LayPiece(piece, record, formula, next);
        const std::string where =
            std::string(c.Side) + " type " + std::to_string(type + 1) + " formula " + std::to_string(formula);
        ASSERT_TRUE(laid.SideFound) << where;
        ASSERT_FALSE(laid.Strips.IsEmpty()) << where;
        // The unit vector across the strips' run: along the side, or across it.
        std::string first, second;
        SplitLineName(c.Side, first, second);
        const auto named = [&piece](const std::string& name) -> const CFloatPoint* {
          for (const CFloatPoint* p : piece)
            if (p->Name == name) return p;
          return nullptr;
        };
        const CFloatPoint* p1 = named(first);
        const CFloatPoint* p2 = named(second);
        ASSERT_TRUE(p1 && p2) << where;
        const double length = std::hypot(p2->X - p1->X, p2->Y - p1->Y);
        double ux = (p2->X - p1->X) / length, uy = (p2->Y - p1->Y) / length;
        if (type == 0) std::tie(ux, uy) = std::pair(-uy, ux);
        for (const CFloatPointArray* strip : laid.Strips) {
          double low = INFINITY, high = -INFINITY;
          for (const CFloatPoint* p : *strip) {
            low = std::min(low, p->X * ux + p->Y * uy);
            high = std::max(high, p->X * ux + p->Y * uy);
          }
          const double film = formula == 0 ? (high - low) / (1 + c.Koef) : (high - low) * (1 - c.Koef);
          EXPECT_LE(film, c.Roll + 0.01) << where;
        }
        const StripCover cover = CoverOf(laid.Strips);
        const double area = piece.Area(true);
        EXPECT_NEAR(cover.Sum, area, area * 1e-4) << where;
        EXPECT_NEAR(cover.Union, cover.Sum, area * 1e-4) << where;
      }
}

// Found by the random whole flow: the remainder's piece round two small holes that
// meet in a point (left by a sheet whose outline crosses itself), laid along JK
// with the strips parallel to it. Turned by a quarter, its middle strip came out
// as one strip or as two, depending on the turn: the laying may not depend on how
// the drawing lies.
TEST(UserSheetLayoutTest, APieceRoundHolesMeetingInAPointLaysTheSameStripsHoweverTurned) {
  const struct {
    const char* Name;
    double X, Y;
    bool StartsRing = false;
  } corners[] = {
      {"E", -357.36, 564.14},     {"F", -182.58, 565.86}, {"G", 106.87, 560.16},    {"H", 99.52, 300.41},
      {"I", 244.59, 90.27},       {"J", -62.78, 25.14},   {"K", -147.44, -302.38},  {"L", -400.24, -272.52},
      {"A", -584.62, -175.23},    {"B", -514.76, 177.77}, {"C", -744.32, 457.02},   {"D", -540.53, 597.89},
      {"Q", -264, 97.2529, true}, {"S", -407.5, 95.36},   {"R", -264, 94},          {"U", 4.9, 100.8, true},
      {"T", -264, 100.8},         {"Q", -264, 97.2529},   {"P", -234, -27.4, true}, {"O", -454.6, -27.4},
      {"N", -454.6, -120.9},      {"M", -234, -120.9},
  };
  CVectorShov record;
  record.LineRaskroy = "JK";
  record.Width = 270;
  record.KoefX = record.KoefY = 0.06;
  std::vector<std::string> laid;
  for (const double turn : {0.0, 90.0, 180.0, 270.0}) {
    CFloatPointArray piece;
    for (const auto& c : corners) (*piece[piece.AddPoint(c.X, c.Y, c.Name, false)]).Flag = c.StartsRing;
    piece.Rotate(turn, false);
    int next = 100;
    LaidPiece strips = LayPiece(piece, record, 0, next);
    std::vector<std::string> areas;
    for (const CFloatPointArray* strip : strips.TurnedStrips)
      areas.push_back(std::to_string(std::lround(strip->Area(true))));
    std::sort(areas.begin(), areas.end());
    std::string text;
    for (const std::string& area : areas) text += area + " ";
    laid.push_back(text);
  }
  EXPECT_EQ(laid[1], laid[0]);
  EXPECT_EQ(laid[2], laid[0]);
  EXPECT_EQ(laid[3], laid[0]);
}

// Found by the random whole flow: a sheet's edge passes 0.07 above a corner of the
// ceiling and cuts it off, so its piece has two corners 0.09 apart (Q, R). Laid
// along OP, the piece turned to its strips has them in one 0.1 cell; the strip
// still runs through both, and the strips cover the whole piece.
TEST(UserSheetLayoutTest, APieceWithTwoCornersCloserThanATenthIsCoveredWhole) {
  const struct {
    const char* Name;
    double X, Y;
  } corners[] = {
      {"O", -41.16, -96.4},        {"P", -38.6, -105.109774},   {"L", -38.6, -148.94233},
      {"Q", -39.68672085, -150.7}, {"R", -39.77248992, -150.7}, {"F", -72.86, -96.19},
      {"S", -105, -87.29573948},   {"T", -105, -46.342747},     {"U", -103.8546288, -45.43115233},
  };
  CFloatPointArray piece;
  for (const auto& c : corners) piece.AddPoint(c.X, c.Y, c.Name, false);
  CVectorShov record;
  record.LineRaskroy = "OP";
  record.Width = 262;
  record.KoefX = record.KoefY = 0.05;
  int next = 22;
  const LaidPiece laid = LayPiece(piece, record, 0, next);
  ASSERT_TRUE(laid.SideFound);
  ASSERT_EQ(laid.Strips.GetCount(), 1);
  const StripCover cover = CoverOf(laid.Strips);
  EXPECT_EQ(cover.Fallback, 0);
  EXPECT_NEAR(cover.Sum, laid.Contour->Area(), 0.01);
  EXPECT_NEAR(cover.Union, cover.Sum, 0.01);
}

// A star-shaped concave room of n corners around (0, 0) with up to two holes.
std::unique_ptr<CPointArray> RandomRoom(std::mt19937& random) {
  std::uniform_int_distribution<int> corners(5, 14);
  std::uniform_real_distribution<double> radius(300, 700);
  const int n = corners(random);
  Ring outer;
  for (int i = 0; i < n; ++i) {
    const double t = -2 * M_PI * i / n;
    const double r = radius(random);
    outer.push_back({RoundTo(r * std::cos(t), -2), RoundTo(r * std::sin(t), -2)});
  }
  std::vector<Ring> holes;
  std::uniform_int_distribution<int> count(0, 2);
  std::uniform_real_distribution<double> size(10, 50);
  const int k = count(random);
  for (int h = 0; h < k; ++h) {
    const double cx = h == 0 ? -120 : 120;
    const double a = RoundTo(size(random), -2);
    const double b = RoundTo(size(random), -2);
    holes.push_back({{cx - a, -b}, {cx - a, b}, {cx + a, b}, {cx + a, -b}});
  }
  return MakeContour(outer, holes);
}

class RandomSheetsTest : public ::testing::Test {
 protected:
  // Failures of the current layout, as text.
  std::string Check() {
    std::string failures;
    const CPointArray& ceiling = *d_.ResultContour;
    const ClipperLib::Paths ceilingPaths = test::Clipper1Runs(ceiling);
    ClipperLib::Paths covered;
    double sum = 0;
    for (const CUserPolotno* sheet : *d_.UserPolotna) {
      if (sheet->Shovs->GetCount() != sheet->Pieces->GetCount()) failures += "records; ";
      for (int j = 0; j < sheet->Pieces->GetCount(); ++j) {
        const CFloatPointArray& piece = *(*sheet->Pieces)[j];
        for (const CFloatPoint* p : piece)
          if (p->Name.empty()) failures += "unnamed vertex; ";
        const double area = piece.Area(true);
        sum += area;
        covered = test::Clipper1Combine(ClipperLib::ctUnion, covered, test::Clipper1Runs(piece));
        failures += CheckStrips(piece, *(*sheet->Shovs)[j]);
      }
    }
    const double union_ = test::Clipper1Area(covered);
    if (std::fabs(sum - union_) > 1e-3) failures += "pieces overlap by " + std::to_string(sum - union_) + "; ";
    if (test::Clipper1Area(test::Clipper1Combine(ClipperLib::ctDifference, covered, ceilingPaths)) > 1e-3)
      failures += "outside the ceiling; ";
    for (const ClipperLib::Path& gap : test::Clipper1Combine(ClipperLib::ctDifference, ceilingPaths, covered))
      if (test::Clipper1Area(gap) > 50 + 1e-6) failures += "gap of " + std::to_string(test::Clipper1Area(gap)) + "; ";
    return failures;
  }

  std::string CheckStrips(const CFloatPointArray& piece, const CVectorShov& record) {
    int next = 1000;
    const LaidPiece laid = LayPiece(piece, record, 0, next);
    if (!laid.SideFound) return "side not found; ";
    double sum = 0;
    ClipperLib::Paths covered;
    for (const CFloatPointArray* strip : laid.Strips) {
      if (!strip->Flag) return "fallback strip; ";
      if (strip->Area(true) <= 0) return "strip of no area; ";
      sum += strip->Area(true);
      covered = test::Clipper1Combine(ClipperLib::ctUnion, covered, test::Clipper1Runs(*strip));
    }
    // The strips are cut from the piece rounded to 0.01 in its turned frame.
    double area = laid.Contour->Area();
    for (const CPointArray* inner : *laid.Contour->InnerContours) area -= inner->Area();
    std::string failures;
    if (std::fabs(sum - area) > area * 1e-4)
      failures += "strips " + std::to_string(sum) + " of " + std::to_string(area) + "; ";
    if (std::fabs(test::Clipper1Area(covered) - sum) > area * 1e-4) failures += "strips overlap; ";
    return failures;
  }

  SheetDesign d_;
};

TEST_F(RandomSheetsTest, PiecesTileTheCeilingAndStripsTileThePieces) {
  std::mt19937 random(4711);
  const CMaterial textures[] = {Texture("Satin", 320, 0.07), Texture("Matt", 200, 0.05), Texture("Gloss", 150, 0.1)};
  std::uniform_int_distribution<int> sheetCount(1, 5);
  std::uniform_int_distribution<int> pick(0, 2);
  std::uniform_int_distribution<int> type(0, 5);
  for (int round = 0; round < 100; ++round) {
    d_ = SheetDesign();
    d_.DopFormsContour = RandomRoom(random);
    d_.CurrentMaterial = std::make_unique<CMaterial>(textures[0]);
    ASSERT_TRUE(d_.Lay(false));
    CFloatPoint min, max;
    d_.ResultContour->BoundingBox(min, max);
    std::uniform_int_distribution<int> gx(static_cast<int>(std::floor(min.X / 20)),
                                          static_cast<int>(std::ceil(max.X / 20)));
    std::uniform_int_distribution<int> gy(static_cast<int>(std::floor(min.Y / 20)),
                                          static_cast<int>(std::ceil(max.Y / 20)));
    const int n = sheetCount(random);
    for (int s = 0; s < n; ++s) {
      int x1 = gx(random), x2 = gx(random), y1 = gy(random), y2 = gy(random);
      if (x1 == x2 || y1 == y2) continue;
      if (x1 > x2) std::swap(x1, x2);
      if (y1 > y2) std::swap(y1, y2);
      const auto drawn =
          MakeContour({{x1 * 20.0, y1 * 20.0}, {x1 * 20.0, y2 * 20.0}, {x2 * 20.0, y2 * 20.0}, {x2 * 20.0, y1 * 20.0}});
      // As the add command does: the remainder goes, the sheet is added, the remainder comes back.
      CUserPolotnoArray& sheets = *d_.UserPolotna;
      if (sheets.HasRemainderSheet()) sheets.DeleteSheet(sheets.GetCount() - 1);
      auto sheet = std::make_unique<CUserPolotno>(*drawn);
      sheet->Outline = sheets.OutlineOf(*drawn);
      const CMaterial& t = textures[pick(random)];
      sheet->Shovs->Template->MultiFactura = std::make_unique<CMultiFactura>(t, CColorFactura());
      sheet->Shovs->Template->Width = t.Width;
      sheet->Shovs->Template->KoefX = sheet->Shovs->Template->KoefY = t.KoefY;
      sheet->Shovs->Template->TypeRaskroy = type(random);
      sheets.AddSheet(std::move(sheet));
      AddRemainderSheet(UserSheetSourceOf(d_, 0, 0), sheets, *d_.ResultContour, nullptr);
    }
    ASSERT_TRUE(d_.Lay(false));
    EXPECT_EQ(Check(), "") << "round " << round;

    std::vector<QString> names;
    for (const CUserPolotno* sheet : *d_.UserPolotna)
      for (const CVectorShov* r : *sheet->Shovs) names.push_back(r->MultiFactura->Material->Name);
    // Turned by 90 degrees: the sheets follow and are recomputed.
    d_.DopFormsContour->Rotate(90, false);
    ASSERT_TRUE(d_.Lay(false));
    EXPECT_EQ(Check(), "") << "round " << round << " turned";
    std::vector<QString> turned;
    for (const CUserPolotno* sheet : *d_.UserPolotna)
      for (const CVectorShov* r : *sheet->Shovs) turned.push_back(r->MultiFactura->Material->Name);
    EXPECT_EQ(turned, names) << "round " << round;
  }
}

}  // namespace
}  // namespace quodrel::test

// The texture lines of the sheets ("Фактура: …, Площадь: …") of ceilings whose
// strips go round cut-outs, laid from several textures or in the user's film
// sheets: the same however often the drawing is turned ("Повернуть") and once the
// design is saved and opened again. A strip's film is its outline less the
// cut-outs it goes round; the figures are checked against the rings measured one by
// one by Clipper 1, which this program does not use, at film size.
//
// QUODREL_RANDOM_ROUNDS sets the number of random designs (for long local runs),
// QUODREL_RANDOM_FIRST the first of them (to run a failing round on its own).

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <random>

#include "clipper1_cover.h"
#include "measure_fixture.h"
#include "room_in_roll.h"
#include "random_rooms.h"
#include "cutting/index_multi_facture.h"
#include "cutting/layout_choices.h"
#include "cutting/piece_rings.h"
#include "cutting/strip_width.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "files/project_file.h"
#include "model/drawn_sheet_commands.h"
#include "model/layout_commands.h"
#include "model/measure_commands.h"
#include "model/multi_factura_commands.h"
#include "model/shape_commands.h"
#include "model/user_sheet_commands.h"
#include "print/client_sheet.h"
#include "print/recording_canvas.h"
#include "production/drawing_sheet.h"
#include "production/production_input.h"
#include "project_samples.h"
#include "settings/startup_steps.h"
#include "shapes/figure.h"
#include "shapes/manual_cut_hit_test.h"

namespace quodrel::test {
namespace {

constexpr int kCuttingPage = 3;
constexpr int kPrintPage = 5;

// ------------------------------------------------------------ the reference

// The film of a strip or piece measured ring by ring by Clipper 1: its outer run
// less each inner run (cm², at the size of its points).
double ReferenceArea(const CFloatPointArray& piece) {
  const ClipperLib::Paths runs = Clipper1Runs(piece);
  double area = 0;
  for (size_t r = 0; r < runs.size(); ++r) area += (r == 0 ? 1 : -1) * Clipper1Area(runs[r]);
  return area;
}

// Room size over film size of an area: both coefficients undone.
double Stretch(double kx, double ky, int formula) {
  return formula == 1 ? 1 / ((1 - kx) * (1 - ky)) : (1 + kx) * (1 + ky);
}

// A strip as the layout keeps it: its film (at film size) and the room it covers,
// both by the reference, and the figures the layout gave it.
struct StripFilm {
  int Texture = -1;
  double Film = 0;       // reference, film size
  double Region = 0;     // the region its runs bound read even-odd, film size
  double Room = 0;       // reference, room size
  double Roll = 0;       // its length times its roll's width (the layout's)
  double PieceArea = 0;  // the layout's film
  double RoomArea = 0;   // the layout's room
  double Perimeter = 0;  // its rings' length, film size
  int Rings = 0;         // its outer ring and the cut-outs it goes round
};

double Perimeter(const CFloatPointArray& piece) {
  double length = 0;
  for (const RingSpan& ring : piece.Rings())
    for (int i = ring.First; i < ring.End; ++i) {
      const CFloatPoint& a = *piece[i];
      const CFloatPoint& b = *piece[i + 1 < ring.End ? i + 1 : ring.First];
      length += std::hypot(b.X - a.X, b.Y - a.Y);
    }
  return length;
}

// The coefficients each strip of a user-sheet layout was brought to film size with:
// its piece's record's, the pieces laid in order as the layout lays them.
std::vector<std::pair<double, double>> UserStripCoefficients(const CeilingDocument& d, int formula) {
  std::vector<std::pair<double, double>> k;
  int next = 100000;
  for (const CUserPolotno* sheet : *d.UserPolotna) {
    if (!sheet->Pieces) continue;
    for (int j = 0; j < sheet->Pieces->GetCount() && j < sheet->Shovs->GetCount(); ++j) {
      const CVectorShov& record = *(*sheet->Shovs)[j];
      const LaidPiece laid = LayPiece(*(*sheet->Pieces)[j], record, formula, next);
      if (!laid.SideFound) break;
      for (int s = 0; s < laid.TurnedStrips.GetCount(); ++s) k.emplace_back(record.KoefX, record.KoefY);
    }
  }
  return k;
}

// Every strip of the layout the document holds, in the order of its strip-to-texture
// entries.
std::vector<StripFilm> StripFilms(const CeilingDocument& d, int formula) {
  std::vector<StripFilm> strips;
  const CuttingResults& c = d.Cutting;
  if (!c.StripFactura || !c.Polotna) return strips;
  const bool user = d.MultiFacturaMode && d.UserSeams;
  const std::vector<std::pair<double, double>> k =
      user ? UserStripCoefficients(d, formula) : std::vector<std::pair<double, double>>();
  for (const CIndexMultiFacture* e : *c.StripFactura) {
    StripFilm s;
    s.Texture = e->Value;
    s.Roll = e->RollArea;
    s.PieceArea = e->PieceArea;
    s.RoomArea = e->RoomArea;
    if (e->Key >= 0 && e->Key < c.Polotna->GetCount()) {
      const CFloatPointArray& strip = *(*c.Polotna)[e->Key];
      s.Film = ReferenceArea(strip);
      s.Region = Clipper1Area(Clipper1Region(Clipper1Runs(strip)));
      s.Perimeter = Perimeter(strip);
      s.Rings = static_cast<int>(strip.Rings().size());
      const auto [kx, ky] =
          user ? (static_cast<size_t>(e->Key) < k.size() ? k[static_cast<size_t>(e->Key)] : std::pair{-1.0, -1.0})
               : std::pair{c.ShrinkKoefX, c.ShrinkKoefY};
      s.Room = s.Film * Stretch(kx, ky, formula);
    }
    strips.push_back(s);
  }
  return strips;
}

// What a texture line prints: the area to pay and the room area (m²).
struct LineFigures {
  QString Texture;  // the line up to its area
  double Pay = -1;
  double Room = -1;
};

LineFigures FiguresOf(const QString& line) {
  static const QRegularExpression figures(QStringLiteral("^(.*): ([0-9.]+)(?: \\(([0-9.]+)\\))? кв\\. м$"));
  const QRegularExpressionMatch m = figures.match(line);
  if (!m.hasMatch()) return {line};
  const double pay = m.captured(2).toDouble();
  return {m.captured(1), pay, m.captured(3).isEmpty() ? pay : m.captured(3).toDouble()};
}

// The figures of the texture lines as the reference gives them: per texture in
// the order of its first strip (the base texture's, if it has room, last), the room
// area and the area to pay, that room plus the charged waste of the film the strips
// take from their rolls beyond the film they are.
std::vector<LineFigures> ExpectedFigures(const std::vector<StripFilm>& strips, const ProgramSettings& program) {
  struct Sums {
    int Texture;
    double Room = 0, Roll = 0, Film = 0;
  };
  std::vector<Sums> groups;
  for (const StripFilm& s : strips) {
    auto g = std::find_if(groups.begin(), groups.end(), [&](const Sums& x) { return x.Texture == s.Texture; });
    if (g == groups.end()) g = groups.insert(groups.end(), Sums{s.Texture});
    g->Room += s.Room;
    g->Roll += s.Roll;
    g->Film += s.Film;
  }
  const auto figures = [&program](const Sums& g) {
    const double waste = g.Roll - g.Film;
    const double free = program.NotPayS * 10000;
    const double charged = waste >= free ? (waste - free) * program.ProcPay * 0.01 : 0;
    const double pay = charged > 0 ? g.Room + charged : g.Room;
    LineFigures f;
    f.Room = RoundTo(g.Room * 1e-4, -2);
    f.Pay = g.Room < pay ? RoundTo(pay * 1e-4, -2) : f.Room;
    return f;
  };
  std::vector<LineFigures> lines;
  for (const Sums& g : groups)
    if (g.Texture != -1) lines.push_back(figures(g));
  for (const Sums& g : groups)
    if (g.Texture == -1 && g.Room > 0) lines.push_back(figures(g));
  return lines;
}

// ------------------------------------------------------------ the sheets

// What the sheets print of the textures, laid out for the print page.
struct Printed {
  QStringList Client;   // the client sheet's texture lines
  QStringList Drawing;  // the drawing sheet's ("Рисунок")
  QString Status;       // the area to pay on the status bar
  std::vector<StripFilm> Strips;
  // What the strips cover, by the reference: the ceiling less the union of its
  // holes, or in user sheets their pieces (the sheets leave slivers of the ceiling
  // under 50 cm² out).
  double Covered = 0;
};

// The area of the ceiling less the union of its holes, by the reference.
double CeilingArea(const CPointArray& contour) {
  const ClipperLib::Paths runs = Clipper1Runs(contour);
  std::vector<ClipperLib::Paths> holes;
  for (size_t r = 1; r < runs.size(); ++r) holes.push_back({runs[r]});
  return Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, {runs[0]}, Clipper1Union(holes)));
}

bool IsTextureLine(const QString& text) {
  return text.startsWith(QStringLiteral("Фактура: ")) || text.startsWith(QStringLiteral("Площадь базовой фактуры: "));
}

class TextureAreaTurn : public ::testing::Test, public MeasureFixture {
 protected:
  Printed Print(DocumentEditor& holder) {
    MakeLayout(holder, kPrintPage);
    settings.Program = program;
    const SheetContext sheet{holder.Document(), settings, texts, {}, {}, {}};
    SheetRenderArgs args;
    Printed printed;
    ClientSheetControls controls;
    controls.MultiFactura = true;
    RecordingCanvas client;
    DrawClientSheet(sheet, controls, client, args);
    for (const CanvasOp& op : client.OpsOf(CanvasOpKind::Text))
      if (IsTextureLine(op.Text)) printed.Client << op.Text;
    RecordingCanvas drawing;
    DrawProductionDrawingSheet(ProductionInputOf(sheet, {}), drawing, args);
    for (const CanvasOp& op : drawing.OpsOf(CanvasOpKind::Text))
      if (IsTextureLine(op.Text)) printed.Drawing << op.Text;
    printed.Status = holder.Message();
    printed.Strips = StripFilms(holder.Document(), program.TypeCalcUsadca);
    const CeilingDocument& d = holder.Document();
    if (d.MultiFacturaMode && d.UserSeams && d.UserPolotna) {
      for (const CUserPolotno* sheet : *d.UserPolotna)
        if (sheet->Pieces)
          for (const CFloatPointArray* piece : *sheet->Pieces) printed.Covered += ReferenceArea(*piece);
    } else if (d.ResultContour) {
      printed.Covered = CeilingArea(*d.ResultContour);
    }
    return printed;
  }

  // The design written to a project file and read back into an editor of its own.
  std::unique_ptr<DocumentEditor> Reopened() {
    ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    EXPECT_TRUE(read.Ok()) << read.Failure.toStdString();
    auto reopened = std::make_unique<DocumentEditor>(EditorEnvironment{program, user, texts});
    if (read.Ok()) reopened->OpenDocument(std::move(read.Document));
    return reopened;
  }

  // How the printed texture lines differ from what the reference gives ("" when
  // they do not), each figure within `slack` m².
  std::string AgainstReference(const Printed& p, double slack) const {
    std::string failures;
    const std::vector<LineFigures> expected = ExpectedFigures(p.Strips, program);
    for (const QStringList* lines : {&p.Client, &p.Drawing}) {
      if (lines->size() != static_cast<qsizetype>(expected.size())) {
        failures += std::to_string(lines->size()) + " texture lines for " + std::to_string(expected.size()) + "; ";
        continue;
      }
      for (qsizetype i = 0; i < lines->size(); ++i) {
        const LineFigures f = FiguresOf((*lines)[i]);
        const LineFigures& e = expected[static_cast<size_t>(i)];
        if (std::fabs(f.Pay - e.Pay) > slack || std::fabs(f.Room - e.Room) > slack)
          failures += "\"" + (*lines)[i].toStdString() + "\" for " + FloatToStr(e.Pay).toStdString() + " (" +
                      FloatToStr(e.Room).toStdString() + "); ";
      }
    }
    // The strips cover the ceiling: each one's room is the room it takes.
    double room = 0, perimeter = 0;
    for (const StripFilm& s : p.Strips) room += s.RoomArea, perimeter += s.Perimeter;
    if (std::fabs(room - p.Covered) > 0.01 * perimeter + 1)
      failures += "the strips cover " + std::to_string(room) + " cm² of " + std::to_string(p.Covered) + "; ";
    for (const StripFilm& s : p.Strips) {
      // Clipper 1 rounds every corner to a millionth of a centimetre.
      const double slackCm2 = 1e-5 * s.Perimeter + 1e-6;
      // The cut-outs lie inside the outline and apart: the outline less each of them
      // is the region the runs bound.
      if (std::fabs(s.Region - s.Film) > slackCm2)
        failures +=
            "a strip's runs bound " + std::to_string(s.Region) + " cm², its rings " + std::to_string(s.Film) + "; ";
      if (std::fabs(s.PieceArea - s.Film) > slackCm2 || std::fabs(s.RoomArea - s.Room) > 2 * slackCm2 + 1e-6 * s.Room)
        failures += "a strip of " + std::to_string(s.Film) + " cm² of film (" + std::to_string(s.Room) +
                    " in the room) counts " + std::to_string(s.PieceArea) + " (" + std::to_string(s.RoomArea) + "); ";
    }
    return failures;
  }

  // How the second print differs from the first ("" when it does not): the texts of
  // the lines, their figures within `slack` m², and every strip's film within the
  // rounding of its corners to 0.01 cm in its frame.
  static std::string Changes(const Printed& a, const Printed& b, double slack) {
    std::string failures;
    // The area to pay of the status bar (the figure before "кв. м").
    const auto pay = [](const QString& status) { return status.section(QLatin1Char(' '), -3, -3).toDouble(); };
    if (std::fabs(pay(a.Status) - pay(b.Status)) > slack || a.Status.isEmpty() != b.Status.isEmpty())
      failures += "the status bar went from \"" + a.Status.toStdString() + "\" to \"" + b.Status.toStdString() + "\"; ";
    for (const auto& [x, y] : {std::pair{&a.Client, &b.Client}, {&a.Drawing, &b.Drawing}}) {
      if (x->size() != y->size()) {
        failures +=
            "the lines went from " + x->join(" | ").toStdString() + " to " + y->join(" | ").toStdString() + "; ";
        continue;
      }
      for (qsizetype i = 0; i < x->size(); ++i) {
        const LineFigures f = FiguresOf((*x)[i]), g = FiguresOf((*y)[i]);
        if (f.Texture != g.Texture || std::fabs(f.Pay - g.Pay) > slack || std::fabs(f.Room - g.Room) > slack)
          failures += "\"" + (*x)[i].toStdString() + "\" became \"" + (*y)[i].toStdString() + "\"; ";
      }
    }
    if (a.Strips.size() != b.Strips.size())
      return failures + std::to_string(b.Strips.size()) + " strips for " + std::to_string(a.Strips.size()) + "; ";
    const auto films = [](const Printed& p) {
      std::vector<std::pair<double, double>> films;
      for (const StripFilm& s : p.Strips) films.emplace_back(s.PieceArea, s.Perimeter);
      std::sort(films.begin(), films.end());
      return films;
    };
    const auto fa = films(a), fb = films(b);
    for (size_t i = 0; i < fa.size(); ++i)
      if (std::fabs(fa[i].first - fb[i].first) > 0.01 * fa[i].second + 0.5)
        failures +=
            "a strip's film went from " + std::to_string(fa[i].first) + " to " + std::to_string(fb[i].first) + " cm²; ";
    return failures;
  }

  SettingsSet settings;
  SampleCatalogue catalogue;
};

// ------------------------------------------------------------ fixed designs

// Sheets Тканевый and Глянцевый and the Матовый remainder, whose piece holds two
// cut-outs, in one strip of 60,046.8 cm² of the room. Taken over all its points as
// one run the strip's film was 63,562, 60,856, 60,200 and 68,001 cm² over four
// turns, and the Матовый line printed 18.15, 18.29, 18.32 and 17.93 m² to pay; it
// is 52,447 cm² (60,046.8 / 1.07²) and 18.71 m² at every turn.
TEST_F(TextureAreaTurn, UserSheetsPrintTheSameTextureLinesAtEveryTurnAndAfterAReopen) {
  QFile f(QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/turned_designs/texture_area_turn.qdr"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  ProjectReadResult read = ReadProjectBytes(f.readAll(), catalogue.View, TestSettings());
  ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
  editor.OpenDocument(std::move(read.Document));

  const Printed opened = Print(editor);
  const QStringList lines = {
      QStringLiteral("Фактура: Белый, Тканевый, Ширина полотна=510, Площадь: 5.81 (2.41) кв. м"),
      QStringLiteral("Фактура: Белый, Глянцевый, Ширина полотна=320, Площадь: 4.25 (1.82) кв. м"),
      QStringLiteral("Фактура: Белый, Матовый, Ширина полотна=320, Площадь: 18.71 (10.21) кв. м")};
  EXPECT_EQ(opened.Drawing, lines);
  EXPECT_EQ(opened.Client, lines);
  EXPECT_EQ(opened.Status, QStringLiteral("Площадь к оплате    28.87 кв. м"));
  EXPECT_EQ(AgainstReference(opened, 0), "");
  const auto holes = std::find_if(opened.Strips.begin(), opened.Strips.end(),
                                  [](const StripFilm& s) { return std::fabs(s.RoomArea - 60046.8) < 0.1; });
  ASSERT_NE(holes, opened.Strips.end());
  EXPECT_EQ(holes->Rings, 3);
  EXPECT_NEAR(holes->PieceArea, 60046.8 / (1.07 * 1.07), 0.1);

  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    TurnContour(editor, false);
    const Printed turned = Print(editor);
    EXPECT_EQ(turned.Drawing, lines);
    EXPECT_EQ(turned.Client, lines);
    EXPECT_EQ(Changes(opened, turned, 0), "");
    EXPECT_EQ(AgainstReference(turned, 0), "");
    if (turn > 1) continue;
    const std::unique_ptr<DocumentEditor> reopened = Reopened();
    const Printed again = Print(*reopened);
    EXPECT_EQ(again.Drawing, lines);
    EXPECT_EQ(Changes(opened, again, 0), "");
    EXPECT_EQ(AgainstReference(again, 0), "");
  }
}

// The rectangle 500 × 700 with a rectangle and a circle of 20 corners cut out of
// it, laid from the list Тканевый (roll 320), Глянцевый (roll 270) from side AB: the
// Тканевый strip of 156,019 cm² of the room goes round both cut-outs. Taken over
// all its points as one run its film was 74,648, 83,056, 83,723 and 75,315 cm² over
// four turns and the Тканевый line printed 18.85, 18.43, 18.39 and 18.81 m² to pay;
// it is 136,273 cm² and 15.76 m² at every turn.
TEST_F(TextureAreaTurn, SeveralTexturesPrintTheSameTextureLinesAtEveryTurnAndAfterAReopen) {
  TypeRoom({{0, 0}, {0, 500}, {700, 500}, {700, 0}});
  ASSERT_TRUE(doc.IsBuilt);
  doc.CurrentMaterial = std::make_unique<CMaterial>();
  doc.CurrentMaterial->Name = QStringLiteral("Матовый");
  doc.CurrentMaterial->Width = 320;
  doc.CurrentColor = std::make_unique<CColorFactura>();
  doc.KoefRasXText = doc.KoefRasYText = QStringLiteral("0.07");
  doc.KoefRasX = doc.KoefRasY = 0.07;
  ShapePanelValues rect;
  rect.Tool = ShapeTool::RectCut;
  rect.NamePoint = "A";
  rect.L1 = "100", rect.L2 = "50", rect.L3 = "50", rect.A = "40", rect.B = "30";
  ASSERT_TRUE(AddFigure(editor, rect).Done);
  ShapePanelValues circle;
  circle.Tool = ShapeTool::Circle;
  circle.NamePoint = "A";
  circle.CountPoint = 20;
  circle.L1 = "300", circle.L2 = "150", circle.L3 = "30";
  ASSERT_TRUE(AddFigure(editor, circle).Done);
  ASSERT_EQ(doc.ResultContour->InnerContours->GetCount(), 2);

  FacturaState state;
  for (const auto& [name, width] : {std::pair{"Тканевый", 320}, {"Глянцевый", 270}}) {
    auto* m = new CMaterial;
    m->ID = QString::number(state.Materials.GetCount() + 7);
    m->Name = QString::fromUtf8(name);
    m->Width = width;
    m->KoefX = m->KoefY = 0.07;
    state.Materials.Add(m);
  }
  state.CBFacturaMF.SetItems(NamesOf(state.Materials));
  SwitchMultiTextureMode(editor, kCuttingPage, true);
  MultiFacturaPanel panel;
  MultiFacturaContext list{editor, state, nullptr, prompter, texts, panel, kCuttingPage};
  for (int k : {0, 1}) {
    state.CBFacturaMF.Select(k);
    panel.WidthText.clear();
    AddTextureEntry(list);
  }
  ASSERT_EQ(doc.MultiFactura->GetCount(), 2);

  const Printed laid = Print(editor);
  const QStringList lines = {QStringLiteral("Фактура: Тканевый, Ширина полотна=320, Площадь: 15.76 (15.6) кв. м"),
                             QStringLiteral("Фактура: Глянцевый, Ширина полотна=270, Площадь: 13.5 кв. м"),
                             QStringLiteral("Площадь базовой фактуры: 5.5 кв. м")};
  EXPECT_EQ(laid.Drawing, lines);
  EXPECT_EQ(laid.Client, lines);
  EXPECT_EQ(AgainstReference(laid, 0), "");
  // The Тканевый strip goes round both cut-outs.
  ASSERT_EQ(laid.Strips.size(), 3u);
  EXPECT_EQ(laid.Strips[0].Texture, 0);
  EXPECT_EQ(laid.Strips[0].Rings, 3);
  EXPECT_NEAR(laid.Strips[0].RoomArea, 156019, 1);

  for (int turn = 1; turn <= 4; ++turn) {
    SCOPED_TRACE("turn " + std::to_string(turn));
    TurnContour(editor, false);
    const Printed turned = Print(editor);
    EXPECT_EQ(turned.Drawing, lines);
    EXPECT_EQ(turned.Client, lines);
    EXPECT_EQ(Changes(laid, turned, 0), "");
    EXPECT_EQ(AgainstReference(turned, 0), "");
  }
  const std::unique_ptr<DocumentEditor> reopened = Reopened();
  const Printed again = Print(*reopened);
  EXPECT_EQ(again.Drawing, lines);
  EXPECT_EQ(Changes(laid, again, 0), "");
  EXPECT_EQ(AgainstReference(again, 0), "");
}

// ------------------------------------------------------------ random designs

struct Roll {
  const char* Name;
  double Width;
  double Koef;
};
const Roll kRolls[] = {{"Тканевый", 320, 0.07},
                       {"Глянцевый", 270, 0.06},
                       {"Матовый", 200, 0.05},
                       {"Сатиновый", 150, 0.08},
                       {"Широкий", 500, 0.07}};
const char* const kCoefficients[] = {"0", "0.05", "0.07", "0.08"};

// The least distance from a corner of one ring to an edge of the other, both ways.
double Distance(const Ring& a, const Ring& b) {
  const auto toEdges = [](const std::pair<double, double>& p, const Ring& ring) {
    double least = 1e300;
    for (size_t i = 0; i < ring.size(); ++i) {
      const auto& [ux, uy] = ring[i];
      const auto& [vx, vy] = ring[(i + 1) % ring.size()];
      const double dx = vx - ux, dy = vy - uy;
      const double length2 = dx * dx + dy * dy;
      const double t = length2 > 0 ? std::clamp(((p.first - ux) * dx + (p.second - uy) * dy) / length2, 0.0, 1.0) : 0;
      least = std::min(least, std::hypot(p.first - ux - t * dx, p.second - uy - t * dy));
    }
    return least;
  };
  double least = 1e300;
  for (const auto& p : a) least = std::min(least, toEdges(p, b));
  for (const auto& p : b) least = std::min(least, toEdges(p, a));
  return least;
}

ClipperLib::Paths PathOf(const Ring& ring) {
  ClipperLib::Paths path(1);
  for (const auto& [x, y] : ring) path[0].push_back(Clipper1Point(x, y));
  return path;
}

// A rectangle, a triangle or a circle of 12 to 24 corners, 16 to 100 cm across,
// turned at random, its middle somewhere in the box.
Ring RandomHole(std::mt19937& random, const CFloatPoint& min, const CFloatPoint& max) {
  std::uniform_real_distribution<double> x(min.X, max.X), y(min.Y, max.Y), size(8, 50), part(0.4, 1);
  std::uniform_real_distribution<double> turn(0, 2 * M_PI);
  std::uniform_int_distribution<int> kind(0, 2), corners(12, 24);
  const double cx = x(random), cy = y(random), r = size(random), a = turn(random);
  std::vector<std::pair<double, double>> local;
  switch (kind(random)) {
    case 0: {
      const double h = r * part(random);
      local = {{-r, -h}, {-r, h}, {r, h}, {r, -h}};
      break;
    }
    case 1:
      for (int k = 0; k < 3; ++k) {
        const double t = -2 * M_PI * k / 3 + (part(random) - 0.7) * 0.8;
        const double d = r * part(random);
        local.push_back({d * std::cos(t), d * std::sin(t)});
      }
      break;
    default:
      for (int k = 0, n = corners(random); k < n; ++k)
        local.push_back({r * std::cos(-2 * M_PI * k / n), r * std::sin(-2 * M_PI * k / n)});
  }
  Ring hole;
  for (const auto& [u, v] : local)
    hole.push_back(
        {RoundTo(cx + u * std::cos(a) - v * std::sin(a), -2), RoundTo(cy + u * std::sin(a) + v * std::cos(a), -2)});
  return hole;
}

class RandomTextureAreaTurn : public TextureAreaTurn {
 protected:
  void SetUp() override {
    AddRolls(state.Materials, kRolls);
    state.CBFacturaMF.SetItems(NamesOf(state.Materials));
    state.CBFacturaUserPol.SetItems(DescriptionsOf(state.Materials));
  }

  // A star of 4 to 12 corners 2.5 to 7 m from its middle, or now and then a
  // staircase, with 1 to 5 cut-outs inside it, 2 cm or more from its walls and
  // from one another; the program's options at random.
  void PlaceDesign(std::mt19937& random) {
    editor.ResetDocument(QStringLiteral("Новый.qdr"));
    std::uniform_int_distribution<int> coin(0, 1), dice(0, 4), corners(4, 12), holes(1, 5);
    std::uniform_int_distribution<int> rolls(0, std::size(kRolls) - 1);
    std::uniform_int_distribution<int> coefficients(0, std::size(kCoefficients) - 1);
    std::uniform_real_distribution<double> turn(0, 2 * M_PI), shift(-300, 300);
    const bool staircase = dice(random) == 0;
    const double a = staircase && coin(random) ? 0 : turn(random);
    const double dx = shift(random), dy = shift(random);
    const Ring outer =
        staircase ? RandomStaircase(random, a, dx, dy) : RandomRoom(random, corners(random), a, dx, dy, 250, 700);
    const CMaterial& roll = *state.Materials[rolls(random)];
    const QString kx = QString::fromLatin1(kCoefficients[coefficients(random)]);
    const QString ky = QString::fromLatin1(kCoefficients[coefficients(random)]);
    program.TypeCalcUsadca = coin(random);
    program.TypeNamePolotna = coin(random);
    program.PrintProizvRotate = coin(random);
    program.TypeRaskroy = coin(random);
    program.TypeLineVector = dice(random) == 0;
    // Every strip is kept, however narrow, so that the strips cover the ceiling.
    program.IgnorPolMinWidth = false;
    const bool inverted = coin(random);

    std::vector<Ring> cuts;
    CFloatPoint min, max;
    const ClipperLib::Paths room = PathOf(outer);
    for (int h = holes(random), tries = 0; h > 0 && tries < 40; ++tries) {
      CFloatPointArray box;
      for (const auto& [x, y] : outer) box.AddPoint(x, y, {}, false);
      box.BoundingBox(min, max);
      const Ring hole = RandomHole(random, min, max);
      if (Clipper1Area(Clipper1Combine(ClipperLib::ctDifference, PathOf(hole), room)) > 0) continue;
      if (Distance(hole, outer) < 2) continue;
      const bool apart = std::all_of(cuts.begin(), cuts.end(), [&hole](const Ring& other) {
        return Clipper1Area(Clipper1Combine(ClipperLib::ctIntersection, PathOf(hole), PathOf(other))) == 0 &&
               Distance(hole, other) >= 2;
      });
      if (!apart) continue;
      cuts.push_back(hole);
      --h;
    }
    editor.Run([&](EditScope& s) {
      CeilingDocument& d = s.Doc;
      PlaceRoomInRoll(d, outer, roll, kx, ky);
      d.Inverted = inverted;
      for (const Ring& hole : cuts) {
        auto cut = std::make_unique<CFigure>("A", tfManualCut, epCut, 0);
        cut->TypeOtstup = kManualCutOffset;
        cut->Points = std::make_unique<CPointArray>();
        for (const auto& [x, y] : hole) cut->Points->AddAutoNamedXY(x, y, false);
        d.DopForms->Add(std::move(cut));
      }
      s.Rebuild(Stage::Result);
      s.RegenerateNow();
    });
  }

  // The texture list of 1 to 4 entries, of the roll's own width or narrower, bound
  // from the top or the bottom; a placement type and a side at random.
  void ChooseSeveralTextures(std::mt19937& random) {
    std::uniform_int_distribution<int> coin(0, 1), entries(1, 4), type(1, 6);
    std::uniform_int_distribution<int> rolls(0, state.Materials.GetCount() - 1);
    std::uniform_int_distribution<int> corner(0, doc.Points->GetCount() - 1);
    std::uniform_real_distribution<double> part(0.4, 1);
    const int t = type(random);
    const int i = corner(random);
    const std::string side = CPointArray::NameOfIndex(i) + CPointArray::NameOfIndex((i + 1) % doc.Points->GetCount());
    ChangeLayoutChoices(editor, kCuttingPage, [&](LayoutChoices& d) {
      SetPlacementType(d, t, nullptr);
      SetReferenceSide(d, side, nullptr);
    });
    SwitchMultiTextureMode(editor, kCuttingPage, true);
    SetTextureBinding(editor, kCuttingPage, coin(random));
    MultiFacturaContext list{editor, state, nullptr, prompter, texts, multiPanel, kCuttingPage};
    for (int e = entries(random); e > 0; --e) {
      const CMaterial& m = *state.Materials[rolls(random)];
      state.CBFacturaMF.Select(state.Materials.IndexOf(&m));
      const double widest = StripWidthInRoom(m.Width, doc.KoefRasY, program.TypeCalcUsadca);
      multiPanel.WidthText = coin(random) ? QString() : QString::number(RoundTo(widest * part(random), -2));
      AddTextureEntry(list);
    }
  }

  // 1 to 3 sheets drawn over the room (some reaching out of it), each of a texture
  // of its own, and the remainder.
  void ChooseUserSheets(std::mt19937& random) {
    SwitchMultiTextureMode(editor, kCuttingPage, true);
    UserSheetContext c{editor, state, prompter, texts, sheetPanel};
    SwitchOnUserSeams(c);
    CFloatPoint min, max;
    doc.ResultContour->BoundingBox(min, max);
    std::uniform_real_distribution<double> x(min.X - 60, max.X + 60), y(min.Y - 60, max.Y + 60);
    std::uniform_int_distribution<int> sheets(1, 3), shape(0, 2);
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
      for (const auto& [px, py] : polygon) AddDrawnSheetPoint(editor, std::nullopt, px, py);
      state.CBFacturaUserPol.Select(rolls(random));
      AddUserSheet(c);
      if (doc.UserPolotnoPoints && doc.UserPolotnoPoints->GetCount() > 0) AbandonDrawnSheet(c);
    }
  }

  // The film of every piece of the user's sheets (room size) against the reference,
  // and the pieces' films, smallest first, with their perimeters.
  std::string PieceFilms(const CeilingDocument& d, std::vector<std::pair<double, double>>& films) const {
    std::string failures;
    if (!(d.MultiFacturaMode && d.UserSeams) || !d.UserPolotna) return failures;
    for (const CUserPolotno* sheet : *d.UserPolotna) {
      if (!sheet->Pieces) continue;
      for (const CFloatPointArray* piece : *sheet->Pieces) {
        const double film = FilmAreaOf(*piece), reference = ReferenceArea(*piece);
        const double perimeter = Perimeter(*piece);
        if (std::fabs(film - reference) > 1e-5 * perimeter + 1e-6)
          failures += "a piece of " + std::to_string(reference) + " cm² counts " + std::to_string(film) + "; ";
        films.emplace_back(film, perimeter);
      }
    }
    std::sort(films.begin(), films.end());
    return failures;
  }

  static std::string SamePieces(const std::vector<std::pair<double, double>>& a,
                                const std::vector<std::pair<double, double>>& b) {
    if (a.size() != b.size()) return std::to_string(b.size()) + " pieces for " + std::to_string(a.size()) + "; ";
    std::string failures;
    for (size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i].first - b[i].first) > 0.01 * a[i].second + 0.5)
        failures += "a piece went from " + std::to_string(a[i].first) + " to " + std::to_string(b[i].first) + " cm²; ";
    return failures;
  }

  static std::string Prefixed(const std::string& where, const std::string& failures) {
    return failures.empty() ? failures : where + ": " + failures;
  }

  // One random design laid out, printed, turned four times and printed after each
  // turn, then saved, reopened and printed; the failures found.
  std::string Round(unsigned seed) {
    std::mt19937 random(seed);
    PlaceDesign(random);
    std::uniform_int_distribution<int> coin(0, 1);
    const bool user = coin(random);
    if (user)
      ChooseUserSheets(random);
    else
      ChooseSeveralTextures(random);
    // The figures are printed to 0.01 m²: equal areas may round either way.
    constexpr double kSlack = 0.01 + 1e-9;
    const Printed laid = Print(editor);
    std::vector<std::pair<double, double>> pieces;
    std::string failures = Prefixed("laid", AgainstReference(laid, kSlack) + PieceFilms(doc, pieces));
    const bool holesInStrips =
        std::any_of(laid.Strips.begin(), laid.Strips.end(), [](const StripFilm& s) { return s.Rings > 1; });
    if (holesInStrips) ++(user ? userRounds_ : listRounds_);
    for (int turn = 1; turn <= 4; ++turn) {
      TurnContour(editor, false);
      const Printed turned = Print(editor);
      std::vector<std::pair<double, double>> now;
      std::string changes = Changes(laid, turned, kSlack) + AgainstReference(turned, kSlack);
      changes += PieceFilms(doc, now);
      changes += SamePieces(pieces, now);
      failures += Prefixed("turn " + std::to_string(turn), changes);
    }
    const std::unique_ptr<DocumentEditor> reopened = Reopened();
    const Printed again = Print(*reopened);
    std::vector<std::pair<double, double>> now;
    std::string changes = Changes(laid, again, kSlack) + AgainstReference(again, kSlack);
    changes += PieceFilms(reopened->Document(), now);
    changes += SamePieces(pieces, now);
    failures += Prefixed("reopened", changes);
    return failures;
  }

  FacturaState state;
  MultiFacturaPanel multiPanel;
  UserSheetPanel sheetPanel;
  int listRounds_ = 0;  // designs of several textures with a strip round a cut-out
  int userRounds_ = 0;  // the same in user sheets
};

TEST_F(RandomTextureAreaTurn, NoTurnOrReopenChangesATextureLineOrAStripsFilm) {
  const int rounds = RandomRounds(40);
  const int first = RandomFirstRound();
  int failed = 0;
  for (int round = first; round < first + rounds; ++round) {
    const std::string failures = Round(20260868u + static_cast<unsigned>(round));
    if (failures.empty()) continue;
    if (++failed <= 20) ADD_FAILURE() << "round " << round << ": " << failures;
  }
  EXPECT_EQ(failed, 0) << "of " << rounds << " rounds";
  // Most designs have a strip round a cut-out.
  EXPECT_GE(listRounds_ + userRounds_, rounds / 2);
  std::cout << "[ rounds   ] " << rounds << ": " << listRounds_ << " of several textures and " << userRounds_
            << " of user sheets with a strip round a cut-out; " << failed << " failed\n";
}

}  // namespace
}  // namespace quodrel::test

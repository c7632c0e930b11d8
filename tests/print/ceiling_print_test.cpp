// The ceiling on a sheet: the fit, the mirror rules, the layers and their looks.
#include <QPainter>
#include <tuple>
#include <gtest/gtest.h>

#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "print/ceiling_print.h"
#include "print/recording_canvas.h"
#include "print_fixture.h"

namespace quodrel {
namespace {

using test::PrintRoom;

// The film fill; the hole test also counts it to see the gaps of the hatch.
const QColor kFilm(200, 40, 40);

// A group of one lamp.
void AddLampGroup(CLampArrayArray& lamps, const CLamp& lamp) {
  // The group takes a heap copy, so the caller's lamp can be a local.
  auto group = std::make_unique<CLampArray>();
  group->Add(new CLamp(lamp));
  lamps.Add(std::move(group));
}

// The outline's pixel corners (the first polyline drawn in black).
QPolygon Outline(const RecordingCanvas& canvas) {
  // Returns an empty polygon when no black solid polyline was drawn, so the callers assert its
  // size before indexing.
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline))
    if (op.Pen.Colour == Qt::black && op.Pen.Style == Qt::SolidLine) return op.Points;
  return {};
}

// The box is 400 × 400 and the drawing's y grows upward, so A (0, 0) lands at the bottom. 400 ×
// 200 gives scale 1 with A at (0, 200); 200 × 400 is centred, (400 − 200) / 2 = 100. With the
// inset the scale still comes from the full 400, so the drawing reaches row 415, below the inset's
// 385. The result is the lowest pixel row used.
TEST(CeilingPrint, TheScaleComesFromTheFullRectangleAndTheDrawingSitsAtTheTop) {
  struct Case {
    double w, h;
    bool inset;
    int result;
    QPoint a;  // the pixel of corner A (0, 0)
  };
  const Case cases[] = {
      {400, 200, false, 200, {0, 200}},                                // fills the width, the lower half stays empty
      {200, 400, true, 415, {100, 415}},                               // limited by its height: 15 px overhang below
      {200, 400, false, 400, {100, 400}}, {400, 0, false, 0, {0, 0}},  // flat: the width gives the scale
      {0, 400, false, 400, {200, 400}},                                // flat the other way: the height gives it
  };
  for (const Case& c : cases) {
    PrintRoom room(c.w, c.h);
    RecordingCanvas canvas;
    CeilingPrintFlags flags;
    flags.Inset = c.inset;
    EXPECT_EQ(DrawCeilingForPrint(canvas, room.Input(), 0, 0, 400, 400, flags), c.result) << c.w << "x" << c.h;
    const QPolygon outline = Outline(canvas);
    ASSERT_EQ(outline.size(), 4);
    EXPECT_EQ(outline[0], c.a) << c.w << "x" << c.h;
    // The white backdrop is the (inset) rectangle.
    const CanvasOp backdrop = canvas.Ops().front();
    EXPECT_EQ(backdrop.Kind, CanvasOpKind::Rectangle);
    EXPECT_EQ(backdrop.Rect, c.inset ? (SheetRect{15, 15, 385, 385}) : (SheetRect{0, 0, 400, 400}));
  }
}

// Both calls return 0 on the same canvas, and the canvas stays empty, so neither call draws
// anything before giving up.
TEST(CeilingPrint, NothingIsDrawnWithoutMeasurementsOrExtent) {
  PrintRoom room(400, 200);
  CeilingPrintInput in = room.Input();
  in.HasMeasurements = false;
  RecordingCanvas canvas;
  EXPECT_EQ(DrawCeilingForPrint(canvas, in, 0, 0, 400, 400, {}), 0);
  PrintRoom point(0, 0);
  EXPECT_EQ(DrawCeilingForPrint(canvas, point.Input(), 0, 0, 400, 400, {}), 0);
  EXPECT_TRUE(canvas.Ops().empty());
}

// Outside the side view only Inverted mirrors A to x 400. In the side view, type 0 reverses that
// sense, type 1 follows Inverted, and type 2 never mirrors. ForceMirror always mirrors, and FlipY
// moves A to the top row.
TEST(CeilingPrint, TheMirrorFollowsTheButtonOrTheCuttingSide) {
  struct Case {
    bool sideView;
    int type;
    bool inverted, force, flipY;
    QPoint a;
  };
  // 400 × 200 in 400 × 400: A (0, 0) at the left bottom unless mirrored or flipped.
  const Case cases[] = {
      {false, 0, false, false, false, {0, 200}},  {false, 0, true, false, false, {400, 200}},
      {true, 0, false, false, false, {400, 200}}, {true, 0, true, false, false, {0, 200}},
      {true, 1, true, false, false, {400, 200}},  {true, 1, false, false, false, {0, 200}},
      {true, 2, false, false, false, {0, 200}},   {true, 2, true, false, false, {0, 200}},
      {false, 0, false, true, false, {400, 200}}, {false, 0, false, false, true, {0, 0}},
  };
  for (const Case& c : cases) {
    PrintRoom room(400, 200);
    CeilingPrintInput in = room.Input();
    in.Mirror = {c.type, c.inverted};
    CeilingPrintFlags flags;
    flags.SideView = c.sideView;
    flags.ForceMirror = c.force;
    flags.FlipY = c.flipY;
    RecordingCanvas canvas;
    DrawCeilingForPrint(canvas, in, 0, 0, 400, 400, flags);
    EXPECT_EQ(Outline(canvas)[0], c.a) << c.sideView << c.type << c.inverted << c.force << c.flipY;
  }
}

// 701 / 350.25 is just above 2 and 701 / 200 = 3.5, so the width gives scale 2; each length
// appears on both of its sides.
TEST(CeilingPrint, SideLengthsAreRoundedToATenthAndPlacedAtTheMiddle) {
  PrintRoom room(350.25, 200);
  RecordingCanvas canvas;
  DrawCeilingForPrint(canvas, room.Input(), 0, 0, 701, 701, {});
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("350.2")).size(), 2u);  // halves to even
  const auto side = canvas.TextsOf(QStringLiteral("200"));
  ASSERT_EQ(side.size(), 2u);
  // AB from (0, 400) to (0, 0) at scale 2: middle (0, 200); bottom-left at (3, 197).
  EXPECT_EQ(side[0].Rect.Left, 3);
  EXPECT_EQ(side[0].Rect.Bottom, 197);
  // At 96 pixels per inch, 8 points is 8 × 96 / 72 ≈ 10.7 pixels, which rounds to 11.
  EXPECT_EQ(side[0].FontPixels, 11);  // size 8
  EXPECT_TRUE(side[0].Opaque);
  const auto a = canvas.TextsOf(QStringLiteral("A"));
  ASSERT_EQ(a.size(), 1u);
  // A sits at pixel (0, 400), and its name is placed 3 pixels right of it and 3 pixels below it;
  // 10 points gives 13.3, which rounds to 13 pixels.
  EXPECT_EQ(a[0].Rect.Left, 3);
  EXPECT_EQ(a[0].Rect.Top, 403);
  EXPECT_EQ(a[0].FontPixels, 13);
  // Afterwards the canvas font is back at 10 points.
  EXPECT_EQ(canvas.FontPoints(), 10);

  // With both point names and side lengths off, no text op is recorded at all.
  CeilingPrintInput quiet = room.Input();
  quiet.NamePoint = quiet.LengthLine = false;
  RecordingCanvas bare;
  DrawCeilingForPrint(bare, quiet, 0, 0, 701, 701, {});
  EXPECT_TRUE(bare.OpsOf(CanvasOpKind::Text).empty());
}

// Paints onto a white 400 × 400 image at a file resolution of 1.0, so the colours can be sampled
// by pixel.
QImage Render(const CeilingPrintInput& in, const CeilingPrintFlags& flags, bool toFile) {
  QImage image(400, 400, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  CanvasTarget target;
  target.PrintToFile = toFile;
  target.FileResolution = 1.0;
  PainterSheetCanvas canvas(painter, target);
  DrawCeilingForPrint(canvas, in, 0, 0, 400, 400, flags);
  return image;
}

TEST(CeilingPrint, FilmColourAndHolesDependOnTheTarget) {
  // The sampling window below is kept 4 pixels inside the hole on each side, clear of its edge.
  PrintRoom room(400, 200, true, 100, 50);  // the hole's pixels: x 100..140, y 110..150
  CeilingPrintInput in = room.Input();
  in.FilmColour = kFilm;
  in.NamePoint = in.LengthLine = false;
  struct Case {
    const char* name;
    bool toDevice, toFile, images;
    QColor film;
    bool hatched;
  };
  const Case cases[] = {
      {"preview", false, false, false, kFilm, true},
      {"jpeg", true, true, false, kFilm, false},
      {"printer", true, false, false, Qt::white, false},
      {"preview with images", false, false, true, kFilm, false},
  };
  for (const Case& c : cases) {
    CeilingPrintInput input = in;
    input.HasImages = c.images;
    CeilingPrintFlags flags;
    flags.ToDevice = c.toDevice;
    const QImage image = Render(input, flags, c.toFile);
    test::SaveShot(image, QStringLiteral("probe-") + QString::fromLatin1(c.name).replace(' ', '-'));
    // Pixel (50, 50) lies in the room, outside the hole: film colour everywhere except on the
    // printer, which gets white.
    EXPECT_EQ(image.pixelColor(50, 50), c.film) << c.name;
    int silver = 0, film = 0;
    for (int y = 114; y < 148; ++y)
      for (int x = 104; x < 138; ++x) {
        const QColor p = image.pixelColor(x, y);
        silver += p == QColor(192, 192, 192);
        film += p == kFilm;
      }
    // Only the preview without images hatches the hole, with silver lines whose gaps still show
    // the film.
    EXPECT_EQ(silver > 0, c.hatched) << c.name;
    EXPECT_EQ(film > 0, c.hatched) << c.name;  // the hatch's gaps show the film
  }
}

// The lamp is bound only to BC at 99.96, which prints as "100".
TEST(CeilingPrint, ALampWithOneBoundSideGetsOneDimension) {
  PrintRoom room(400, 200);
  CLamp lamp;
  lamp.X = 100;
  lamp.Y = 100;
  lamp.Number = 7;
  lamp.Side2 = "BC";
  lamp.Dist2 = 99.96;
  lamp.Foot2 = CFloatPoint(100, 200);
  CLampArrayArray lamps;
  AddLampGroup(lamps, lamp);
  CeilingPrintInput in = room.Input();
  in.LampsLayout = &lamps;
  in.LengthLine = false;
  RecordingCanvas canvas;
  DrawCeilingForPrint(canvas, in, 0, 0, 400, 400, {});
  const auto circles = canvas.OpsOf(CanvasOpKind::Ellipse);
  // Two ellipses are recorded, the first being the lamp's circle.
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_EQ(circles[0].Rect, (SheetRect{95, 95, 104, 104}));  // 4.25 cm about (100, 100)
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("7")).size(), 1u);
  ASSERT_EQ(canvas.TextsOf(QStringLiteral("100")).size(), 1u);
  int dotted = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline)) dotted += op.Pen.Style == Qt::DotLine;
  // One dotted polyline is expected for the single bound side.
  EXPECT_EQ(dotted, 1);

  CeilingPrintFlags side;
  side.SideView = true;
  RecordingCanvas none;
  DrawCeilingForPrint(none, in, 0, 0, 400, 400, side);
  EXPECT_TRUE(none.OpsOf(CanvasOpKind::Ellipse).empty());  // no lamps in the side view
}

// The seam runs vertically at x 200 from row 0 to row 200; one ruler has length 400 and the other
// has length zero.
TEST(CeilingPrint, SeamsRulersAndTheInstallersVariant) {
  PrintRoom room(400, 200);
  CFloatPointArrayArray seams;
  auto run = std::make_unique<CFloatPointArray>();
  run->Add(new CFloatPoint(200, 0, "S1"));
  run->Add(new CFloatPoint(200, 200, "S2"));
  seams.Add(std::move(run));
  CeilingPrintInput in = room.Input();
  in.IsRaskroyDone = true;
  in.ShovLines = &seams;
  in.PrintShovLines = &seams;
  in.LengthLine = false;
  in.Rulers.Rulers.push_back({CFloatPoint(0, 100), CFloatPoint(400, 100), RulerLabel(400)});
  in.Rulers.Rulers.push_back({CFloatPoint(0, 0), CFloatPoint(0, 0), RulerLabel(0)});

  RecordingCanvas canvas;
  DrawCeilingForPrint(canvas, in, 0, 0, 400, 400, {});
  int dashes = 0, green = 0;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Polyline)) {
    // Dashes are the 2-pixel-wide polylines that start on the seam's x.
    dashes += op.Pen.Width == 2 && op.Points.first().x() == 200;
    green += op.Pen.Colour == QColor(0, 128, 0);
  }
  // 200 / (18 + 11) ≈ 6.9, so a seventh, shortened dash ends the run.
  EXPECT_EQ(dashes, 7);  // 200 px in dashes of 18 px (0.5 cm) and gaps of 11 px (0.3 cm)
  // Exactly two green polylines are expected for the rulers.
  EXPECT_EQ(green, 2);
  EXPECT_EQ(canvas.TextsOf(QStringLiteral("400")).size(), 1u);  // the ruler of length 0 has no label
  // Seam points get no labels unless the side view and LabelSeamPoints are both set.
  EXPECT_TRUE(canvas.TextsOf(QStringLiteral("S1")).empty());

  CeilingPrintFlags cutting;
  cutting.SideView = cutting.LabelSeamPoints = true;
  RecordingCanvas named;
  DrawCeilingForPrint(named, in, 0, 0, 400, 400, cutting);
  EXPECT_EQ(named.TextsOf(QStringLiteral("S1")).size(), 1u);

  CeilingPrintFlags montage;
  montage.ForMontage = true;
  RecordingCanvas installers;
  DrawCeilingForPrint(installers, in, 0, 0, 400, 400, montage);
  // The installers' variant draws one bold "X" and no rulers, and it leaves the canvas font not
  // bold afterwards.
  EXPECT_EQ(installers.TextsOf(QStringLiteral("X")).size(), 1u);
  EXPECT_TRUE(installers.TextsOf(QStringLiteral("X"))[0].Bold);
  EXPECT_TRUE(installers.TextsOf(QStringLiteral("400")).empty());  // no rulers
  EXPECT_FALSE(installers.FontBold());
}

// The variants of the callers, drawn on pictures to be looked at: an L-shaped room
// with a hole, seams, a lamp and a ruler.
TEST(CeilingPrint, TheVariantsOfTheSheets) {
  CPointArray room;
  using Corners = std::initializer_list<std::tuple<const char*, double, double>>;
  for (auto [name, x, y] :
       Corners{{"A", 0, 0}, {"B", 0, 400}, {"C", 300, 400}, {"D", 300, 250}, {"E", 600, 250}, {"F", 600, 0}})
    room.AddPoint(name, x, y);
  auto hole = std::make_unique<CPointArray>();
  for (auto [name, x, y] : Corners{{"G", 400, 80}, {"H", 400, 160}, {"I", 500, 160}, {"J", 500, 80}})
    hole->AddPoint(name, x, y);
  room.InnerContours->Add(std::move(hole));
  CFloatPointArrayArray seams;
  auto run = std::make_unique<CFloatPointArray>();
  run->Add(new CFloatPoint(0, 200, "K"));
  run->Add(new CFloatPoint(300, 200, "L"));
  run->Add(new CFloatPoint(600, 200, "M"));
  seams.Add(std::move(run));
  CFloatPointArray stripLabels;
  stripLabels.Add(new CFloatPoint(150, 100, "312.5"));
  CLamp lamp;
  lamp.X = 150;
  lamp.Y = 300;
  lamp.Number = 1;
  lamp.Side1 = "BC";
  lamp.Dist1 = 100;
  lamp.Foot1 = CFloatPoint(150, 400);
  lamp.Side2 = "AB";
  lamp.Dist2 = 150;
  lamp.Foot2 = CFloatPoint(0, 300);
  CLampArrayArray lamps;
  AddLampGroup(lamps, lamp);

  CeilingPrintInput in;
  in.HasMeasurements = true;
  in.Contour = &room;
  in.FilmColour = QColor(170, 200, 240);
  in.IsRaskroyDone = true;
  in.ShovLines = &seams;
  in.PrintShovLines = &seams;
  in.RaskroyPoints = &stripLabels;
  in.LampsLayout = &lamps;
  // A ruler from A to (600, 250), labelled 650.
  in.Rulers.Rulers.push_back({CFloatPoint(0, 0), CFloatPoint(600, 250), RulerLabel(650)});
  in.Mirror = {0, false};
  in.DrawArt = [](QImage& bitmap, const CFloatPoint&, const CFloatPoint&) {
    QPainter art(&bitmap);  // a stand-in for the art images: a band at the box's left top
    art.fillRect(0, 0, bitmap.width() / 3, bitmap.height() / 4, QColor(255, 160, 0, 160));
  };

  struct Variant {
    const char* name;
    CeilingPrintFlags flags;
    bool images;
  };
  CeilingPrintFlags client, montage, art, side;
  // Every variant except the art one is inset; the art variant flips y and is the only one drawn
  // with images.
  client.Inset = montage.Inset = side.Inset = true;
  montage.ForMontage = true;
  art.FlipY = true;
  side.SideView = side.LabelSeamPoints = true;
  for (const Variant& v : {Variant{"client", client, false}, Variant{"installers", montage, false},
                           Variant{"art-flip", art, true}, Variant{"side-view", side, false}}) {
    CeilingPrintInput input = in;
    input.HasImages = v.images;
    QImage image(620, 500, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSheetCanvas canvas(painter, CanvasTarget{});
    const int lowest = DrawCeilingForPrint(canvas, input, 10, 10, 600, 480, v.flags);
    // The painter must end before the image is saved.
    painter.end();
    // The L room is 600 wide in a 600 × 480 box at offset 10, so the scale is 1, and the drawing's
    // lowest row lies below 300.
    EXPECT_GT(lowest, 300) << v.name;
    test::SaveShot(image, QStringLiteral("drawing-") + QString::fromLatin1(v.name));
  }
}

}  // namespace
}  // namespace quodrel

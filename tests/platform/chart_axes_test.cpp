#include "platform/chart_axes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quodrel {
namespace {

ChartAxes MakeAxes(int w, int h, double bMin, double bMax, double lMin, double lMax) {
  ChartAxes axes;
  axes.SetSize(w, h);
  axes.Bottom.SetMinMax(bMin, bMax);
  axes.Left.SetMinMax(lMin, lMax);
  return axes;
}

TEST(ChartAxes, MapsValuesToPixelsAndBackInsideTheMargins) {
  // 5 % margins of 600 x 400: the plotting rectangle is (30, 20)-(569, 379).
  ChartAxes axes = MakeAxes(600, 400, 0, 539, 0, 359);
  EXPECT_EQ(axes.ChartRect(), QRect(QPoint(30, 20), QPoint(569, 379)));
  EXPECT_EQ(axes.ToPixel(0, 0), QPoint(30, 379));  // Y grows upwards
  EXPECT_EQ(axes.ToPixel(539, 359), QPoint(569, 20));
  EXPECT_EQ(axes.ToPixel(100.5, 10.5), QPoint(130, 368));  // halves round to even
  EXPECT_EQ(axes.ToModel(130, 368), QPointF(100, 11));
  EXPECT_TRUE(axes.InChartRect(30, 20));
  EXPECT_TRUE(axes.InChartRect(569, 379));
  EXPECT_FALSE(axes.InChartRect(29, 100));
  EXPECT_FALSE(axes.InChartRect(100, 380));

  axes.Bottom.SetInverted(true);
  axes.Left.SetInverted(true);
  EXPECT_EQ(axes.ToPixel(0, 0), QPoint(569, 20));
  EXPECT_EQ(axes.ToModel(569, 20), QPointF(0, 0));
  EXPECT_EQ(axes.ToModel(axes.ToPixel(200, 100).x(), axes.ToPixel(200, 100).y()), QPointF(200, 100));
}

TEST(ChartAxes, EmptyRangesAndFarValuesStayUsable) {
  ChartAxes axes = MakeAxes(600, 400, 10000000, 10000000, 5, 5);
  EXPECT_EQ(axes.ToPixel(10000000, 5), QPoint(30, 379));
  EXPECT_EQ(axes.ToModel(300, 200), QPointF(10000000, 5));
  axes = MakeAxes(600, 400, 0, 1e-9, 0, 1e-9);
  const QPoint far = axes.ToPixel(1e7, -1e7);
  EXPECT_GT(far.x(), 1000000);
  EXPECT_GT(far.y(), 1000000);
}

struct EqualScaleCase {
  const char* what;
  int w, h;
  double bMin, bMax, lMin, lMax;
  double wantBMin, wantBMax, wantLMin, wantLMax;
};

void PrintTo(const EqualScaleCase& c, std::ostream* os) { *os << c.what; }

class EqualScale : public testing::TestWithParam<EqualScaleCase> {};

TEST_P(EqualScale, WidensTheFinerAxisUntilBothScalesAreEqual) {
  const EqualScaleCase& c = GetParam();
  ChartAxes axes = MakeAxes(c.w, c.h, c.bMin, c.bMax, c.lMin, c.lMax);
  axes.ApplyEqualScale(c.w, c.h);
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum(), c.wantBMin);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), c.wantBMax);
  EXPECT_DOUBLE_EQ(axes.Left.Minimum(), c.wantLMin);
  EXPECT_DOUBLE_EQ(axes.Left.Maximum(), c.wantLMax);
  EXPECT_DOUBLE_EQ((axes.Bottom.Maximum() - axes.Bottom.Minimum()) / c.w,
                   (axes.Left.Maximum() - axes.Left.Minimum()) / c.h);
}

INSTANTIATE_TEST_SUITE_P(Cases, EqualScale,
                         testing::Values(
                             // 0.5 against 0.25 cm per pixel: the left range widens to -50..150.
                             EqualScaleCase{"present size", 600, 400, 0, 300, 0, 100, 0, 300, -50, 150},
                             // A view grown from 600 to 800 wide: 0.375 against 0.5; the bottom range widens
                             // (narrowing it would leave 0.25 against 0.5).
                             EqualScaleCase{"grown", 800, 400, 0, 300, 0, 200, -50, 350, 0, 200},
                             EqualScaleCase{"equal", 600, 400, 0, 600, 0, 400, 0, 600, 0, 400},
                             EqualScaleCase{"empty ranges", 600, 400, 1e7, 1e7, 1e7, 1e7, 1e7, 1e7, 1e7, 1e7}),
                         // Named by their case, so that the test names stay the same from run to run.
                         [](const testing::TestParamInfo<EqualScaleCase>& info) {
                           std::string name;
                           for (const char* c = info.param.what; *c; ++c)
                             name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return name;
                         });

// With margins the plotting rectangle is not shaped as the view (the margins are
// whole pixels and its last pixel is one short of the view's side): the plotting
// rule makes the scales equal over the pixels the axes map, so a model square
// takes as many pixels across as up, whatever the size.
TEST(ChartAxes, EqualPlotScaleIsThatOfThePixelsTheAxesMap) {
  for (const QSize size : {QSize(1047, 351), QSize(796, 501), QSize(600, 400), QSize(333, 977)}) {
    for (const double margin : {2.0, 5.0}) {
      ChartAxes axes = MakeAxes(size.width(), size.height(), -6, 406, -4.5, 304.5);
      axes.SetMarginPercent(margin);
      axes.ApplyEqualPlotScale(size.width(), size.height());
      const QPoint corner = axes.ChartRect().bottomLeft();
      const QPointF from = axes.ToModel(corner.x(), corner.y());
      const QPointF to = axes.ToModel(corner.x() + 300, corner.y() - 300);
      EXPECT_NEAR(to.x() - from.x(), to.y() - from.y(), 1e-9)
          << size.width() << " x " << size.height() << ", " << margin << " %";
      // The whole ranges are still shown.
      EXPECT_LE(axes.Bottom.Minimum(), -6);
      EXPECT_GE(axes.Bottom.Maximum(), 406);
      EXPECT_LE(axes.Left.Minimum(), -4.5);
      EXPECT_GE(axes.Left.Maximum(), 304.5);
    }
  }
  // A view without a plotting rectangle leaves the ranges alone.
  ChartAxes axes = MakeAxes(1, 400, 0, 300, 0, 100);
  axes.ApplyEqualPlotScale(1, 400);
  EXPECT_EQ(axes.Bottom.Maximum(), 300);
  EXPECT_EQ(axes.Left.Maximum(), 100);
}

TEST(ChartAxes, ZoomPercentScalesBothSpansAboutTheirCentres) {
  ChartAxes axes = MakeAxes(600, 400, 0, 210, 100, 310);
  axes.ZoomPercent(105);
  EXPECT_DOUBLE_EQ(axes.Bottom.Minimum(), 5);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), 205);
  EXPECT_DOUBLE_EQ(axes.Left.Minimum(), 105);
  EXPECT_DOUBLE_EQ(axes.Left.Maximum(), 305);
  axes.ZoomPercent(0);  // ignored
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum(), 205);
}

TEST(ChartAxes, PanKeepsTheModelPointUnderTheMouse) {
  ChartAxes axes = MakeAxes(600, 400, 0, 539, 0, 359);
  ChartPan pan;
  const QPoint grab(100, 200);
  const QPointF grabbed = axes.ToModel(grab.x(), grab.y());
  pan.Start(axes, grab);
  pan.MoveTo(axes, QPoint(160, 150));
  EXPECT_EQ(axes.ToModel(160, 150), grabbed);
  EXPECT_DOUBLE_EQ(axes.Bottom.Maximum() - axes.Bottom.Minimum(), 539);
  pan.Stop();
  pan.MoveTo(axes, QPoint(0, 0));
  EXPECT_EQ(axes.ToModel(160, 150), grabbed);
}

}  // namespace
}  // namespace quodrel

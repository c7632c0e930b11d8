// The art page in the main window: entered with a laid-out ceiling its view shows
// the whole ceiling; the zoom bar and "Отразить чертеж" act on it; a new document
// shows the view upright again. The window is saved as a picture for a look.

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include "art_fixture.h"
#include "cutting_fixture.h"
#include "main_window_fixture.h"
#include "ui/pages/art_page.h"
#include "ui/views/art_view.h"

namespace quodrel::test {
namespace {

class ArtViewPageTest : public MainWindowFixture {
 protected:
  // A 400 x 300 room built, with a texture and a colour for art print.
  void PlaceRoom(TfmMain& w) {
    CeilingDocument& doc = Doc(w);
    PlaceBuiltRoom(doc, kRectangle);
    doc.CurrentColor = std::make_unique<CColorFactura>();
    doc.CurrentColor->Color = 0xD8F0FF;
    doc.CurrentColor->Art = true;
  }
};

TEST_F(ArtViewPageTest, TheViewShowsTheCeilingZoomsAndMirrors) {
  auto w = StartActive();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  PlaceRoom(*w);
  RibbonWidget* r = w->Ribbon();
  ASSERT_TRUE(r->SelectTab(kPageArt));
  ArtView* view = w->PageOf<ArtPage>().ChartArt();
  ASSERT_TRUE(view->isVisible());
  // The layout turned the ceiling: an image in the middle of its box, turned with it.
  CeilingDocument& doc = Doc(*w);
  CFloatPoint min, max;
  doc.ResultContour->BoundingBox(min, max);
  auto image = std::make_unique<CImageEdit>();
  image->Width = 160;
  image->Height = 120;
  image->Points[0] = doc.Cutting.RaskroyUpVector;
  image->MoveTo((min.X + max.X) / 2 - 80, (min.Y + max.Y) / 2 + 60, false, false);
  image->Image = Picture(160, 120, QColor(40, 110, 190));
  doc.Images->Add(std::move(image));
  r->RequireAction(QStringLiteral("dxBBZoomAll")).trigger();

  // The whole ceiling is in view, at one scale on both axes.
  const ChartAxes& axes = view->Axes();
  for (const QPoint corner : {axes.ToPixel(min.X, min.Y), axes.ToPixel(max.X, max.Y)})
    EXPECT_TRUE(view->rect().contains(corner)) << corner.x() << "," << corner.y();
  const double ux = (axes.Bottom.Maximum() - axes.Bottom.Minimum()) / (axes.Bottom.EndPos() - axes.Bottom.StartPos());
  const double uy = (axes.Left.Maximum() - axes.Left.Minimum()) / (axes.Left.EndPos() - axes.Left.StartPos());
  EXPECT_NEAR(ux / uy, 1, 0.01);

  // For a look when QUODREL_SHOTS names a folder.
  if (const QString folder = qEnvironmentVariable("QUODREL_SHOTS"); !folder.isEmpty())
    EXPECT_TRUE(w->grab().toImage().save(folder + QStringLiteral("/art_view_window.png")));

  const double span = axes.Bottom.Maximum() - axes.Bottom.Minimum();
  r->RequireAction(QStringLiteral("dxBBZoomIn")).trigger();
  EXPECT_NEAR(axes.Bottom.Maximum() - axes.Bottom.Minimum(), span * 100 / 105, 1e-6);
  r->RequireAction(QStringLiteral("dxBBZoomOut")).trigger();
  EXPECT_NEAR(axes.Bottom.Maximum() - axes.Bottom.Minimum(), span * 100 / 105 * 100 / 95, 1e-6);
  r->RequireAction(QStringLiteral("dxBBZoomAll")).trigger();
  EXPECT_NEAR(axes.Bottom.Maximum() - axes.Bottom.Minimum(), span, 1e-6);

  // "Отразить чертеж": seen from the face side, upside down; not a change of the design.
  Doc(*w).Modified = false;
  EXPECT_FALSE(axes.Left.Inverted());
  r->RequireAction(QStringLiteral("BLBInvertArtPotolok")).trigger();
  EXPECT_TRUE(axes.Left.Inverted());
  EXPECT_EQ(view->ViewLabel()->text(), QStringLiteral("Внимание: это вид картинки с лицевой стороны потолка"));
  EXPECT_FALSE(Doc(*w).Modified);

  // A new document shows the view from the back again.
  w->ResetDocument();
  EXPECT_FALSE(r->RequireAction(QStringLiteral("BLBInvertArtPotolok")).isChecked());
  EXPECT_FALSE(view->Axes().Left.Inverted());
  EXPECT_EQ(view->ViewLabel()->text(), QStringLiteral("Внимание: это вид картинки с обратной стороны потолка"));
}

}  // namespace
}  // namespace quodrel::test

// The picture of the drawing for the clipboard.
#include <gtest/gtest.h>

#include "print/clipboard_picture.h"
#include "print_fixture.h"

namespace quodrel {
namespace {

TEST(ClipboardPicture, TheLongerSideIsTwentyCentimetres) {
  struct Case {
    double w, h;
    int width, height;
  };
  const Case cases[] = {
      {600, 300, 791, 413},  // S 755, m 18: W 755, H 377
      {300, 600, 413, 791},
      {400, 400, 791, 791},
      {600, 0, 791, 36},  // flat: the other axis keeps nothing
  };
  for (const Case& c : cases) {
    test::PrintRoom room(c.w, c.h);
    const QImage image = DrawingClipboardImage(room.Input());
    EXPECT_EQ(image.width(), c.width) << c.w << "x" << c.h;
    EXPECT_EQ(image.height(), c.height) << c.w << "x" << c.h;
    test::SaveShot(image, QStringLiteral("clipboard-%1x%2").arg(c.w).arg(c.h));
  }
  const ClipboardLayout point = ClipboardLayoutFor(0, 0);
  EXPECT_EQ(point.Width, 0);
  EXPECT_EQ(point.Height, 0);
  EXPECT_TRUE(DrawingClipboardImage(CeilingPrintInput{}).isNull());  // no result contour
}

TEST(ClipboardPicture, TheDrawingStartsBelowTheInsetWithinTheMargin) {
  test::PrintRoom room(600, 300);
  CeilingPrintInput in = room.Input();
  in.NamePoint = in.LengthLine = false;
  const QImage image = DrawingClipboardImage(in);
  // Scale min(755/600, 377/300): the outline's top row is 15 px down, its left edge
  // centred in the inset rectangle.
  int top = -1;
  for (int y = 0; y < image.height() && top < 0; ++y)
    if (image.pixelColor(image.width() / 2, y) == Qt::black) top = y;
  EXPECT_NEAR(top, 15, 1);  // a 2 px line about row 15
  EXPECT_EQ(image.pixelColor(2, 2), QColor(Qt::white));
}

}  // namespace
}  // namespace quodrel

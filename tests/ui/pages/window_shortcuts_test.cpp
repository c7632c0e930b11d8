/*
 * Checks the window's key and wheel dispatch rules as plain functions, with no window involved.
 * KeyDownCommand and KeyUpCommand turn a ShortcutState (the open tab plus selection and button
 * flags) and a key into a KeyCommand. NextItemIndex and SelectNextImage cycle the image selection.
 * WheelCommandFor picks a wheel action from a WheelState, and PrintPreviewWheel gives the print
 * preview's scroll step. Each test starts from OnTab and switches on one flag at a time to show
 * which flag unlocks which command.
 */
#include "ui/pages/window_shortcuts.h"

#include <gtest/gtest.h>

#include "art/image_edit.h"
#include "ui/pages/page_rules.h"

namespace quodrel {
namespace {

using K = ShortcutKey;
using C = KeyCommandKind;

// Only the tab is set; every other field keeps ShortcutState's defaults, which the tests below
// treat as nothing selected and no button down.
ShortcutState OnTab(int tab) {
  ShortcutState s;
  s.Tab = tab;
  return s;
}

TEST(WindowShortcuts, KeypadPlusAndMinusZoomOnEveryTab) {
  // Keypad zoom does not depend on the tab, so every page index from 0 to kPageCount - 1 is tried.
  for (int tab = 0; tab < kPageCount; ++tab) {
    EXPECT_EQ(KeyDownCommand(OnTab(tab), K::KeypadPlus, false).Kind, C::ZoomIn) << tab;
    EXPECT_EQ(KeyDownCommand(OnTab(tab), K::KeypadMinus, false).Kind, C::ZoomOut) << tab;
    EXPECT_EQ(KeyDownCommand(OnTab(tab), K::Other, false).Kind, C::None) << tab;
  }
}

TEST(WindowShortcuts, ArrowsMoveTheSelectedImageOrTheShapeBeingPlaced) {
  // Expected results per arrow: Up gives dy = +1 and Down gives -1, so y grows upward. Left and Up
  // rotate by -1, Right and Down by +1.
  const struct {
    K key;
    double dx, dy, angle;
  } arrows[] = {{K::Left, -1, 0, -1}, {K::Right, 1, 0, 1}, {K::Up, 0, 1, -1}, {K::Down, 0, -1, 1}};
  ShortcutState art = OnTab(kPageArt);
  ShortcutState shapes = OnTab(kPageShapes);
  // With no selected image and no dragged figure, the arrows give None on both tabs.
  for (const auto& a : arrows) {
    EXPECT_EQ(KeyDownCommand(art, a.key, false).Kind, C::None);
    EXPECT_EQ(KeyDownCommand(shapes, a.key, false).Kind, C::None);
  }
  art.ImageSelected = true;
  shapes.FigureDragged = true;
  for (const auto& a : arrows) {
    const KeyCommand image = KeyDownCommand(art, a.key, false);
    EXPECT_EQ(image.Kind, C::MoveImage);
    EXPECT_EQ(image.Dx, a.dx);
    EXPECT_EQ(image.Dy, a.dy);

    // Neither button down: only the repaint and the result contour follow.
    KeyCommand figure = KeyDownCommand(shapes, a.key, false);
    EXPECT_EQ(figure.Kind, C::MoveFigure);
    EXPECT_FALSE(figure.Shift);
    EXPECT_EQ(figure.Angle, 0);
    // With the move button down the figure command is marked Shift and carries the arrow's dx and
    // dy.
    shapes.CutMoveDown = true;
    figure = KeyDownCommand(shapes, a.key, false);
    EXPECT_TRUE(figure.Shift);
    EXPECT_EQ(figure.Dx, a.dx);
    EXPECT_EQ(figure.Dy, a.dy);
    shapes.CutMoveDown = false;
    // With the rotate button down instead, Shift stays off and the angle comes from the table; the
    // flag is cleared afterwards so the next arrow again starts with neither button down.
    shapes.CutRotateDown = true;
    figure = KeyDownCommand(shapes, a.key, false);
    EXPECT_FALSE(figure.Shift);
    EXPECT_EQ(figure.Angle, a.angle);
    shapes.CutRotateDown = false;
  }
  // Elsewhere the arrows are the fields' own.
  ShortcutState base = OnTab(kPageBaseDrawing);
  // The same flags on the base drawing tab unlock nothing.
  base.ImageSelected = base.FigureDragged = true;
  EXPECT_EQ(KeyDownCommand(base, K::Left, false).Kind, C::None);
}

TEST(WindowShortcuts, KeyUpCommandsByTabAndSelection) {
  ShortcutState cutting = OnTab(kPageCutting);
  // On the cutting tab Space steps the reference side and needs no selection.
  EXPECT_EQ(KeyUpCommand(cutting, K::Space, false).Kind, C::NextReferenceSide);
  EXPECT_EQ(KeyUpCommand(cutting, K::Delete, false).Kind, C::None);

  ShortcutState shapes = OnTab(kPageShapes);
  EXPECT_EQ(KeyUpCommand(shapes, K::Delete, false).Kind, C::None);
  shapes.LampSelected = true;
  EXPECT_EQ(KeyUpCommand(shapes, K::Delete, false).Kind, C::DeleteLamp);
  EXPECT_EQ(KeyUpCommand(shapes, K::Space, false).Kind, C::None);

  ShortcutState art = OnTab(kPageArt);
  EXPECT_EQ(KeyUpCommand(art, K::Space, false).Kind, C::None);  // no image at all
  // Two images with none selected: Space selects the first one, while Delete and Escape still do
  // nothing.
  art.ImageCount = 2;
  EXPECT_EQ(KeyUpCommand(art, K::Space, false).Kind, C::SelectFirstImage);
  EXPECT_EQ(KeyUpCommand(art, K::Delete, false).Kind, C::None);
  EXPECT_EQ(KeyUpCommand(art, K::Escape, false).Kind, C::None);
  art.ImageSelected = true;
  EXPECT_EQ(KeyUpCommand(art, K::Escape, false).Kind, C::ReleaseArtTools);
  EXPECT_EQ(KeyUpCommand(art, K::Space, false).Kind, C::NextImage);
  EXPECT_EQ(KeyUpCommand(art, K::Delete, false).Kind, C::DeleteImage);
  // The third argument is the modifier: C duplicates only with it set.
  EXPECT_EQ(KeyUpCommand(art, K::C, true).Kind, C::DuplicateImage);
  EXPECT_EQ(KeyUpCommand(art, K::C, false).Kind, C::None);
  art.LampSelected = true;
  // With both an image and a lamp selected on the art tab, Delete still deletes the image.
  EXPECT_EQ(KeyUpCommand(art, K::Delete, false).Kind, C::DeleteImage);

  ShortcutState base = OnTab(kPageBaseDrawing);
  base.ImageSelected = base.LampSelected = true;
  // Even with the modifier set, none of these keys does anything on the base drawing tab.
  for (K key : {K::Space, K::Delete, K::Escape, K::C}) EXPECT_EQ(KeyUpCommand(base, key, true).Kind, C::None);
}

TEST(WindowShortcuts, NextItemWrapsAround) {
  // The next index is (index + 1) wrapped to the count, e.g. 2 of 3 gives 0. An index of -1
  // (nothing selected) gives 0, and a count of 0 returns -1.
  EXPECT_EQ(NextItemIndex(1, 3), 2);
  EXPECT_EQ(NextItemIndex(2, 3), 0);
  EXPECT_EQ(NextItemIndex(-1, 3), 0);
  EXPECT_EQ(NextItemIndex(0, 1), 0);
  EXPECT_EQ(NextItemIndex(-1, 0), -1);
}

TEST(WindowShortcuts, SpaceWalksThroughTheImages) {
  CImageArray images;
  const CImageEdit* selected = nullptr;
  // An empty array reports no change.
  EXPECT_FALSE(SelectNextImage(images, selected));
  images.Add(new CImageEdit);
  EXPECT_TRUE(SelectNextImage(images, selected));
  EXPECT_EQ(selected, images.GetItem(0));
  // With a single image that is already selected, there is nothing to move to, so the call returns
  // false.
  EXPECT_FALSE(SelectNextImage(images, selected));  // one image: the selection stays
  EXPECT_EQ(selected, images.GetItem(0));
  images.Add(new CImageEdit);
  images.Add(new CImageEdit);
  // Starting from item 0 of three, the selection goes 1, 2, 0, 1, so it wraps like NextItemIndex.
  for (int expected : {1, 2, 0, 1}) {
    EXPECT_TRUE(SelectNextImage(images, selected));
    EXPECT_EQ(selected, images.GetItem(expected));
  }
}

TEST(WindowShortcuts, TheWheelByPageAndPointer) {
  WheelState s;
  s.LinesPanelWidth = 290;
  s.GridRows = 5;
  s.GridRow = 3;
  s.LinesGridPage = true;
  s.Page = kPageBaseDrawing;
  s.PointerX = 100;
  // Up starts true, as the next step sets it false. The pointer at x = 100 is inside the 290-wide
  // lines panel on the grid page, so the wheel moves between grid rows.
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::PreviousGridRow);
  s.Up = false;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::NextGridRow);
  s.GridRow = 5;
  // Rows count from 1: down stops at row 5 of 5, and up stops at row 1.
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::None);  // the last row
  s.Up = true;
  s.GridRow = 1;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::None);  // the first row
  s.LinesGridPage = false;
  s.GridRow = 3;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::None);  // the tree page
  // x = 290, equal to the panel width, already counts as over the view, so the wheel zooms.
  s.PointerX = 290;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::ZoomIn);  // over the view
  s.Up = false;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::ZoomOut);

  s.Page = kPageCutting;
  s.PointerX = 100;
  s.MultiFacturaPanelWidth = 250;
  // On the cutting page the pointer at x = 100 still zooms while the several-textures panel is not
  // down. Once it is down, x < 250 belongs to the panel and 250 does not.
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::ZoomOut);
  s.MultiFacturaDown = true;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::None);  // over the texture list
  s.PointerX = 250;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::ZoomOut);

  // On these pages the pointer position plays no part.
  for (int page : {kPageOrder, kPageShapes, kPageArt}) {
    s.Page = page;
    s.PointerX = 10;
    EXPECT_EQ(WheelCommandFor(s), WheelCommand::ZoomOut) << page;
  }
  s.Page = kPagePrint;
  EXPECT_EQ(WheelCommandFor(s), WheelCommand::PrintPreview);
}

TEST(WindowShortcuts, ThePrintPreviewTurnsItsPagesAtEitherEnd) {
  // Scrolled to the bottom, one more step down shows the next page from its top.
  PrintWheelStep step = PrintPreviewWheel(false, 500, 500, 400, 3, true, true);
  EXPECT_TRUE(step.ShowNext);
  EXPECT_EQ(step.Position, 0);
  step = PrintPreviewWheel(false, 480, 500, 400, 3, true, true);
  EXPECT_FALSE(step.ShowNext);
  EXPECT_EQ(step.Position, 500);
  EXPECT_FALSE(PrintPreviewWheel(false, 500, 500, 400, 3, true, false).ShowNext);  // no next page
  EXPECT_FALSE(PrintPreviewWheel(false, 500, 500, 400, 0, true, true).ShowNext);   // no pages

  // Up to the top shows the previous page from its end.
  step = PrintPreviewWheel(true, 20, 500, 400, 3, true, true);
  EXPECT_TRUE(step.ShowPrevious);
  EXPECT_EQ(step.Position, 400);
  step = PrintPreviewWheel(true, 100, 500, 400, 3, true, true);
  EXPECT_FALSE(step.ShowPrevious);
  EXPECT_EQ(step.Position, 70);
  step = PrintPreviewWheel(true, 0, 500, 400, 3, false, true);
  EXPECT_FALSE(step.ShowPrevious);
  EXPECT_EQ(step.Position, 0);
}

}  // namespace
}  // namespace quodrel

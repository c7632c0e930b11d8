#pragma once
// The window on the additional-shapes page over the built rectangle 300 x 400, and
// the parts of that page the shape tests work with.

#include <QAction>

#include "built_room_fixture.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"

namespace quodrel::test {

class ShapesPageFixture : public BuiltRoomFixture {
 protected:
  std::unique_ptr<TfmMain> StartShapes() {
    auto w = StartRectangle();
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageShapes));
    return w;
  }
  static ShapesPage& Shapes(TfmMain& w) { return w.PageOf<ShapesPage>(); }
  static ShapeParamPanel& Panel(TfmMain& w) { return *Shapes(w).ParamPanel(); }
  static void Press(TfmMain& w, const char* action) { w.findChild<QAction*>(action)->trigger(); }
};

}  // namespace quodrel::test

/*
 * Applies the offset-variant rule to the shapes page. The chosen variant, the tool whose ribbon
 * button is down and whether the polygon comes from a file yield an effect. That effect's picture,
 * input enables and cut-button visibility are then pushed to the widgets. The cut-mode buttons'
 * state lives in buttons_, and every change to it is followed by ShowButtons so the panel mirrors
 * it.
 */
#include "ui/pages/shapes_page_variants.h"

#include <QAction>

#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_controls.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

// The shape tool whose button is down, as the offset-variant rule knows them.
OffsetTool ActiveOffsetTool(const RibbonWidget& ribbon) {
  using namespace shapes_controls;
  // Checked in this order: the first checked action wins, and none checked gives Other.
  const struct {
    const char* action;
    OffsetTool tool;
  } tools[] = {{kTriangleCut, OffsetTool::TriangleCut},
               {kRectCut, OffsetTool::RectangleCut},
               {kPolygonTool, OffsetTool::Polygon},
               {kCircleHole, OffsetTool::Circle},
               {kEllipseHole, OffsetTool::Ellipse}};
  for (const auto& t : tools)
    if (ribbon.RequireAction(N(t.action)).isChecked()) return t.tool;
  return OffsetTool::Other;
}

}  // namespace

OffsetVariantChoice::OffsetVariantChoice(ShapesPage& page) : page_(page), ctx_(page.Context()) {}

void OffsetVariantChoice::ApplyVariant() {
  OffsetVariantPanel& panel = *page_.VariantPanel();
  // Does nothing while the variant group is hidden.
  if (!panel.isVisible()) return;
  const QAction* fromFile = ctx_.Ribbon.Action(N(shapes_controls::kPolygonFromFile));
  const OffsetVariantEffect effect =
      OffsetVariantRule(panel.Variant(), ActiveOffsetTool(ctx_.Ribbon), fromFile && fromFile->isChecked());
  panel.ShowPicture(effect.Picture);
  for (const InputSwitch& input : effect.Inputs) {
    const QString name = N(shapes_controls::WidgetOf(input.Input));
    // Inputs are found anywhere in the window by object name; names not found are skipped.
    if (auto* widget = ctx_.Window.findChild<QWidget*>(name)) widget->setEnabled(input.Enabled);
  }
  ShowCutModes(effect.ShowCutButtons);
}

void OffsetVariantChoice::ShowButtons() { page_.VariantPanel()->ShowCutButtons(buttons_); }

void OffsetVariantChoice::ShowCutModes(bool visible) {
  buttons_.Show(visible);
  ShowButtons();
}

void OffsetVariantChoice::RevealCutModes() {
  buttons_.Reveal();
  ShowButtons();
}

void OffsetVariantChoice::ChooseCutMode(CutMode mode) {
  buttons_.Click(mode);
  ShowButtons();
}

}  // namespace quodrel

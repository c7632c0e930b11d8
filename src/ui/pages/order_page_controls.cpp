#include "ui/pages/order_page_controls.h"

#include "ui/pages/order_page.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/ribbon_tab_parts.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace order_controls {

namespace {

constexpr auto T = RibbonText;
constexpr auto N = RibbonName;

}  // namespace

void BuildOrderTab(RibbonWidget& r) {
  const int tab = r.AddTab(N(kTab), T("Информация о заказе"));
  QWidget* g = r.AddGroup(tab, N(kTextureGroup), T("Фактура"));
  r.AddCombo(g, N(kRibbonTexture), T("Материал"), false, 260);
  r.AddCombo(g, N(kRibbonColor), T("Цвет"), true, 260);
}

}  // namespace order_controls

std::vector<RibbonCommand> OrderPage::Commands() {
  return {{print_controls::kEditClientTemplate, [this] { EditClientTemplate(); }},
          {order_controls::kOpenCatalogue, [this] { OpenCatalogueWindow(); }}};
}

}  // namespace quodrel

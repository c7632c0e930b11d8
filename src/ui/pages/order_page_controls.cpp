/*
 * Builds the order ribbon tab and binds the order page's two ribbon commands: the client template,
 * named by the print controls, and the catalogue window.
 */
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

void BuildOrderTab(RibbonWidget& r) { r.AddTab(N(kTab), T("Информация о заказе")); }

}  // namespace order_controls

// Each pair binds a component name to the page's handler when the page connects its commands.
std::vector<RibbonCommand> OrderPage::Commands() {
  return {{print_controls::kEditClientTemplate, [this] { EditClientTemplate(); }},
          {order_controls::kOpenCatalogue, [this] { OpenCatalogueWindow(); }}};
}

}  // namespace quodrel

#pragma once
// The controls of the order page: the object names of its ribbon tab, of the order
// information and of the commands the page runs from other bars (the language texts
// and the tests key on the names), and the builder of the tab. The page's commands
// are bound in order_page_controls.cpp.

#include <QString>
#include <array>

#include "settings/order_header.h"
#include "ui/pages/keyed_text.h"

namespace quodrel {

class RibbonWidget;

namespace order_controls {

// The ribbon tab "Информация о заказе": it holds no bar. The texture and colour are
// chosen on the order page; the ribbon's texture and colour holders (dxMaterial,
// dxBEColorFactura) are on no bar, they are the selectors of FacturaState that only
// code changes.
inline constexpr char kTab[] = "dxRibbon1Tab1";

// ---- the page's commands on other bars
inline constexpr char kOpenCatalogue[] = "BBOpenListFactura";  // "Открыть справочник фактур..."

// ---- the order information
inline constexpr char kOrderInfo[] = "OrderInfoPage";
inline constexpr char kOrderGroup[] = "cxGroupBox2";           // "Заказ"
inline constexpr char kOrderNumber[] = "TENumZakaz";           // "Номер"
inline constexpr char kOrderDate[] = "DEDateZakaz";            // "Дата"
inline constexpr char kOrderDateToday[] = "DEDateZakazToday";  // "Сегодня"
inline constexpr char kDealer[] = "TECompany";                 // "Дилер"
inline constexpr char kTexture[] = "CBFactura";                // "Пленка"
inline constexpr char kTextureColor[] = "CBColorFactura";      // "Цвет"
inline constexpr char kClientGroup[] = "cxGroupBox6";          // "Дополнительная информация"
inline constexpr char kNoteGroup[] = "cxGroupBox7";            // "Текстовое примечание"
inline constexpr char kNote[] = "MComment";

// The captions of the order group's fields, in the group's order.
inline constexpr KeyedText kOrderNumberCaption{"IDS_QuodrelOrderNumber", "Номер"};
inline constexpr KeyedText kOrderDateCaption{"IDS_QuodrelOrderDate", "Дата"};
inline constexpr KeyedText kDealerCaption{"IDS_QuodrelOrderDealer", "Дилер"};
inline constexpr KeyedText kTextureCaption{"IDS_QuodrelOrderFilm", "Пленка"};
inline constexpr KeyedText kTextureColorCaption{"IDS_QuodrelOrderColour", "Цвет"};
inline constexpr KeyedText kHarpoonCaption{"IDS_QuodrelOrderHarpoon", "Гарпун"};

// The harpoon kinds (radio buttons 1..4) and their captions.
struct HarpoonControl {
  const char* Name;
  const char* Caption;
};
inline constexpr std::array<HarpoonControl, 4> kHarpoonKinds{{
    {"RBGarpun1", "Visible"},
    {"RBGarpun2", "Classic"},
    {"RBGarpun3", "Modern"},
    {"RBGarpun4", "Luxury"},
}};

// The client fields: name, label, field of the header.
struct ClientFieldControl {
  const char* Name;
  KeyedText Label;
  QString OrderHeader::*Field;
};
inline const std::array<ClientFieldControl, 11> kClientFields{{
    {"TEClientFIO", {"IDS_QuodrelClientName", "Фамилия заказчика"}, &OrderHeader::ClientFIO},
    {"TEClientStreet", {"IDS_QuodrelClientStreet", "Улица"}, &OrderHeader::ClientStreet},
    {"TEClientNumDom", {"IDS_QuodrelClientHouse", "Дом"}, &OrderHeader::ClientNumDom},
    {"TEClientNumKv", {"IDS_QuodrelClientFlat", "Кв."}, &OrderHeader::ClientNumKv},
    {"TEClientIndex", {"IDS_QuodrelClientPostcode", "Индекс"}, &OrderHeader::ClientIndex},
    {"TEClientCity", {"IDS_QuodrelClientCity", "Город"}, &OrderHeader::ClientCity},
    {"TEClientCountry", {"IDS_QuodrelClientCountry", "Страна"}, &OrderHeader::ClientCountry},
    {"TEClientTel", {"IDS_QuodrelClientTelephone", "Телефон"}, &OrderHeader::ClientTel},
    {"TEClientMobile", {"IDS_QuodrelClientMobile", "Мобильный тел."}, &OrderHeader::ClientMobile},
    {"TEClientFax", {"IDS_QuodrelClientFax", "Факс"}, &OrderHeader::ClientFax},
    {"TEClientEmail", {"IDS_QuodrelClientEmail", "E-Mail"}, &OrderHeader::ClientEmail},
}};

// The order information's buttons that this edition hides.
inline constexpr std::array<const char*, 2> kHiddenOrderButtons = {"cxBSelectDialer", "cxBSaveIspoln"};

// The logos of the executor and the dealer.
inline constexpr char kExecutorLogo[] = "cxBELogoIspoln";    // the executor's logo file
inline constexpr char kDealerLogoSwitch[] = "CBLogoDialer";  // the dealer-logo check box
inline constexpr char kDealerLogo[] = "cxBELogoDialer";      // the dealer's logo file
inline constexpr char kDealerLogoPicture[] = "cxILogoDialer";
inline constexpr char kDealerLogoLabel[] = "cxLLogoDialer";
// The dealer's logo controls, shown or hidden with the dealer's right to change it.
inline constexpr std::array<const char*, 3> kDealerLogoControls = {kDealerLogoLabel, kDealerLogoSwitch, kDealerLogo};

// The language scopes of the textures catalogue window and of its texture editor.
inline constexpr char kCatalogueWindowTexts[] = "fmSPMaterials";
inline constexpr char kTextureEditTexts[] = "fmEditFactura";

// Builds the ribbon tab of the page (its index: kPageOrder).
void BuildOrderTab(RibbonWidget& ribbon);

}  // namespace order_controls
}  // namespace quodrel

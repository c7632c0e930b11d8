#pragma once
// The controls of the area-calculation tab ("Расчет площади") and of the
// several-textures panel beside its view: the object name of each, the builder of
// the tab, and (in the .cpp) the binding of each button to the cutting page's
// handler.

#include <array>

#include "ui/pages/keyed_text.h"

namespace quodrel {

class RibbonWidget;

namespace cutting_controls {

inline constexpr char kTab[] = "dxRibbon1Tab4";

// "Начальные параметры".
inline constexpr char kStartBar[] = "dxBMBarBeginParam";
inline constexpr char kReferenceSide[] = "dxBCLineRaskr";  // "Относительно отрезка": the side strips follow
inline constexpr char kPointOffsets[] = "dxBLBOtstupPoint";  // "Отступы от точек": down while they are set
inline constexpr char kPointOffsetsMenu[] = "dxRPMOtstupPoint";
inline constexpr std::array<const char*, 2> kPointOffsetEdits = {"dxBEOtstupP1", "dxBEOtstupP2"};
inline constexpr char kSeamShift[] = "dxBTypeOtstup";  // "Отступ шва от отрезка": down while it is set
inline constexpr char kSeamShiftMenu[] = "dxRPMOtstupShov";
inline constexpr char kSeamShiftUp[] = "dxBEOtstupUp";
inline constexpr char kSeamShiftDown[] = "dxBEOtstupDown";
inline constexpr char kMultiTexture[] = "dxBLBMultiFactura";  // "Многофактурность": several textures laid
inline constexpr char kAutoSeams[] = "dxBBAutoMF";            // "Автоматические швы"
inline constexpr char kUserSeams[] = "dxBBUserMF";  // "Пользовательские швы": sheets drawn by hand
inline constexpr char kOptimize[] = "dxBBOptimizeRaskroy";  // "Оптимизация раскроя"

// "Расположение полотен": the placement types 1..6 of the strips.
inline constexpr char kPlacementBar[] = "dxBMBarPolotVector";
inline constexpr std::array<const char*, 6> kPlacementTypes = {"dxBTypeRaskroy1", "dxBTypeRaskroy2", "dxBTypeRaskroy3",
                                                               "dxBTypeRaskroy4", "dxBTypeRaskroy5", "dxBTypeRaskroy6"};

// The window's ruler tool (made with the window's other rulers commands).
inline constexpr char kRulerTool[] = "dxBRuler";

// The several-textures panel ("Настройки многофактурности"): its first page serves
// the automatic seams, the second the user seams.
inline constexpr char kTexturePanel[] = "cxGBMultiFactura";
inline constexpr char kTexturePages[] = "cxPCMultifact";
inline constexpr char kTextureChoice[] = "cxPCMultyFact";  // the texture and colour to add
inline constexpr char kTextureLabel[] = "cxLMFFact1";      // "Фактура"
inline constexpr char kTextureCombo[] = "CBFacturaMF";
inline constexpr char kTextureColour[] = "CBColorFacturaMF";
inline constexpr char kTextureWidth[] = "cxTEWidthFact";      // the working width to add or apply
inline constexpr char kAddTexture[] = "cxBAddMultFact";       // "+"
inline constexpr char kClearTextures[] = "cxBClearMultFact";  // "×"
inline constexpr char kApplyTexture[] = "cxBEditWidthFact";   // "✓": the selected entry takes the choice
inline constexpr char kDeleteTexture[] = "cxBDelFactura";     // "−"
inline constexpr char kTextureBinding[] = "cxRGTypePolotna";  // "Привязка фактур к полотнам"
inline constexpr char kTextureList[] = "cxLVMultiFact";

// The user seams' page: the sheets drawn on the cutting view.
inline constexpr char kUserSheetPage[] = "cxTSUserMF";
inline constexpr char kSheetTextureLabel[] = "cxLMFFact2";  // "Фактура"
inline constexpr char kSheetTexture[] = "CBFacturaUserPol";
inline constexpr char kSheetColour[] = "CBColorUserPol";
inline constexpr char kAddSheet[] = "cxBPolAddUserPol";      // "+": the drawn polygon becomes a sheet
inline constexpr char kClearSheets[] = "cxBPolClear";        // "×"
inline constexpr char kDeleteSheet[] = "cxBPolDel";          // "−"
inline constexpr char kSheetUp[] = "cxBPolUp";               // "↑"
inline constexpr char kSheetDown[] = "cxBPolDown";           // "↓"
inline constexpr char kApplySheetTexture[] = "BEditUserMF";  // "✓"
inline constexpr char kAbandonDrawnSheet[] = "cxButton4";    // "TmpDel": the drawn polygon dropped
inline constexpr char kEditSheetOutline[] = "BEditUserPol";  // "edit": a sheet's outline drawn again
inline constexpr char kDrawingEnded[] = "BNoEditUserPol";    // hidden partner of "edit"
inline constexpr char kSheetTree[] = "TVMFUser";

// The texts of both pages that name no component.
inline constexpr KeyedText kColourCaption{"IDS_QuodrelPanelColour", "Цвет"};
inline constexpr KeyedText kWidthCaption{"IDS_QuodrelPanelWidth", "Ширина"};
inline constexpr KeyedText kAddTextureHint{"IDS_QuodrelHintAddTexture", "Добавить фактуру"};
inline constexpr KeyedText kClearTexturesHint{"IDS_QuodrelHintClearTextures", "Очистить список заданных фактур"};
inline constexpr KeyedText kApplyTextureHint{"IDS_QuodrelHintApplyTexture", "Применить изменения ширины полотна"};
inline constexpr KeyedText kDeleteTextureHint{"IDS_QuodrelHintDeleteTexture", "Удалить выбранную фактуру"};
inline constexpr KeyedText kTopDownBinding{"IDS_QuodrelBindingTopDown", "Сверху вниз"};
inline constexpr KeyedText kBottomUpBinding{"IDS_QuodrelBindingBottomUp", "Снизу вверх"};
inline constexpr std::array<KeyedText, 3> kTextureListColumns{{{"IDS_QuodrelTextureListNumber", "№ п/п"},
                                                               {"IDS_QuodrelTextureListName", "Фактура"},
                                                               {"IDS_QuodrelTextureListWidth", "Ширина"}}};

}  // namespace cutting_controls

// The tab and its bars.
// The tab (its button) and, built later, its groups.
int AddCuttingTab(RibbonWidget& ribbon);
void BuildCuttingTab(RibbonWidget& ribbon, int tab);

}  // namespace quodrel

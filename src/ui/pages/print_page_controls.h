#pragma once
// The controls of the print tab ("Печать") and of the print page under it: each
// control's object name once, named for what the control does. The language texts
// and the tests key on the object names, so these never change. The tab's builder
// lives beside them, and so does the binding of each ribbon control to its handler
// (PrintPage::Commands).

#include <array>

#include "ui/pages/keyed_text.h"

namespace quodrel {

class RibbonWidget;

namespace print_controls {

// ---------------------------------------------------------------- the ribbon tab

inline constexpr char kTab[] = "dxRibbon1Tab5";
inline constexpr char kSheetsBar[] = "dxBMBarPrintForms";  // "Печать бланков"
// The sheet buttons: each shows its sheet in the preview (one down at a time).
inline constexpr char kClientSheet[] = "dxBPrinterClient";         // "Для клиента"
inline constexpr char kArtSheet[] = "dxBPrinterArt";               // "Для клиента ART"
inline constexpr char kDrawingSheet[] = "dxBBPrintZakazProizv";    // "Рисунок"
inline constexpr char kCutSheet[] = "dxBPrinterIspoln";            // "Для производителя Раскрой"
inline constexpr char kStripSheet[] = "dxBPrinterIspolnPolotna";   // "... Раскрой по полотнам"
inline constexpr char kUnifiedSheet[] = "dxBPrinterIspolnKord";    // "... Единый раскрой"
inline constexpr char kInstallerSheet[] = "dxBPrintImageMontage";  // "Для монтажников"
inline constexpr char kCoordTableSheet[] = "dxBPrinterIspolnTableKoord";  // "Таблица координат" (on no bar)
// "Сохранить рисунок" (on no bar): saves the drawing sheet's pages as pictures.
inline constexpr char kSaveDrawingPictures[] = "dxBarLargeButton4";
// "Варианты печатных форм для координат": the menu of the three coordinate-table layouts.
inline constexpr char kTableLayouts[] = "dxBarSubItem12";
inline constexpr std::array<const char*, 3> kTableLayout = {"dxBBPrintXYVar1", "dxBBPrintXYVar2", "dxBBPrintXYVar3"};
inline constexpr char kSettingsBar[] = "dxBMBarPrintSettings";  // "Настройки"
inline constexpr char kPrint[] = "dxBPrint";                    // "Печатать": prints the shown sheet
inline constexpr char kPrintToPrinter[] = "BBInPrinter";        // "На принтер"
inline constexpr char kPrintToFile[] = "BBFile";                // "В файл": the pages as JPEG pictures
inline constexpr char kCopyDrawing[] = "dxBCopyInClipboard";    // "Копировать чертеж"
// "Настройки": edits the additional lines of the client sheet.
inline constexpr char kEditClientTemplate[] = "dxBarLargeButton6";
// The switches the sheets read while drawing.
inline constexpr char kCornerLabels[] = "dxBWritePoint";          // "Подписывать углы"
inline constexpr char kDiagonals[] = "dxBViewDiagon";             // "Показывать диагонали"
inline constexpr char kSideLengths[] = "dxBDrawLengthLinePrint";  // "Подписывать длины сторон"

// The sheet buttons by print type (print/sheet_renderer.h).
inline constexpr std::array<const char*, 8> kSheetButtons = {
    kClientSheet, kCutSheet, kStripSheet, kUnifiedSheet, kCoordTableSheet, kDrawingSheet, kInstallerSheet, kArtSheet};

// ---------------------------------------------------------------- the page

inline constexpr char kNavigation[] = "PNavigPage";  // the panel above the previews
inline constexpr char kPageLabel[] = "LNumPage";
inline constexpr char kPreviousPage[] = "cxBPrev";
inline constexpr char kNextPage[] = "cxBNext";
inline constexpr char kSheetOptions[] = "cxPCOperationPrint";  // the option pages of the sheets
inline constexpr char kOnePage[] = "CBOnePage";                // the cutting sheet: drawing and coordinates on one page
inline constexpr char kInstallerOptions[] = "cxTSMontageOptions";
inline constexpr char kZeroCorner[] = "cxCBNullPointMontage";         // the installers' zero corner
inline constexpr char kCornerCoordinates[] = "cxCBPrintXYPointLamp";  // the installers' corner coordinates
inline constexpr char kUnifiedOptions[] = "cxTSUnifiedOptions";
inline constexpr char kUnifiedDiagonals[] = "CBQuodrelDiagonali";  // "Диагонали"
inline constexpr char kUnifiedCoordinates[] = "CBQuodrelKoord";    // "Координаты"
inline constexpr char kPreviews[] = "PCPrinterMode";               // 0 the client preview, 1 the production preview
inline constexpr char kClientPreview[] = "SBNewImage";
inline constexpr char kClientPicture[] = "ImagePrintCleint";
inline constexpr char kProductionPreview[] = "SBProizNew";
inline constexpr char kProductionPicture[] = "ImagePrintProizv";
// The production preview's option panel: the unified sheet's diagonals, or the strip options.
inline constexpr char kOptionPanel[] = "PSettingPrint";
inline constexpr char kBaseDiagonals[] = "cxCBBaseDiagon";     // "Базовые диагонали"
inline constexpr char kClearDiagonals[] = "cxBClearDiagon";    // unticks every corner
inline constexpr char kDiagonalCorners[] = "cxCLBPointDiag";   // the corners the diagonals start from
inline constexpr char kSideLabelKind[] = "cxRGTypeLenLine";    // "Подпись сторон"
inline constexpr char kStripOptions[] = "cxGroupBox5";         // "Полотна"
inline constexpr char kTurnedStrips[] = "cxCLBRotatePolotna";  // the film sheets turned by half a revolution
inline constexpr char kClearTurnedStrips[] = "cxBClearPolotna";
// The texts of the page that name no component.
inline constexpr KeyedText kZeroCornerCaption{"IDS_QuodrelZeroCorner", "Нулевая точка"};
inline constexpr KeyedText kSidesByStrips{"IDS_QuodrelSidesByStrips", "Разбивать на полотна"};
inline constexpr KeyedText kSidesWhole{"IDS_QuodrelSidesWhole", "Стороны целиком"};
// An item of the film sheets to turn: the word before the sheet's number.
inline constexpr KeyedText kTurnedStripItem{"IDS_QuodrelTurnedStrip", "Полотно %1"};

}  // namespace print_controls

// Builds the print tab of the ribbon.
// The tab (its button) and, built later, its groups.
int AddPrintTab(RibbonWidget& ribbon);
void BuildPrintTab(RibbonWidget& ribbon, int tab);

}  // namespace quodrel

#pragma once
// What every sheet shares: the print types, the renderer contract and the table
// of renderers by print type (each sheet registers its own), and the page label.
//
// A renderer draws one page of its sheet on a canvas. In the preview the caller
// gives it a white A4 canvas at the preview's resolution; the renderer then says
// how many pages the sheet has, which page it drew, the label and whether the next
// page may be shown. It never touches a widget.

#include <QString>
#include <functional>
#include <map>
#include <optional>

#include "print/ceiling_print.h"

namespace quodrel {

class CeilingDocument;
class SheetCanvas;
struct LanguageTables;
struct SettingsSet;

enum PrintType : int {
  kPrintClient = 0,      // the client sheet
  kPrintCut = 1,         // the cutting sheet
  kPrintStrips = 2,      // the strip sheet
  kPrintUnified = 3,     // the unified cutting sheet
  kPrintCoordTable = 4,  // the coordinate-table sheet
  kPrintDrawing = 5,     // the manufacturer's drawing sheet
  kPrintMontage = 6,     // the installers' sheet
  kPrintArt = 7,         // the art sheet
};
inline constexpr int kPrintTypeCount = 8;

// The production sheets (1 to 5) use the production preview and its page counters;
// the client kind (0, 6, 7) the client preview.
inline bool IsProductionSheet(int printType) { return printType >= kPrintCut && printType <= kPrintDrawing; }

// The print switches of the ribbon that the sheets read while drawing.
struct PrintSwitches {
  bool NamePoint = true;   // "Подписывать углы"
  bool ViewDiagon = true;  // "Показывать диагонали"
  bool LengthLine = true;  // "Подписывать длины сторон"
};

// What a renderer reads besides its canvas.
struct SheetContext {
  const CeilingDocument& Doc;
  const SettingsSet& Settings;
  const LanguageTables& Tables;
  PrintSwitches Switches;
  ArtLayerHook Art;
  // The main window's text of a key in the active language, for the texts the
  // sheets look up by key as they draw; none: the key's texts stay empty.
  std::function<QString(const QString& key)> KeyText = {};
};

struct SheetRenderArgs {
  int Page = 0;
  bool Preview = true;  // the canvas is the preview page
  double ScaleX = 1.0;  // applied to copied bitmaps only (the printer's ratio)
  double ScaleY = 1.0;
  int OffsetX = 0;  // the printer's unprintable offsets, in the canvas's pixels
  int OffsetY = 0;
};

// What a renderer reports for the preview.
struct SheetPageState {
  int PageCount = 1;
  int PageIndex = 0;                // the page shown (a sheet may go back to 0)
  QString Label;                    // the page label; kept as it is when empty
  bool NextEnabled = false;         // the next page may be shown
  std::optional<bool> PrevEnabled;  // set by sheets that decide both buttons
  // The cutting layout the sheet needs could not be made: nothing was drawn and
  // the counts above mean nothing; the caller keeps its page state.
  bool LayoutFailed = false;
  // The cutting sheet's one-page box: whether drawing and table may share the
  // first page (none: the sheet has no such box).
  std::optional<bool> OnePageEnabled;
};

using SheetRenderer = std::function<SheetPageState(const SheetContext&, SheetCanvas&, const SheetRenderArgs&)>;

class SheetRenderers {
 public:
  void Register(int printType, SheetRenderer renderer) { renderers_[printType] = std::move(renderer); }
  // The renderer of a print type; null when none is registered.
  const SheetRenderer* Find(int printType) const {
    const auto it = renderers_.find(printType);
    return it == renderers_.end() ? nullptr : &it->second;
  }

 private:
  std::map<int, SheetRenderer> renderers_;
};

// The label of the page counter: "Количество листов: page+1/count" (the text of
// its key in the active language).
QString PageCountLabel(const LanguageTables& tables, int page, int count);

// A white A4 page at the target's resolution (the preview's by default), tagged
// with that resolution.
QImage PreviewSheetImage(const CanvasTarget& target = {});

}  // namespace quodrel

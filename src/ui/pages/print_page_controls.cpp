/*
 * Builds the print tab of the ribbon from the object names in print_page_controls.h, and binds
 * each of those names to a PrintPage handler. BuildPrintTab takes the tab index that AddPrintTab
 * returned. The sheet buttons form one exclusive group, with the client sheet checked at the
 * start. The coordinate-table variants form a second group that may have none checked. Commands
 * sends the layout variants to options_, printing and copying to outputs_, and the sheet buttons
 * to their Show methods or to sheets_. The drawing switches and the cutting page's optimiser
 * redraw the preview.
 */
#include "ui/pages/print_page_controls.h"

#include <QAction>
#include <QActionGroup>

#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/print_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

using namespace print_controls;

namespace {

constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;

// T decodes the UTF-8 captions, such as the Cyrillic literals; N decodes the plain Latin-1 object
// names that controls and commands are matched by.
QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

// The area-calculation tab's optimiser switch: it changes the layout (the cutting
// page's command), then the print preview follows.

}  // namespace

// The returned index is what BuildPrintTab needs to add the groups to this tab.
int AddPrintTab(RibbonWidget& r) { return r.AddTab(N(kTab), T("Печать")); }

void BuildPrintTab(RibbonWidget& r, int tab) {
  QWidget* g = r.AddGroup(tab, N(kSheetsBar), T("Печать бланков"));
  // A QActionGroup is exclusive by default, so checking one sheet button unchecks the rest. The
  // coordinate-table action, added with AddAction rather than onto the bar, is in the same group.
  // The group is parented to the ribbon, which owns it.
  auto* sheets = new QActionGroup(&r);
  sheets->addAction(r.AddButton(g, N(kClientSheet), T("Для клиента"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kArtSheet), T("Для клиента ART"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kDrawingSheet), T("Рисунок"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kCutSheet), T("Для производителя Раскрой"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kStripSheet), T("Для производителя Раскрой по полотнам"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kUnifiedSheet), T("Для производителя Единый раскрой"), kLarge, true));
  sheets->addAction(r.AddButton(g, N(kInstallerSheet), T("Для монтажников"), kLarge, true));
  sheets->addAction(r.AddAction(N(kCoordTableSheet), T("Таблица координат"), true));
  // Checked here so one sheet button is already down when the page first shows.
  r.Action(N(kClientSheet))->setChecked(true);
  r.AddAction(N(kSaveDrawingPictures), T("Сохранить рисунок"));  // on no bar
  QAction* variants = r.AddButton(g, N(kTableLayouts), T("Варианты печатных форм для координат"));
  auto* xyVariants = new QActionGroup(&r);
  // Pairs kTableLayout[i] with a caption numbered from 1: index 0 gives "Вариант 1" and index 2
  // gives "Вариант 3".
  for (size_t i = 0; i < kTableLayout.size(); ++i)
    xyVariants->addAction(
        r.AddVariant(variants, N(kTableLayout[i]), T("Вариант ") + QString::number(static_cast<int>(i) + 1), true));
  // ExclusiveOptional lets the user uncheck the checked variant and leave none checked;
  // ChooseTableLayout sets every variant's check itself.
  xyVariants->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);

  g = r.AddGroup(tab, N(kSettingsBar), T("Настройки"));
  // Clicking the button prints; its menu prints or saves the pages as pictures.
  QAction* print = r.AddButton(g, N(kPrint), T("Печатать"), kLarge);
  // Both the button and this menu entry call PrintSheet; only "В файл" calls something different.
  r.AddVariant(print, N(kPrintToPrinter), T("На принтер"));
  r.AddVariant(print, N(kPrintToFile), T("В файл"));
  r.AddButton(g, N(kCopyDrawing), T("Копировать чертеж"));
  r.AddButton(g, N(kEditClientTemplate), T("Настройки"));
  // The three switches start checked, so the first preview labels the corners, shows diagonals and
  // labels side lengths.
  r.AddButton(g, N(kCornerLabels), T("Подписывать углы"), kSmall, true)->setChecked(true);
  r.AddButton(g, N(kDiagonals), T("Показывать диагонали"), kSmall, true)->setChecked(true);
  r.AddButton(g, N(kSideLengths), T("Подписывать длины сторон"), kSmall, true)->setChecked(true);
}

// Each entry binds an object name to a handler. The layout entries pass 1-based variant numbers in
// kTableLayout order. The last entry listens to a control on the cutting tab rather than this one.
std::vector<RibbonCommand> PrintPage::Commands() {
  return {
      {kTableLayout[0], [this] { options_.ChooseTableLayout(1); }},
      {kTableLayout[1], [this] { options_.ChooseTableLayout(2); }},
      {kTableLayout[2], [this] { options_.ChooseTableLayout(3); }},
      {kPrint, [this] { outputs_.PrintSheet(); }},
      {kPrintToPrinter, [this] { outputs_.PrintSheet(); }},
      {kPrintToFile, [this] { outputs_.SaveSheetAsPictures(); }},
      {kClientSheet, [this] { ShowClientSheet(); }},
      {kDrawingSheet, [this] { ShowDrawingSheet(); }},
      {kInstallerSheet, [this] { ShowInstallerSheet(); }},
      {kArtSheet, [this] { ShowArtSheet(); }},
      // The production sheets without a bar: a click only presses the button (the
      // others go up), which the document's sheet switches follow; the dispatcher
      // and the page buttons draw their sheets.
      {kCutSheet, [this] { sheets_.Follow(); }},
      {kStripSheet, [this] { sheets_.Follow(); }},
      {kUnifiedSheet, [this] { sheets_.Follow(); }},
      {kCoordTableSheet, [this] { sheets_.Follow(); }},
      // The switches the sheets read redraw the preview.
      {kCornerLabels, [this] { RedrawPrintPreview(); }},
      {kDiagonals, [this] { RedrawPrintPreview(); }},
      {kSideLengths, [this] { RedrawPrintPreview(); }},
      {kCopyDrawing, [this] { outputs_.CopyDrawing(); }},
      {kSaveDrawingPictures, [this] { outputs_.SaveDrawingPictures(); }},
      {cutting_controls::kOptimize, [this] { RedrawPrintPreview(); }},
  };
}

}  // namespace quodrel

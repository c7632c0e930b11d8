// The area-calculation tab: its bars as the window shows them, and the cutting
// page's handler of each button.

#include "ui/pages/cutting_page_controls.h"

#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>

#include "ui/pages/cutting_page.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

using namespace cutting_controls;

namespace {

// Captions are Russian and so are decoded as UTF-8; object names are plain ASCII and are read as
// Latin-1.
constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

// Every offset editor starts out showing "0" at a fixed width of 60 pixels. Each call makes a new
// editor with no parent, which AddMenuEditor then receives.
QLineEdit* OffsetEdit() {
  auto* edit = new QLineEdit(QStringLiteral("0"));
  edit->setFixedWidth(60);
  return edit;
}

}  // namespace

int AddCuttingTab(RibbonWidget& r) { return r.AddTab(N(kTab), T("Расчет площади")); }

void BuildCuttingTab(RibbonWidget& r, int tab) {
  QWidget* g = r.AddGroup(tab, N(kStartBar), T("Начальные параметры"));
  QComboBox* side = r.AddCombo(g, N(kReferenceSide), T("Относительно отрезка"), true, 80);
  // The reference-side combo starts on side AB.
  side->setEditText(N("AB"));
  QAction* points = r.AddButton(g, N(kPointOffsets), T("Отступы от точек"), kLarge, true);
  QMenu* pointsMenu = r.ButtonMenu(points, N(kPointOffsetsMenu));
  r.AddMenuEditor(pointsMenu, N(kPointOffsetEdits[0]), T("Отступ P1"), OffsetEdit());
  r.AddMenuEditor(pointsMenu, N(kPointOffsetEdits[1]), T("Отступ P2"), OffsetEdit());
  QAction* shift = r.AddButton(g, N(kSeamShift), T("Отступ шва от отрезка"), kLarge, true);
  QMenu* shiftMenu = r.ButtonMenu(shift, N(kSeamShiftMenu));
  r.AddMenuEditor(shiftMenu, N(kSeamShiftUp), T("Отступить вверх"), OffsetEdit());
  r.AddMenuEditor(shiftMenu, N(kSeamShiftDown), T("Отступить вниз"), OffsetEdit());
  QAction* multi = r.AddButton(g, N(kMultiTexture), T("Многофактурность"), kLarge, true);
  // The automatic-seams variant is built disabled, so only the user-seams variant can be chosen
  // under the multi-texture button.
  r.AddVariant(multi, N(kAutoSeams), T("Автоматические швы"), true)->setEnabled(false);
  r.AddVariant(multi, N(kUserSeams), T("Пользовательские швы"), true);
  r.AddButton(g, N(kOptimize), T("Оптимизация раскроя"), kLarge, true);

  g = r.AddGroup(tab, N(kPlacementBar), T("Расположение полотен"));
  // A QActionGroup is exclusive by default, so checking one placement button unchecks the others.
  // It is parented to the ribbon and lives as long as the ribbon does.
  auto* types = new QActionGroup(&r);
  const char* const captions[] = {"Полотна параллельны отрезку", "Полотна перпендикулярны отрезку",
                                  "Полотно по центру отрезка",   "Шов по центру отрезка",
                                  "Полотно по центру помещения", "Шов по центру помещения"};
  for (int i = 0; i < 6; ++i) {
    // The break before the fourth button splits the six small buttons into two columns of three.
    if (i == 3) r.AddColumnBreak(g);
    QAction* type = r.AddButton(g, N(kPlacementTypes[i]), T(captions[i]), kSmall, true);
    types->addAction(type);
  }
  // Type 1 starts checked, so one placement type is always down from the start.
  r.Action(N(kPlacementTypes[0]))->setChecked(true);
}

std::vector<RibbonCommand> CuttingPage::Commands() {
  std::vector<RibbonCommand> commands;
  // The handlers number the types 1..6 while kPlacementTypes is indexed from 0, hence n - 1. Each
  // lambda captures its own n by value.
  for (int n = 1; n <= 6; ++n) commands.push_back({kPlacementTypes[n - 1], [this, n] { ChoosePlacementType(n); }});
  // A click does not toggle the offsets' buttons: they stay down exactly while
  // their offsets are set.
  commands.push_back({kPointOffsets, [this] { ShowOffsetIndicators(); }});
  commands.push_back({kSeamShift, [this] { ShowOffsetIndicators(); }});
  commands.push_back({kMultiTexture, [this] { SwitchMultiTexture(); }});
  commands.push_back({kUserSeams, [this] { SwitchOnUserSeams(); }});
  commands.push_back({kOptimize, [this] { ToggleOptimisation(); }});
  return commands;
}

}  // namespace quodrel

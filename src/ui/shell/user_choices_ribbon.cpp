/*
 * Copies per-user choices between UserSettings and the ribbon in both directions: a table of
 * control names paired with settings fields, the numbered print-layout buttons and the grid-step
 * edit. ShowUserChoices sets the controls from the settings and, when the ribbon still has tabs to
 * build, runs again once they are built. TakeUserChoices reads the controls back. Both read
 * kToggles, so the two directions work on the same nine pairs.
 */
#include "ui/shell/user_choices_ribbon.h"

#include <QAction>
#include <QLineEdit>
#include <array>

#include "ui/pages/print_page_controls.h"
#include "ui/widgets/ribbon_widget.h"
#include "settings/user_settings.h"
#include "ui/shell/shell_controls.h"

namespace quodrel {

namespace {

// A ribbon control name and the UserSettings bool that its checked state mirrors, reached through
// the member pointer.
struct Toggle {
  const char* name;
  bool UserSettings::*value;
};

constexpr std::array<Toggle, 9> kToggles = {{
    {shell_controls::kCornerNames, &UserSettings::NamePoint},
    {shell_controls::kSideLengths, &UserSettings::LengthLine},
    {shell_controls::kDiagonalLengths, &UserSettings::LengthDiagon},
    {shell_controls::kLayoutPointNames, &UserSettings::NamePointRask},
    {cutting_controls::kOptimize, &UserSettings::OptimizeRaskroy},
    {shell_controls::kShowGrid, &UserSettings::SetkaVisible},
    {print_controls::kCornerLabels, &UserSettings::PrintViewPoint},
    {print_controls::kDiagonals, &UserSettings::PrintViewDiagon},
    {print_controls::kSideLengths, &UserSettings::PrintViewLengthLine},
}};

constexpr int kXYVariants = static_cast<int>(print_controls::kTableLayout.size());

QString XYVariantName(int variant) {
  // Variants are numbered from 1, so variant 1 names kTableLayout[0]. Callers pass only 1 to
  // kXYVariants.
  return QString::fromLatin1(print_controls::kTableLayout[static_cast<size_t>(variant - 1)]);
}

QString GridStepName() { return QString::fromLatin1(shell_controls::kGridStep); }

}  // namespace

void ShowUserChoices(RibbonWidget& ribbon, const UserSettings& user) {
  // The items of tabs built later take the choices when they are built.
  if (ribbon.HasLateTabs()) ribbon.WhenBuilt(&ribbon, [&ribbon, user] { ShowUserChoices(ribbon, user); });
  for (const Toggle& toggle : kToggles)
    if (QAction* action = ribbon.BuiltAction(QString::fromLatin1(toggle.name))) action->setChecked(user.*toggle.value);
  for (int variant = 1; variant <= kXYVariants; ++variant)
    if (QAction* action = ribbon.BuiltAction(XYVariantName(variant)))
      action->setChecked(user.PrintXYVariant == variant);
  if (auto* step = qobject_cast<QLineEdit*>(ribbon.BuiltEditor(GridStepName()))) step->setText(user.SetkaShag);
}

void TakeUserChoices(const RibbonWidget& ribbon, UserSettings& user) {
  for (const Toggle& toggle : kToggles)
    if (const QAction* action = ribbon.Action(QString::fromLatin1(toggle.name)))
      user.*toggle.value = action->isChecked();
  // Zero stands when no variant button is checked. Otherwise the lowest checked number wins: with
  // 2 and 3 both checked, 2 is stored.
  user.PrintXYVariant = 0;
  for (int variant = 1; variant <= kXYVariants; ++variant) {
    if (const QAction* action = ribbon.Action(XYVariantName(variant)); action && action->isChecked()) {
      user.PrintXYVariant = variant;
      break;
    }
  }
  if (const auto* step = qobject_cast<const QLineEdit*>(ribbon.Editor(GridStepName()))) user.SetkaShag = step->text();
}

}  // namespace quodrel

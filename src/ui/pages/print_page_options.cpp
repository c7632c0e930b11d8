// The print page's options: their wiring, the cutting sheet's one-page box and the
// three layouts of its coordinate table, and the installers' options.

#include "ui/pages/print_page_options.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>

#include "settings/startup_steps.h"
#include "ui/pages/print_page.h"
#include "ui/pages/print_page_controls.h"

namespace quodrel {

using namespace print_controls;

PrintOptions::PrintOptions(PrintPage& page, PageContext& context) : page_(page), ctx_(context), form_(page.form_) {}

void PrintOptions::SetUp() {
  ConnectInstallerOptions();
  form_.OnePage->setChecked(true);
  ConnectUnifiedOptions();
  connect(form_.OnePage, &QCheckBox::toggled, this, [this] { ToggleOnePage(); });
  BuildStripOptions();
  connect(form_.BaseDiagonals, &QCheckBox::clicked, this, [this] { LockCornerChoice(); });
  connect(form_.BaseDiagonals, &QCheckBox::toggled, this, [this] { RedrawUnlessLocked(); });
  connect(form_.ClearDiagonals, &QPushButton::clicked, this, [this] { ClearDiagonalCorners(); });
  for (QRadioButton* kind : form_.SideLabelKind->findChildren<QRadioButton*>())
    connect(kind, &QRadioButton::toggled, this, [this](bool on) {
      if (on) RedrawUnlessLocked();
    });
}

void PrintOptions::RedrawUnlessLocked() {
  if (!lockRadioEvents_) page_.RedrawPrintPreview();
}

// ---------------------------------------------------------------- the cutting sheet

void PrintOptions::ShowOnePageBox(bool enabled) {
  lockOnePageEvents_ = true;
  form_.OnePage->setEnabled(enabled);
  form_.OnePage->setChecked(enabled && onePageChecked_);
  lockOnePageEvents_ = false;
}

void PrintOptions::ToggleOnePage() {
  if (lockOnePageEvents_) return;
  onePageChecked_ = form_.OnePage->isChecked();
  page_.pageCountProizv_ = onePageChecked_ ? 1 : 2;
  page_.pageIndexProizv_ = 0;
  if (page_.sheets_.SheetDown(kPrintCut)) page_.DrawSheet(kPrintCut, 0);
}

void PrintOptions::ChooseTableLayout(int variant) {
  for (int i = 1; i <= static_cast<int>(kTableLayout.size()); ++i)
    ctx_.Ribbon.RequireAction(QString::fromLatin1(kTableLayout[i - 1])).setChecked(i == variant);
  ctx_.Settings.User.PrintXYVariant = variant;
  form_.NextPage->setEnabled(true);
  form_.PreviousPage->setEnabled(false);
  page_.pageIndexProizv_ = 0;
  // Every layout redraws, the one without a table too, so the page buttons follow it.
  if (ctx_.Host.ShownPage() == kPagePrint &&
      (form_.Previews->currentIndex() == 1 || page_.sheets_.SheetDown(kPrintMontage)))
    page_.RedrawPrintPreview();
}

// ---------------------------------------------------------------- the installers' sheet

void PrintOptions::ConnectInstallerOptions() {
  connect(form_.ZeroCorner, &QComboBox::currentTextChanged, this, [this] { ChangeZeroCorner(); });
  connect(form_.CornerCoordinates, &QCheckBox::toggled, this, [this] { page_.ShowInstallerSheet(); });
  // The table form of the coordinates is read as the sheet draws; a change shows at once.
  ctx_.Ribbon.WhenBuilt(this, [this] {
    if (QAction* table = ctx_.Ribbon.Action(QString::fromLatin1(kTableLayout[0])))
      connect(table, &QAction::toggled, this, [this] {
        if (page_.sheets_.SheetDown(kPrintMontage)) page_.DrawSheet(kPrintMontage, page_.pageIndex_);
      });
  });
}

void PrintOptions::ChangeZeroCorner() {
  if (lockRadioEvents_) return;
  page_.ShowInstallerSheet();
  form_.Client.Box->setFocus();
}

}  // namespace quodrel

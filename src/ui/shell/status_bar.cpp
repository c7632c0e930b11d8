#include "ui/shell/status_bar.h"

#include <QLabel>
#include <algorithm>
#include <QToolBar>

#include "measure/status_bar_text.h"
#include "model/document_editor.h"
#include "model/regeneration.h"
#include "settings/user_settings.h"
#include "ui/shell/shell_controls.h"
#include "ui/widgets/elided_label.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

// The width a panel keeps even while its text is shorter. The message panel gives
// way to the bar of drawing tools; a longer message takes whatever room is left.
int MinimumPanelWidth(size_t panel) { return panel == 0 ? 120 : 150; }

}  // namespace

ShellStatusBar::ShellStatusBar(DocumentEditor& editor, const LanguageTables& texts, const UserSettings& user,
                               RibbonWidget& ribbon, QWidget* parent)
    : QStatusBar(parent), editor_(editor), texts_(texts), user_(user), ribbon_(ribbon) {
  setObjectName(QString::fromLatin1(shell_controls::kStatusBar));
  for (size_t i = 0; i < panels_.size(); ++i) {
    // The message panel may hold the names of many corners: it is cut short to the
    // room the window gives it, never widening the window.
    QLabel* panel = i == 0 ? new ElidedLabel(this) : new QLabel(this);
    panel->setObjectName(QString::fromLatin1(shell_controls::kStatusBar) + QStringLiteral("Panel%1").arg(i));
    panel->setMinimumWidth(MinimumPanelWidth(i));
    addWidget(panel, i == 0 ? 2 : 1);
    panels_[i] = panel;
  }
  addPermanentWidget(BuildWorkChartBar(ribbon, this));
  connect(&editor, &DocumentEditor::Changed, this, [this](DocumentChanges changes) {
    const DocumentChanges shown = DocumentChange::Name | DocumentChange::Result | DocumentChange::Status;
    if (changes & shown) Refresh();
  });
}

QString ShellStatusBar::PanelText(int panel) const {
  return panel >= 0 && panel < static_cast<int>(panels_.size()) ? panels_[size_t(panel)]->text() : QString();
}

void ShellStatusBar::Refresh() {
  const StatusBarTexts texts = StatusTextsOf(editor_.Document(), editor_.Message(), texts_, user_.ArcPerimUses);
  const std::array<QString, 4> shown = {texts.Panel0, texts.Panel1, texts.Panel2, texts.Panel3};
  static_cast<ElidedLabel*>(panels_[0])->SetText(shown[0]);
  for (size_t i = 1; i < panels_.size(); ++i) {
    QLabel* panel = panels_[i];
    panel->setText(shown[i]);
    // A perimeter panel is never narrower than its text.
    panel->setMinimumWidth(std::max(MinimumPanelWidth(i), panel->sizeHint().width()));
  }
  ribbon_.SetDocumentName(editor_.Document().DocumentName);
  emit Refreshed();
}

}  // namespace quodrel

// Small commands of the main window (help, About) and the entry points that the
// drawing views, the cutting layout, the print preview and the project files
// fill in: until then they do nothing.

#include "platform/folders.h"
#include "ui/dialogs/about_window.h"
#include "platform/external_links.h"
#include "ui/shell/main_window.h"

namespace quodrel {

void TfmMain::dxBarLargeButton11Click() { OpenHelpFile(settings_.ExeDir); }

void TfmMain::dxBarLargeButton12Click() {
  AboutForm_->SetVersion(QString::fromStdString(settings_.ProgVersion), QString::fromStdString(settings_.ProgBuild));
  AboutForm_->SetFirstStart(FirstStart);
  AboutForm_->exec();
}

void TfmMain::RefreshArtControls() {}
void TfmMain::FitChart2() {}
void TfmMain::RefillCornerCombos() {}
void TfmMain::RenderPrintPreview(int printType) { Q_UNUSED(printType); }
void TfmMain::OpenProjectFile(const QString& path) { Q_UNUSED(path); }

}  // namespace quodrel

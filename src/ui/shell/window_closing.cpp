// Closing the window with what it writes: the save question, the user's choices
// and the recent files.

#include <QCloseEvent>

#include "settings/language_dispatcher.h"
#include "settings/recent_files.h"
#include "settings/user_settings.h"
#include "ui/shell/main_window.h"
#include "ui/shell/project_files.h"
#include "ui/shell/user_choices_ribbon.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

void TfmMain::closeEvent(QCloseEvent* event) {
  // A refused close keeps the window open and writes nothing.
  if (!files_->ConfirmClose()) {
    event->ignore();
    return;
  }
  // The choices must be in settings_.User before the close-time files are written from it.
  StoreUserChoices();
  WriteCloseTimeFiles(settings_.TempDir, settings_.User, ribbon_->RecentFiles());
  event->accept();
}

void TfmMain::StoreUserChoices() {
  UserSettings& user = settings_.User;
  opts_.StoreInto(user);
  // The ribbon is read after the drawing options, so where both set a field the ribbon's value
  // stands.
  TakeUserChoices(*ribbon_, user);
  user.CurrLanguage = QString::number(language_->ActiveLanguage());
  user.WinMinimize = isMinimized()   ? UserSettings::kMinimized
                     : isMaximized() ? UserSettings::kMaximized
                                     : UserSettings::kNormal;
  // The placement is stored only in the normal state. When the window is minimized or maximized,
  // the last stored normal placement stays.
  if (user.WinMinimize == UserSettings::kNormal) {
    const QRect placement = geometry();
    user.WinX = placement.x();
    user.WinY = placement.y();
    user.WinW = placement.width();
    user.WinH = placement.height();
  }
}

void TfmMain::SaveUserChoices() {
  StoreUserChoices();
  SaveCurrSettings(settings_.User, settings_.TempDir);
}

}  // namespace quodrel

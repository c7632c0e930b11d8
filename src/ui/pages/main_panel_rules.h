#pragma once
// Small rules of the main window's panels and commands that need no widget: the
// name check of the project save dialog, the dealer-logo check box, and the mail
// link to the maker.

#include <QString>
#include <QUrl>
#include <optional>

namespace quodrel {

// The name a save dialog refuses besides an empty one: the extension alone.
inline constexpr char kProjectExtensionOnly[] = ".qdr";
// What the mail subject carries after the translated word for "program".
inline constexpr char kMailSubjectProduct[] = " QuodrelStudio";

// SaveDialog1CanClose: false while the chosen file's name is empty or ".qdr".
bool SaveDialog1CanClose(const QString& path);

// What the dealer-logo controls show after a click on the check box.
struct DealerLogoView {
  bool EditEnabled = false;     // the logo file's edit
  QString EditText;             // empty when ticked, else the "no logo" text
  bool PictureVisible = false;  // the logo's picture
};
// A click on the check box: nothing while it is disabled.
std::optional<DealerLogoView> DealerLogoRule(bool checkBoxEnabled, bool ticked, const QString& noLogoText);

// "Письмо разработчику": mailto the maker with the subject mailSubject followed by
// " QuodrelStudio".
QUrl DeveloperMailLink(const QString& mailSubject);

}  // namespace quodrel

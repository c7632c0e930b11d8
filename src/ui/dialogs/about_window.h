#pragma once
// The About window: the program's version, the maker's notice and contacts, and
// links to the product web page and the mail client.

#include <QDialog>
#include <functional>

class QLabel;

namespace quodrel {

// The object name of the About window, also the scope of its texts.
inline constexpr char kAboutWindowName[] = "fmAbout";

class TfmAbout : public QDialog {
  Q_OBJECT
 public:
  explicit TfmAbout(QWidget* parent = nullptr);

  // What the window shows the next time it opens: the version parts, the caption
  // text of the main window ("О программе, Версия"), the first word of the mail
  // subject, and whether this is the first start of a new version (the banner then
  // does not close the window).
  void SetVersion(const QString& version, const QString& build);
  void SetCaptionText(const QString& aboutCaption) { aboutCaption_ = aboutCaption; }
  void SetMailSubject(const QString& subject) { mailSubject_ = subject; }
  void SetFirstStart(bool firstStart) { firstStart_ = firstStart; }

  // Takes the window's texts (its keys looked up by textOf).
  void ApplyLanguage(const std::function<QString(const QString& key)>& textOf);

  // " " + version + "." + build.
  QString VersionText() const;

  void CloseFromBanner();
  void OpenProductPage();  // the product web page
  void MailMaker();        // a mail to the maker

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();

  QLabel* ImageBaner = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* LVersion = nullptr;
  QString version_;
  QString build_;
  QString aboutCaption_;
  QString mailSubject_;
  QString versionWord_ = QStringLiteral("Версия");
  bool firstStart_ = false;
};

}  // namespace quodrel

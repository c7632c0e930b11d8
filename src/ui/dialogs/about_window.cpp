/*
 * Builds the About dialog: a fixed-size window with an empty ribbon strip above a painted banner,
 * with white labels over the banner for the notice, contacts and version. The setters only store
 * values. showEvent runs FormShow, which builds the title and version label from them. Left clicks
 * on the banner and the two link labels reach eventFilter, which opens the web page, writes a mail
 * or closes the window.
 */
#include "ui/dialogs/about_window.h"

#include <QEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/widgets/ribbon_widget.h"
#include "platform/external_links.h"
#include "ui/dialogs/about_window_controls.h"

namespace quodrel {

using namespace about_window_controls;

namespace {

constexpr int kWidth = 552;
constexpr int kStripHeight = 24;
constexpr int kBannerHeight = 257;

// The banner behind the labels: a quiet gradient with the program's name.
QPixmap BannerPicture() {
  QPixmap picture(kWidth, kBannerHeight);
  QPainter painter(&picture);
  // The gradient runs diagonally from the top-left corner to the bottom-right.
  QLinearGradient gradient(0, 0, kWidth, kBannerHeight);
  gradient.setColorAt(0, QColor(0x1F, 0x4E, 0x79));
  gradient.setColorAt(1, QColor(0x6F, 0xA8, 0xDC));
  painter.fillRect(picture.rect(), gradient);
  // The pen is white at alpha 60 of 255, so the name shows faintly over the gradient.
  painter.setPen(QColor(255, 255, 255, 60));
  QFont font = painter.font();
  font.setPointSize(30);
  font.setBold(true);
  painter.setFont(font);
  // The name is right-aligned in a band from y 150 to 210, 24 pixels short of the right edge.
  painter.drawText(QRect(0, 150, kWidth - 24, 60), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Quodrel Studio"));
  return picture;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, bool link = false) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  // An empty text sets no base text; the version label gets its text from FormShow instead.
  if (!text.isEmpty()) SetBaseText(label, text);
  label->setStyleSheet(link ? QStringLiteral("color: white; text-decoration: underline;")
                            : QStringLiteral("color: white;"));
  if (link) label->setCursor(Qt::PointingHandCursor);
  label->setVisible(true);
  return label;
}

}  // namespace

TfmAbout::TfmAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QString::fromLatin1(kAboutWindowName));
  // 24 pixels of strip plus 257 of banner make the window 552 by 281.
  setFixedSize(kWidth, kStripHeight + kBannerHeight);

  auto* strip = new QWidget(this);
  strip->setObjectName(QString::fromLatin1(kRibbonName));
  strip->setGeometry(0, 0, kWidth, kStripHeight);

  ImageBaner = new QLabel(this);
  ImageBaner->setObjectName(QString::fromLatin1(kBanner));
  ImageBaner->setGeometry(0, kStripHeight, kWidth, kBannerHeight);
  ImageBaner->setPixmap(BannerPicture());
  // The filter sends the banner's clicks to eventFilter.
  ImageBaner->installEventFilter(this);

  // The layout sits on the banner itself, so the labels draw over the picture.
  auto* column = new QVBoxLayout(ImageBaner);
  column->setContentsMargins(20, 14, 20, 10);
  column->setSpacing(2);
  QLabel* notice = MakeLabel(ImageBaner, kNotice,
                             QStringLiteral("Quodrel Studio: проектирование натяжных потолков.\n"
                                            "Все права на программу принадлежат её разработчику."));
  // Gives the notice the key IDS_0 for its text.
  SetBaseText(notice, notice->text(), QStringLiteral("IDS_0"));
  column->addWidget(notice);
  column->addSpacing(10);
  column->addWidget(MakeLabel(ImageBaner, kSalesLine, QStringLiteral("По вопросам приобретения программы")));
  column->addWidget(MakeLabel(ImageBaner, kSupportLine, QStringLiteral("и технической поддержки обращайтесь:")));
  column->addWidget(MakeLabel(ImageBaner, kPhone, QString::fromLatin1(kMakerPhone)));
  Label4 = MakeLabel(ImageBaner, kMail, QString::fromLatin1(kMakerMail), true);
  column->addWidget(Label4);
  column->addWidget(MakeLabel(ImageBaner, kMessengerNumber, QString::fromLatin1(kMakerMessengerNumber)));
  Label2 = MakeLabel(ImageBaner, kWebPage, QString::fromLatin1(kProductWebPage), true);
  column->addWidget(Label2);
  column->addWidget(MakeLabel(ImageBaner, kMessenger, QString::fromLatin1(kMakerMessenger)));
  // The stretch pushes the version label to the bottom, where it aligns right.
  column->addStretch(1);
  LVersion = MakeLabel(ImageBaner, kVersion, QString());
  column->addWidget(LVersion, 0, Qt::AlignRight);
  Label2->installEventFilter(this);
  Label4->installEventFilter(this);
}

void TfmAbout::SetVersion(const QString& version, const QString& build) {
  // These values are only stored; the title and version label change at the next show.
  version_ = version;
  build_ = build;
}

// Version V and build B give " V.B"; the leading space separates them from the caption or version
// word.
QString TfmAbout::VersionText() const { return u' ' + version_ + u'.' + build_; }

void TfmAbout::showEvent(QShowEvent* event) {
  // The title and label are rebuilt on each show from the values last set.
  FormShow();
  QDialog::showEvent(event);
}

void TfmAbout::ApplyLanguage(const std::function<QString(const QString& key)>& textOf) {
  ApplyTexts(this, textOf);
  const QString word = textOf(QStringLiteral("IDS_1"));
  // If IDS_1 has no text, the built-in word is kept.
  versionWord_ = word.isEmpty() ? QStringLiteral("Версия") : word;
}

void TfmAbout::FormShow() {
  const QString version = VersionText();
  setWindowTitle(aboutCaption_ + version);
  LVersion->setText(versionWord_ + version);
}

bool TfmAbout::eventFilter(QObject* watched, QEvent* event) {
  // Only a left-button release counts; every other event goes to the base filter.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    if (watched == Label2) {
      OpenProductPage();
      // Returning true consumes the click.
      return true;
    }
    if (watched == Label4) {
      MailMaker();
      return true;
    }
    if (watched == ImageBaner) {
      CloseFromBanner();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmAbout::CloseFromBanner() {
  // On the first start of a new version, a banner click leaves the window open.
  if (!firstStart_) close();
}

void TfmAbout::OpenProductPage() { OpenExternalLink(QUrl(QString::fromLatin1(kProductWebPage))); }

void TfmAbout::MailMaker() {
  // The subject is the set first word plus a fixed suffix.
  OpenExternalLink(MailLink(QString::fromLatin1(kMakerMail), mailSubject_ + QStringLiteral(" Tolvaran")));
}

}  // namespace quodrel

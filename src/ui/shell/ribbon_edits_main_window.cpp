// The ribbon's edits that keep what is being typed until they are left (the last
// corner's name, the reference side, the radii of the ellipse), the strip widths of
// a ceiling of several textures, and the two web-site commands.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QUrl>

#include "platform/numbers.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "measure/corner_count.h"
#include "platform/external_links.h"
#include "ui/shell/main_window.h"
#include "cutting/multi_factura_widths.h"

namespace quodrel {

namespace {

// The edits of the commit-on-leave family.
constexpr std::array<const char*, 4> kCommitOnLeaveEdits = {"dxBEWord", "dxBCLineRaskr", "dxBR1ByEllipse",
                                                            "dxBR2ByEllipse"};

bool CommitsOnLeave(const QObject* edit) {
  for (const char* name : kCommitOnLeaveEdits)
    if (edit->objectName() == QLatin1String(name)) return true;
  return false;
}

}  // namespace

void TfmMain::ConnectRibbonEdits() {
  for (const char* name : kCommitOnLeaveEdits) {
    QWidget* editor = ribbon_->Editor(QString::fromLatin1(name));
    QLineEdit* edit = qobject_cast<QLineEdit*>(editor);
    if (auto* combo = qobject_cast<QComboBox*>(editor)) edit = combo->lineEdit();
    if (edit) connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) { RibbonEditCurChange(text); });
  }
  ribbon_->OnTriggered(QStringLiteral("dxBLBSite"), this, [this] { dxBLBSiteClick(); });
  ribbon_->OnTriggered(QStringLiteral("dxBarLargeButton13"), this, [this] { dxBarLargeButton13Click(); });
}

// Typing into an edit of the family: its text is held.
void TfmMain::RibbonEditCurChange(const QString& text) {
  PendingText = text;
  HasPendingText = true;
}

// Leaving it: the held text becomes its value (its change handling runs when the
// value changes); the held text is dropped in any case.
void TfmMain::RibbonEditExit(QWidget* edit) {
  if (!CommitsOnLeave(edit)) return;
  if (HasPendingText) {
    if (edit->objectName() == QLatin1String("dxBEWord")) {
      if (PendingText != doc_.LastCornerName) {
        SetLastCornerName(doc_, PendingText);
        ShowCornerCount();
        ribbon_->SetDocumentName(doc_.DocumentName);
      }
    } else if (auto* line = qobject_cast<QLineEdit*>(edit)) {
      line->setText(PendingText);
    } else if (auto* combo = qobject_cast<QComboBox*>(edit)) {
      combo->setEditText(PendingText);
    }
  }
  PendingText.clear();
  HasPendingText = false;
}

void TfmMain::LimitMultiFacturaWidths() {
  const QAction* multi = ribbon_->Action(QStringLiteral("dxBLBMultiFactura"));
  if (!multi || !multi->isChecked() || !doc_.MultiFactura) return;
  quodrel::LimitMultiFacturaWidths(*doc_.MultiFactura, TextToFloat(doc_.KoefRasYText),
                                   settings_.Program.TypeCalcUsadca);
  if (auto* list = findChild<QWidget*>(QStringLiteral("cxLVMultiFact"))) list->update();
}

// The maker's site from the settings; only a web address is opened, never a file
// or a program.
void TfmMain::dxBLBSiteClick() {
  const QUrl site = QUrl::fromUserInput(FromCp1251(settings_.Program.SiteUrl));
  const QString scheme = site.scheme().toLower();
  if (scheme == u"http" || scheme == u"https") OpenExternalLink(site);
}

void TfmMain::dxBarLargeButton13Click() { OpenExternalLink(QUrl(QString::fromLatin1(kProductWebPage))); }

}  // namespace quodrel

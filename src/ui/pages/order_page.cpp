/*
 * Controls the order ribbon page: it owns the textures catalogue and the texture state, makes the
 * order information page at start-up, and runs the texture commands with sources built from both.
 * OpenTexturesCatalogue has to run before ReplaceCatalogue or FocusFilmList can reach the lists,
 * since ReplaceCatalogue uses the order information page without a check. Reset and open work on
 * the document of an editing scope and mark the film changed, which makes the order information
 * page refresh. The remaining methods serve ribbon commands: the client sheet's template, the
 * catalogue window, the logos and the production comment.
 */
#include "ui/pages/order_page.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include "files/logo_file.h"
#include "model/document_editor.h"
#include "model/factura_commands.h"
#include "model/factura_loaders.h"
#include "model/factura_opened.h"
#include "model/order_header_commands.h"
#include "platform/numbers.h"
#include "print/print_template.h"
#include "settings/factura_database.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/dialogs/materials_window.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/pages/main_panel_rules.h"
#include "ui/pages/order_info_page.h"
#include "ui/pages/order_page_controls.h"
#include "ui/pages/print_page_controls.h"

namespace quodrel {

using namespace order_controls;

namespace {

// Index into the captions table for the warning's title in LoadLogo.
constexpr int kWarningCaption = 0;  // IDS_3 "Предупреждение"

// Turns the Latin-1 object-name constants into names for findChild.
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

OrderPage::OrderPage(PageContext& context, int index, QWidget* page, PrintTemplates& templates)
    : PageController(context, index, page), templates_(templates) {
  // Made once and parented to the main window; EditClientTemplate reuses it each time.
  fmOptionProiz_ = new TfmOptionProiz(&context.Window);
}

OrderPage::~OrderPage() = default;

void OrderPage::SetOrderInfo(QWidget* info) {
  // The page widget must already have a layout.
  Page()->layout()->addWidget(info);
  // Hidden by object name; a name the page does not contain is skipped.
  for (const char* name : kHiddenOrderButtons)
    if (auto* button = info->findChild<QWidget*>(N(name))) button->hide();
}

void OrderPage::OpenTexturesCatalogue(std::unique_ptr<TDMFactura> database) {
  // Texts are applied before the page is placed; the database is attached before loading, since
  // Sources reads database_.
  orderInfo_ = new OrderInfoPage(ctx_.Editor, state_, ctx_.Host.Prompt(), ctx_.Tables);
  orderInfo_->SetHost(&ctx_.Host);
  orderInfo_->setObjectName(N(kOrderInfo));
  // Made after the window took its texts: it takes those of the language in force.
  ApplyTexts(orderInfo_, ctx_.Host.WindowTexts(N(kMainWindowScope)));
  SetOrderInfo(orderInfo_);
  database_ = std::move(database);
  orderInfo_->SetDatabase(database_.get());
  LoadTexturesAtStartUp(ctx_.Editor, Sources());
}

void OrderPage::ReplaceCatalogue(std::unique_ptr<TDMFactura> database) {
  // Moved in first, so the reload below reads from the new catalogue.
  database_ = std::move(database);
  orderInfo_->SetDatabase(database_.get());
  ReloadTextures(ctx_.Editor, Sources());
}

void OrderPage::ResetFacturaChoice(EditScope& scope) {
  // Works on the scope's document inside the running command; touching Film makes the order
  // information page show the new choice.
  FacturaContext f{scope.Doc, state_, database_.get(), ctx_.Host.Prompt(), ctx_.Tables};
  quodrel::ResetFacturaChoice(f);
  scope.Touch(DocumentChange::Film);
}

void OrderPage::ShowOpenedFactura(EditScope& scope, const std::vector<CMaterial>& additions) {
  FacturaContext f{scope.Doc, state_, database_.get(), ctx_.Host.Prompt(), ctx_.Tables};
  quodrel::ShowOpenedFactura(f, additions);
  scope.Touch(DocumentChange::Film);
}

ProjectCatalogue OrderPage::ReadingCatalogue() const {
  ProjectCatalogue catalogue;
  catalogue.Materials = &state_.Materials;
  TDMFactura* database = database_.get();
  // Captures the raw catalogue pointer, so the function is only usable while this catalogue is
  // still held by the page.
  catalogue.Colors = [database](const QString& textureId) {
    std::vector<CColorFactura> colours;
    // No catalogue gives no colours.
    if (!database) return colours;
    std::vector<FacturaColorRow> rows;
    try {
      rows = database->VisibleColors(textureId);
    } catch (const EFacturaDatabase&) {
      return colours;  // the lists show the failure when they are filled
    }
    for (const FacturaColorRow& row : rows) {
      CColorFactura colour;
      colour.ID = row.ID;
      colour.Name = row.Name;
      long long value = 0xFFFFFF;
      const QString text = row.Color.isNull() ? QString() : row.Color.toString().trimmed();
      // Color is set only when the text is non-empty and TextToInt accepts it; otherwise the
      // colour keeps CColorFactura's own value.
      if (!text.isEmpty() && TextToInt(text, &value)) colour.Color = static_cast<int>(value);
      colour.Art = row.Art;
      colours.push_back(colour);
    }
    return colours;
  };
  return catalogue;
}

// Built on each call, so each command sees the host's current sheet selection and catalogue.
FacturaSources OrderPage::Sources() {
  return {state_, database_.get(), ctx_.Host.Prompt(), ctx_.Tables, ctx_.Host.UserSheetSelection()};
}

// ---------------------------------------------------------------- small commands

void OrderPage::EditClientTemplate() {
  // The client template is edited in place in the shared print templates.
  CTempletPrint& client = templates_.Client;
  fmOptionProiz_->SetLines(client);
  fmOptionProiz_->setWindowTitle(ctx_.Tables.OptionInfoCaption);
  fmOptionProiz_->BitBtn1()->setText(ctx_.Tables.OptionInfoCancel);
  fmOptionProiz_->GBCaption()->setTitle(ctx_.Tables.OptionInfoClient);
  // A cancelled dialog leaves the template and the saved choices as they were.
  if (fmOptionProiz_->exec() != QDialog::Accepted) return;
  // Replaces the template's list of lines with the dialog's lines.
  static_cast<QStringList&>(client) = fmOptionProiz_->Lines();
  ctx_.Host.SaveUserChoices();
  // Only a shown client sheet needs its preview drawn again.
  if (ctx_.Ribbon.RequireAction(N(print_controls::kClientSheet)).isChecked()) emit ClientSheetChanged();
}

void OrderPage::OpenCatalogueWindow() {
  // Without a catalogue the window is not opened.
  if (!database_) return;
  const CatalogueWindowEnv env{*database_,
                               ctx_.Host.Prompt(),
                               ctx_.Host.Progress(),
                               ctx_.Host.WindowTexts(N(kCatalogueWindowTexts)),
                               ctx_.Host.WindowTexts(N(kTextureEditTexts)),
                               ctx_.Tables.LangTexts[17],
                               ctx_.Tables.Captions.GetText(8)};
  bool imported = false;
  {
    // Scoped so the window is destroyed before the texture commands run; Imported is read while it
    // still exists.
    TfmSPMaterials window(env, &ctx_.Window);
    window.exec();
    imported = window.Imported();
  }
  // The texture commands learn whether the window imported anything and reload accordingly.
  CatalogueWindowClosed(ctx_.Editor, Sources(), imported);
}

void OrderPage::ToggleDealerLogo() {
  auto* box = ctx_.Window.findChild<QCheckBox*>(N(kDealerLogoSwitch));
  if (!box) return;
  // An empty result from the rule leaves the edit and the picture unchanged.
  const std::optional<DealerLogoView> view = DealerLogoRule(box->isEnabled(), box->isChecked(), ctx_.Tables.NoLogoText);
  if (!view) return;
  if (auto* edit = ctx_.Window.findChild<QLineEdit*>(N(kDealerLogo))) {
    edit->setEnabled(view->EditEnabled);
    edit->setText(view->EditText);
  }
  if (auto* picture = ctx_.Window.findChild<QWidget*>(N(kDealerLogoPicture))) picture->setVisible(view->PictureVisible);
}

void OrderPage::LoadExecutorLogo() { LoadLogo(&CeilingDocument::Executor, kExecutorLogo); }

void OrderPage::LoadDealerLogo() { LoadLogo(&CeilingDocument::Dealer, kDealerLogo); }

// The pointer to member selects the executor or the dealer; buttonName names the edit that shows
// the file.
void OrderPage::LoadLogo(PartyIdentity CeilingDocument::*party, const char* buttonName) {
  FileRequest request;
  request.mode = FileRequest::Mode::Open;
  request.filter = QStringLiteral("BMP (*.bmp *.BMP)");
  const std::optional<QString> path = ctx_.Host.Prompt().AskFile(request);
  // A cancelled or empty choice changes nothing.
  if (!path || path->isEmpty()) return;
  const std::optional<QByteArray> logo = LogoBmpFromFile(*path);
  if (!logo) {  // the logo stays
    // The warning names the unreadable file.
    ctx_.Host.Prompt().Warning(ctx_.Tables.Messages.FormatText(kMessagePictureUnreadable, *path),
                               ctx_.Tables.Captions.GetText(kWarningCaption));
    return;
  }
  SetPartyLogo(ctx_.Editor, party, *logo);
  // The path is shown only after the logo was taken.
  if (auto* edit = ctx_.Window.findChild<QLineEdit*>(N(buttonName))) edit->setText(*path);
}

void OrderPage::EditProductionComment(const QString& text) { quodrel::EditProductionComment(ctx_.Editor, text); }

void OrderPage::FocusFilmList(bool colour) {
  if (!orderInfo_) return;
  // colour true focuses the colour list, false the texture list.
  if (auto* list = orderInfo_->findChild<QWidget*>(N(colour ? kTextureColor : kTexture)))
    list->setFocus(Qt::OtherFocusReason);
}

}  // namespace quodrel

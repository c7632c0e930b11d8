#pragma once
// The order page (ribbon tab "Информация о заказе"): the order information, the
// textures catalogue with the texture and colour lists, the additional information
// of the client sheet, the dealer logo and the production comment.

#include <memory>
#include <vector>

#include "files/project_file.h"

#include "settings/factura_state.h"
#include "ui/pages/page_controller.h"

namespace quodrel {

class CeilingDocument;
class EditScope;
struct PartyIdentity;
class OrderInfoPage;
struct FacturaSources;
class TDMFactura;
class TfmOptionProiz;
struct PrintTemplates;

class OrderPage : public PageController {
  Q_OBJECT
 public:
  OrderPage(PageContext& context, int index, QWidget* page, PrintTemplates& templates);
  ~OrderPage() override;

  // Start-up: the order information and the catalogue the start opened with its
  // texture list.
  void OpenTexturesCatalogue(std::unique_ptr<TDMFactura> database);
  // A new document's texture choice, inside the reset command.
  void ResetFacturaChoice(EditScope& scope);
  // An opened document's texture choice, inside the command that takes it: the
  // project's textures the catalogue lacks join the lists.
  void ShowOpenedFactura(EditScope& scope, const std::vector<CMaterial>& additions);
  // What a project reader sees of the catalogue: the listed textures and the
  // catalogue's colours of each.
  ProjectCatalogue ReadingCatalogue() const;

  OrderInfoPage* OrderInfo() const { return orderInfo_; }
  // Puts the order information into the page.
  void SetOrderInfo(QWidget* info);
  TDMFactura* FacturaDatabase() const { return database_.get(); }
  // The catalogue of another textures folder takes the place of the one in use;
  // the texture list is loaded from it.
  void ReplaceCatalogue(std::unique_ptr<TDMFactura> database);
  FacturaState& Factura() { return state_; }
  TfmOptionProiz* OptionProizForm() const { return fmOptionProiz_; }
  // The print templates (the client sheet's additional information is edited here).
  PrintTemplates& Templates() { return templates_; }

  std::vector<RibbonCommand> Commands() override;

  void EditClientTemplate();   // additional information of the client sheet
  void OpenCatalogueWindow();  // the textures catalogue window
  void ToggleDealerLogo();     // the dealer-logo check box
  // The logo buttons of the executor and the dealer: a BMP file becomes the logo
  // and its name the button's text; the design is not marked modified.
  void LoadExecutorLogo();
  void LoadDealerLogo();
  void EditProductionComment(const QString& text);  // the production comment holder
  // The focus goes to the order page's texture list ("Пленка"), or to its colour
  // list ("Цвет"): where the film is chosen.
  void FocusFilmList(bool colour);

 signals:
  // The client sheet's lines changed: its preview is drawn again when shown.
  void ClientSheetChanged();

 private:
  void LoadLogo(PartyIdentity CeilingDocument::*party, const char* buttonName);
  // What the texture commands work with.
  FacturaSources Sources();

  PrintTemplates& templates_;
  std::unique_ptr<TDMFactura> database_;
  FacturaState state_;
  OrderInfoPage* orderInfo_ = nullptr;
  TfmOptionProiz* fmOptionProiz_ = nullptr;
};

}  // namespace quodrel

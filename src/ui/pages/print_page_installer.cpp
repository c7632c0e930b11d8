// The print page's part of the installers' and the art sheets: their renderers,
// what they print of the window's controls, and the installers' options (the
// zero corner, the corner coordinates, the table form).
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QScrollArea>

#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/picture_decoder.h"
#include "print/print_template.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/pages/print_page.h"

namespace quodrel {

void PrintPage::SetUpInstallerAndArtSheets() {
  renderers_.Register(kPrintMontage,
                      [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
                        return DrawInstallerSheet(sheet, InstallerControls(), canvas, args);
                      });
  renderers_.Register(kPrintArt, [this](const SheetContext& sheet, SheetCanvas& canvas, const SheetRenderArgs& args) {
    return DrawArtSheet(sheet, ArtControls(), canvas, args);
  });
  connect(form_.cxCBNullPointMontage, &QComboBox::currentTextChanged, this,
          [this] { cxCBNullPointMontagePropertiesChange(); });
  connect(form_.cxCBPrintXYPointLamp, &QCheckBox::toggled, this, [this] { cxCBPrintXYPointLampPropertiesChange(); });
  // The table form of the coordinates is read as the sheet draws; a change shows at once.
  if (QAction* table = ctx_.Ribbon.Action(QStringLiteral("dxBBPrintXYVar1")))
    connect(table, &QAction::toggled, this, [this] {
      if (Down("dxBPrintImageMontage")) DrawSheet(kPrintMontage, pageIndex_);
    });
}

void PrintPage::cxCBNullPointMontagePropertiesChange() {
  if (lockRadioEvents_) return;
  dxBPrintImageMontageClick();
  form_.Client.Box->setFocus();
}

void PrintPage::cxCBPrintXYPointLampPropertiesChange() { dxBPrintImageMontageClick(); }

InstallerSheetControls PrintPage::InstallerControls() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const ClientSheetControls client = ClientControls();
  const auto& order = doc.Order.Ribbon;
  InstallerSheetControls c;
  c.NumZakaz = client.NumZakaz;
  c.DateZakaz = client.DateZakaz;
  c.Client = order.Client;
  c.Adress = order.Adress;
  c.TelClient = order.TelClient;
  c.CommentClient = order.CommentClient;
  c.DealerName = doc.Dealer.PrintName;
  c.DealerAdress = doc.Dealer.Adress;
  c.DealerTel = doc.Dealer.Tel;
  c.DealerLogoShown = doc.Dealer.HasLogo;
  if (!doc.Dealer.LogoBmp.isEmpty()) c.DealerLogo = DecodePicture(doc.Dealer.LogoBmp, PictureKind::Logo).Image;
  c.ColorFactura = client.ColorName;
  c.KoefRasXText = doc.KoefRasXText;
  c.KoefRasYText = doc.KoefRasYText;
  c.R1Text = client.R1Text;
  c.R2Text = client.R2Text;
  c.Seams = client.Seams;
  c.Inverted = doc.Inverted;
  c.ZeroCorner = form_.cxCBNullPointMontage->currentText();
  c.PrintCorners = form_.cxCBPrintXYPointLamp->isChecked();
  c.TableForm = Down("dxBBPrintXYVar1");
  c.Title = templates_.Montag.Title;
  c.Template = templates_.Montag;
  return c;
}

ArtSheetControls PrintPage::ArtControls() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  ArtSheetControls c;
  c.Base = ClientControls();
  // Only the placements that centre the strips or the seam count as a centring here.
  c.Base.Seams.PlacementCentres = doc.PlacementType >= 3;
  c.Client = doc.Order.Ribbon.Client;
  c.Adress = doc.Order.Ribbon.Adress;
  c.TelClient = doc.Order.Ribbon.TelClient;
  return c;
}

}  // namespace quodrel

/*
 * Collects the values the client, installers' and art sheets print, from the document, the
 * ribbon's actions, the print page's form, the sheet buttons and the templates. Installer and Art
 * each build on Client, taking from it the order number, date, colours, radii and seam inputs, so
 * a change in Client also reaches those sheets. Client is const but fills the mutable logo cache
 * on its first call that decodes the logo.
 */
#include "ui/pages/print_page_sheet_inputs.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>

#include "measure/building_driver.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "platform/picture_decoder.h"
#include "platform/text_codec.h"
#include "print/print_template.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/page_controller.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/print_page_form.h"
#include "ui/pages/print_page_sheets.h"

namespace quodrel {

namespace {

constexpr int kTextPointOffset = 5;  // IDS_316 "Отступ от точки"
constexpr int kPlacementTypes = 6;

}  // namespace

PrintSheetInputs::PrintSheetInputs(PageContext& context, const PrintPageForm& form, const PrintSheetButtons& sheets,
                                   const PrintTemplates& templates)
    : ctx_(context), form_(form), sheets_(sheets), templates_(templates) {}

ClientSheetControls PrintSheetInputs::Client() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  ClientSheetControls c;
  const OrderHeader& order = doc.Order;
  c.NumZakaz = order.Ribbon.NumZakaz;
  c.DateZakaz =
      order.Ribbon.DateZakaz.isValid() ? order.Ribbon.DateZakaz.toString(QStringLiteral("dd.MM.yyyy")) : QString();
  c.Company = order.Company;
  if (doc.CurrentMaterial) c.FacturaName = doc.CurrentMaterial->Name;
  if (doc.CurrentColor) c.ColorName = doc.CurrentColor->Name;
  // Only Garpun values 1 to 4 map to a radio button named RBGarpun1 to RBGarpun4; any other value,
  // or a missing button, leaves the caption empty.
  if (order.Garpun >= 1 && order.Garpun <= 4)
    if (const auto* button = ctx_.Window.findChild<QAbstractButton*>(QStringLiteral("RBGarpun%1").arg(order.Garpun)))
      c.GarpunCaption = button->text();
  c.LastCorner = doc.LastCornerName;
  c.R1Text = doc.EllipseR1Text;
  c.R2Text = doc.EllipseR2Text;

  SeamDirectionInput& seams = c.Seams;
  seams.Side = FromCp1251(doc.LineRaskroy);
  // The captions of the two point offsets come from the cutting line together with the translated
  // "Отступ от точки" text.
  const PointOffsetCaptions captions = OffsetCaptions(doc.LineRaskroy, ctx_.Tables.LangTexts[kTextPointOffset]);
  seams.P1Caption = captions.First;
  seams.P1Text = doc.OtstupP1Text;
  seams.P2Caption = captions.Second;
  seams.P2Text = doc.OtstupP2Text;
  seams.UpText = doc.OtstupUpText;
  seams.DownText = doc.OtstupDownText;
  // The caption is the text of the first checked of the six placement actions; if none is checked,
  // the caption stays empty.
  for (int i = 1; i <= kPlacementTypes; ++i) {
    const QAction& type = ctx_.Ribbon.RequireAction(QStringLiteral("dxBTypeRaskroy%1").arg(i));
    if (type.isChecked()) {
      seams.PlacementCaption = type.text();
      break;
    }
  }
  c.Inverted = doc.Inverted;
  c.MultiFactura = doc.MultiFacturaMode;
  c.CalcError = AccuracyText(ctx_.Editor.Accuracy(), ctx_.Tables);
  // The error line is shown only when the accuracy gives some text.
  c.CalcErrorVisible = !c.CalcError.isEmpty();

  c.Version = QString::fromStdString(ctx_.Settings.ProgVersionText);
  c.Template = templates_.Client;
  // The logo file is decoded only while the cache is null, so a failed decode is tried again on
  // the next call.
  if (logo_.isNull()) {
    const QString path = ctx_.Settings.ExeDir + QLatin1Char('/') + QLatin1String(kLogoFileName);
    logo_ = DecodePictureFile(path, PictureKind::Logo).Image;
  }
  c.Logo = logo_;
  return c;
}

InstallerSheetControls PrintSheetInputs::Installer() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const ClientSheetControls client = Client();
  const auto& order = doc.Order.Ribbon;
  InstallerSheetControls c;
  c.NumZakaz = client.NumZakaz;
  c.DateZakaz = client.DateZakaz;
  c.Client = doc.Order.ClientLineText();
  c.Adress = order.Adress;
  c.TelClient = order.TelClient;
  c.CommentClient = order.CommentClient;
  c.DealerName = doc.Dealer.PrintName;
  c.DealerAdress = doc.Dealer.Adress;
  c.DealerTel = doc.Dealer.Tel;
  c.DealerLogoShown = doc.Dealer.HasLogo;
  // Unlike the client logo, the dealer's logo is decoded on every call; empty bytes leave the
  // image null.
  if (!doc.Dealer.LogoBmp.isEmpty()) c.DealerLogo = DecodePicture(doc.Dealer.LogoBmp, PictureKind::Logo).Image;
  c.ColorFactura = client.ColorName;
  c.KoefRasXText = doc.KoefRasXText;
  c.KoefRasYText = doc.KoefRasYText;
  c.R1Text = client.R1Text;
  c.R2Text = client.R2Text;
  c.Seams = client.Seams;
  c.Inverted = doc.Inverted;
  // The zero corner is taken as the combo's displayed text, and the table form is whether the
  // first table layout button is down.
  c.ZeroCorner = form_.ZeroCorner->currentText();
  c.PrintCorners = form_.CornerCoordinates->isChecked();
  c.TableForm = sheets_.Down(print_controls::kTableLayout[0]);
  c.Title = templates_.Montag.Title;
  c.Template = templates_.Montag;
  return c;
}

ArtSheetControls PrintSheetInputs::Art() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  ArtSheetControls c;
  c.Base = Client();
  // Only the placements that centre the strips or the seam count as a centring here.
  c.Base.Seams.PlacementCentres = doc.PlacementType >= 3;
  c.Client = doc.Order.ClientLineText();
  c.Adress = doc.Order.Ribbon.Adress;
  c.TelClient = doc.Order.Ribbon.TelClient;
  return c;
}

}  // namespace quodrel

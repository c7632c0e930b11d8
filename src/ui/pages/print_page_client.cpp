// The print page's part of the client sheet: what the sheet prints of the
// window's controls, and the layout made again before the sheet is drawn.
#include <QAbstractButton>
#include <QAction>

#include "measure/building_driver.h"
#include "model/ceiling_document.h"
#include "model/layout_commands.h"
#include "platform/picture_decoder.h"
#include "platform/text_codec.h"
#include "print/print_template.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/print_page.h"

namespace quodrel {

namespace {

// The index in LangTexts of the text that OffsetCaptions builds the two seam-offset captions from.
constexpr int kTextPointOffset = 5;  // IDS_316 "Отступ от точки"
// The number of placement actions, dxBTypeRaskroy1 to dxBTypeRaskroy6, that are checked in turn.
constexpr int kPlacementTypes = 6;

}  // namespace

// Only the client, installers' and art sheets, and the types that IsProductionSheet accepts,
// rebuild the production layout first. Every other type draws with the layout as it stands.
void PrintPage::BringLayoutUpToDate(int printType) {
  if (printType == kPrintClient || printType == kPrintMontage || printType == kPrintArt ||
      IsProductionSheet(printType))
    UpdateProductionLayout();
}

// Reads the document's order, material, colour and seam fields, together with the window's checked
// controls, into one value for the client sheet. InstallerControls and ArtControls start from this
// value as well.
ClientSheetControls PrintPage::ClientControls() const {
  const CeilingDocument& doc = ctx_.Editor.Document();
  ClientSheetControls c;
  const OrderHeader& order = doc.Order;
  c.NumZakaz = order.Ribbon.NumZakaz;
  // A null or invalid date gives empty text instead of a formatted one.
  c.DateZakaz = order.Ribbon.DateZakaz.isValid() ? order.Ribbon.DateZakaz.toString(QStringLiteral("dd.MM.yyyy"))
                                                 : QString();
  c.Company = order.Company;
  if (doc.CurrentMaterial) c.FacturaName = doc.CurrentMaterial->Name;
  if (doc.CurrentColor) c.ColorName = doc.CurrentColor->Name;
  // Only Garpun values 1 to 4 name a button, RBGarpun1 to RBGarpun4. Any other value, or a missing
  // button, leaves the caption empty.
  if (order.Garpun >= 1 && order.Garpun <= 4)
    if (const auto* button = ctx_.Window.findChild<QAbstractButton*>(QStringLiteral("RBGarpun%1").arg(order.Garpun)))
      c.GarpunCaption = button->text();
  c.LastCorner = doc.LastCornerName;
  c.R1Text = doc.EllipseR1Text;
  c.R2Text = doc.EllipseR2Text;

  SeamDirectionInput& seams = c.Seams;
  seams.Side = FromCp1251(doc.LineRaskroy);
  const PointOffsetCaptions captions = OffsetCaptions(doc.LineRaskroy, ctx_.Tables.LangTexts[kTextPointOffset]);
  seams.P1Caption = captions.First;
  seams.P1Text = doc.OtstupP1Text;
  seams.P2Caption = captions.Second;
  seams.P2Text = doc.OtstupP2Text;
  seams.UpText = doc.OtstupUpText;
  seams.DownText = doc.OtstupDownText;
  // The first checked action wins. If none is checked, PlacementCaption stays empty.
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
  // The error line shows only when AccuracyText returned some text.
  c.CalcErrorVisible = !c.CalcError.isEmpty();

  c.Version = QString::fromStdString(ctx_.Settings.ProgVersionText);
  c.Template = templates_.Client;
  // The logo is decoded once and kept in logo_ across calls of this const method. If decoding
  // gives a null image, the next call tries the file again.
  if (logo_.isNull()) {
    const QString path = ctx_.Settings.ExeDir + QLatin1Char('/') + QLatin1String(kLogoFileName);
    logo_ = DecodePictureFile(path, PictureKind::Logo).Image;
  }
  c.Logo = logo_;
  return c;
}

}  // namespace quodrel

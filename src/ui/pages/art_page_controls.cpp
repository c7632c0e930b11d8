// The art ribbon's image controls: what they show for the selection, the anchor
// sides, the proportion and transparency buttons, and the comments for the print.

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QPushButton>

#include "art/image_edit.h"
#include "model/art_commands.h"
#include "model/art_controls.h"
#include "model/art_edits.h"
#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "ui/dialogs/option_proiz_dialog.h"
#include "ui/pages/art_page.h"

namespace quodrel {

namespace {

// The controls that act on the selected image, besides the layer buttons.
constexpr const char* kImageButtons[] = {"BLBDelImage", "BLBInvertImage", "BLBArtRotate", "BLBArtCrop",
                                         "BLBArtTransperent", "dxBBProp", "LBArtCentr"};
constexpr const char* kImageEditors[] = {"BSERotate", "BSEWidth", "BSEHeight", "CBArtLine1",
                                         "CBArtLine2", "BSEArtVal1", "BSEArtVal2"};

void ShowSide(QComboBox& combo, const QString& side) { combo.setCurrentIndex(combo.findText(side)); }

}  // namespace

void ArtPage::SetControlsEnabled(bool image, bool save) {
  Button("BLBSaveartInFile").setEnabled(save);
  for (const char* name : kImageButtons) Button(name).setEnabled(image);
  for (const char* name : kImageEditors) ctx_.Ribbon.RequireEditor(QString::fromLatin1(name)).setEnabled(image);
}

void ArtPage::RefreshArtControls() {
  const ArtControls c = ArtControlsFor(ctx_.Editor.Document(), SelectedImage());
  SetControlsEnabled(c.ImageEnabled, c.SaveEnabled);
  Button("BLBLayerUp").setEnabled(c.LayerUpEnabled);
  Button("BLBLayerDown").setEnabled(c.LayerDownEnabled);
  if (!c.ImageEnabled) {
    // The edits keep what they show.
    Button("BLBArtTransperent").setChecked(false);
    Button("dxBBProp").setChecked(false);
    return;
  }
  Button("BLBArtTransperent").setChecked(c.Transparent);
  imageEditLock_ = true;
  Spin("BSERotate").setValue(c.Rotation);
  Spin("BSEWidth").setValue(c.Width);
  Spin("BSEHeight").setValue(c.Height);
  centreX_ = c.CentreX;
  centreY_ = c.CentreY;
  lockRadioEvents_ = true;
  ShowSide(Combo("CBArtLine1"), c.Side1);
  ShowSide(Combo("CBArtLine2"), c.Side2);
  Spin("BSEArtVal1").setValue(c.Offset1);
  Spin("BSEArtVal2").setValue(c.Offset2);
  imageEditLock_ = false;
  lockRadioEvents_ = false;
}

// ---------------------------------------------------------------- anchors

void ArtPage::ShowAnchors() {
  const CImageEdit* image = ImageInDocument(ctx_.Editor.Document(), SelectedImage());
  if (!image) return;
  const bool locked = lockRadioEvents_;
  lockRadioEvents_ = true;
  ShowSide(Combo("CBArtLine1"), QString::fromStdString(image->AnchorSide1));
  ShowSide(Combo("CBArtLine2"), QString::fromStdString(image->AnchorSide2));
  Spin("BSEArtVal1").setValue(image->Offset1);
  Spin("BSEArtVal2").setValue(image->Offset2);
  lockRadioEvents_ = locked;
}

void ArtPage::RefreshArtAnchors() {
  ChangeSelected([](EditScope& s, CImageEdit& image) {
    quodrel::RefreshArtAnchors(s.Doc, image);
    return true;
  });
  ShowAnchors();
}

void ArtPage::AutoAnchorArtImage() {
  ChangeSelected([](EditScope& s, CImageEdit& image) {
    quodrel::AutoAnchorArtImage(s.Doc, image);
    return true;
  });
  ShowAnchors();
}

void ArtPage::CBArtLineChange(bool first, const QString& text) {
  if (lockRadioEvents_ || !SelectedImage()) return;
  bool holds = false;
  ChangeSelected([&](EditScope& s, CImageEdit& image) {
    if (!text.isEmpty()) holds = SetArtAnchorSide(s.Doc, image, first, text);
    // A side that gives no anchor is dropped again.
    if (!holds) ClearArtAnchor(image, first);
    return true;
  });
  ShowAnchors();
  RepaintViews();
}

// ---------------------------------------------------------------- buttons

void ArtPage::LBArtCentrClick() {
  const bool moved = ChangeSelected([](EditScope& s, CImageEdit& image) {
    CentreArtImage(s.Doc, image);
    return true;
  });
  if (moved) ShowImageChange();
}

void ArtPage::dxBBPropClick() {
  if (!ProportionsDown()) return;
  const double width = Spin("BSEWidth").value();
  const double height = Spin("BSEHeight").value();
  std::optional<ProportionSnap> snap;
  ChangeSelected([&](EditScope& s, CImageEdit& image) {
    snap = SnapArtProportions(s.Doc, image, width, height);
    return snap.has_value();
  });
  if (!snap) return;
  imageEditLock_ = true;
  Spin(snap->WidthChanged ? "BSEWidth" : "BSEHeight").setValue(snap->Value);
  imageEditLock_ = false;
  ShowAnchors();
  RepaintViews();
}

void ArtPage::BLBArtTransperentClick() {
  QAction& button = Button("BLBArtTransperent");
  const bool down = button.isChecked();
  const bool changed = ChangeSelected([down](EditScope&, CImageEdit& image) {
    const bool was = image.Transparent;
    image.Transparent = down;
    return was != down;
  });
  if (!SelectedImage()) button.setChecked(false);
  if (changed) RepaintViews();
}

// ---------------------------------------------------------------- comments

void ArtPage::BLBCommentArtClinetClick() { EditComments(true); }
void ArtPage::BLBCommentArtProizvClick() { EditComments(false); }

void ArtPage::EditComments(bool client) {
  if (!fmOptionProiz_) fmOptionProiz_ = new TfmOptionProiz(&ctx_.Window);
  const CeilingDocument& doc = ctx_.Editor.Document();
  fmOptionProiz_->SetLines(client ? doc.CommentClient : doc.CommentProizv);
  const QString caption =
      ctx_.Host.WindowTexts(QString::fromLatin1(kMainWindowScope))(client ? QStringLiteral("IDS_510")
                                                                         : QStringLiteral("IDS_512"));
  fmOptionProiz_->setWindowTitle(caption);
  fmOptionProiz_->GBCaption()->setTitle(caption);
  fmOptionProiz_->BitBtn1()->setText(ctx_.Tables.OptionInfoCancel);
  if (fmOptionProiz_->exec() != QDialog::Accepted) return;
  const QStringList lines = fmOptionProiz_->Lines();
  ctx_.Editor.Run([&](EditScope& s) {
    QStringList& comments = client ? s.Doc.CommentClient : s.Doc.CommentProizv;
    if (comments == lines) return;
    comments = lines;
    s.Touch(DocumentChange::Order);
    s.MarkModified();
  });
}

}  // namespace quodrel

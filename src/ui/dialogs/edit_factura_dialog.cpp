/*
 * Runs a two-page editor, one page for a colour and one for a texture, shown one at a time by
 * ShowPage. Callers fill a page with SetColor or SetTexture and read it back with Color or Texture
 * once the dialog is accepted. Each page's save button checks the name, and for a texture the
 * width as well. It warns through the prompter with texts from textOf and accepts only when every
 * check passes. A colour is held as a QColor plus an empty flag and exchanged as a packed int.
 */
#include "ui/dialogs/edit_factura_dialog.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/prompter.h"
#include "settings/catalogue_names.h"
#include "ui/dialogs/dialog_parts.h"
#include "ui/dialogs/edit_factura_dialog_controls.h"

namespace quodrel {

using namespace edit_factura_dialog_controls;

namespace {

// "Сохранить" and "Отмена" at the foot of a page.
void AddButtonRow(QFormLayout* form, QPushButton* save, QPushButton* cancel) {
  auto* row = new QHBoxLayout;
  // The stretch pushes both buttons to the right.
  row->addStretch(1);
  row->addWidget(save);
  row->addWidget(cancel);
  form->addRow(row);
}

QDoubleSpinBox* Spin(QWidget* parent, const char* name, double low, double high, double step, int decimals) {
  auto* spin = Named(new QDoubleSpinBox(parent), name);
  // The C locale makes the decimal point a dot whatever the system locale.
  spin->setLocale(QLocale::c());
  spin->setRange(low, high);
  spin->setSingleStep(step);
  spin->setDecimals(decimals);
  return spin;
}

}  // namespace

// Red sits in the low byte, green in the next and blue in the third, so 0x0000FF is pure red and
// 0xFF0000 pure blue.
QColor ColorOfValue(int value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

// This is the inverse of ColorOfValue; alpha is dropped.
int ValueOfColor(const QColor& color) { return color.red() | (color.green() << 8) | (color.blue() << 16); }

TfmEditFactura::TfmEditFactura(Prompter& prompt, const TextOf& textOf, const QString& koefCaption, QWidget* owner)
    : QDialog(owner), prompt_(prompt), textOf_(textOf) {
  setObjectName(QStringLiteral("fmEditFactura"));
  SetBaseText(this, QStringLiteral("Редактор"));
  // A cancelled colour dialog returns an invalid colour, which becomes nothing.
  chooseColor_ = [this](const QColor& start) -> std::optional<QColor> {
    const QColor chosen = QColorDialog::getColor(start, this);
    if (!chosen.isValid()) return std::nullopt;
    return chosen;
  };

  auto* layout = new QVBoxLayout(this);
  pages_ = Named(new QStackedWidget(this), "PageControl");
  layout->addWidget(pages_);

  auto* colourPage = Named(new QWidget(pages_), "TabSheetColor");
  auto* colourForm = new QFormLayout(colourPage);
  TENameColor = Named(new QLineEdit(colourPage), "TENameColor");
  colourForm->addRow(TextedLabel(colourPage, kColourNameLabel, "Название цвета:"), TENameColor);
  PColor = Named(new QPushButton(colourPage), "PColor");
  PColor->setFixedHeight(24);
  colourForm->addRow(TextedLabel(colourPage, kColourLabel, "Цвет RGB:"), PColor);
  CBEnableARTColor = Named(new QCheckBox(colourPage), "CBEnableARTColor");
  SetBaseText(CBEnableARTColor, QStringLiteral("Доступен для АРТ-потолка"));
  colourForm->addRow(CBEnableARTColor);
  QPushButton* saveColour = TextedButton(colourPage, kSaveColour, "Сохранить");
  QPushButton* cancelColour = TextedButton(colourPage, kCancelColour, "Отмена");
  AddButtonRow(colourForm, saveColour, cancelColour);
  // The colour page is added first, so it has index 0; Page values are used as indexes and must
  // follow this order.
  pages_->addWidget(colourPage);

  auto* texturePage = Named(new QWidget(pages_), "TabSheetFactura");
  auto* textureForm = new QFormLayout(texturePage);
  TName = Named(new QLineEdit(texturePage), "TName");
  textureForm->addRow(TextedLabel(texturePage, kTextureNameLabel, "Фактура:"), TName);
  // The width accepts any sign; SaveTexture refuses zero or less.
  EWidth = Spin(texturePage, "EWidth", -1e9, 1e9, 1, 2);
  textureForm->addRow(TextedLabel(texturePage, kFilmWidthLabel, "Ширина полотна:"), EWidth);
  // The spin box clamps values outside 0.01 to 0.5.
  EKoefX = Spin(texturePage, "EKoefX", 0.01, 0.5, 0.01, 3);
  auto* labelX = Named(new QLabel(koefCaption + QStringLiteral(" X"), texturePage), kCoefficientXLabel);
  textureForm->addRow(labelX, EKoefX);
  EKoefY = Spin(texturePage, "EKoefY", 0.01, 0.5, 0.01, 3);
  auto* labelY = Named(new QLabel(koefCaption + QStringLiteral(" Y"), texturePage), kCoefficientYLabel);
  textureForm->addRow(labelY, EKoefY);
  QPushButton* saveTexture = TextedButton(texturePage, kSaveTexture, "Сохранить");
  QPushButton* cancelTexture = TextedButton(texturePage, kCancelTexture, "Отмена");
  AddButtonRow(textureForm, saveTexture, cancelTexture);
  pages_->addWidget(texturePage);

  ApplyTexts(this, textOf_);
  SetTexture(TextureFields{});
  SetColor(ColorFields{});

  connect(saveColour, &QPushButton::clicked, this, &TfmEditFactura::SaveColour);
  connect(saveTexture, &QPushButton::clicked, this, &TfmEditFactura::SaveTexture);
  // Either page's cancel button rejects with no check.
  connect(cancelColour, &QPushButton::clicked, this, &QDialog::reject);
  connect(cancelTexture, &QPushButton::clicked, this, &QDialog::reject);
  connect(PColor, &QPushButton::clicked, this, &TfmEditFactura::ChooseColour);
}

void TfmEditFactura::ShowPage(Page page) { pages_->setCurrentIndex(page); }

TfmEditFactura::Page TfmEditFactura::ShownPage() const { return static_cast<Page>(pages_->currentIndex()); }

void TfmEditFactura::SetTexture(const TextureFields& f) {
  TName->setText(f.Name);
  EWidth->setValue(f.Width);
  EKoefX->setValue(f.KoefX);
  EKoefY->setValue(f.KoefY);
}

TextureFields TfmEditFactura::Texture() const {
  return {TName->text(), EWidth->value(), EKoefX->value(), EKoefY->value()};
}

void TfmEditFactura::SetColor(const ColorFields& f) {
  TENameColor->setText(f.Name);
  // No colour is painted white but remembered as empty, so Color() returns none until a colour is
  // chosen.
  colorEmpty_ = !f.Color;
  color_ = ColorOfValue(f.Color.value_or(0xFFFFFF));
  CBEnableARTColor->setChecked(f.Art);
  PaintPanel();
}

ColorFields TfmEditFactura::Color() const {
  ColorFields f;
  f.Name = TENameColor->text();
  f.Color = colorEmpty_ ? std::nullopt : std::optional<int>(ValueOfColor(color_));
  f.Art = CBEnableARTColor->isChecked();
  return f;
}

void TfmEditFactura::PaintPanel() {
  // The button shows the colour as its background, in #rrggbb form.
  PColor->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(color_.name()));
}

void TfmEditFactura::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The name field of the shown page gets focus with its text selected, so typing replaces it.
  QLineEdit* name = ShownPage() == kTexturePage ? TName : TENameColor;
  name->setFocus(Qt::OtherFocusReason);
  name->selectAll();
}

void TfmEditFactura::Warn(const char* key) {
  // Every warning's caption is the text of IDS_1.
  prompt_.Warning(textOf_(QString::fromLatin1(key)), textOf_(QStringLiteral("IDS_1")));
}

void TfmEditFactura::Warn(const char* key, int number) {
  // The number fills the text's %1.
  prompt_.Warning(textOf_(QString::fromLatin1(key)).arg(number), textOf_(QStringLiteral("IDS_1")));
}

// A name the catalogue's name rule refuses (the import and the export refuse the
// same): warned about, and true.
bool TfmEditFactura::NameRefused(const QString& name) {
  // Each refusal warns with its own text, and the too-long one fills in the limit.
  switch (CatalogueNameFaultOf(name)) {
    case CatalogueNameFault::None: return false;
    case CatalogueNameFault::ControlCharacter: Warn("IDS_NameControl"); return true;
    case CatalogueNameFault::NotKept: Warn("IDS_NameNotKept"); return true;
    case CatalogueNameFault::TooLong: Warn("IDS_NameTooLong", kCatalogueNameLimit); return true;
  }
  // This is reached only for a fault value outside the cases above.
  return false;
}

void TfmEditFactura::SaveTexture() {
  // The checks run in order and stop at the first failure: an empty name, a refused name, then a
  // width of zero or less.
  if (TName->text().isEmpty()) return Warn("IDS_2");
  if (NameRefused(TName->text())) return;
  if (EWidth->value() <= 0) return Warn("IDS_4");
  accept();
}

void TfmEditFactura::SaveColour() {
  if (TENameColor->text().isEmpty()) return Warn("IDS_0");
  if (NameRefused(TENameColor->text())) return;
  accept();
}

void TfmEditFactura::ChooseColour() {
  // The dialog starts from the current colour; a cancelled choice leaves both the colour and the
  // empty flag as they were.
  const std::optional<QColor> chosen = chooseColor_(color_);
  if (!chosen) return;
  color_ = *chosen;
  // Any choice, white included, makes the colour no longer empty.
  colorEmpty_ = false;
  PaintPanel();
}

}  // namespace quodrel

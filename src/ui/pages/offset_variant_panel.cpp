/*
 * A group box of the shape page that offers the offset variant, a help picture and a row of
 * cut-mode buttons. Choosing a variant emits VariantChanged, and clicking a mode button emits
 * ModeClicked with that button's CutMode. The page reads Variant and GlyphOf back, and pushes its
 * state in through ShowVariantTexts, ShowPicture and ShowCutButtons. The button icons are painted
 * here from glyph numbers.
 */
#include "ui/pages/offset_variant_panel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/pages/offset_help_pictures.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

constexpr int kGlyphSize = 24;
constexpr char kGlyphProperty[] = "GlyphIndex";

// The glyphs of ILBaseOperation: lock, move and rotate, each off (grey) and on.
QIcon Glyph(int index) {
  QPixmap pixmap(kGlyphSize, kGlyphSize);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // Glyphs come in pairs of one shape, odd meaning on: glyph 3 is shape 1, the arrows, in blue;
  // glyph 4 is shape 2, the turning arrow, in grey; any shape number of 2 or more draws the
  // turning arrow.
  const bool on = index % 2 == 1;
  p.setPen(QPen(on ? QColor(0, 90, 200) : QColor(128, 128, 128), 2));
  switch (index / 2) {
    case 0:  // a padlock
      p.drawRect(6, 11, 12, 9);
      // Arc angles are in sixteenths of a degree, so 180 * 16 is the half circle of the padlock's
      // shackle.
      p.drawArc(8, 4, 8, 12, 0, 180 * 16);
      break;
    case 1:  // arrows in four directions
      p.drawLine(12, 3, 12, 21);
      p.drawLine(3, 12, 21, 12);
      for (const QPoint& tip : {QPoint(12, 3), QPoint(12, 21), QPoint(3, 12), QPoint(21, 12)}) p.drawPoint(tip);
      break;
    default: {  // a turning arrow
      QPainterPath arc;
      // Starts at the top, 90°, and sweeps 270°, leaving one quarter open where the arrowhead
      // lines at (12, 4) are drawn.
      arc.arcMoveTo(4, 4, 16, 16, 90);
      arc.arcTo(4, 4, 16, 16, 90, 270);
      p.drawPath(arc);
      p.drawLine(12, 4, 16, 1);
      p.drawLine(12, 4, 16, 7);
      break;
    }
  }
  return QIcon(pixmap);
}

}  // namespace

OffsetVariantPanel::OffsetVariantPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(QString::fromLatin1(shapes_controls::kOffsetVariants));
  SetBaseText(this, QStringLiteral("Варианты отступов"));
  auto* layout = new QVBoxLayout(this);

  variants_ = new QComboBox(this);
  variants_->setObjectName(QString::fromLatin1(shapes_controls::kOffsetVariantChoice));
  variants_->addItems(
      {QStringLiteral("От одной точки"), QStringLiteral("От двух точек"), QStringLiteral("Ручной вырез")});
  // kOffsetFromOnePoint is used as an index into the three items just added.
  variants_->setCurrentIndex(kOffsetFromOnePoint);
  layout->addWidget(variants_);

  // The page places the picture beside the editors: it shows the picture of every
  // tool, the group only for the holes. Without a picture it takes no room.
  picture_ = new QLabel(this);
  picture_->setObjectName(QString::fromLatin1(shapes_controls::kOffsetPicture));
  picture_->setFixedSize(OffsetHelpPictureSize());
  picture_->hide();

  auto* modes = new QHBoxLayout;
  for (size_t i = 0; i < buttons_.size(); ++i) {
    auto* button = new QToolButton(this);
    button->setObjectName(QString::fromLatin1(shapes_controls::kCutModes[i]));
    button->setCheckable(true);
    // All the buttons share this widget as parent, so auto-exclusive makes them act as one radio
    // group: checking one unchecks the others.
    button->setAutoExclusive(true);
    button->setIconSize(QSize(kGlyphSize, kGlyphSize));
    button->hide();
    modes->addWidget(button);
    buttons_[i] = button;
    // A button's position is also its CutMode, so kCutModes, buttons_ and the CutMode values share
    // one order.
    const auto mode = static_cast<CutMode>(i);
    connect(button, &QToolButton::clicked, this, [this, mode] { emit ModeClicked(mode); });
  }
  modes->addStretch(1);
  layout->addLayout(modes);
  // Applies a default CutModeButtons state once, so visibility, checked state and icons are set
  // before the page sends any state.
  ShowCutButtons(CutModeButtons());

  connect(variants_, &QComboBox::currentIndexChanged, this, [this] { emit VariantChanged(); });
}

int OffsetVariantPanel::Variant() const { return variants_->currentIndex(); }

void OffsetVariantPanel::ShowVariantTexts(const std::function<QString(const QString& key)>& textOf) {
  using shapes_controls::kOffsetVariantKeys;
  const auto text = [&textOf](const char* key) { return textOf(QString::fromLatin1(key)); };
  const int last = variants_->count() - 1;
  // With fewer than two items there is nothing to relabel. The last item always takes the third
  // key, and the middle one is relabelled only when all three are present, so a two-item combo
  // shows keys 0 and 2.
  if (last < 1) return;
  variants_->setItemText(0, text(kOffsetVariantKeys[0]));
  variants_->setItemText(last, text(kOffsetVariantKeys[2]));
  if (last == 2) variants_->setItemText(1, text(kOffsetVariantKeys[1]));
}

void OffsetVariantPanel::ShowPicture(int index) {
  pictureIndex_ = index;
  picture_->clear();
  // The index is stored on the label as a property, even when it is negative.
  picture_->setProperty("PictureIndex", index);
  if (index >= 0) picture_->setPixmap(OffsetHelpPicture(index));
  // The label shows only when a pixmap was set; a negative index, or one the picture list lacks,
  // leaves it empty and hidden, so it takes no room.
  picture_->setVisible(!picture_->pixmap().isNull());
}

void OffsetVariantPanel::ShowCutButtons(const CutModeButtons& state) {
  for (size_t i = 0; i < buttons_.size(); ++i) {
    QToolButton* button = buttons_[i];
    button->setVisible(state.Visible());
    // Down() is compared as a button position, so only the button at that position is checked.
    button->setChecked(static_cast<size_t>(state.Down()) == i);
    const int glyph = state.Glyphs()[i];
    // The glyph number is stored on the button so GlyphOf can report which look it shows.
    button->setProperty(kGlyphProperty, glyph);
    button->setIcon(Glyph(glyph));
  }
}

// Returns the number last stored by ShowCutButtons, which the constructor runs once.
int OffsetVariantPanel::GlyphOf(CutMode mode) const { return ModeButton(mode)->property(kGlyphProperty).toInt(); }

}  // namespace quodrel

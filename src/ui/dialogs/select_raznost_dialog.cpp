/*
 * Builds the ceiling-variant chooser: the variant list and the Выбрать button on the left, and on
 * the right a chart whose after-draw hook paints the current variant. A change of list row points
 * CurrentVariant at the matching polygon, fits the axes to its box and redraws at equal scale.
 * Closing is refused until SelectPiece sets Chosen. ChooseCeilingVariant fills the list, attaches
 * the polygons, runs the dialog and returns the row selected when it closed.
 */
#include "ui/dialogs/select_raznost_dialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "geometry/float_point_array.h"
#include "ui/widgets/ribbon_widget.h"
#include "drawing/contour_variants.h"
#include "drawing/view_fit.h"
#include "ui/dialogs/select_raznost_dialog_controls.h"

namespace quodrel {

using namespace select_raznost_dialog_controls;

namespace {

// Texts of the window: caption, group, button, item prefix.
constexpr char kCaptionKey[] = "IDS_1";
constexpr char kGroupKey[] = "IDS_4";
constexpr char kSelectKey[] = "IDS_7";
constexpr char kItemKey[] = "IDS_10";

QString T(const char* text) { return QString::fromUtf8(text); }

}  // namespace

TfmSelectRaznostPotolok::TfmSelectRaznostPotolok(QWidget* owner) : QDialog(owner) {
  setObjectName(QString::fromLatin1(select_raznost_dialog_controls::kWindow));
  setWindowTitle(T("Выбор варианта потолка"));
  // A dialog frame without a system menu, so without a close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  resize(608, 442);

  auto* layout = new QHBoxLayout(this);
  group_ = new QGroupBox(T("Варианты потолков"), this);
  group_->setObjectName(QString::fromLatin1(kVariantsGroup));
  group_->setFixedWidth(185);
  auto* column = new QVBoxLayout(group_);
  list_ = new QListWidget(group_);
  list_->setObjectName(QString::fromLatin1(kVariantList));
  column->addWidget(list_, 1);
  select_ = new QPushButton(T("Выбрать"), group_);
  select_->setObjectName(QString::fromLatin1(kSelect));
  select_->setFixedSize(138, 32);
  column->addWidget(select_, 0, Qt::AlignHCenter);
  layout->addWidget(group_);

  chart_ = new ChartWidget(this);
  chart_->setObjectName(QString::fromLatin1(kPreview));
  chart_->SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) { Chart2AfterDraw(painter, axes); });
  layout->addWidget(chart_, 1);

  connect(list_, &QListWidget::currentRowChanged, this, [this] { ShowChosenPiece(); });
  connect(select_, &QPushButton::clicked, this, &TfmSelectRaznostPotolok::SelectPiece);
}

TfmSelectRaznostPotolok::~TfmSelectRaznostPotolok() = default;

int TfmSelectRaznostPotolok::ItemIndex() const { return list_->currentRow(); }

void TfmSelectRaznostPotolok::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only a show the program asks for runs FormShow. A show sent by the window system, such as
  // restoring a minimised window, does not, so the selection is not reset then.
  if (!event->spontaneous()) FormShow();
}

void TfmSelectRaznostPotolok::FormShow() {
  ApplyCaptions();
  // With an empty list there is no variant to preview.
  if (list_->count() == 0) return;
  // The blocker stops setCurrentRow from firing currentRowChanged. ShowChosenPiece is then called
  // once by hand, which also covers the case where row 0 was already current.
  const QSignalBlocker block(list_);
  list_->setCurrentRow(0);
  ShowChosenPiece();
}

void TfmSelectRaznostPotolok::ApplyCaptions() {
  // Without texts the Russian captions stay.
  if (!textOf_) return;
  const auto text = [this](const char* key, const QString& fallback) {
    const QString translated = textOf_(QString::fromLatin1(key));
    // An empty translation keeps the current text.
    return translated.isEmpty() ? fallback : translated;
  };
  setWindowTitle(text(kCaptionKey, windowTitle()));
  group_->setTitle(text(kGroupKey, group_->title()));
  select_->setText(text(kSelectKey, select_->text()));
  // Every row's text is replaced by the names built from the translated prefix, so the list must
  // already be filled when the window is shown.
  const QStringList names = VariantItemNames(list_->count(), text(kItemKey, T("Потолок")));
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setText(names[i]);
}

void TfmSelectRaznostPotolok::ShowChosenPiece() {
  const int index = ItemIndex();
  // An out-of-range row, or no Variants, gives no current variant; the axes then keep their
  // previous range.
  CurrentVariant = Variants && index >= 0 && index < Variants->Count() ? (*Variants)[index] : nullptr;
  if (CurrentVariant) SetAxesToBox(chart_->Axes(), VariantBox(*CurrentVariant));
  ApplyEqualScale();
  chart_->update();
}

void TfmSelectRaznostPotolok::ApplyEqualScale() { chart_->ApplyEqualScale(); }

void TfmSelectRaznostPotolok::SelectPiece() {
  Chosen = true;
  accept();
}

// The frame's close is ignored, and Escape through reject is ignored too, until Chosen is set, so
// accept through SelectPiece is the only way out.
void TfmSelectRaznostPotolok::closeEvent(QCloseEvent* event) {
  if (Chosen)
    event->accept();
  else
    event->ignore();
}

void TfmSelectRaznostPotolok::reject() {
  if (Chosen) QDialog::reject();
}

void TfmSelectRaznostPotolok::Chart2AfterDraw(QPainter& painter, const ChartAxes& axes) const {
  DrawVariantPreview(painter, axes, CurrentVariant);
}

int ChooseCeilingVariant(const CFloatPointArrayArray& polygons, const std::function<QString(const QString&)>& textOf,
                         QWidget* owner) {
  TfmSelectRaznostPotolok window(owner);
  window.SetTexts(textOf);
  // Variants is set only after the items are added, so a row change during filling finds no
  // polygons and previews none. The rows match the polygons by index.
  window.cxLBPolygon()->clear();
  window.cxLBPolygon()->addItems(VariantItemNames(polygons.Count(), T("Потолок")));
  window.Variants = &polygons;
  window.exec();
  // Because the window closes only through Выбрать, the row returned is the one selected at that
  // moment.
  return window.ItemIndex();
}

}  // namespace quodrel

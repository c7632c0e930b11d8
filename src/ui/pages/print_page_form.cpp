/*
 * Builds the print page's widgets and keeps each preview picture placed in its scroll box. Build
 * puts the navigation row above a tab widget whose tab bar is hidden. Its page 0 holds the client
 * preview, and page 1 holds the production preview with the option panel on its left; code
 * switches between them by index. The scroll area does not size a preview's contents, so Show and
 * Place size the holder and move the label by hand. A ResizeWatch on each viewport calls Resize
 * whenever the viewport's size changes, and that also scrolls back to the top.
 */
#include "ui/pages/print_page_form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

#include "ui/pages/keyed_widgets.h"
#include "ui/pages/print_page_controls.h"

namespace quodrel {

namespace {

using namespace print_controls;

QString N(const char* name) { return QString::fromLatin1(name); }

template <class W>
W* Named(W* widget, const char* name) {
  widget->setObjectName(N(name));
  return widget;
}

// Lays the preview out again whenever its box's visible part changes size (also
// when a scroll bar comes or goes).
class ResizeWatch : public QObject {
 public:
  // Parented to the box, so it is deleted with the box. It filters the viewport because the
  // viewport shrinks when a scroll bar appears, while the box does not.
  ResizeWatch(QScrollArea* box, PrintPreviewBox* preview) : QObject(box), preview_(preview) {
    box->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    // Returns false, so the viewport still handles its own resize.
    if (event->type() == QEvent::Resize) preview_->Resize();
    return false;
  }

 private:
  // Holds the address of a PrintPreviewBox inside the form, so that struct must not move while the
  // scroll area lives.
  PrintPreviewBox* preview_;
};

void BuildPreview(PrintPreviewBox& preview, QWidget* parent, const char* box, const char* image) {
  preview.Box = Named(new QScrollArea(parent), box);
  // With this off, the holder keeps the size that Place gives it, and the scroll bars follow that
  // size.
  preview.Box->setWidgetResizable(false);
  preview.Holder = new QWidget;
  preview.Image = Named(new QLabel(preview.Holder), image);
  preview.Image->setGeometry(340, 6, 50, 50);
  preview.Image->setScaledContents(false);
  preview.Holder->resize(400, 60);
  preview.Box->setWidget(preview.Holder);
  new ResizeWatch(preview.Box, &preview);
}

}  // namespace

void PrintPreviewBox::Show(const QImage& picture) {
  Picture = picture;
  Image->setPixmap(QPixmap::fromImage(Picture));
  // Scaling is off and the label takes the picture's own size, so the page is shown pixel for
  // pixel.
  Image->resize(Picture.size());
  Place();
}

void PrintPreviewBox::Place() const {
  const int boxWidth = Box->viewport()->width();
  const int imageWidth = Image->width();
  // The holder is at least as wide as the viewport, which leaves room to centre. With a viewport
  // of 900 and an image of 794, the holder is 900 wide and the left edge is (900-794)/2 = 53. With
  // an image of 1000, the holder is 1000 wide, the left edge is 0 and the box scrolls sideways.
  Holder->resize(std::max(boxWidth, imageWidth), Image->height());
  Image->move(PreviewImageLeft(boxWidth, imageWidth), 0);
}

void PrintPreviewBox::Resize() const {
  Place();
  // Only the vertical position resets; a horizontal scroll the user made stays.
  Box->verticalScrollBar()->setValue(0);
}

QWidget* PrintPageForm::BuildInstallerOptions(QWidget* parent) {
  auto* options = Named(new QWidget(parent), kInstallerOptions);
  auto* layout = new QHBoxLayout(options);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(KeyedLabel(kZeroCornerCaption, options));
  ZeroCorner = Named(new QComboBox(options), kZeroCorner);
  // The box starts with the single item "A".
  ZeroCorner->addItem(QStringLiteral("A"));
  layout->addWidget(ZeroCorner);
  CornerCoordinates = Texted(new QCheckBox(options), kCornerCoordinates, "Выводить координаты точек и светильников");
  CornerCoordinates->setChecked(true);
  layout->addWidget(CornerCoordinates);
  layout->addStretch(1);
  return options;
}

void PrintPageForm::Build(QWidget* page) {
  Navigation = Named(new QWidget(page), kNavigation);
  auto* nav = new QHBoxLayout(Navigation);
  PageLabel = Named(new QLabel(QStringLiteral("1/1"), Navigation), kPageLabel);
  PreviousPage = Named(new QPushButton(QStringLiteral("◀"), Navigation), kPreviousPage);
  NextPage = Named(new QPushButton(QStringLiteral("▶"), Navigation), kNextPage);
  // Both page buttons start disabled and 40 pixels wide.
  for (QPushButton* button : {PreviousPage, NextPage}) {
    button->setEnabled(false);
    button->setFixedWidth(40);
  }
  // Pages are added in a fixed order: 0 holds the one-page box, 1 the installers' options and 2
  // the unified sheet's boxes. Callers pick a page by these indices, so changing the order shifts
  // them.
  SheetOptions = Named(new QStackedWidget(Navigation), kSheetOptions);
  auto* clientOptions = new QWidget(SheetOptions);
  OnePage = Texted(new QCheckBox(clientOptions), kOnePage, "На одном листе (чертеж и координаты)");
  auto* clientLayout = new QHBoxLayout(clientOptions);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->addWidget(OnePage);
  SheetOptions->addWidget(clientOptions);
  SheetOptions->addWidget(BuildInstallerOptions(SheetOptions));
  auto* unifiedOptions = Named(new QWidget(SheetOptions), kUnifiedOptions);
  UnifiedDiagonals = Texted(new QCheckBox(unifiedOptions), kUnifiedDiagonals, "Диагонали");
  UnifiedCoordinates = Texted(new QCheckBox(unifiedOptions), kUnifiedCoordinates, "Координаты");
  auto* unifiedLayout = new QHBoxLayout(unifiedOptions);
  unifiedLayout->setContentsMargins(0, 0, 0, 0);
  unifiedLayout->addWidget(UnifiedDiagonals);
  unifiedLayout->addWidget(UnifiedCoordinates);
  unifiedLayout->addStretch(1);
  SheetOptions->addWidget(unifiedOptions);
  nav->addWidget(PageLabel);
  nav->addWidget(PreviousPage);
  nav->addWidget(NextPage);
  nav->addWidget(SheetOptions, 1);

  Previews = Named(new QTabWidget(page), kPreviews);
  // With the bar hidden, the user cannot switch previews; only code switches them, by setting the
  // index.
  Previews->tabBar()->hide();
  auto* clientPage = new QWidget;
  auto* clientPageLayout = new QHBoxLayout(clientPage);
  clientPageLayout->setContentsMargins(0, 0, 0, 0);
  BuildPreview(Client, clientPage, kClientPreview, kClientPicture);
  clientPageLayout->addWidget(Client.Box);
  // The client preview becomes tab 0 and the production preview tab 1; ChooseTableLayout tests for
  // index 1.
  Previews->addTab(clientPage, QString());

  auto* proizvPage = new QWidget;
  auto* proizvLayout = new QHBoxLayout(proizvPage);
  proizvLayout->setContentsMargins(0, 0, 0, 0);
  OptionPanel = Named(new QWidget(proizvPage), kOptionPanel);
  OptionPanel->setFixedWidth(185);
  auto* settings = new QVBoxLayout(OptionPanel);
  BaseDiagonals = Texted(new QCheckBox(OptionPanel), kBaseDiagonals, "Базовые диагонали");
  ClearDiagonals = Texted(new QPushButton(OptionPanel), kClearDiagonals, "Сбросить");
  DiagonalCorners = Named(new QListWidget(OptionPanel), kDiagonalCorners);
  SideLabelKind = Texted(new QGroupBox(OptionPanel), kSideLabelKind, "Подпись сторон");
  auto* kinds = new QVBoxLayout(SideLabelKind);
  auto* byStrips = new QRadioButton(SideLabelKind);
  SetKeyedText(byStrips, kSidesByStrips);
  byStrips->setChecked(true);
  kinds->addWidget(byStrips);
  auto* whole = new QRadioButton(SideLabelKind);
  SetKeyedText(whole, kSidesWhole);
  kinds->addWidget(whole);
  // The label-kind group and the whole option panel start hidden, with "Разбивать на полотна"
  // preselected.
  SideLabelKind->hide();
  settings->addWidget(BaseDiagonals);
  settings->addWidget(ClearDiagonals);
  // The corner list takes the panel's spare height.
  settings->addWidget(DiagonalCorners, 1);
  settings->addWidget(SideLabelKind);
  OptionPanel->hide();
  proizvLayout->addWidget(OptionPanel);
  BuildPreview(Production, proizvPage, kProductionPreview, kProductionPicture);
  // The production preview takes all the width left beside the fixed 185-pixel panel.
  proizvLayout->addWidget(Production.Box, 1);
  Previews->addTab(proizvPage, QString());

  page->layout()->addWidget(Navigation);
  page->layout()->addWidget(Previews);
  // Only the previews stretch, so the navigation row keeps its natural height.
  static_cast<QBoxLayout*>(page->layout())->setStretchFactor(Previews, 1);
}

}  // namespace quodrel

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

namespace quodrel {

namespace {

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
  ResizeWatch(QScrollArea* box, PrintPreviewBox* preview) : QObject(box), preview_(preview) {
    box->viewport()->installEventFilter(this);
  }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize) preview_->Resize();
    return false;
  }

 private:
  PrintPreviewBox* preview_;
};

void BuildPreview(PrintPreviewBox& preview, QWidget* parent, const char* box, const char* image) {
  preview.Box = Named(new QScrollArea(parent), box);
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
  Image->resize(Picture.size());
  Resize();
}

void PrintPreviewBox::Resize() {
  const int boxWidth = Box->viewport()->width();
  const int imageWidth = Image->width();
  Holder->resize(std::max(boxWidth, imageWidth), Image->height());
  Image->move(PreviewImageLeft(boxWidth, imageWidth), 0);
  Box->verticalScrollBar()->setValue(0);
}

QWidget* PrintPageForm::BuildMontageOptions(QWidget* parent) {
  auto* options = Named(new QWidget(parent), "cxTSMontageOptions");
  auto* layout = new QHBoxLayout(options);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(new QLabel(QStringLiteral("Нулевая точка"), options));
  cxCBNullPointMontage = Named(new QComboBox(options), "cxCBNullPointMontage");
  cxCBNullPointMontage->addItem(QStringLiteral("A"));
  layout->addWidget(cxCBNullPointMontage);
  cxCBPrintXYPointLamp =
      Named(new QCheckBox(QStringLiteral("Выводить координаты точек и светильников"), options), "cxCBPrintXYPointLamp");
  cxCBPrintXYPointLamp->setChecked(true);
  layout->addWidget(cxCBPrintXYPointLamp);
  layout->addStretch(1);
  return options;
}

void PrintPageForm::Build(QWidget* page) {
  PNavigPage = Named(new QWidget(page), "PNavigPage");
  auto* nav = new QHBoxLayout(PNavigPage);
  LNumPage = Named(new QLabel(QStringLiteral("1/1"), PNavigPage), "LNumPage");
  cxBPrev = Named(new QPushButton(QStringLiteral("◀"), PNavigPage), "cxBPrev");
  cxBNext = Named(new QPushButton(QStringLiteral("▶"), PNavigPage), "cxBNext");
  for (QPushButton* button : {cxBPrev, cxBNext}) {
    button->setEnabled(false);
    button->setFixedWidth(40);
  }
  cxPCOperationPrint = Named(new QStackedWidget(PNavigPage), "cxPCOperationPrint");
  auto* clientOptions = new QWidget(cxPCOperationPrint);
  CBOnePage = Named(new QCheckBox(QStringLiteral("На одном листе (чертеж и координаты)"), clientOptions),
                    "CBOnePage");
  auto* clientLayout = new QHBoxLayout(clientOptions);
  clientLayout->setContentsMargins(0, 0, 0, 0);
  clientLayout->addWidget(CBOnePage);
  cxPCOperationPrint->addWidget(clientOptions);
  cxPCOperationPrint->addWidget(BuildMontageOptions(cxPCOperationPrint));
  auto* unifiedOptions = Named(new QWidget(cxPCOperationPrint), "cxTSUnifiedOptions");
  CBQuodrelDiagonali = Named(new QCheckBox(QStringLiteral("Диагонали"), unifiedOptions), "CBQuodrelDiagonali");
  CBQuodrelKoord = Named(new QCheckBox(QStringLiteral("Координаты"), unifiedOptions), "CBQuodrelKoord");
  auto* unifiedLayout = new QHBoxLayout(unifiedOptions);
  unifiedLayout->setContentsMargins(0, 0, 0, 0);
  unifiedLayout->addWidget(CBQuodrelDiagonali);
  unifiedLayout->addWidget(CBQuodrelKoord);
  unifiedLayout->addStretch(1);
  cxPCOperationPrint->addWidget(unifiedOptions);
  nav->addWidget(LNumPage);
  nav->addWidget(cxBPrev);
  nav->addWidget(cxBNext);
  nav->addWidget(cxPCOperationPrint, 1);

  PCPrinterMode = Named(new QTabWidget(page), "PCPrinterMode");
  PCPrinterMode->tabBar()->hide();
  auto* clientPage = new QWidget;
  auto* clientPageLayout = new QHBoxLayout(clientPage);
  clientPageLayout->setContentsMargins(0, 0, 0, 0);
  BuildPreview(Client, clientPage, "SBNewImage", "ImagePrintCleint");
  clientPageLayout->addWidget(Client.Box);
  PCPrinterMode->addTab(clientPage, QString());

  auto* proizvPage = new QWidget;
  auto* proizvLayout = new QHBoxLayout(proizvPage);
  proizvLayout->setContentsMargins(0, 0, 0, 0);
  PSettingPrint = Named(new QWidget(proizvPage), "PSettingPrint");
  PSettingPrint->setFixedWidth(185);
  auto* settings = new QVBoxLayout(PSettingPrint);
  cxCBBaseDiagon = Named(new QCheckBox(QStringLiteral("Базовые диагонали"), PSettingPrint), "cxCBBaseDiagon");
  cxBClearDiagon = Named(new QPushButton(QStringLiteral("Сбросить"), PSettingPrint), "cxBClearDiagon");
  cxCLBPointDiag = Named(new QListWidget(PSettingPrint), "cxCLBPointDiag");
  cxRGTypeLenLine = Named(new QGroupBox(QStringLiteral("Подпись сторон"), PSettingPrint), "cxRGTypeLenLine");
  auto* kinds = new QVBoxLayout(cxRGTypeLenLine);
  auto* byStrips = new QRadioButton(QStringLiteral("Разбивать на полотна"), cxRGTypeLenLine);
  byStrips->setChecked(true);
  kinds->addWidget(byStrips);
  kinds->addWidget(new QRadioButton(QStringLiteral("Стороны целиком"), cxRGTypeLenLine));
  cxRGTypeLenLine->hide();
  settings->addWidget(cxCBBaseDiagon);
  settings->addWidget(cxBClearDiagon);
  settings->addWidget(cxCLBPointDiag, 1);
  settings->addWidget(cxRGTypeLenLine);
  PSettingPrint->hide();
  proizvLayout->addWidget(PSettingPrint);
  BuildPreview(Proizv, proizvPage, "SBProizNew", "ImagePrintProizv");
  proizvLayout->addWidget(Proizv.Box, 1);
  PCPrinterMode->addTab(proizvPage, QString());

  page->layout()->addWidget(PNavigPage);
  page->layout()->addWidget(PCPrinterMode);
  static_cast<QBoxLayout*>(page->layout())->setStretchFactor(PCPrinterMode, 1);
}

}  // namespace quodrel

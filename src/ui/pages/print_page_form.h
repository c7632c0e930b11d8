#pragma once
// The widgets of the print page: the navigation panel above (page label, page
// buttons, the option pages of the sheets) and the two previews, each an A4
// picture shown 1:1 in a scroll box (the client kind's, and the production
// sheets' with the diagonal options at its left).

#include <QImage>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace quodrel {

// One preview: the scroll box and the picture inside it, placed by hand.
struct PrintPreviewBox {
  QScrollArea* Box = nullptr;
  QWidget* Holder = nullptr;  // the scroll box's contents
  QLabel* Image = nullptr;
  QImage Picture;

  // Shows a new page.
  void Show(const QImage& picture);
  // Scrolled to the top; the picture centred when the box is wider, else at the
  // left edge, with its top at 0.
  void Resize();
};

// The left of a picture in its box: centred when the box is wider, else 0.
inline int PreviewImageLeft(int boxWidth, int imageWidth) {
  return boxWidth > imageWidth ? (boxWidth - imageWidth) / 2 : 0;
}

struct PrintPageForm {
  QWidget* PNavigPage = nullptr;
  QLabel* LNumPage = nullptr;
  QPushButton* cxBPrev = nullptr;
  QPushButton* cxBNext = nullptr;
  QStackedWidget* cxPCOperationPrint = nullptr;  // 0 client options, 1 installers', 2 unified cutting
  QCheckBox* CBOnePage = nullptr;
  QComboBox* cxCBNullPointMontage = nullptr;   // the installers' zero corner
  QCheckBox* cxCBPrintXYPointLamp = nullptr;   // the installers' corner coordinates
  QCheckBox* CBQuodrelDiagonali = nullptr;  // the unified cutting sheet: "Диагонали"
  QCheckBox* CBQuodrelKoord = nullptr;      // "Координаты"
  QTabWidget* PCPrinterMode = nullptr;  // 0 client preview, 1 production preview
  PrintPreviewBox Client;               // SBNewImage, ImagePrintCleint
  PrintPreviewBox Proizv;               // SBProizNew, ImagePrintProizv
  QWidget* PSettingPrint = nullptr;
  QCheckBox* cxCBBaseDiagon = nullptr;
  QPushButton* cxBClearDiagon = nullptr;
  QListWidget* cxCLBPointDiag = nullptr;
  QGroupBox* cxRGTypeLenLine = nullptr;

  // Builds the widgets into the page.
  void Build(QWidget* page);

 private:
  // The installers' options: the zero corner and the coordinates box.
  QWidget* BuildMontageOptions(QWidget* parent);
};

}  // namespace quodrel

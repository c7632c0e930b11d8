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

  // Shows a new page where the box is scrolled to (a sheet redrawn for an option
  // keeps the place the user scrolled to).
  void Show(const QImage& picture);
  // The picture centred when the box is wider, else at the left edge, with its top
  // at 0; the scroll position stays.
  void Place() const;
  // Placed and scrolled to the top (a sheet button, a resize of the box).
  void Resize() const;
};

// The left of a picture in its box: centred when the box is wider, else 0.
inline int PreviewImageLeft(int boxWidth, int imageWidth) {
  return boxWidth > imageWidth ? (boxWidth - imageWidth) / 2 : 0;
}

// The page's widgets (their object names: print_page_controls.h).
struct PrintPageForm {
  QWidget* Navigation = nullptr;
  QLabel* PageLabel = nullptr;
  QPushButton* PreviousPage = nullptr;
  QPushButton* NextPage = nullptr;
  QStackedWidget* SheetOptions = nullptr;   // 0 client options, 1 installers', 2 unified cutting
  QCheckBox* OnePage = nullptr;             // the cutting sheet on one page
  QComboBox* ZeroCorner = nullptr;          // the installers' zero corner
  QCheckBox* CornerCoordinates = nullptr;   // the installers' corner coordinates
  QCheckBox* UnifiedDiagonals = nullptr;    // the unified cutting sheet: "Диагонали"
  QCheckBox* UnifiedCoordinates = nullptr;  // "Координаты"
  QTabWidget* Previews = nullptr;           // 0 client preview, 1 production preview
  PrintPreviewBox Client;
  PrintPreviewBox Production;
  QWidget* OptionPanel = nullptr;  // beside the production preview: the diagonals or the strip options
  QCheckBox* BaseDiagonals = nullptr;
  QPushButton* ClearDiagonals = nullptr;
  QListWidget* DiagonalCorners = nullptr;
  QGroupBox* SideLabelKind = nullptr;

  // Builds the widgets into the page.
  void Build(QWidget* page);

 private:
  // The installers' options: the zero corner and the coordinates box.
  QWidget* BuildInstallerOptions(QWidget* parent);
};

}  // namespace quodrel

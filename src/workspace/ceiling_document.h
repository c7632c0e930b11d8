#pragma once
// The design of one ceiling: every list and value the main window shows. Widgets
// mirror it; logic takes it explicitly and never reads a widget. Members keep the
// names the rest of the program uses for them.

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "art/image_edit.h"
#include "cutting/cutting_results.h"
#include "geometry/float_point_array.h"
#include "geometry/index_multi_facture.h"
#include "geometry/line_array.h"
#include "geometry/material_arrays.h"
#include "geometry/point_array.h"
#include "geometry/user_polotno.h"
#include "geometry/value_line.h"
#include "settings/order_header.h"
#include "shapes/figure.h"
#include "shapes/lamp.h"
#include "workspace/ruler.h"

namespace quodrel {

class Prompter;
struct LanguageTables;

class CeilingDocument {
 public:
  CeilingDocument();
  ~CeilingDocument();
  CeilingDocument(const CeilingDocument&) = delete;
  CeilingDocument& operator=(const CeilingDocument&) = delete;

  // Empties the document (the lists are recreated, the values take their
  // defaults); the document then carries newDocumentName and is marked modified.
  void Reset(const QString& newDocumentName);

  // Marks the document modified: puts "* " before the document name once.
  void MarkModified();

  // --- identity of the file
  std::string DocVersionMajor = "1";  // version of the program that wrote the design
  std::string DocVersionBuild = "25";
  QString FileName;          // full path; empty for a new document
  bool HasFileName = false;  // opened from or saved to a file
  QString DocumentName;      // shown in the ribbon; "* " first while Modified
  bool Modified = false;

  // --- the base contour and its measurements
  std::unique_ptr<CPointArray> Points;  // corners as built from the measurements
  int PointCount = 0;
  std::unique_ptr<CLineArray> Lines;  // the sides in contour order, then the diagonals
  bool WasBuilt = false;  // a corner count was confirmed or a project opened
  bool IsBuilt = false;   // Points holds a built contour
  std::unique_ptr<CPointArray> AnglePoints;  // corners whose inner angle was entered
  std::unique_ptr<CValueLineArray> UndoStack;
  std::unique_ptr<CValueLineArray> RedoStack;
  // Set except while the corner count is written from a last corner's name, so
  // that the count's change handling does not write the name back.
  bool LockCountEditEvents = true;
  // Set except while code writes the line-name edit, so that only typing counts.
  bool LockLineEditEvents = true;
  bool LineNameTyped = false;  // the line name was typed by hand

  // Value holders of the base-drawing ribbon.
  QString LastCornerName = QStringLiteral("C");  // "Последний угол"
  int CountPoints = 3;                           // "Количество углов"
  int EllipseCountPoints = 30;
  QString EllipseR1Text = QStringLiteral("0");
  QString EllipseR2Text = QStringLiteral("0");
  bool Inverted = false;  // the mirror toggle

  // --- additional shapes and their result
  std::unique_ptr<CFigureArray> DopForms;
  std::unique_ptr<CPointArray> DopFormsContour;  // base contour with the shapes applied
  std::unique_ptr<CPointArray> ResultContour;    // none until built
  std::unique_ptr<CPointArray> RaskroyContour;   // none until laid out
  std::unique_ptr<COptionPointArray> InnerContours;
  std::unique_ptr<CLampArrayArray> LampGroups;
  std::unique_ptr<CFloatPointArray> FigureAnchors;
  int DragFigureIndex = -1;
  int AnchorIndex = -1;
  CLamp* SelectedLamp = nullptr;  // one of the lamps of LampGroups, or none
  bool HideFigurePreview = false;

  // --- areas and perimeters (cm, cm²)
  double BaseArea = 0;
  double TotalArea = 0;
  double Perimeter = 0;
  double CutoutPerimeter = 0;
  double CurvePerimeter = 0;
  double ExtraCurvePerimeter = 0;
  double CutoutCurvePerimeter = 0;
  int CurvePointCount = 0;

  // --- cutting layout
  std::unique_ptr<CMultiFacturaArray> MultiFactura;
  std::unique_ptr<CUserPolotnoArray> UserPolotna;        // none
  std::unique_ptr<CPointArray> UserPolotnoPoints;        // none
  std::unique_ptr<CFloatPointArray> RaskroyPoints;
  std::unique_ptr<CFloatPointArrayArray> ShovLines;      // none
  CFloatPoint UpVector{0, 50};
  std::string LineRaskroy = "AB";  // reference side of the layout
  QString OtstupP1Text = QStringLiteral("0");
  QString OtstupP2Text = QStringLiteral("0");
  QString OtstupUpText = QStringLiteral("0");
  QString OtstupDownText = QStringLiteral("0");
  int PlacementType = 1;  // the placement type button that is down, 1..6
  // Everything else a cutting layout leaves (strips, labels, totals).
  CuttingResults Cutting;

  // --- texture and colour of the film (owned copies; none = not chosen)
  std::unique_ptr<CMaterial> CurrentMaterial;
  std::unique_ptr<CColorFactura> CurrentColor;

  // --- stretch coefficients of the film (fractions) and the texts of their edits
  // dxBEKoefRasX and dxBEKoefRasY, which the cutting layout reads. A reset keeps them.
  double KoefRasX = 0;
  double KoefRasY = 0;
  QString KoefRasXText = QStringLiteral("0");
  QString KoefRasYText = QStringLiteral("0");
  bool LockEditEvents = false;   // set while code writes the ribbon's edits quietly
  bool KoefEditsEnabled = true;  // cleared while the settings dialog fills the edits

  // Puts text into the X coefficient edit. When it differs from what the edit
  // holds, the edit's change handling runs: a value above 0.5 is warned about
  // (message 22) and kept all the same. True when the text changed.
  bool SetKoefRasXText(const QString& text, Prompter& prompter, const LanguageTables& texts);
  // The same for the Y edit; its change handling (the warning, then the modified
  // mark) is skipped while LockEditEvents is set or KoefEditsEnabled is cleared.
  bool SetKoefRasYText(const QString& text, Prompter& prompter, const LanguageTables& texts);

  // --- the order header
  OrderHeader Order;

  // --- rulers of the drawing views and of the art page
  std::unique_ptr<CLineArray> Chart1Rulers;
  std::unique_ptr<CLineArray> Chart2Rulers;
  std::unique_ptr<CLineArray> Chart3Rulers;
  std::unique_ptr<CRullerArray> Rulers;

  // --- art images
  std::unique_ptr<CImageArray> Images;
  CImageEdit* SelectedImage = nullptr;  // one of Images, or none
  int ImageHandle = -1;
  bool ImageMoving = false;
  bool ImageHandleDragging = false;

  // --- order and print
  QStringList CommentClient;
  QStringList CommentProizv;
  int PrintPreviewType = 0;
  int PageIndex = 0;
  int PageIndexProizv = 0;
  double ZoomFactor = 1.0;  // 1.0 unless the base view was zoomed by hand

  // --- the base view's axis ranges after the last zoom or pan (X then Y); the fit
  // of the base view uses them while ZoomFactor is not 1.0
  CFloatPoint ViewMin;
  CFloatPoint ViewMax;
  bool StepBuildRunning = false;  // the step-by-step construction is running
};

}  // namespace quodrel

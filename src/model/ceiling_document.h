#pragma once
// The design of one ceiling: every value a project file keeps, and what the design
// derives from it (the base contour, the contour with the shapes, the cutting
// layout, areas and perimeters). Window state (selections, drags, zoom, pages) is
// not here. The document is made of parts that the subsystems work on by
// themselves (the measurements, the layout choices) and of the lists the others
// read. Members keep the names the rest of the program uses for them.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "art/image_edit.h"
#include "art/ruler.h"
#include "cutting/cutting_results.h"
#include "cutting/index_multi_facture.h"
#include "cutting/layout_choices.h"
#include "cutting/user_polotno.h"
#include "geometry/float_point_array.h"
#include "geometry/lamp.h"
#include "geometry/line_array.h"
#include "geometry/point_array.h"
#include "measure/measurements.h"
#include "platform/prompter.h"
#include "settings/material_arrays.h"
#include "settings/order_header.h"
#include "settings/user_settings.h"
#include "shapes/apply_figures.h"
#include "shapes/figure.h"

namespace quodrel {

// The executor's or the dealer's identity as the project keeps it.
struct PartyIdentity {
  QString FullName;        // "Название:"
  QString PrintName;       // "Название для печати:"
  QString Adress;          // "Адрес:"
  QString Tel;             // "Телефон:"
  bool HasLogo = false;    // the has-logo box
  bool StoreLogo = false;  // the logo is stored in the project file
  QByteArray LogoBmp;      // the logo as the bytes of a BMP file; empty when none
};

struct LanguageTables;

class CeilingDocument : public Measurements, public LayoutChoices {
 public:
  CeilingDocument();
  ~CeilingDocument();
  CeilingDocument(const CeilingDocument&) = delete;
  CeilingDocument& operator=(const CeilingDocument&) = delete;
  // Takes every value of another document (an opened one) in place of its own.
  CeilingDocument& operator=(CeilingDocument&&);

  // Empties the document (the lists are recreated, the values take their
  // defaults); the document then carries newDocumentName and is marked modified.
  void Reset(const QString& newDocumentName);

  // Marks the document modified: puts "* " before the document name once.
  void MarkModified();

  // --- identity of the file
  std::string DocVersionMajor = kProgVersion;  // version of the program that wrote the design
  std::string DocVersionBuild = kProgBuild;
  QString FileName;          // full path; empty for a new document
  bool HasFileName = false;  // opened from or saved to a file
  QString DocumentName;      // shown in the ribbon; "* " first while Modified
  bool Modified = false;

  // --- the base contour and its measurements: the Measurements part

  // --- additional shapes and their result
  std::unique_ptr<CFigureArray> DopForms;
  std::unique_ptr<CPointArray> DopFormsContour;  // base contour with the shapes applied
  std::unique_ptr<CPointArray> ResultContour;    // none until built
  std::unique_ptr<CPointArray> RaskroyContour;   // none until laid out
  std::unique_ptr<COptionPointArray> InnerContours;
  std::unique_ptr<CLampArrayArray> LampGroups;
  std::unique_ptr<CFloatPointArray> FigureAnchors;  // one per manual cut-out, in list order
  // The shape being placed: the points of its polygon (drawn on the shapes view),
  // the measured sides of a hand-entered polygon, and the polygon read from
  // another project file or the scratch contour a manual cut-out is made on.
  std::unique_ptr<CPointArray> FigurePoints;
  std::unique_ptr<CLineArray> FigureLines;
  std::unique_ptr<CPointArray> FigureWorkContour;
  // The shapes the last application of the shapes left without effect.
  std::vector<InertShape> InertShapes;

  // --- areas and perimeters (cm, cm²)
  double BaseArea = 0;
  double TotalArea = 0;
  double Perimeter = 0;
  double CutoutPerimeter = 0;
  double CurvePerimeter = 0;
  double ExtraCurvePerimeter = 0;  // the curve of a quick-built ceiling as the build gave it
  // Of that curve, what the shapes leave of it on the ceiling's boundary (never more
  // than the perimeter): the curved length the status bar and the sheets count.
  double ExtraCurveInCeiling = 0;
  double CutoutCurvePerimeter = 0;
  int CurvePointCount = 0;
  // The points of the arcs still on the contour: the corner count leaves them out.
  int ArcPointCount = 0;

  // --- cutting layout: the choices are the LayoutChoices part
  std::unique_ptr<CMultiFacturaArray> MultiFactura;  // the textures of several-texture ceilings
  std::unique_ptr<CUserPolotnoArray> UserPolotna;    // none
  std::unique_ptr<CPointArray> UserPolotnoPoints;    // none
  // The sheets as they lay before the user last moved one up or down the list, and
  // where it went: moving it back gives them back (not saved).
  struct SheetMove {
    std::shared_ptr<const void> Before;
    int From = -1;
    int To = -1;
    int SheetRevision = -1;  // the sheets' mark (CUserPolotnoArray::SheetRevision) right after the move
  } LastSheetMove;
  // The seam lines of the user sheets' pieces, room frame (the user-sheet layout's).
  std::unique_ptr<CFloatPointArrayArray> UserPolotnoOutlines;
  std::unique_ptr<CFloatPointArray> RaskroyPoints;
  std::unique_ptr<CFloatPointArrayArray> ShovLines;  // none
  // Everything else a cutting layout leaves (strips, labels, totals).
  CuttingResults Cutting;
  // The textures the layout's strip-to-texture entries name: the pieces' own in the
  // user-seams mode, else the texture list (null when there is none).
  const CMultiFacturaArray* StripTextures() const;
  // The production sheets that change the layout (the sheet switches of the print page).
  bool SheetUnified = false;     // "Единый раскрой"
  bool SheetCoordTable = false;  // the coordinate-table sheet
  bool SheetByStrips = false;    // the strip sheet
  // The strip sheet's ticked film sheets, by index: the layout turns them by half a
  // revolution while that sheet is shown.
  std::vector<bool> RotateStrips;

  // --- texture and colour of the film (owned copies; none = not chosen)
  std::unique_ptr<CMaterial> CurrentMaterial;
  std::unique_ptr<CColorFactura> CurrentColor;

  // --- stretch coefficients of the film (fractions) and the texts of their edits
  // dxBEKoefRasX and dxBEKoefRasY, which the cutting layout reads. A reset keeps them.
  double KoefRasX = 0;
  double KoefRasY = 0;
  QString KoefRasXText = QStringLiteral("0");
  QString KoefRasYText = QStringLiteral("0");

  // Puts text into the X coefficient edit. When it differs from what the edit
  // holds, the edit's change handling runs: a value above 0.5 is kept all the
  // same, with a warning (message 22) to show. Accepted when the text changed.
  struct CoefficientTextOutcome {
    bool Accepted = false;
    std::vector<PromptMessage> Messages;  // what to tell the user, in order
  };
  CoefficientTextOutcome SetStretchCoefficientXText(const QString& text, const LanguageTables& texts);
  // The same for the Y edit; its change handling (the warning, then the modified
  // mark) is skipped when quiet (code writing the edits).
  CoefficientTextOutcome SetStretchCoefficientYText(const QString& text, const LanguageTables& texts,
                                                    bool quiet = false);

  // --- the order header
  OrderHeader Order;

  // --- rulers of the drawing views and of the art page
  std::unique_ptr<CLineArray> Chart1Rulers;
  std::unique_ptr<CLineArray> Chart2Rulers;
  std::unique_ptr<CLineArray> Chart3Rulers;
  std::unique_ptr<CRullerArray> Rulers;

  // --- art images
  std::unique_ptr<CImageArray> Images;

  // --- comments of the sheets
  QStringList CommentClient;
  QStringList CommentProizv;

  // --- values only the project file carries
  PartyIdentity Executor;  // "Производитель"
  PartyIdentity Dealer;    // "Дилер"
  QString OrderDateText;   // the order date as the ribbon holder shows it; empty: from Order.Ribbon
  QString CardDateText;    // the order page's date as shown; empty: from Order.DateZakaz
  QString GarpunText;      // the harpoon holder's text; empty: the item's own text
};

}  // namespace quodrel

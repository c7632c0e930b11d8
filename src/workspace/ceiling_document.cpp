/*
 * Implements the document's reset, its modified mark and the setters of the two
 * stretch-coefficient edit texts. Reset replaces every owned list with a fresh one, or with none,
 * and restores the default values; it then marks the document modified. Each setter compares the
 * new text with the one held, stores it and, when the value read from it exceeds 0.5, warns
 * through the given prompter using texts from the language tables.
 */
#include "workspace/ceiling_document.h"

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kKoefTooLargeMessage = 22;  // "Задан слишком большой коэффициент растяжения!"
constexpr int kWarningCaption = 0;        // "Предупреждение"

// Exactly 0.5 passes without a warning, and the text is kept whether or not the warning is shown.
void WarnIfKoefTooLarge(const QString& text, Prompter& prompter, const LanguageTables& texts) {
  if (TextToFloat(text) > 0.5)
    prompter.Warning(texts.Messages.FormatText(kKoefTooLargeMessage), texts.Captions.GetText(kWarningCaption));
}

}  // namespace

// Because Reset marks the document modified, a new document starts with the name "* ".
CeilingDocument::CeilingDocument() { Reset(QString()); }

CeilingDocument::~CeilingDocument() = default;

void CeilingDocument::Reset(const QString& newDocumentName) {
  DocVersionMajor = "1";
  DocVersionBuild = "25";
  WasBuilt = false;
  IsBuilt = false;
  ZoomFactor = 1.0;

  Chart1Rulers = std::make_unique<CLineArray>();
  Chart2Rulers = std::make_unique<CLineArray>();
  Chart3Rulers = std::make_unique<CLineArray>();
  Rulers = std::make_unique<CRullerArray>();

  MultiFactura = std::make_unique<CMultiFacturaArray>();
  UserPolotna.reset();
  UserPolotnoPoints.reset();
  RaskroyPoints = std::make_unique<CFloatPointArray>();
  ShovLines.reset();
  FigureAnchors = std::make_unique<CFloatPointArray>();
  DragFigureIndex = -1;
  AnchorIndex = -1;
  // SelectedLamp and SelectedImage point into lists this reset replaces, so both are cleared along
  // with them.
  SelectedLamp = nullptr;

  CommentClient.clear();
  CommentProizv.clear();
  UpVector = CFloatPoint(0, 50);
  UndoStack = std::make_unique<CValueLineArray>();
  RedoStack = std::make_unique<CValueLineArray>();
  PrintPreviewType = 0;
  FileName.clear();

  SelectedImage = nullptr;
  Images = std::make_unique<CImageArray>();
  ImageHandle = -1;
  ImageMoving = false;
  ImageHandleDragging = false;

  InnerContours = std::make_unique<COptionPointArray>();
  HideFigurePreview = false;
  PageIndex = 0;
  PageIndexProizv = 0;
  BaseArea = TotalArea = Perimeter = CutoutPerimeter = CurvePerimeter = ExtraCurvePerimeter = 0;
  CutoutCurvePerimeter = 0;
  CurvePointCount = 0;

  CurrentMaterial.reset();
  CurrentColor.reset();

  Lines = std::make_unique<CLineArray>();
  Points = std::make_unique<CPointArray>();
  AnglePoints = std::make_unique<CPointArray>();
  // Both lock flags return to their idle, set state.
  LockCountEditEvents = true;
  LockLineEditEvents = true;
  LineNameTyped = false;
  DopFormsContour = std::make_unique<CPointArray>();
  ResultContour.reset();
  RaskroyContour.reset();
  DopForms = std::make_unique<CFigureArray>();
  LampGroups = std::make_unique<CLampArrayArray>();
  PointCount = 0;

  LastCornerName = QStringLiteral("C");
  CountPoints = 3;
  EllipseCountPoints = 30;
  EllipseR1Text = QStringLiteral("0");
  EllipseR2Text = QStringLiteral("0");
  Inverted = false;

  LineRaskroy = "AB";
  LockEditEvents = false;
  OtstupP1Text = OtstupP2Text = OtstupUpText = OtstupDownText = QStringLiteral("0");
  PlacementType = 1;
  Cutting = CuttingResults();

  // The order header is emptied with today's date.
  Order = OrderHeader::Empty(QDate::currentDate());

  // Modified is cleared before MarkModified, so the new name always gets exactly one prefix. For
  // example, "Ceiling" becomes "* Ceiling". KoefRasX, KoefRasY and their texts are not touched
  // here.
  DocumentName = newDocumentName;
  HasFileName = false;
  Modified = false;
  MarkModified();
}

void CeilingDocument::MarkModified() {
  // This guard stops the prefix from being added twice.
  if (Modified) return;
  DocumentName = QStringLiteral("* ") + DocumentName;
  Modified = true;
}

bool CeilingDocument::SetKoefRasXText(const QString& text, Prompter& prompter, const LanguageTables& texts) {
  // An unchanged text returns false and never warns.
  if (text == KoefRasXText) return false;
  KoefRasXText = text;
  // The X edit warns even while LockEditEvents is set, and it does not mark the document modified.
  WarnIfKoefTooLarge(text, prompter, texts);
  return true;
}

bool CeilingDocument::SetKoefRasYText(const QString& text, Prompter& prompter, const LanguageTables& texts) {
  if (text == KoefRasYText) return false;
  KoefRasYText = text;
  // This still returns true, because the text did change even though its handling is skipped.
  if (LockEditEvents || !KoefEditsEnabled) return true;
  WarnIfKoefTooLarge(text, prompter, texts);
  MarkModified();
  return true;
}

}  // namespace quodrel

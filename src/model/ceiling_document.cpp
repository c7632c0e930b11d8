/*
 * Resets a ceiling design to an empty document, keeps the modified mark on its name, and handles
 * the stretch-coefficient texts. Reset recreates some lists empty and leaves other parts null. It
 * restarts the order with today's date and ends with the document marked modified. The coefficient
 * setters report whether the text changed and which warnings to show.
 */
#include "model/ceiling_document.h"

#include "platform/numbers.h"
#include "platform/prompter.h"
#include "settings/language_tables.h"

namespace quodrel {

namespace {

constexpr int kKoefTooLargeMessage = 22;  // "Задан слишком большой коэффициент растяжения!"
constexpr int kWarningCaption = 0;  // "Предупреждение"

// The warning a coefficient text gives: a value above 0.5.
std::vector<PromptMessage> CoefficientWarnings(const QString& text, const LanguageTables& texts) {
  // "0.6" gives the message with a warning icon and an OK button; "0.5" or anything below it gives
  // none.
  if (TextToFloat(text) <= 0.5) return {};
  return {{texts.Messages.FormatText(kKoefTooLargeMessage), texts.Captions.GetText(kWarningCaption),
           PromptIcon::Warning, PromptButton::Ok, PromptButton::None}};
}

}  // namespace

// Reset with an empty name leaves a new document named "* " and marked modified.
CeilingDocument::CeilingDocument() { Reset(QString()); }

CeilingDocument::~CeilingDocument() = default;

CeilingDocument& CeilingDocument::operator=(CeilingDocument&&) = default;

void CeilingDocument::Reset(const QString& newDocumentName) {
  DocVersionMajor = kProgVersion;
  DocVersionBuild = kProgBuild;
  ResetMeasurements();
  ResetLayoutChoices();

  Chart1Rulers = std::make_unique<CLineArray>();
  Chart2Rulers = std::make_unique<CLineArray>();
  Chart3Rulers = std::make_unique<CLineArray>();
  Rulers = std::make_unique<CRullerArray>();

  MultiFactura = std::make_unique<CMultiFacturaArray>();
  // The user sheets, their points and outlines, the seams and the figure parts are null after a
  // reset, unlike the lists recreated around them.
  UserPolotna.reset();
  UserPolotnoPoints.reset();
  LastSheetMove = {};
  UserPolotnoOutlines.reset();
  RaskroyPoints = std::make_unique<CFloatPointArray>();
  ShovLines.reset();
  FigureAnchors = std::make_unique<CFloatPointArray>();
  FigurePoints.reset();
  FigureLines.reset();
  FigureWorkContour.reset();

  CommentClient.clear();
  CommentProizv.clear();
  FileName.clear();
  Executor = PartyIdentity();
  Dealer = PartyIdentity();
  OrderDateText.clear();
  CardDateText.clear();
  GarpunText.clear();

  Images = std::make_unique<CImageArray>();

  InnerContours = std::make_unique<COptionPointArray>();
  BaseArea = TotalArea = Perimeter = CutoutPerimeter = CurvePerimeter = ExtraCurvePerimeter = ExtraCurveInCeiling = 0;
  CutoutCurvePerimeter = 0;
  CurvePointCount = ArcPointCount = 0;
  InertShapes.clear();

  CurrentMaterial.reset();
  CurrentColor.reset();

  DopFormsContour = std::make_unique<CPointArray>();
  ResultContour.reset();
  RaskroyContour.reset();
  DopForms = std::make_unique<CFigureArray>();
  LampGroups = std::make_unique<CLampArrayArray>();
  Cutting = CuttingResults();

  Order = OrderHeader::Empty(QDate::currentDate());

  DocumentName = newDocumentName;
  HasFileName = false;
  // Modified is cleared first so that MarkModified really puts "* " before the new name; if it
  // were left true, the name would stay without it.
  Modified = false;
  MarkModified();
}

const CMultiFacturaArray* CeilingDocument::StripTextures() const {
  // The pieces' own textures are used only in the several-texture mode with user seams; otherwise
  // the document's texture list is used.
  return MultiFacturaMode && UserSeams ? Cutting.StripTextures.get() : MultiFactura.get();
}

void CeilingDocument::MarkModified() {
  // An already marked document keeps a single "* " in its name.
  if (Modified) return;
  DocumentName = QStringLiteral("* ") + DocumentName;
  Modified = true;
}

CeilingDocument::CoefficientTextOutcome CeilingDocument::SetStretchCoefficientXText(const QString& text,
                                                                                    const LanguageTables& texts) {
  // The same text is not accepted and gives no warning.
  if (text == KoefRasXText) return {};
  // The X edit stores the text and may warn, but never marks the document modified.
  KoefRasXText = text;
  return {true, CoefficientWarnings(text, texts)};
}

CeilingDocument::CoefficientTextOutcome CeilingDocument::SetStretchCoefficientYText(const QString& text,
                                                                                    const LanguageTables& texts,
                                                                                    bool quiet) {
  if (text == KoefRasYText) return {};
  KoefRasYText = text;
  // Quiet writes keep the text with no warning and no modified mark.
  if (quiet) return {true, {}};
  MarkModified();
  return {true, CoefficientWarnings(text, texts)};
}

}  // namespace quodrel

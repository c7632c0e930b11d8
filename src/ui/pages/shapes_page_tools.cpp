// The shape tools of the shapes page: the reset of every tool and of the panel,
// the tool clicks, and the refill of the corner and side combos.

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>

#include "model/document_editor.h"
#include "settings/language_tables.h"
#include "shapes/corner_combos.h"
#include "shapes/figure.h"
#include "shapes/shape_tools.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

constexpr int kSlotCorner = 1;   // "Угол"
constexpr int kSlotOffset = 20;  // "Отступ"
constexpr int kSlotSide = 21;    // "Сторона"
constexpr int kSlotCount = 23;   // "Кол-во точек"
constexpr int kDefaultCount = 4;
constexpr char kTwoPointsKey[] = "IDS_QuodrelsForms1";

// Every tool button and variant of the shape bars.
constexpr const char* kToolActions[] = {
    "dxBTriangleInOut", "dxBOut",        "dxBIn",          "dxBCut",           "dxBRectInOut",
    "dxBOutRect",       "dxBInRect",     "dxBCutRectPM",   "dxBDelPoint",      "dxBCutPoint",
    "dxBArc",           "dxBOutArc",     "dxBInArc",       "dxBLBRoundPoint",  "dxBRoundAngleOut",
    "dxBRoundAngleIn",  "dxBLBNewPoint", "dxBCutEllipse",  "dxBBCircle",       "dxBBEllipse",
    "dxBCutPolygon",    "dxBBPolygonUser", "dxBPolygonFile", "dxBRazrez",      "dxBLBRazPotolok",
    "dxBLBUroven",      "dxBLArcManual", "dxBLBMoveLine"};

constexpr const char* kCornerPageNumbers[] = {"dxEL1", "dxEL2", "dxEL3", "dxEA", "dxEB", "dxEC"};

bool Down(const RibbonWidget& ribbon, const char* name) {
  const QAction* action = ribbon.Action(N(name));
  return action && action->isChecked();
}

}  // namespace

std::vector<RibbonCommand> ShapesPage::Commands() {
  return {
      {"dxBTriangleInOut", [this] { dxBOutClick(); }},   {"dxBOut", [this] { dxBOutClick(); }},
      {"dxBIn", [this] { dxBInClick(); }},               {"dxBCut", [this] { dxBCutClick(); }},
      {"dxBRectInOut", [this] { dxBOutRectClick(); }},   {"dxBOutRect", [this] { dxBOutRectClick(); }},
      {"dxBInRect", [this] { dxBInRectClick(); }},       {"dxBCutRectPM", [this] { dxBCutRectPMClick(); }},
      {"dxBDelPoint", [this] { dxBDelPointClick(); }},   {"dxBCutPoint", [this] { dxBCutPointClick(); }},
      {"dxBArc", [this] { dxBOutArcClick(); }},          {"dxBOutArc", [this] { dxBOutArcClick(); }},
      {"dxBInArc", [this] { dxBInArcClick(); }},         {"dxBLBRoundPoint", [this] { dxBRoundAngleOutClick(); }},
      {"dxBRoundAngleOut", [this] { dxBRoundAngleOutClick(); }},
      {"dxBRoundAngleIn", [this] { dxBRoundAngleInClick(); }},
      {"dxBLBNewPoint", [this] { dxBLBNewPointClick(); }}, {"dxBCutEllipse", [this] { dxBBCircleClick(); }},
      {"dxBBCircle", [this] { dxBBCircleClick(); }},     {"dxBBEllipse", [this] { dxBBEllipseClick(); }},
      {"dxBRazrez", [this] { dxBRazrezClick(); }},       {"dxBLBUroven", [this] { dxBLBUrovenClick(); }},
      {"dxBLArcManual", [this] { dxBLArcManualClick(); }}, {"dxBLBMoveLine", [this] { dxBLBMoveLineClick(); }},
      {"dxBCutPolygon", [this] { dxBBPolygonUserClick(); }}, {"dxBBPolygonUser", [this] { dxBBPolygonUserClick(); }},
      {"dxBPolygonFile", [this] { dxBPolygonFileClick(); }}, {"dxBLBRazPotolok", [this] { dxBLBRazPotolokClick(); }},
  };
}

void ShapesPage::dxBOutClick() { ToolClick(ShapeTool::TriangleOut); }
void ShapesPage::dxBInClick() { ToolClick(ShapeTool::TriangleIn); }
void ShapesPage::dxBCutClick() { ToolClick(ShapeTool::TriangleCut); }
void ShapesPage::dxBOutRectClick() { ToolClick(ShapeTool::RectOut); }
void ShapesPage::dxBInRectClick() { ToolClick(ShapeTool::RectIn); }
void ShapesPage::dxBCutRectPMClick() { ToolClick(ShapeTool::RectCut); }
void ShapesPage::dxBDelPointClick() { ToolClick(ShapeTool::DelPoint); }
void ShapesPage::dxBCutPointClick() { ToolClick(ShapeTool::CutPoint); }
void ShapesPage::dxBOutArcClick() { ToolClick(ShapeTool::ArcOut); }
void ShapesPage::dxBInArcClick() { ToolClick(ShapeTool::ArcIn); }
void ShapesPage::dxBRoundAngleOutClick() { ToolClick(ShapeTool::RoundOut); }
void ShapesPage::dxBRoundAngleInClick() { ToolClick(ShapeTool::RoundIn); }
void ShapesPage::dxBLBNewPointClick() { ToolClick(ShapeTool::NewPoint); }
void ShapesPage::dxBBCircleClick() { ToolClick(ShapeTool::Circle); }
void ShapesPage::dxBBEllipseClick() { ToolClick(ShapeTool::Ellipse); }
void ShapesPage::dxBRazrezClick() { ToolClick(ShapeTool::Razrez); }
void ShapesPage::dxBLBUrovenClick() { ToolClick(ShapeTool::Uroven); }
void ShapesPage::dxBLArcManualClick() { ToolClick(ShapeTool::ArcManual); }
void ShapesPage::dxBLBMoveLineClick() { ToolClick(ShapeTool::MoveLine); }

ShapeTool ShapesPage::ActiveTool() const {
  const RibbonWidget& r = ctx_.Ribbon;
  for (const ShapeToolRule& rule : ShapeToolRules())
    if (Down(r, rule.Action)) return rule.Tool;
  if (Down(r, "dxBCutPolygon") && Down(r, "dxBBPolygonUser")) return ShapeTool::PolygonUser;
  if (Down(r, "dxBCutPolygon") && Down(r, "dxBPolygonFile")) return ShapeTool::PolygonFile;
  if (Down(r, "dxBLBRazPotolok")) return ShapeTool::RazPotolok;
  return ShapeTool::None;
}

void ShapesPage::ReleaseTools() {
  for (const char* name : kToolActions)
    if (QAction* action = ctx_.Ribbon.Action(N(name))) action->setChecked(false);
}

void ShapesPage::EnableInput(const char* editor, bool enabled) {
  if (QWidget* w = cxGBParam_->Part(editor)) w->setEnabled(enabled);
  if (const char* label = LabelOfEditor(editor))
    if (QWidget* w = cxGBParam_->Part(label)) w->setEnabled(enabled);
}

void ShapesPage::SetDefaultCaptions() {
  const auto& t = ctx_.Tables.LangTexts;
  const auto set = [this](const char* label, const QString& text) {
    if (QLabel* l = cxGBParam_->Label(label)) l->setText(text);
  };
  for (const char* label : {"cxLP", "cxLP2", "cxLPolyP1"}) set(label, t[kSlotCorner]);
  for (const char* label : {"cxLCP", "cxLabel14"}) set(label, t[kSlotCount]);
  const char* const suffixes[] = {" L1", " L2", " L3"};
  const char* const offsetLabels[][3] = {
      {"cxLL1", "cxLL2", "cxLL3"}, {"cxLabel15", "cxLabel16", "cxLabel17"}, {"cxLabel22", "cxLabel23", "cxLabel24"}};
  for (const auto& row : offsetLabels)
    for (int i = 0; i < 3; ++i) set(row[i], t[kSlotOffset] + QLatin1String(suffixes[i]));
  set("cxLabel12", t[kSlotOffset] + QLatin1String(" L1"));
  set("Label6", t[kSlotOffset] + QLatin1String(" L2"));
  set("cxLA", t[kSlotSide] + QLatin1String(" A"));
  set("cxLB", t[kSlotSide] + QLatin1String(" B"));
  set("cxLC", t[kSlotSide] + QLatin1String(" C"));
  for (const char* label : {"cxLabel8", "cxLRazP1"}) set(label, t[kSlotCorner] + QLatin1String(" X1"));
  for (const char* label : {"Label2", "cxLRazP2"}) set(label, t[kSlotCorner] + QLatin1String(" X2"));
}

void ShapesPage::ClearFigurePreview() {
  ctx_.Editor.Run([](EditScope& s) {
    s.Doc.FigureLines.reset();
    s.Doc.FigurePoints.reset();
  });
}

void ShapesPage::ResetFigureTools() {
  ClearLampSelection();
  GBTypeOtstup_->hide();
  GBTypeOtstup_->CBoxTypeOtstup()->setCurrentIndex(0);
  hideFigurePreview_ = false;
  if (auto* second = qobject_cast<QComboBox*>(cxGBParam_->Part("dxENamePoint2"))) second->setEditText(QString());
  ReleaseTools();
  cxGBParam_->Part("cxTEL2Raznost")->setEnabled(false);
  cxGBParam_->Part("cxTEL3Raznost")->setEnabled(false);
  cxGBParam_->Part("cxEL1")->setEnabled(true);
  cxGBParam_->Pages()->setCurrentIndex(0);
  EnableInput("cxSECountPoint", false);
  cxGBParam_->CountPoint()->setValue(kDefaultCount);
  for (const char* editor : kCornerPageNumbers) {
    EnableInput(editor, false);
    if (auto* edit = cxGBParam_->findChild<QLineEdit*>(N(editor))) edit->setText(QStringLiteral("0"));
  }
  cxGBParam_->Part("cxLP")->setEnabled(true);
  cxGBParam_->Part("dxENamePoint")->setEnabled(true);
  for (const char* editor : {"dxEL1ByPolygon", "dxEL2ByPolygon", "dxEL3ByPolygon"}) cxGBParam_->Part(editor)->setEnabled(true);
  cxGBParam_->AddButton()->setEnabled(false);
  cxGBParam_->EditButton()->setEnabled(false);
  cxGBParam_->DeleteButton()->setEnabled(false);
  ShowCutMoveButtons(false);
  SetDefaultCaptions();
  cxGBParam_->CountPoint()->setMinimum(kDefaultCount);
  GBTypeOtstup_->ShowPicture(-1);
  ClearFigurePreview();
  polygonTree_->FillPolygonFigureTree();  // no lists: an empty tree
  RepaintViews();
}

void ShapesPage::ShowVariantBox(bool withTwoPoints) {
  GBTypeOtstup_->show();
  QComboBox* variants = GBTypeOtstup_->CBoxTypeOtstup();
  if (withTwoPoints && variants->count() == 2)
    variants->insertItem(1, ctx_.Host.WindowTexts(N(kMainWindowScope))(N(kTwoPointsKey)));
}

void ShapesPage::ToolClick(ShapeTool tool) {
  const ShapeToolRule* rule = RuleOfTool(tool);
  if (!rule) return;
  ResetFigureTools();
  ctx_.Ribbon.RequireAction(N(rule->Action)).setChecked(true);
  if (rule->Split) ctx_.Ribbon.RequireAction(N(rule->Split)).setChecked(true);
  for (const char* editor : rule->Inputs) EnableInput(editor, true);
  for (const char* editor : rule->Disabled) EnableInput(editor, false);
  for (const CaptionRule& caption : rule->Captions)
    if (QLabel* label = cxGBParam_->Label(caption.Label))
      label->setText(ctx_.Tables.LangTexts[size_t(caption.Slot)] + QLatin1String(caption.Suffix));
  cxGBParam_->Pages()->setCurrentIndex(rule->Page);

  ShapePanelValues values = PanelValues();
  if (rule->Count == CountRule::ArcEight) values.CountPoint = PointCountOf(rule->Count, values.CountPoint);
  const int row = SelectedRow();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  const bool keeps = rule->Fill != KeptFill::None && row >= 0 && row < shapes.GetCount() &&
                     shapes.GetItem(row)->Type == ShapeTypeOfTool(tool);
  if (keeps) {
    FillKeptValues(*shapes.GetItem(row), rule->Fill, values);
    cxGBParam_->EditButton()->setEnabled(true);
    cxGBParam_->DeleteButton()->setEnabled(true);
  } else {
    ClearSelection();
  }
  if (rule->Count == CountRule::RoundFour) values.CountPoint = PointCountOf(rule->Count, values.CountPoint);
  cxGBParam_->Show(values);
  cxGBParam_->AddButton()->setEnabled(true);
  if (rule->VariantBox) ShowVariantBox(true);
  GBTypeOtstup_->ShowPicture(rule->Picture);
}

void ShapesPage::RefillCornerCombos() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.ResultContour) return;
  const CornerComboItems items = CornerComboItemsOf(*doc.ResultContour);
  struct Target {
    QComboBox* Combo;
    const QStringList* Items;
    bool CornerText;  // an empty text becomes "A"
  };
  const auto panelCombo = [this](const char* name) { return qobject_cast<QComboBox*>(cxGBParam_->Part(name)); };
  const auto ribbonCombo = [this](const char* name) {
    return qobject_cast<QComboBox*>(ctx_.Ribbon.findChild<QWidget*>(N(name)));
  };
  // The installers' zero corner stands on the print page.
  const auto windowCombo = [this](const char* name) { return ctx_.Window.findChild<QComboBox*>(N(name)); };
  const Target targets[] = {{panelCombo("dxENamePoint"), &items.AllCorners, true},
                            {panelCombo("cxCBP1"), &items.AllCorners, false},
                            {panelCombo("cxCBP2"), &items.AllCorners, false},
                            {panelCombo("cxCBPointByPolygon"), &items.OutlineCorners, false},
                            {windowCombo(print_controls::kZeroCorner), &items.OutlineCorners, true},
                            {ribbonCombo("dxBCLineRaskr"), &items.AllSides, false},
                            {ribbonCombo("CBArtLine1"), &items.OutlineSides, false},
                            {ribbonCombo("CBArtLine2"), &items.OutlineSides, false}};
  // The change handlers of the combos stay quiet: the texts are put back as they were.
  for (const Target& t : targets) {
    if (!t.Combo) continue;
    const QSignalBlocker quiet(t.Combo);
    const QString saved = t.Combo->currentText();
    t.Combo->clear();
    t.Combo->addItems(*t.Items);
    const QString text = t.CornerText ? KeptCornerText(saved) : saved;
    if (t.Combo->isEditable())
      t.Combo->setEditText(text);
    else
      t.Combo->setCurrentIndex(t.Combo->findText(text));
  }
}

}  // namespace quodrel

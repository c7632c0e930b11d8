/*
 * Drives the shapes page's tools through ShapeToolSet, which reads and writes ribbon actions and
 * parameter-panel widgets by object name. Active works out the current tool from which actions are
 * checked. Press first calls Reset, which releases every tool and restores the panel. It then
 * checks the tool's actions, enables and captions its inputs from its ShapeToolRule, and fills the
 * panel, taking the values of the selected list row when that shape has the tool's type. StartOver
 * shows the panel values captured at construction before resetting. A change of the corner box's
 * text runs ShowArcChord, and RefillCornerCombos rebuilds the corner and side combos of the panel,
 * ribbon and window from the result contour.
 */
#include "ui/pages/shapes_page_tools.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include "model/document_editor.h"
#include "model/shape_preview_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "shapes/arc_chord.h"
#include "shapes/corner_combos.h"
#include "shapes/figure.h"
#include "shapes/shape_tools.h"
#include "ui/pages/offset_variant_panel.h"
#include "ui/pages/polygon_figure_tree.h"
#include "ui/pages/print_page_controls.h"
#include "ui/pages/shape_param_panel.h"
#include "ui/pages/shapes_page.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/pages/shapes_page_list.h"
#include "ui/pages/shapes_page_variants.h"

namespace quodrel {

namespace {

using namespace shapes_controls;

// Turns a Latin-1 object or action name into a QString for lookups by name.
QString N(const char* name) { return QString::fromLatin1(name); }

// Indices into ctx_.Tables.LangTexts used by SetDefaultCaptions; each caption is a slot's text,
// with a suffix where one is appended.
constexpr int kSlotCorner = 1;   // "Угол"
constexpr int kSlotOffset = 20;  // "Отступ"
constexpr int kSlotSide = 21;    // "Сторона"
constexpr int kSlotCount = 23;   // "Кол-во точек"
// The point count Reset puts in the count spin box, and also the minimum it sets there.
constexpr int kDefaultCount = 4;

// The corner-page editors that Reset disables and sets to the text "0".
constexpr ShapeField kCornerPageNumbers[] = {ShapeField::Length1, ShapeField::Length2, ShapeField::Length3,
                                             ShapeField::SideA,   ShapeField::SideB,   ShapeField::SideC};

// True only when the named ribbon action exists and is checked; a missing action counts as
// released.
bool Down(const RibbonWidget& ribbon, const char* name) {
  const QAction* action = ribbon.Action(N(name));
  return action && action->isChecked();
}

// A button whose drop-down was used can go on showing the pointer over it after the
// pointer has gone: while the drop-down holds the pointer, the desktop tells the
// window of no leave. A released tool the pointer is not over looks up.
void LetGoOfPointer(QToolButton& button) {
  // Acts only while Qt still flags the button as hovered but the global cursor lies outside its
  // rect. It then clears the flag, sends a Leave event so the button drops its hover look, and
  // requests a repaint.
  if (!button.underMouse() || button.rect().contains(button.mapFromGlobal(QCursor::pos()))) return;
  button.setAttribute(Qt::WA_UnderMouse, false);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&button, &leave);
  button.update();
}

}  // namespace

// freshPanel_ is read last, after both installers have run, so it holds what the panel shows once
// construction is done. page_ is the connection's context object, so the lambda is disconnected
// when the page goes.
ShapeToolSet::ShapeToolSet(ShapesPage& page) : page_(page), ctx_(page.Context()) {
  InstallPolygonTree();
  InstallFilePage();
  auto* corner = qobject_cast<QComboBox*>(page_.ParamPanel()->Part(kCorner));
  QObject::connect(corner, &QComboBox::currentTextChanged, &page_, [this] { ShowArcChord(); });
  page_.ParamPanel()->ReadInto(freshPanel_);
}

// The rule table is checked first, in its order, and the first checked rule tool wins. The polygon
// needs both its tool action and a variant action; "by hand" is tested before "from file". The
// minus-ceiling tool comes last, and None is returned when nothing is down.
ShapeTool ShapeToolSet::Active() const {
  const RibbonWidget& r = ctx_.Ribbon;
  for (const ShapeToolRule& rule : ShapeToolRules())
    if (Down(r, ToolAction(rule.Tool))) return rule.Tool;
  if (Down(r, kPolygonTool) && Down(r, kPolygonByHand)) return ShapeTool::PolygonUser;
  if (Down(r, kPolygonTool) && Down(r, kPolygonFromFile)) return ShapeTool::PolygonFile;
  if (Down(r, kMinusCeilingTool)) return ShapeTool::RazPotolok;
  return ShapeTool::None;
}

// Unchecks every tool action, and for each ribbon button with the same object name drops any hover
// look left behind.
void ShapeToolSet::ReleaseAll() {
  for (const char* name : ToolButtons()) {
    if (QAction* action = ctx_.Ribbon.Action(N(name))) action->setChecked(false);
    for (QToolButton* button : ctx_.Ribbon.findChildren<QToolButton*>(N(name))) LetGoOfPointer(*button);
  }
}

// Enables or disables the input's widget, and for an editor also its field's label, so the caption
// follows its editor; widgets not found are skipped.
void ShapeToolSet::EnableInput(FieldInput input, bool enabled) {
  ShapeParamPanel& panel = *page_.ParamPanel();
  if (QWidget* w = panel.Part(WidgetOf(input))) w->setEnabled(enabled);
  if (input.Part == FieldPart::Editor)
    if (QWidget* w = panel.Part(LabelName(input.Field))) w->setEnabled(enabled);
}

// Writes the default text from LangTexts into every caption the panel has; labels not found are
// skipped.
void ShapeToolSet::SetDefaultCaptions() {
  const auto& t = ctx_.Tables.LangTexts;
  const auto set = [this](const char* label, const QString& text) {
    if (QLabel* l = page_.ParamPanel()->Label(label)) l->setText(text);
  };
  for (const char* label : {kCornerLabel, kSecondCornerLabel, kPolygonCornerLabel}) set(label, t[kSlotCorner]);
  for (const char* label : {kPointCountLabel, kPolygonCountLabel}) set(label, t[kSlotCount]);
  // suffixes[i] pairs with column i of each offsetLabels row. The offset editors of the corner,
  // polygon and file pages thus read the offset slot's text plus " L1", " L2" and " L3".
  const char* const suffixes[] = {" L1", " L2", " L3"};
  const char* const offsetLabels[][3] = {{kOffset1Label, kOffset2Label, kOffset3Label},
                                         {kPolygonOffset1Label, kPolygonOffset2Label, kPolygonOffset3Label},
                                         {kFileOffset1Label, kFileOffset2Label, kFileOffset3Label}};
  for (const auto& row : offsetLabels)
    for (int i = 0; i < 3; ++i) set(row[i], t[kSlotOffset] + QLatin1String(suffixes[i]));
  set(kPairOffset1Label, t[kSlotOffset] + QLatin1String(" L1"));
  set(kPairOffset2Label, t[kSlotOffset] + QLatin1String(" L2"));
  set(kSideALabel, t[kSlotSide] + QLatin1String(" A"));
  set(kSideBLabel, t[kSlotSide] + QLatin1String(" B"));
  set(kSideCLabel, t[kSlotSide] + QLatin1String(" C"));
  for (const char* label : {kPairCorner1Label, kFileCorner1Label}) set(label, t[kSlotCorner] + QLatin1String(" X1"));
  for (const char* label : {kPairCorner2Label, kPolygonCorner2Label, kFileCorner2Label})
    set(label, t[kSlotCorner] + QLatin1String(" X2"));
}

// The defaults are written first, so labels the active tool's rule does not name keep them. With
// no rule for the active tool, only the defaults remain. Each rule caption is LangTexts at
// caption.Slot plus caption.Suffix.
void ShapeToolSet::ShowCaptions() {
  SetDefaultCaptions();
  const ShapeToolRule* rule = RuleOfTool(Active());
  if (!rule) return;
  for (const CaptionRule& caption : rule->Captions)
    if (QLabel* label = page_.ParamPanel()->Label(LabelName(caption.Field)))
      label->setText(ctx_.Tables.LangTexts[size_t(caption.Slot)] + QLatin1String(caption.Suffix));
}

// Returns the page to its no-tool state: no lamp selection, the variant group hidden at its first
// entry, every tool released, the corner-page editors disabled at "0", the count at its default,
// add, edit and delete disabled, cut modes hidden, no preview. Press relies on this so each tool
// starts from the same state.
void ShapeToolSet::Reset() {
  ShapeParamPanel& panel = *page_.ParamPanel();
  OffsetVariantPanel& variants = *page_.VariantPanel();
  page_.ClearLampSelection();
  variants.hide();
  variants.VariantChoice()->setCurrentIndex(0);
  page_.HidePreview(false);
  // Clears the second corner's text, which ShowArcChord may have set in the two-point variant.
  if (auto* second = qobject_cast<QComboBox*>(panel.Part(kSecondCorner))) second->setEditText(QString());
  ReleaseAll();
  panel.Part(kFileOffset2)->setEnabled(false);
  panel.Part(kFileOffset3)->setEnabled(false);
  panel.Part(kPairOffset1)->setEnabled(true);
  panel.Pages()->setCurrentIndex(0);
  EnableInput(FieldEditor(ShapeField::PointCount), false);
  panel.CountPoint()->setValue(kDefaultCount);
  for (const ShapeField field : kCornerPageNumbers) {
    EnableInput(FieldEditor(field), false);
    if (auto* edit = panel.findChild<QLineEdit*>(N(EditorName(field)))) edit->setText(QStringLiteral("0"));
  }
  panel.Part(kCornerLabel)->setEnabled(true);
  panel.Part(kCorner)->setEnabled(true);
  for (const char* editor : {kPolygonOffset1, kPolygonOffset2, kPolygonOffset3}) panel.Part(editor)->setEnabled(true);
  panel.AddButton()->setEnabled(false);
  panel.EditButton()->setEnabled(false);
  panel.DeleteButton()->setEnabled(false);
  page_.Variants().ShowCutModes(false);
  // ReleaseAll has left no tool down, so the default captions are the ones that apply.
  SetDefaultCaptions();
  // After a reset, no count below kDefaultCount can be entered.
  panel.CountPoint()->setMinimum(kDefaultCount);
  variants.ShowPicture(-1);
  ClearShapePreview(ctx_.Editor);
  polygonTree_->FillPolygonFigureTree();  // no lists: an empty tree
  page_.RepaintViews();
}

// The panel first shows the constructor's values; Reset then overwrites the parts it manages, such
// as the point count and the corner-page editors.
void ShapeToolSet::StartOver() {
  page_.ParamPanel()->Show(freshPanel_);
  Reset();
}

// Inserts the two-point entry at index 1 only when it is wanted and the box holds exactly two
// entries, so a repeated call finds three entries and adds nothing.
void ShapeToolSet::ShowVariantBox(bool withTwoPoints) {
  OffsetVariantPanel& variants = *page_.VariantPanel();
  variants.show();
  QComboBox* choice = variants.VariantChoice();
  if (withTwoPoints && choice->count() == 2)
    choice->insertItem(1, ctx_.Host.WindowTexts(N(kMainWindowScope))(N(kOffsetVariantKeys[1])));
}

// A tool with no rule is ignored. Reset must run before the actions are checked, because its
// ReleaseAll unchecks every tool action.
void ShapeToolSet::Press(ShapeTool tool) {
  const ShapeToolRule* rule = RuleOfTool(tool);
  if (!rule) return;
  ShapeParamPanel& panel = *page_.ParamPanel();
  Reset();
  // The tool's action, and its split action where the tool has one, are checked so that Active
  // reports this tool.
  ctx_.Ribbon.RequireAction(N(ToolAction(tool))).setChecked(true);
  if (const char* split = ToolSplit(tool)) ctx_.Ribbon.RequireAction(N(split)).setChecked(true);
  // Inputs are enabled before the Disabled list is switched off, so an input named in both ends up
  // disabled.
  for (const FieldInput& input : rule->Inputs) EnableInput(input, true);
  for (const FieldInput& input : rule->Disabled) EnableInput(input, false);
  // ShowCaptions reads Active, which already sees the action checked above.
  ShowCaptions();
  panel.Pages()->setCurrentIndex(rule->Page);

  ShapePanelValues values = page_.PanelValues();
  // The arc rule adjusts the count before kept values are read, so any count FillKeptValues writes
  // stays as written. The round rule adjusts afterwards, so its adjustment applies to whatever
  // count the kept values left.
  if (rule->Count == CountRule::ArcEight) values.CountPoint = PointCountOf(rule->Count, values.CountPoint);
  const int row = page_.List().SelectedRow();
  const CFigureArray& shapes = *ctx_.Editor.Document().DopForms;
  // Values are kept only when the rule allows it and the selected row is a valid DopForms index
  // whose shape has the tool's type. For example, row 2 of 3 shapes of that type keeps; row -1 (no
  // selection) does not. Keeping also enables edit and delete; otherwise the list selection is
  // dropped.
  const bool keeps = rule->Fill != KeptFill::None && row >= 0 && row < shapes.GetCount() &&
                     shapes.GetItem(row)->Type == ShapeTypeOfTool(tool);
  if (keeps) {
    FillKeptValues(*shapes.GetItem(row), rule->Fill, values);
    panel.EditButton()->setEnabled(true);
    panel.DeleteButton()->setEnabled(true);
  } else {
    page_.List().ClearSelection();
  }
  if (rule->Count == CountRule::RoundFour) values.CountPoint = PointCountOf(rule->Count, values.CountPoint);
  panel.Show(values);
  // Add is enabled after every press that has a rule, whether or not values were kept.
  panel.AddButton()->setEnabled(true);
  if (rule->VariantBox) ShowVariantBox(true);
  page_.VariantPanel()->ShowPicture(rule->Picture);
}

// Acts only with the arc tool down and a contour with shapes present. The corner text is converted
// by ToCp1251 to look up the contour, and a corner that yields no chord changes nothing. Otherwise
// the chord length goes to the second offset and, in the two-point variant, the next corner's name
// goes to the second corner box.
void ShapeToolSet::ShowArcChord() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!Down(ctx_.Ribbon, kArcTool) || !doc.DopFormsContour) return;
  ShapeParamPanel& panel = *page_.ParamPanel();
  const auto* corner = qobject_cast<QComboBox*>(panel.Part(kCorner));
  const std::optional<ArcChord> chord = ArcChordFrom(*doc.DopFormsContour, ToCp1251(corner->currentText()));
  if (!chord) return;
  qobject_cast<QLineEdit*>(panel.Part(kOffset2))->setText(FloatToStr(chord->Length));
  if (page_.VariantPanel()->Variant() == kOffsetFromTwoPoints)
    qobject_cast<QComboBox*>(panel.Part(kSecondCorner))->setEditText(FromCp1251(chord->NextCorner));
}

void ShapeToolSet::RefillCornerCombos() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  // Without a result contour, every combo is left as it is.
  if (!doc.ResultContour) return;
  const CornerComboItems items = CornerComboItemsOf(*doc.ResultContour);
  // The anchor sides of an art image begin with an empty entry, which drops the anchor.
  const QStringList anchorSides = QStringList{QString()} + items.OutlineSides;
  // Pairs a combo with the list it receives and with whether its saved text goes through
  // KeptCornerText.
  struct Target {
    QComboBox* Combo;
    const QStringList* Items;
    bool CornerText;  // an empty text becomes "A"
  };
  const auto panelCombo = [this](const char* name) { return qobject_cast<QComboBox*>(page_.ParamPanel()->Part(name)); };
  const auto ribbonCombo = [this](const char* name) {
    return qobject_cast<QComboBox*>(ctx_.Ribbon.findChild<QWidget*>(N(name)));
  };
  // The installers' zero corner stands on the print page.
  const auto windowCombo = [this](const char* name) { return ctx_.Window.findChild<QComboBox*>(N(name)); };
  // A lookup that finds no combo gives null, and the loop below skips it.
  const Target targets[] = {{panelCombo(kCorner), &items.AllCorners, true},
                            {panelCombo(kPairCorner1), &items.AllCorners, false},
                            {panelCombo(kPairCorner2), &items.AllCorners, false},
                            {panelCombo(kPolygonCorner), &items.OutlineCorners, false},
                            {windowCombo(print_controls::kZeroCorner), &items.OutlineCorners, true},
                            {ribbonCombo(cutting_controls::kReferenceSide), &items.AllSides, false},
                            {ribbonCombo(art_controls::kAnchorSides[0]), &anchorSides, false},
                            {ribbonCombo(art_controls::kAnchorSides[1]), &anchorSides, false}};
  // The change handlers of the combos stay quiet: the texts are put back as they were.
  for (const Target& t : targets) {
    if (!t.Combo) continue;
    const QSignalBlocker quiet(t.Combo);
    const QString saved = t.Combo->currentText();
    t.Combo->clear();
    t.Combo->addItems(*t.Items);
    const QString text = t.CornerText ? KeptCornerText(saved) : saved;
    // Editable combos get the saved text back even when it is no longer listed. Fixed ones select
    // it by index; a text no longer listed gives findText -1, which leaves no current item.
    if (t.Combo->isEditable())
      t.Combo->setEditText(text);
    else
      t.Combo->setCurrentIndex(t.Combo->findText(text));
  }
}

}  // namespace quodrel

/*
 * Builds the shape tools' parameter panel: four stacked pages of labelled editors, the add, apply
 * and delete buttons, and the shape list, with every editor found again later by its object name.
 * ReadInto and Show copy all editor texts to and from one ShapePanelValues record through those
 * names, so the names given in the constructor are the only link between the record and the
 * widgets. An event filter, installed on the editors that kKeyRules names, makes Enter move the
 * focus to the next enabled input and passes each typed character of a numeric editor through
 * NumberKey.
 */
#include "ui/pages/shape_param_panel.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWindow>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/key_filters.h"
#include "ui/pages/shapes_page_controls.h"
#include "ui/widgets/arrow_key_filter.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

using namespace shapes_controls;

// Object names are Latin-1 constants; every lookup compares against names converted the same way.
QString N(const char* name) { return QString::fromLatin1(name); }

// One row of a page: a label and its editor.
struct PageRow {
  // Label and Editor are the object names given to the row's two widgets; Caption is the UTF-8
  // text the label shows.
  const char* Label;
  const char* Caption;
  const char* Editor;
  // Combo gives an editable combo box, Edit a line edit starting at "0", and Count a spin box
  // limited to 0..1000 and starting at 4.
  enum Kind { Combo, Edit, Count } Type;
};

// Lays the rows out in a two-column grid, label in column 0 and editor in column 1, one grid row
// per entry, then appends the page to the stack, so the order of the calls in the constructor
// fixes the stack indexes 0 to 3.
QWidget* MakePage(QStackedWidget* pages, std::initializer_list<PageRow> rows) {
  auto* page = new QWidget(pages);
  auto* grid = new QGridLayout(page);
  int r = 0;
  for (const PageRow& row : rows) {
    auto* label = new QLabel(QString::fromUtf8(row.Caption), page);
    label->setObjectName(N(row.Label));
    QWidget* editor = nullptr;
    // Every enumerator of Kind sets editor, so the setObjectName below always has a widget to
    // name.
    switch (row.Type) {
      case PageRow::Combo: {
        auto* combo = new QComboBox(page);
        combo->setEditable(true);
        editor = combo;
        break;
      }
      case PageRow::Edit: editor = new QLineEdit(QStringLiteral("0"), page); break;
      case PageRow::Count: {
        auto* spin = new QSpinBox(page);
        spin->setRange(0, 1000);
        spin->setValue(4);
        editor = spin;
        break;
      }
    }
    editor->setObjectName(N(row.Editor));
    grid->addWidget(label, r, 0);
    grid->addWidget(editor, r, 1);
    ++r;
  }
  // The stretch row after the last editor pushes all rows to the top of the page.
  grid->setRowStretch(r, 1);
  pages->addWidget(page);
  return page;
}

// These helpers return an empty string, or do nothing, when no child of root has that name and
// type, so a misnamed editor reads as blank instead of stopping the caller.
QString ComboText(const QWidget* root, const char* name) {
  const auto* combo = root->findChild<QComboBox*>(N(name));
  return combo ? combo->currentText() : QString();
}
void SetComboText(QWidget* root, const char* name, const QString& text) {
  if (auto* combo = root->findChild<QComboBox*>(N(name))) combo->setEditText(text);
}
QString EditText(const QWidget* root, const char* name) {
  const auto* edit = root->findChild<QLineEdit*>(N(name));
  return edit ? edit->text() : QString();
}
void SetEditText(QWidget* root, const char* name, const QString& text) {
  if (auto* edit = root->findChild<QLineEdit*>(N(name))) edit->setText(text);
}

// The key rules of the inputs of the two-corner, polygon and file pages: a number filter
// or none, and where Enter moves (the first enabled target; none: Enter dropped).
struct KeyRule {
  const char* Editor;
  bool Numeric;
  std::initializer_list<const char*> Targets;
};
// Targets are tried left to right. For example, Enter in the two-corner L1 goes to X2, or to L2
// when X2 is disabled. An empty list moves nowhere. Numeric is set only for the offset line edits.
const KeyRule kKeyRules[] = {
    {kPairOffset1, true, {kPairCorner2, kPairOffset2}},
    {kPairOffset2, true, {}},
    {kPairCorner1, false, {kPairOffset1, kPairCorner2, kPairOffset2}},
    {kPairCorner2, false, {kPairOffset2}},
    {kPolygonCorner, false, {kPolygonCount}},
    {kPolygonCorner2, false, {kPolygonCount}},
    {kPolygonCount, false, {kPolygonOffset1}},
    {kPolygonOffset1, true, {kPolygonOffset2}},
    {kPolygonOffset2, true, {kPolygonOffset3}},
    {kPolygonOffset3, true, {kPolygonSideLength}},
    {kFileCorner1, false, {kFileCorner2}},
    {kFileCorner2, false, {kFileOffset1}},
    // L2 and L3 are enabled together, by the polygon of a file only.
    {kFileOffset1, true, {kFileOffset2}},
    {kFileOffset2, true, {kFileOffset3}},
    {kFileOffset3, true, {}},
};

// A rule matched by name is returned at once. Otherwise the loop climbs only while the object is a
// QLineEdit, so the inner edit of a combo or spin box finds its parent's rule, and any other
// widget is looked at just once. For example, the inner edit of the kPolygonCount spin box matches
// no rule, is a QLineEdit, and so the spin box's rule is returned.
const KeyRule* KeyRuleOf(const QObject* object) {
  // The line edit inside a combo or a spin edit speaks for it.
  for (; object; object = object->parent()) {
    const QString name = object->objectName();
    for (const KeyRule& rule : kKeyRules)
      if (name == QLatin1String(rule.Editor)) return &rule;
    if (!qobject_cast<const QLineEdit*>(object)) break;
  }
  return nullptr;
}

}  // namespace

// Both the editor and every QLineEdit inside it are filtered, because key presses reach the
// focused inner edit of an editable combo or spin box rather than the outer widget. Editors that
// are not found are skipped.
void ShapeParamPanel::InstallKeyRules() {
  for (const KeyRule& rule : kKeyRules) {
    QWidget* editor = Part(rule.Editor);
    if (!editor) continue;
    editor->installEventFilter(this);
    for (QLineEdit* inner : editor->findChildren<QLineEdit*>()) inner->installEventFilter(this);
  }
}

// Searches the whole window by object name, not just this panel, and skips a missing or disabled
// target. It returns false when no target qualifies, and the focus then stays where it was.
bool ShapeParamPanel::MoveTo(std::initializer_list<const char*> targets) {
  for (const char* name : targets) {
    QWidget* target = window()->findChild<QWidget*>(N(name));
    if (!target || !target->isEnabled()) continue;
    target->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(target)) edit->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
    if (auto* spin = qobject_cast<QSpinBox*>(target)) spin->selectAll();
    return true;
  }
  return false;
}

bool ShapeParamPanel::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled here; every other event goes to the base filter.
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const KeyRule* rule = KeyRuleOf(watched);
  // An object with no rule lets the key through unchanged.
  if (!rule) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter) {
    // For example, Enter in kPolygonOffset3 looks for kPolygonSideLength across the window, since
    // none of the panel's pages creates a widget of that name.
    MoveTo(rule->Targets);
    // Combos pass Enter on after the move; the edits drop it.
    return !qobject_cast<QComboBox*>(Part(rule->Editor));
  }
  // Keys other than Enter are filtered only for numeric rules, and only when the key text yields a
  // single typed character; all others pass.
  const std::optional<QChar> typed = TypedCharacter(key->text());
  if (!rule->Numeric || !typed) return false;
  // The check uses the rule's own editor, not the watched object; if that editor is not a line
  // edit, the key passes.
  auto* edit = qobject_cast<QLineEdit*>(Part(rule->Editor));
  if (!edit) return false;
  // NumberKey judges the character against the current text. Replace inserts its substitute and
  // swallows the original, every verdict but Pass swallows the key, and Pass lets Qt insert it.
  const FilteredKey verdict = NumberKey(*typed, edit->text());
  if (verdict.Verdict == KeyVerdict::Replace) edit->insert(QString(verdict.Key));
  return verdict.Verdict != KeyVerdict::Pass;
}

// The pages are built in stack order: the corner page, the two-corner page, the hand-entered
// polygon, then the file polygon.
ShapeParamPanel::ShapeParamPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(N(kParamPanel));
  SetBaseText(this, QStringLiteral("Размеры"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(N(kParamPages));
  pagesRow_ = new QHBoxLayout;
  pagesRow_->addWidget(pages_, 1);
  layout->addLayout(pagesRow_);

  MakePage(pages_, {{kCornerLabel, "Угол", kCorner, PageRow::Combo},
                    {kPointCountLabel, "Кол-во точек", kPointCount, PageRow::Count},
                    {kOffset1Label, "Отступ L1", kOffset1, PageRow::Edit},
                    {kOffset2Label, "Отступ L2", kOffset2, PageRow::Edit},
                    {kOffset3Label, "Отступ L3", kOffset3, PageRow::Edit},
                    {kSideALabel, "Сторона A", kSideA, PageRow::Edit},
                    {kSideBLabel, "Сторона B", kSideB, PageRow::Edit},
                    {kSideCLabel, "Сторона C", kSideC, PageRow::Edit},
                    {kSecondCornerLabel, "Угол", kSecondCorner, PageRow::Combo}});
  // The second corner is a value holder the user never sees.
  Part(kSecondCornerLabel)->hide();
  Part(kSecondCorner)->hide();
  MakePage(pages_, {{kPairCorner1Label, "Угол X1", kPairCorner1, PageRow::Combo},
                    {kPairOffset1Label, "Отступ L1", kPairOffset1, PageRow::Edit},
                    {kPairCorner2Label, "Угол X2", kPairCorner2, PageRow::Combo},
                    {kPairOffset2Label, "Отступ L2", kPairOffset2, PageRow::Edit}});
  MakePage(pages_, {{kPolygonCornerLabel, "Угол", kPolygonCorner, PageRow::Combo},
                    {kPolygonCorner2Label, "Угол X2", kPolygonCorner2, PageRow::Combo},
                    {kPolygonCountLabel, "Кол-во точек", kPolygonCount, PageRow::Count},
                    {kPolygonOffset1Label, "Отступ L1", kPolygonOffset1, PageRow::Edit},
                    {kPolygonOffset2Label, "Отступ L2", kPolygonOffset2, PageRow::Edit},
                    {kPolygonOffset3Label, "Отступ L3", kPolygonOffset3, PageRow::Edit}});
  MakePage(pages_, {{kFileCorner1Label, "Угол X1", kFileCorner1, PageRow::Combo},
                    {kFileCorner2Label, "Угол X2", kFileCorner2, PageRow::Combo},
                    {kFileOffset1Label, "Отступ L1", kFileOffset1, PageRow::Edit},
                    {kFileOffset2Label, "Отступ L2", kFileOffset2, PageRow::Edit},
                    {kFileOffset3Label, "Отступ L3", kFileOffset3, PageRow::Edit}});
  // count_ and polyCount_ are looked up once the pages exist. ReadInto and Show use them without a
  // null check, so kPointCount and kPolygonCount must stay Count rows.
  count_ = findChild<QSpinBox*>(N(kPointCount));
  polyCount_ = findChild<QSpinBox*>(N(kPolygonCount));

  // All three buttons start disabled, and the panel itself never enables them; the getters hand
  // them out.
  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(this);
    b->setObjectName(N(name));
    SetBaseText(b, QString::fromUtf8(caption));
    b->setEnabled(false);
    buttons->addWidget(b);
    return b;
  };
  add_ = button(kAddShape, "Добавить");
  edit_ = button(kApplyShape, "Применить изменения");
  delete_ = button(kDeleteShape, "Удалить");
  layout->addLayout(buttons);

  list_ = new QListWidget(this);
  list_->setObjectName(N(kShapeList));
  SetBaseHint(list_, QStringLiteral("Список дополнительных форм"), N(kShapeListHintKey));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Only a click gives the list the focus: a view that gains the focus makes its
  // first row current, and the focus passes on by itself when a tool switches the
  // page of the panel, which would select a shape and press its tool instead.
  list_->setFocusPolicy(Qt::ClickFocus);
  // The arrow keys do not move the selection: on a selected manual cut-out they move
  // or turn it (the window's keys), and the list would press another shape's tool.
  ArrowKeyFilter::InstallOn(list_);
  auto* listCaption = new QLabel(this);
  SetBaseText(listCaption, QStringLiteral("Дополнительные формы"), N(kShapeListCaptionKey));
  layout->addWidget(listCaption);
  layout->addWidget(list_, 1);

  // The key rules are installed only after every page exists, since InstallKeyRules finds the
  // editors by name.
  InstallKeyRules();
  // Button clicks and list row changes are passed on as the panel's own signals.
  connect(add_, &QPushButton::clicked, this, &ShapeParamPanel::AddClicked);
  connect(edit_, &QPushButton::clicked, this, &ShapeParamPanel::EditClicked);
  connect(delete_, &QPushButton::clicked, this, &ShapeParamPanel::DeleteClicked);
  connect(list_, &QListWidget::currentRowChanged, this, &ShapeParamPanel::RowSelected);
}

// The picture goes to the right of the stack, aligned to the top, with stretch 0 so the pages take
// the spare width.
void ShapeParamPanel::PlacePicture(QWidget* picture) { pagesRow_->addWidget(picture, 0, Qt::AlignTop); }

// findChild searches all descendants recursively and returns null when nothing matches, so names
// are expected to be unique in the panel.
QWidget* ShapeParamPanel::Part(const char* name) const { return findChild<QWidget*>(N(name)); }
QLabel* ShapeParamPanel::Label(const char* name) const { return findChild<QLabel*>(N(name)); }

// Each field except the tool and the variant is filled from its editor; a missing editor gives a
// blank string.
void ShapeParamPanel::ReadInto(ShapePanelValues& v) const {
  v.NamePoint = ComboText(this, kCorner);
  v.NamePoint2 = ComboText(this, kSecondCorner);
  v.CountPoint = count_->value();
  v.L1 = EditText(this, kOffset1), v.L2 = EditText(this, kOffset2), v.L3 = EditText(this, kOffset3);
  v.A = EditText(this, kSideA), v.B = EditText(this, kSideB), v.C = EditText(this, kSideC);
  v.P1 = ComboText(this, kPairCorner1), v.P2 = ComboText(this, kPairCorner2);
  v.EL1 = EditText(this, kPairOffset1), v.EL2 = EditText(this, kPairOffset2);
  v.PolyName = ComboText(this, kPolygonCorner), v.PolyName2 = ComboText(this, kPolygonCorner2);
  v.PolyCount = polyCount_->value();
  v.PolyL1 = EditText(this, kPolygonOffset1), v.PolyL2 = EditText(this, kPolygonOffset2);
  v.PolyL3 = EditText(this, kPolygonOffset3);
  v.NameP1 = ComboText(this, kFileCorner1), v.NameP2 = ComboText(this, kFileCorner2);
  v.Raznost1 = EditText(this, kFileOffset1), v.Raznost2 = EditText(this, kFileOffset2);
  v.Raznost3 = EditText(this, kFileOffset3);
}

// The mirror of ReadInto. The static_cast picks the non-const QWidget* that the setters take.
// Setting a spin box clamps the value to its 0..1000 range.
void ShapeParamPanel::Show(const ShapePanelValues& v) {
  auto* self = static_cast<QWidget*>(this);
  SetComboText(self, kCorner, v.NamePoint);
  SetComboText(self, kSecondCorner, v.NamePoint2);
  count_->setValue(v.CountPoint);
  SetEditText(self, kOffset1, v.L1), SetEditText(self, kOffset2, v.L2), SetEditText(self, kOffset3, v.L3);
  SetEditText(self, kSideA, v.A), SetEditText(self, kSideB, v.B), SetEditText(self, kSideC, v.C);
  SetComboText(self, kPairCorner1, v.P1), SetComboText(self, kPairCorner2, v.P2);
  SetEditText(self, kPairOffset1, v.EL1), SetEditText(self, kPairOffset2, v.EL2);
  SetComboText(self, kPolygonCorner, v.PolyName), SetComboText(self, kPolygonCorner2, v.PolyName2);
  polyCount_->setValue(v.PolyCount);
  SetEditText(self, kPolygonOffset1, v.PolyL1), SetEditText(self, kPolygonOffset2, v.PolyL2);
  SetEditText(self, kPolygonOffset3, v.PolyL3);
  SetComboText(self, kFileCorner1, v.NameP1), SetComboText(self, kFileCorner2, v.NameP2);
  SetEditText(self, kFileOffset1, v.Raznost1), SetEditText(self, kFileOffset2, v.Raznost2);
  SetEditText(self, kFileOffset3, v.Raznost3);
}

}  // namespace quodrel

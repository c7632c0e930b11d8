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
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {

namespace {

QString N(const char* name) { return QString::fromLatin1(name); }

// One row of a page: a label and its editor.
struct PageRow {
  const char* Label;
  const char* Caption;
  const char* Editor;
  enum Kind { Combo, Edit, Count } Type;
};

QWidget* MakePage(QStackedWidget* pages, std::initializer_list<PageRow> rows) {
  auto* page = new QWidget(pages);
  auto* grid = new QGridLayout(page);
  int r = 0;
  for (const PageRow& row : rows) {
    auto* label = new QLabel(QString::fromUtf8(row.Caption), page);
    label->setObjectName(N(row.Label));
    QWidget* editor = nullptr;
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
  grid->setRowStretch(r, 1);
  pages->addWidget(page);
  return page;
}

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
const KeyRule kKeyRules[] = {
    {"cxEL1", true, {"cxCBP2", "cxEL2"}},
    {"cxEL2", true, {}},
    {"cxCBP1", false, {"cxEL1", "cxCBP2", "cxEL2"}},
    {"cxCBP2", false, {"cxEL2"}},
    {"cxCBPointByPolygon", false, {"cxSECountPointByPolygon"}},
    {"cxCBPointByPolygon2", false, {"cxSECountPointByPolygon"}},
    {"cxSECountPointByPolygon", false, {"dxEL1ByPolygon"}},
    {"dxEL1ByPolygon", true, {"dxEL2ByPolygon"}},
    {"dxEL2ByPolygon", true, {"dxEL3ByPolygon"}},
    {"dxEL3ByPolygon", true, {"ELenLineByPolygon"}},
    {"cxCBNameP1", false, {"cxCBNameP2"}},
    {"cxCBNameP2", false, {"cxTEL1Raznost"}},
    // L2 and L3 are enabled together, by the polygon of a file only.
    {"cxTEL1Raznost", true, {"cxTEL2Raznost"}},
    {"cxTEL2Raznost", true, {"cxTEL3Raznost"}},
    {"cxTEL3Raznost", true, {}},
};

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

void ShapeParamPanel::InstallKeyRules() {
  for (const KeyRule& rule : kKeyRules) {
    QWidget* editor = Part(rule.Editor);
    if (!editor) continue;
    editor->installEventFilter(this);
    for (QLineEdit* inner : editor->findChildren<QLineEdit*>()) inner->installEventFilter(this);
  }
}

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
  if (event->type() != QEvent::KeyPress) return QGroupBox::eventFilter(watched, event);
  const KeyRule* rule = KeyRuleOf(watched);
  if (!rule) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  if (enter) {
    MoveTo(rule->Targets);
    // Combos pass Enter on after the move; the edits drop it.
    return !qobject_cast<QComboBox*>(Part(rule->Editor));
  }
  if (!rule->Numeric || key->text().isEmpty()) return false;
  auto* edit = qobject_cast<QLineEdit*>(Part(rule->Editor));
  if (!edit) return false;
  const FilteredKey verdict = NumberKey(key->text().at(0), edit->text());
  if (verdict.Verdict == KeyVerdict::Replace) edit->insert(QString(verdict.Key));
  return verdict.Verdict != KeyVerdict::Pass;
}

ShapeParamPanel::ShapeParamPanel(QWidget* parent) : QGroupBox(parent) {
  setObjectName(N("cxGBParam"));
  SetBaseText(this, QStringLiteral("Размеры"));
  auto* layout = new QVBoxLayout(this);
  pages_ = new QStackedWidget(this);
  pages_->setObjectName(N("cxPCTypeOption"));
  layout->addWidget(pages_);

  MakePage(pages_, {{"cxLP", "Угол", "dxENamePoint", PageRow::Combo},
                    {"cxLCP", "Кол-во точек", "cxSECountPoint", PageRow::Count},
                    {"cxLL1", "Отступ L1", "dxEL1", PageRow::Edit},
                    {"cxLL2", "Отступ L2", "dxEL2", PageRow::Edit},
                    {"cxLL3", "Отступ L3", "dxEL3", PageRow::Edit},
                    {"cxLA", "Сторона A", "dxEA", PageRow::Edit},
                    {"cxLB", "Сторона B", "dxEB", PageRow::Edit},
                    {"cxLC", "Сторона C", "dxEC", PageRow::Edit},
                    {"cxLP2", "Угол", "dxENamePoint2", PageRow::Combo}});
  // The second corner is a value holder the user never sees.
  Part("cxLP2")->hide();
  Part("dxENamePoint2")->hide();
  MakePage(pages_, {{"cxLabel8", "Угол X1", "cxCBP1", PageRow::Combo},
                    {"cxLabel12", "Отступ L1", "cxEL1", PageRow::Edit},
                    {"Label2", "Угол X2", "cxCBP2", PageRow::Combo},
                    {"Label6", "Отступ L2", "cxEL2", PageRow::Edit}});
  MakePage(pages_, {{"cxLPolyP1", "Угол", "cxCBPointByPolygon", PageRow::Combo},
                    {"cxLPolyP2", "Угол X2", "cxCBPointByPolygon2", PageRow::Combo},
                    {"cxLabel14", "Кол-во точек", "cxSECountPointByPolygon", PageRow::Count},
                    {"cxLabel15", "Отступ L1", "dxEL1ByPolygon", PageRow::Edit},
                    {"cxLabel16", "Отступ L2", "dxEL2ByPolygon", PageRow::Edit},
                    {"cxLabel17", "Отступ L3", "dxEL3ByPolygon", PageRow::Edit}});
  MakePage(pages_, {{"cxLRazP1", "Угол X1", "cxCBNameP1", PageRow::Combo},
                    {"cxLRazP2", "Угол X2", "cxCBNameP2", PageRow::Combo},
                    {"cxLabel22", "Отступ L1", "cxTEL1Raznost", PageRow::Edit},
                    {"cxLabel23", "Отступ L2", "cxTEL2Raznost", PageRow::Edit},
                    {"cxLabel24", "Отступ L3", "cxTEL3Raznost", PageRow::Edit}});
  count_ = findChild<QSpinBox*>(N("cxSECountPoint"));
  polyCount_ = findChild<QSpinBox*>(N("cxSECountPointByPolygon"));

  auto* buttons = new QHBoxLayout;
  const auto button = [&](const char* name, const char* caption) {
    auto* b = new QPushButton(this);
    b->setObjectName(N(name));
    SetBaseText(b, QString::fromUtf8(caption));
    b->setEnabled(false);
    buttons->addWidget(b);
    return b;
  };
  add_ = button("cxBAddFig", "Добавить");
  edit_ = button("cxBEditFig", "Применить изменения");
  delete_ = button("cxBDelFig", "Удалить");
  layout->addLayout(buttons);

  list_ = new QListWidget(this);
  list_->setObjectName(N("cxListView1"));
  list_->setToolTip(QStringLiteral("Список дополнительных форм"));
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Only a click gives the list the focus: a view that gains the focus makes its
  // first row current, and the focus passes on by itself when a tool switches the
  // page of the panel, which would select a shape and press its tool instead.
  list_->setFocusPolicy(Qt::ClickFocus);
  layout->addWidget(new QLabel(QStringLiteral("Дополнительные формы"), this));
  layout->addWidget(list_, 1);

  InstallKeyRules();
  connect(add_, &QPushButton::clicked, this, &ShapeParamPanel::AddClicked);
  connect(edit_, &QPushButton::clicked, this, &ShapeParamPanel::EditClicked);
  connect(delete_, &QPushButton::clicked, this, &ShapeParamPanel::DeleteClicked);
  connect(list_, &QListWidget::currentRowChanged, this, &ShapeParamPanel::RowSelected);
}

QWidget* ShapeParamPanel::Part(const char* name) const { return findChild<QWidget*>(N(name)); }
QLabel* ShapeParamPanel::Label(const char* name) const { return findChild<QLabel*>(N(name)); }

void ShapeParamPanel::ReadInto(ShapePanelValues& v) const {
  v.NamePoint = ComboText(this, "dxENamePoint");
  v.NamePoint2 = ComboText(this, "dxENamePoint2");
  v.CountPoint = count_->value();
  v.L1 = EditText(this, "dxEL1"), v.L2 = EditText(this, "dxEL2"), v.L3 = EditText(this, "dxEL3");
  v.A = EditText(this, "dxEA"), v.B = EditText(this, "dxEB"), v.C = EditText(this, "dxEC");
  v.P1 = ComboText(this, "cxCBP1"), v.P2 = ComboText(this, "cxCBP2");
  v.EL1 = EditText(this, "cxEL1"), v.EL2 = EditText(this, "cxEL2");
  v.PolyName = ComboText(this, "cxCBPointByPolygon"), v.PolyName2 = ComboText(this, "cxCBPointByPolygon2");
  v.PolyCount = polyCount_->value();
  v.PolyL1 = EditText(this, "dxEL1ByPolygon"), v.PolyL2 = EditText(this, "dxEL2ByPolygon");
  v.PolyL3 = EditText(this, "dxEL3ByPolygon");
  v.NameP1 = ComboText(this, "cxCBNameP1"), v.NameP2 = ComboText(this, "cxCBNameP2");
  v.Raznost1 = EditText(this, "cxTEL1Raznost"), v.Raznost2 = EditText(this, "cxTEL2Raznost");
  v.Raznost3 = EditText(this, "cxTEL3Raznost");
}

void ShapeParamPanel::Show(const ShapePanelValues& v) {
  auto* self = static_cast<QWidget*>(this);
  SetComboText(self, "dxENamePoint", v.NamePoint);
  SetComboText(self, "dxENamePoint2", v.NamePoint2);
  count_->setValue(v.CountPoint);
  SetEditText(self, "dxEL1", v.L1), SetEditText(self, "dxEL2", v.L2), SetEditText(self, "dxEL3", v.L3);
  SetEditText(self, "dxEA", v.A), SetEditText(self, "dxEB", v.B), SetEditText(self, "dxEC", v.C);
  SetComboText(self, "cxCBP1", v.P1), SetComboText(self, "cxCBP2", v.P2);
  SetEditText(self, "cxEL1", v.EL1), SetEditText(self, "cxEL2", v.EL2);
  SetComboText(self, "cxCBPointByPolygon", v.PolyName), SetComboText(self, "cxCBPointByPolygon2", v.PolyName2);
  polyCount_->setValue(v.PolyCount);
  SetEditText(self, "dxEL1ByPolygon", v.PolyL1), SetEditText(self, "dxEL2ByPolygon", v.PolyL2);
  SetEditText(self, "dxEL3ByPolygon", v.PolyL3);
  SetComboText(self, "cxCBNameP1", v.NameP1), SetComboText(self, "cxCBNameP2", v.NameP2);
  SetEditText(self, "cxTEL1Raznost", v.Raznost1), SetEditText(self, "cxTEL2Raznost", v.Raznost2);
  SetEditText(self, "cxTEL3Raznost", v.Raznost3);
}

}  // namespace quodrel

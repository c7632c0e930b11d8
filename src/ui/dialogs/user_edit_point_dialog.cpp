#include "ui/dialogs/user_edit_point_dialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPalette>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "drawing/manual_editor_apply.h"
#include "drawing/manual_editor_drawing.h"
#include "drawing/manual_editor_image.h"

namespace quodrel {

namespace {

constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;
constexpr double kInitialAxis = 100;  // both axes from -100 to 100 until the first fit

QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

TfmUserEditPoint::TfmUserEditPoint(Prompter& prompter, const LanguageTables& texts, QWidget* owner)
    : QDialog(owner), prompter_(prompter), texts_(texts) {
  setObjectName(N("fmUserEditPoint"));
  SetBaseText(this, T("Ручное создание чертежа"));
  setMinimumSize(800, 600);
  resize(934, 606);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ribbon_ = new RibbonWidget(this);
  BuildRibbon();
  layout->addWidget(ribbon_);

  chart_ = new ChartWidget(this);
  chart_->setObjectName(N("Chart1"));
  chart_->Axes().Bottom.SetMinMax(-kInitialAxis, kInitialAxis);
  chart_->Axes().Left.SetMinMax(-kInitialAxis, kInitialAxis);
  chart_->SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) { Chart1AfterDraw(painter, axes); });
  chart_->SetMouseHandler(this);
  layout->addWidget(chart_, 1);
  ShowModel();
}

TfmUserEditPoint::~TfmUserEditPoint() = default;

void TfmUserEditPoint::BuildRibbon() {
  RibbonWidget& r = *ribbon_;
  if (auto* app = r.findChild<QWidget*>(N("dxBarApplicationButton"))) app->hide();
  const int tab = r.AddTab(N("dxRibbon1Tab1"), T("Ручное создание чертежа"));

  QWidget* g = r.AddGroup(tab, N("dxBMBarImage"), T("Изображение"));
  r.AddButton(g, N("dxBLBLoadImage"), T("Загрузить изображение"), kLarge);
  dxBCNameLine_ = r.AddEdit(g, N("dxBCNameLine"), T("Сторона"), 40);
  dxBCNameLine_->setReadOnly(true);
  dxBELineLen_ = r.AddEdit(g, N("dxBELineLen"), T("равна"), 40);
  r.AddButton(g, N("dxBLBApply"), T("Применить построение"), kLarge);
  r.AddButton(g, N("dxBLBClose"), T("Отмена"), kLarge);

  g = r.AddGroup(tab, N("dxBMBarPoints"), T("Работа с точками"));
  r.AddButton(g, N("dxBBAddPoint"), T("Добавить после"), kSmall, true);
  dxBENamePointAfterInsert_ = r.AddCombo(g, N("dxBENamePointAfterInsert"), QString(), true, 50);
  r.AddButton(g, N("dxBBDelPoint"), T("Удалить"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddButton(g, N("dxBBEditPoint"), T("Изменить"), kSmall, true);
  r.AddButton(g, N("dxBBClearAll"), T("Очистить"), kSmall);

  g = r.AddGroup(tab, N("dxBMBarZoom"), T("Масштаб"));
  r.AddButton(g, N("dxBBZoomIn"), T("Увеличить"), kSmall);
  r.AddButton(g, N("dxBBZoomOut"), T("Уменьшить"), kSmall);
  r.AddButton(g, N("dxBBZoomAll"), T("Весь чертеж"), kSmall);
  r.SetActiveTab(tab);

  const std::pair<const char*, void (TfmUserEditPoint::*)()> commands[] = {
      {"dxBLBLoadImage", &TfmUserEditPoint::dxBLBLoadImageClick},
      {"dxBLBApply", &TfmUserEditPoint::dxBLBApplyClick},
      {"dxBLBClose", &TfmUserEditPoint::dxBLBCloseClick},
      {"dxBBAddPoint", &TfmUserEditPoint::dxBBAddPointClick},
      {"dxBBDelPoint", &TfmUserEditPoint::dxBBDelPointClick},
      {"dxBBEditPoint", &TfmUserEditPoint::dxBBEditPointClick},
      {"dxBBClearAll", &TfmUserEditPoint::dxBBClearAllClick},
      {"dxBBZoomIn", &TfmUserEditPoint::dxBBZoomInClick},
      {"dxBBZoomOut", &TfmUserEditPoint::dxBBZoomOutClick},
      {"dxBBZoomAll", &TfmUserEditPoint::dxBBZoomAllClick}};
  for (const auto& [name, handler] : commands)
    r.OnTriggered(N(name), this, [this, handler = handler] { (this->*handler)(); });

  connect(dxBELineLen_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.LengthText = text; });
  connect(dxBENamePointAfterInsert_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { model_.InsertAfterName = ToCp1251(text); });
  dxBELineLen_->installEventFilter(this);
  dxBENamePointAfterInsert_->lineEdit()->installEventFilter(this);
}

void TfmUserEditPoint::ApplyLanguage(const std::function<QString(const QString& key)>& textOf) {
  ApplyTexts(this, textOf);
}

void TfmUserEditPoint::TakeContour(const CPointArray& points, bool selectLongestSide) {
  model_.TakeContour(points, selectLongestSide);
  ShowModel();
}

// ---------------------------------------------------------------- showing

void TfmUserEditPoint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfmUserEditPoint::FormShow() {
  if (model_.TakeShowBox()) FitView();
  ShowModel();
  chart_->update();
}

void TfmUserEditPoint::FitView() {
  model_.FitView(chart_->Axes());
  chart_->update();
}

void TfmUserEditPoint::ShowModel() {
  const QSignalBlocker blockCombo(dxBENamePointAfterInsert_);
  QStringList names;
  for (const std::string& name : model_.PointNames) names << FromCp1251(name);
  QStringList shown;
  for (int i = 0; i < dxBENamePointAfterInsert_->count(); ++i) shown << dxBENamePointAfterInsert_->itemText(i);
  if (shown != names) {
    dxBENamePointAfterInsert_->clear();
    dxBENamePointAfterInsert_->addItems(names);
  }
  dxBENamePointAfterInsert_->setEditText(FromCp1251(model_.InsertAfterName));
  dxBCNameLine_->setText(FromCp1251(model_.SideName));
  if (dxBELineLen_->text() != model_.LengthText) {
    const QSignalBlocker blockLength(dxBELineLen_);
    dxBELineLen_->setText(model_.LengthText);
  }
  ribbon_->Action(N("dxBBAddPoint"))->setChecked(model_.Mode == ManualEditMode::Add);
  ribbon_->Action(N("dxBBDelPoint"))->setChecked(model_.Mode == ManualEditMode::Delete);
  ribbon_->Action(N("dxBBEditPoint"))->setChecked(model_.Mode == ManualEditMode::Move);
}

// ---------------------------------------------------------------- commands

void TfmUserEditPoint::dxBLBLoadImageClick() {
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  const EditorImageOutcome outcome = LoadEditorImage(model_, picture_, prompter_, texts_, buttonFace, pixelsPerInch_);
  if (outcome == EditorImageOutcome::Loaded) FitView();
  ShowModel();
  chart_->update();
}

void TfmUserEditPoint::dxBLBApplyClick() {
  const ManualApplyOutcome outcome = ApplyManualDrawing(model_, prompter_, texts_);
  switch (outcome.Result) {
    case ManualApplyResult::Ok: accept(); return;
    case ManualApplyResult::Cancel: reject(); return;
    case ManualApplyResult::StayOpen: break;
  }
  if (outcome.FocusLength) dxBELineLen_->setFocus();
}

void TfmUserEditPoint::dxBLBCloseClick() { reject(); }

void TfmUserEditPoint::ToggleMode(ManualEditMode mode) {
  model_.ToggleMode(mode);
  ShowModel();
}

void TfmUserEditPoint::dxBBAddPointClick() { ToggleMode(ManualEditMode::Add); }
void TfmUserEditPoint::dxBBDelPointClick() { ToggleMode(ManualEditMode::Delete); }
void TfmUserEditPoint::dxBBEditPointClick() { ToggleMode(ManualEditMode::Move); }

void TfmUserEditPoint::dxBBClearAllClick() {
  model_.ClearAll();
  ShowModel();
  FitView();
}

void TfmUserEditPoint::dxBBZoomInClick() { chart_->ZoomPercent(105); }
void TfmUserEditPoint::dxBBZoomOutClick() { chart_->ZoomPercent(95); }
void TfmUserEditPoint::dxBBZoomAllClick() { FitView(); }

// ---------------------------------------------------------------- keys

bool TfmUserEditPoint::ZoomKey(const QKeyEvent* event) {
  if (!(event->modifiers() & Qt::KeypadModifier)) return false;
  if (event->key() == Qt::Key_Plus)
    dxBBZoomInClick();
  else if (event->key() == Qt::Key_Minus)
    dxBBZoomOutClick();
  else
    return false;
  return true;
}

void TfmUserEditPoint::keyPressEvent(QKeyEvent* event) {
  if (ZoomKey(event)) return;
  QDialog::keyPressEvent(event);
}

bool TfmUserEditPoint::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (ZoomKey(key)) return true;
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return false;  // Backspace, Enter, arrows
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return false;
  QChar typed = text[0];
  if (watched == dxBELineLen_) {
    if (!FilterLengthKey(typed, edit->text())) return true;
  } else {
    typed = NameComboKey(typed);
  }
  if (typed == text[0]) return false;
  edit->insert(QString(typed));
  return true;
}

// ---------------------------------------------------------------- the view

void TfmUserEditPoint::Chart1AfterDraw(QPainter& painter, const ChartAxes& axes) const {
  DrawManualEditor(painter, axes, model_, picture_);
}

ChartMessageOutcome TfmUserEditPoint::ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) {
  return mouse_.ButtonMessage(chart.Axes(), message);
}

void TfmUserEditPoint::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&, const ChartMessageOutcome&) {
  ShowModel();
}

ChartMoveOutcome TfmUserEditPoint::MouseMove(ChartWidget& chart, int x, int y) {
  const ChartMoveOutcome outcome = mouse_.MouseMove(chart.Axes(), x, y);
  if (outcome != ChartMoveOutcome::Nothing) ShowModel();
  return outcome;
}

}  // namespace quodrel

/*
 * Builds the manual drawing editor: a ribbon of commands above a chart view, with a
 * ManualEditorModel holding all editing state. Ribbon commands, filtered keys and chart mouse
 * messages change the model, the mouse ones through ManualEditorMouse, which works on the same
 * model. After each change ShowModel copies the model back into the ribbon's edits, combo and mode
 * buttons. The length edit and the combo write their text into the model as it is typed, so
 * ShowModel blocks their signals while it writes them. The chart's after-draw callback paints the
 * model and the loaded picture.
 */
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
#include "ui/dialogs/user_edit_point_dialog_controls.h"

namespace quodrel {

namespace {

constexpr auto kLarge = RibbonItemSize::Large;
constexpr auto kSmall = RibbonItemSize::Small;
constexpr double kInitialAxis = 100;  // both axes from -100 to 100 until the first fit

// T takes UTF-8 captions; N takes the ASCII object names from the controls header.
QString T(const char* text) { return QString::fromUtf8(text); }
QString N(const char* name) { return QString::fromLatin1(name); }

}  // namespace

using namespace user_edit_point_controls;

// The ribbon is built before ShowModel runs at the end, because ShowModel writes the combo, the
// edits and the mode actions that BuildRibbon creates.
TfmUserEditPoint::TfmUserEditPoint(Prompter& prompter, const LanguageTables& texts, QWidget* owner)
    : QDialog(owner), prompter_(prompter), texts_(texts) {
  setObjectName(N(kWindow));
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
  chart_->setObjectName(N(kChart));
  chart_->Axes().Bottom.SetMinMax(-kInitialAxis, kInitialAxis);
  chart_->Axes().Left.SetMinMax(-kInitialAxis, kInitialAxis);
  // Each chart repaint ends in Chart1AfterDraw, which paints the picture and the model with the
  // chart's current axes.
  chart_->SetAfterDraw([this](QPainter& painter, const ChartAxes& axes) { Chart1AfterDraw(painter, axes); });
  // The dialog privately implements ChartMouseHandler, so the chart's button and move messages
  // come to ButtonMessage, AfterButtonMessage and MouseMove below.
  chart_->SetMouseHandler(this);
  // The stretch factor of 1 gives the chart all the height the ribbon leaves.
  layout->addWidget(chart_, 1);
  ShowModel();
}

TfmUserEditPoint::~TfmUserEditPoint() = default;

void TfmUserEditPoint::BuildRibbon() {
  RibbonWidget& r = *ribbon_;
  // The application button is hidden only if the ribbon has one.
  if (auto* app = r.findChild<QWidget*>(N(kApplicationButtonName))) app->hide();
  const int tab = r.AddTab(N(kRibbonTab), T("Ручное создание чертежа"));

  QWidget* g = r.AddGroup(tab, N(kImageGroup), T("Изображение"));
  r.AddButton(g, N(kLoadImage), T("Загрузить изображение"), kLarge);
  dxBCNameLine_ = r.AddEdit(g, N(kSideName), T("Сторона"), 40);
  // The side name is read-only: only ShowModel sets it, from model_.SideName.
  dxBCNameLine_->setReadOnly(true);
  dxBELineLen_ = r.AddEdit(g, N(kSideLength), T("равна"), 40);
  r.AddButton(g, N(kApplyDrawing), T("Применить построение"), kLarge);
  r.AddButton(g, N(kCancel), T("Отмена"), kLarge);

  g = r.AddGroup(tab, N(kPointsGroup), T("Работа с точками"));
  // ShowModel sets the checked state of the three mode buttons from model_.Mode.
  r.AddButton(g, N(kAddPoint), T("Добавить после"), kSmall, true);
  dxBENamePointAfterInsert_ = r.AddCombo(g, N(kInsertAfter), QString(), true, 50);
  r.AddButton(g, N(kDeletePoint), T("Удалить"), kSmall, true);
  r.AddColumnBreak(g);
  r.AddButton(g, N(kMovePoint), T("Изменить"), kSmall, true);
  r.AddButton(g, N(kClearAll), T("Очистить"), kSmall);

  g = r.AddGroup(tab, N(kZoomGroup), T("Масштаб"));
  r.AddButton(g, N(kZoomIn), T("Увеличить"), kSmall);
  r.AddButton(g, N(kZoomOut), T("Уменьшить"), kSmall);
  r.AddButton(g, N(kZoomAll), T("Весь чертеж"), kSmall);
  r.SetActiveTab(tab);

  // Each object name maps to a member handler. The lambda captures the member pointer by value, so
  // each action calls its own handler on this dialog.
  const std::pair<const char*, void (TfmUserEditPoint::*)()> commands[] = {
      {kLoadImage, &TfmUserEditPoint::LoadImage},
      {kApplyDrawing, &TfmUserEditPoint::ApplyDrawing},
      {kCancel, &TfmUserEditPoint::CancelDrawing},
      {kAddPoint, &TfmUserEditPoint::ChooseAddMode},
      {kDeletePoint, &TfmUserEditPoint::ChooseDeleteMode},
      {kMovePoint, &TfmUserEditPoint::ChooseMoveMode},
      {kClearAll, &TfmUserEditPoint::ClearDrawing},
      {kZoomIn, &TfmUserEditPoint::ZoomIn},
      {kZoomOut, &TfmUserEditPoint::ZoomOut},
      {kZoomAll, &TfmUserEditPoint::ZoomAll}};
  for (const auto& [name, handler] : commands)
    r.OnTriggered(N(name), this, [this, handler = handler] { (this->*handler)(); });

  connect(dxBELineLen_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.LengthText = text; });
  // The model keeps names in CP1251, so the typed text is converted here, and ShowModel converts
  // back with FromCp1251.
  connect(dxBENamePointAfterInsert_, &QComboBox::editTextChanged, this,
          [this](const QString& text) { model_.InsertAfterName = ToCp1251(text); });
  // Keys typed into both edits pass through this dialog's eventFilter first.
  dxBELineLen_->installEventFilter(this);
  dxBENamePointAfterInsert_->lineEdit()->installEventFilter(this);
}

void TfmUserEditPoint::ApplyLanguage(const std::function<QString(const QString& key)>& textOf) {
  ApplyTexts(this, textOf);
}

void TfmUserEditPoint::TakeContour(const CPointArray& points, bool selectLongestSide) {
  // Only the model and the widgets change here. The chart is neither refitted nor repainted by
  // this method.
  model_.TakeContour(points, selectLongestSide);
  ShowModel();
}

// ---------------------------------------------------------------- showing

void TfmUserEditPoint::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // shown_ lets FormShow run on the first show only. Later shows skip it.
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfmUserEditPoint::FormShow() {
  // The view is refitted only when TakeShowBox returns true. Otherwise the axes stay as they are:
  // the ±100 start or an earlier fit.
  if (model_.TakeShowBox()) FitView();
  ShowModel();
  chart_->update();
}

void TfmUserEditPoint::FitView() {
  // The model sets the chart's axes from its own content, and the repaint then uses them.
  model_.FitView(chart_->Axes());
  chart_->update();
}

void TfmUserEditPoint::ShowModel() {
  // Filling the combo fires editTextChanged, whose handler writes InsertAfterName back into the
  // model. The blocker stops that write-back while the model is shown.
  const QSignalBlocker blockCombo(dxBENamePointAfterInsert_);
  QStringList names;
  for (const std::string& name : model_.PointNames) names << FromCp1251(name);
  QStringList shown;
  for (int i = 0; i < dxBENamePointAfterInsert_->count(); ++i) shown << dxBENamePointAfterInsert_->itemText(i);
  // The item list is rebuilt only when the names differ. With names {A, B} already shown, the
  // combo is left untouched.
  if (shown != names) {
    dxBENamePointAfterInsert_->clear();
    dxBENamePointAfterInsert_->addItems(names);
  }
  dxBENamePointAfterInsert_->setEditText(FromCp1251(model_.InsertAfterName));
  dxBCNameLine_->setText(FromCp1251(model_.SideName));
  // The length is written only when it differs, and with signals blocked. The textChanged handler
  // therefore does not fire, and text being typed keeps its cursor.
  if (dxBELineLen_->text() != model_.LengthText) {
    const QSignalBlocker blockLength(dxBELineLen_);
    dxBELineLen_->setText(model_.LengthText);
  }
  // At most one mode button is checked, because model_.Mode matches at most one of the three
  // values.
  ribbon_->Action(N(kAddPoint))->setChecked(model_.Mode == ManualEditMode::Add);
  ribbon_->Action(N(kDeletePoint))->setChecked(model_.Mode == ManualEditMode::Delete);
  ribbon_->Action(N(kMovePoint))->setChecked(model_.Mode == ManualEditMode::Move);
}

// ---------------------------------------------------------------- commands

void TfmUserEditPoint::LoadImage() {
  // The application palette's button colour and the pixels per inch (96 unless SetPixelsPerInch
  // changed it) go to LoadEditorImage.
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  const EditorImageOutcome outcome = LoadEditorImage(model_, picture_, prompter_, texts_, buttonFace, pixelsPerInch_);
  // Only a loaded picture refits the view. The widgets and the chart are refreshed on every
  // outcome.
  if (outcome == EditorImageOutcome::Loaded) FitView();
  ShowModel();
  chart_->update();
}

void TfmUserEditPoint::ApplyDrawing() {
  const ManualApplyOutcome outcome = ApplyManualDrawing(model_, texts_);
  // All messages are asked before the result is acted on, so they still appear when the window
  // then closes.
  for (const PromptMessage& message : outcome.Messages) prompter_.Ask(message);
  // Ok closes with accept, after which the opener can take the lines with TakeResultLines. Cancel
  // closes with reject. StayOpen keeps the window and may move focus to the length edit.
  switch (outcome.Result) {
    case ManualApplyResult::Ok: accept(); return;
    case ManualApplyResult::Cancel: reject(); return;
    case ManualApplyResult::StayOpen: break;
  }
  if (outcome.FocusLength) dxBELineLen_->setFocus();
}

void TfmUserEditPoint::CancelDrawing() { reject(); }

void TfmUserEditPoint::ToggleMode(ManualEditMode mode) {
  // The model decides whether this mode is switched on or off. ShowModel then checks the matching
  // button.
  model_.ToggleMode(mode);
  ShowModel();
}

void TfmUserEditPoint::ChooseAddMode() { ToggleMode(ManualEditMode::Add); }
void TfmUserEditPoint::ChooseDeleteMode() { ToggleMode(ManualEditMode::Delete); }
void TfmUserEditPoint::ChooseMoveMode() { ToggleMode(ManualEditMode::Move); }

void TfmUserEditPoint::ClearDrawing() {
  // The widgets are refreshed first, then the view is fitted to the cleared model.
  model_.ClearAll();
  ShowModel();
  FitView();
}

void TfmUserEditPoint::ZoomIn() { chart_->ZoomPercent(105); }
void TfmUserEditPoint::ZoomOut() { chart_->ZoomPercent(95); }
void TfmUserEditPoint::ZoomAll() { FitView(); }

// ---------------------------------------------------------------- keys

bool TfmUserEditPoint::ZoomKey(const QKeyEvent* event) {
  // Only the keypad's plus and minus zoom. Main-keyboard plus and minus return false and reach the
  // edit as typed text.
  if (!(event->modifiers() & Qt::KeypadModifier)) return false;
  if (event->key() == Qt::Key_Plus)
    ZoomIn();
  else if (event->key() == Qt::Key_Minus)
    ZoomOut();
  else
    return false;
  return true;
}

void TfmUserEditPoint::keyPressEvent(QKeyEvent* event) {
  // Keys that reach the dialog itself zoom in the same way as keys in the filtered edits.
  if (ZoomKey(event)) return;
  QDialog::keyPressEvent(event);
}

bool TfmUserEditPoint::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are filtered here; every other event goes to the default filter.
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (ZoomKey(key)) return true;
  const QString text = key->text();
  if (text.size() != 1 || !text[0].isPrint()) return false;  // Backspace, Enter, arrows
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (!edit) return false;
  QChar typed = text[0];
  if (watched == dxBELineLen_) {
    // A false result from FilterLengthKey swallows the key, so the length edit never sees it.
    if (!FilterLengthKey(typed, edit->text())) return true;
  } else {
    // NameComboKey may replace the character typed into the combo's edit.
    typed = NameComboKey(typed);
  }
  // An unchanged character goes on to the edit. A replaced one is inserted in its place and the
  // original key is consumed.
  if (typed == text[0]) return false;
  edit->insert(QString(typed));
  return true;
}

// ---------------------------------------------------------------- the view

void TfmUserEditPoint::Chart1AfterDraw(QPainter& painter, const ChartAxes& axes) const {
  DrawManualEditor(painter, axes, model_, picture_);
}

ChartMessageOutcome TfmUserEditPoint::ButtonMessage(ChartWidget& chart, ChartButtonMessage& message) {
  // Clicks go to ManualEditorMouse with the chart's axes. AfterButtonMessage then refreshes the
  // widgets.
  return mouse_.ButtonMessage(chart.Axes(), message);
}

void TfmUserEditPoint::AfterButtonMessage(ChartWidget&, const ChartButtonMessage&, const ChartMessageOutcome&) {
  ShowModel();
}

ChartMoveOutcome TfmUserEditPoint::MouseMove(ChartWidget& chart, int x, int y) {
  const ChartMoveOutcome outcome = mouse_.MouseMove(chart.Axes(), x, y);
  // The widgets are refreshed only when the move did something, so plain hovering does not rewrite
  // the ribbon.
  if (outcome != ChartMoveOutcome::Nothing) ShowModel();
  return outcome;
}

}  // namespace quodrel

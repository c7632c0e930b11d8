// The cutting layout in the main window: the cutting view on the area-calculation
// page, the layout run with the ribbon's parameters (the work is core code,
// cutting/calc_raskroy.h), and the handlers of the tab's controls, each of which
// recomputes the layout once and marks the document modified.

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>

#include "cutting/calc_raskroy.h"
#include "cutting/layout_choices.h"
#include "cutting/layout_options.h"
#include "ui/views/cutting_view.h"
#include "ui/widgets/ribbon_widget.h"
#include "platform/text_codec.h"
#include "ui/shell/main_window.h"
#include "ui/pages/page_rules.h"

namespace quodrel {

namespace {

// The LangTexts index of the offset caption that ShowOffsetCaptions uses.
constexpr int kTextPointOffset = 5;  // IDS_316 "Отступ от точки"

QString N(const char* name) { return QString::fromLatin1(name); }

// The key filter of an offset edit: digits, Backspace and one point pass (a comma
// becomes the point); Enter commits what was typed and recomputes.
class OffsetKeyFilter : public QObject {
 public:
  // The filter is parented to the edit, so it is deleted together with the edit.
  OffsetKeyFilter(QLineEdit* edit, std::function<void()> enter) : QObject(edit), edit_(edit), enter_(std::move(enter)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Only key presses on its own edit are examined; everything else passes through.
    if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    const bool backspace = key->key() == Qt::Key_Backspace;
    // Enter and Backspace go to the rules even though they carry no text.
    if (!enter && !backspace && key->text().isEmpty()) return false;  // moving, selecting, deleting
    const QChar typed = key->text().isEmpty() ? QChar() : key->text().front();
    const OffsetKey result = FilterOffsetKey(typed, enter, backspace, edit_->text());
    switch (result.Action) {
      case OffsetKeyAction::Recompute:
        // A Recompute action swallows the key and runs the Enter callback.
        enter_();
        return true;
      case OffsetKeyAction::Accept:
        // Backspace, or a key accepted as typed, goes to the edit as usual. A replaced key, for
        // example a comma turned into a point, is inserted as its replacement and the original key
        // is swallowed.
        if (backspace || result.Key == typed) return false;
        edit_->insert(QString(result.Key));
        return true;
      case OffsetKeyAction::Refuse:
        // A refused key is swallowed, so it never reaches the edit.
        return true;
    }
    // Any other action value is swallowed as well.
    return true;
  }

 private:
  QLineEdit* edit_;
  std::function<void()> enter_;
};

// The text a value holder shows, written without its change handling.
void ShowQuietly(QLineEdit* edit, const QString& text) {
  // A missing edit, or one that already shows the text, is left alone. Otherwise the text is set
  // with signals blocked, so handlers do not treat it as typing.
  if (!edit || edit->text() == text) return;
  const QSignalBlocker block(edit);
  edit->setText(text);
}

}  // namespace

void TfmMain::ConnectCuttingCommands() {
  // The view goes into the cutting page's existing layout, so that page must have a layout.
  QWidget* page = cxPageControl1_->widget(kPageCutting);
  chart3_ = new CuttingView(doc_, nullptr, nullptr, page);
  page->layout()->addWidget(chart3_);

  // The six placement actions are named 1 to 6, and each passes its own number.
  for (int n = 1; n <= 6; ++n)
    ribbon_->OnTriggered(QStringLiteral("dxBTypeRaskroy%1").arg(n), this, [this, n] { dxBTypeRaskroyClick(n); });

  if (auto* side = qobject_cast<QComboBox*>(ribbon_->Editor(N("dxBCLineRaskr")))) {
    // Both a pick from the list and a finished edit go through SetLineRaskroyText.
    connect(side, &QComboBox::textActivated, this, [this](const QString& text) { SetLineRaskroyText(text); });
    connect(side->lineEdit(), &QLineEdit::editingFinished, this,
            [this, side] { SetLineRaskroyText(side->currentText()); });
  }
  ConnectOffsetEdit("dxBEOtstupP1", &TfmMain::dxBEOtstupP1Change);
  ConnectOffsetEdit("dxBEOtstupP2", &TfmMain::dxBEOtstupP2Change);
  ConnectOffsetEdit("dxBEOtstupUp", &TfmMain::dxBEOtstupUpChange);
  ConnectOffsetEdit("dxBEOtstupDown", &TfmMain::dxBEOtstupDownChange);

  // The label switches and the grid repaint the view.
  for (const char* name : {"cxBETextNamePoint", "cxBETextLineLen", "dxBNamePointRasskroy", "dxBBShowSetka"})
    ribbon_->OnTriggered(N(name), this, [this] { ShowCuttingValues(); });
}

// Typing goes into the edit only; leaving the edit (or Enter) hands the typed text
// to the value's change handler when it differs from the value.
void TfmMain::ConnectOffsetEdit(const char* name, void (TfmMain::*handler)(const QString&)) {
  auto* edit = qobject_cast<QLineEdit*>(ribbon_->Editor(N(name)));
  if (!edit) return;
  // The typed text is compared with the value that ShowCuttingValues stores in the edit's
  // property. For example, with value "5", typing "5" does nothing and typing "7" runs the
  // handler.
  const auto commit = [this, edit, handler] {
    const QString value = edit->property("quodrelValue").toString();
    if (edit->text() == value) return false;
    (this->*handler)(edit->text());
    return true;
  };
  edit->installEventFilter(new OffsetKeyFilter(edit, [this, commit] {
    // Enter on unchanged text still recomputes the layout; a changed text is handed to the
    // handler, which recomputes on its own.
    if (!commit()) CalcRaskroy();
  }));
  // Leaving the edit commits, but does not recompute when the text is unchanged.
  connect(edit, &QLineEdit::editingFinished, this, [commit] { commit(); });
}

void TfmMain::ShowCuttingValues() {
  // The entries refer to the document's strings, so the current values are read inside the loop.
  const struct {
    const char* name;
    const QString& value;
  } edits[] = {{"dxBEOtstupP1", doc_.OtstupP1Text},
               {"dxBEOtstupP2", doc_.OtstupP2Text},
               {"dxBEOtstupUp", doc_.OtstupUpText},
               {"dxBEOtstupDown", doc_.OtstupDownText}};
  for (const auto& e : edits) {
    auto* edit = qobject_cast<QLineEdit*>(ribbon_->Editor(N(e.name)));
    if (!edit) continue;
    // The property is set before the text so that a later commit compares against what is shown.
    edit->setProperty("quodrelValue", e.value);
    ShowQuietly(edit, e.value);
  }
  if (auto* side = qobject_cast<QComboBox*>(ribbon_->Editor(N("dxBCLineRaskr"))))
    if (side->currentText() != FromCp1251(doc_.LineRaskroy)) side->setEditText(FromCp1251(doc_.LineRaskroy));
  // A placement type outside 1 to 6 finds no action and is skipped.
  if (QAction* type = ribbon_->Action(QStringLiteral("dxBTypeRaskroy%1").arg(doc_.PlacementType))) type->setChecked(true);
  if (chart3_) {
    DrawingOptions& options = chart3_->Options();
    // The drawing options are taken from the ribbon's check states each time.
    const auto down = [this](const char* name) { return ribbon_->Action(N(name))->isChecked(); };
    options.NamePoint = down("cxBETextNamePoint");
    options.LengthLine = down("cxBETextLineLen");
    options.NamePointRask = down("dxBNamePointRasskroy");
    options.GridVisible = down("dxBBShowSetka");
    if (auto* step = qobject_cast<QLineEdit*>(ribbon_->Editor(N("dxBEShagSetki")))) options.GridStep = step->text();
    chart3_->update();
  }
}

bool TfmMain::CalcRaskroy() {
  const auto down = [this](const char* name) {
    const QAction* action = ribbon_->Action(N(name));
    return action && action->isChecked();
  };
  // Program settings give the defaults, and the ribbon toggles and active page override them. A
  // missing action counts as unchecked.
  CuttingParams params = CuttingParams::FromSettings(settings_.Program);
  params.MultiFactura = down("dxBLBMultiFactura");
  params.UserSeams = down("dxBBUserMF");
  params.Optimize = down("dxBBOptimizeRaskroy");
  params.ActivePage = cxPageControl1_->currentIndex();
  params.SheetUnified = down("dxBPrinterIspolnKord");
  params.SheetCoordTable = down("dxBPrinterIspolnTableKoord");
  params.SheetByStrips = down("dxBPrinterIspolnPolotna");

  const CalcRaskroyOutcome outcome = quodrel::CalcRaskroy(doc_, params, *prompter_, tables_);
  // When the core replaced the side, the ribbon is refreshed and the document is marked modified.
  if (outcome.SideReplaced) {
    // The side combo now reads "AB", as if code had put it there.
    ShowCuttingValues();
    ShowOffsetCaptions();
    UpdateOffsetIndicators();
    MarkModified();
  }
  // The payable area is shown in the first status panel.
  if (outcome.PayAreaComputed) statusPanels_[0]->setText(outcome.PayAreaText);
  // The view is refitted only after a finished layout or a replaced side.
  if (outcome.Done || outcome.SideReplaced) FitChart3();
  // The values are shown again in every case, so the edits reflect whatever the core changed.
  ShowCuttingValues();
  return outcome.Done;
}

void TfmMain::FitChart3() {
  if (chart3_) chart3_->FitChart3();
}

void TfmMain::dxBTypeRaskroyClick(int n) {
  // The six actions are made exclusive by hand: only action n stays checked.
  for (int i = 1; i <= 6; ++i) ribbon_->Action(QStringLiteral("dxBTypeRaskroy%1").arg(i))->setChecked(i == n);
  SetPlacementType(doc_, n, nullptr);
  CalcRaskroy();
  MarkModified();
}

void TfmMain::SetLineRaskroyText(const QString& text) {
  if (auto* side = qobject_cast<QComboBox*>(ribbon_->Editor(N("dxBCLineRaskr"))))
    if (side->currentText() != text) side->setEditText(text);
  // The comparison is done in the document's CP1251 form, so a text equal to the stored side makes
  // no change.
  if (ToCp1251(text) != doc_.LineRaskroy) dxBCLineRaskrChange(text);
}

void TfmMain::dxBCLineRaskrChange(const QString& text) {
  // While edits are locked, the text is only stored: no recompute and no modified mark.
  if (doc_.LockEditEvents) {
    doc_.LineRaskroy = ToCp1251(text);  // the holder keeps the text all the same
    return;
  }
  SetReferenceSide(doc_, ToCp1251(text), nullptr);
  ShowOffsetCaptions();
  UpdateOffsetIndicators();
  CalcRaskroy();
  MarkModified();
}

void TfmMain::ShowOffsetCaptions() {
  // The two point captions depend on the reference side, so they are rebuilt after every side
  // change.
  const PointOffsetCaptions captions = OffsetCaptions(doc_.LineRaskroy, tables_.LangTexts[kTextPointOffset]);
  SetTextByKey(this, N("dxBEOtstupP1"), captions.First);
  SetTextByKey(this, N("dxBEOtstupP2"), captions.Second);
}

void TfmMain::dxBEOtstupP1Change(const QString& text) { SetPointOffsetText(1, text); }
void TfmMain::dxBEOtstupP2Change(const QString& text) { SetPointOffsetText(2, text); }

void TfmMain::SetPointOffsetText(int which, const QString& text) {
  // While locked, the text is stored and shown, but nothing is recomputed.
  if (doc_.LockEditEvents) {
    (which == 1 ? doc_.OtstupP1Text : doc_.OtstupP2Text) = text;
    ShowCuttingValues();
    return;
  }
  SetPointOffset(doc_, which, text, nullptr);
  ShowCuttingValues();
  UpdateOffsetIndicators();
  CalcRaskroy();
  MarkModified();
}

void TfmMain::dxBEOtstupUpChange(const QString& text) { SetSeamShiftText(true, text); }
void TfmMain::dxBEOtstupDownChange(const QString& text) { SetSeamShiftText(false, text); }

void TfmMain::SetSeamShiftText(bool up, const QString& text) {
  // A call that arrives while one is already running returns at once. The flag is cleared only
  // after the whole sequence has finished.
  if (LockOtstupLineEvents) return;
  LockOtstupLineEvents = true;
  SetSeamShift(doc_, up, text, nullptr);
  ShowCuttingValues();
  UpdateOffsetIndicators();
  CalcRaskroy();
  MarkModified();
  LockOtstupLineEvents = false;
}

void TfmMain::UpdateOffsetIndicators() {
  const OffsetIndicators indicators = quodrel::UpdateOffsetIndicators(doc_);
  ribbon_->Action(N("dxBLBOtstupPoint"))->setChecked(indicators.PointOffsets);
  ribbon_->Action(N("dxBTypeOtstup"))->setChecked(indicators.SeamShift);
}

void TfmMain::dxBEKoefRasYChange(const QString& text) {
  // A text the document rejects changes nothing. An accepted text is stored, and the layout is
  // recomputed only when edits are unlocked and enabled.
  if (!doc_.SetKoefRasYText(text, *prompter_, tables_)) return;
  if (doc_.LockEditEvents || !doc_.KoefEditsEnabled) return;
  CalcRaskroy();
}

}  // namespace quodrel

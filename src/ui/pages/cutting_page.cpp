#include "ui/pages/cutting_page.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "cutting/layout_choices.h"
#include "cutting/multi_factura_widths.h"
#include "cutting/vector_shov.h"
#include "drawing/view_zoom.h"
#include "model/document_editor.h"
#include "model/layout_commands.h"
#include "model/user_sheet_commands.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "ui/pages/multi_factura_panel.h"
#include "ui/pages/offset_key_filter.h"
#include "ui/pages/user_sheet_panel.h"
#include "ui/pages/window_shortcuts.h"
#include "ui/views/cutting_view.h"

namespace quodrel {

namespace {

constexpr int kTextPointOffset = 5;  // IDS_316 "Отступ от точки"

QString N(const char* name) { return QString::fromLatin1(name); }

// The text a value holder shows, written without its change handling.
void ShowQuietly(QLineEdit* edit, const QString& text) {
  if (!edit || edit->text() == text) return;
  const QSignalBlocker block(edit);
  edit->setText(text);
}

// The layout switches of the ribbon that the document keeps. (The print page's
// sheet buttons that change the layout set their switches themselves.)
struct LayoutSwitch {
  const char* Name;
  bool CeilingDocument::*Field;
};
constexpr LayoutSwitch kModeSwitches[] = {
    {"dxBLBMultiFactura", &CeilingDocument::MultiFacturaMode},
    {"dxBBAutoMF", &CeilingDocument::AutoSeams},
    {"dxBBUserMF", &CeilingDocument::UserSeams},
};
constexpr LayoutSwitch kSwitches[] = {
    {"dxBBOptimizeRaskroy", &CeilingDocument::Optimize},
};

}  // namespace

CuttingPage::CuttingPage(PageContext& context, int index, QWidget* page) : PageController(context, index, page) {
  // The view draws with the window's switches and shares the mouse state of the
  // other views, so the ruler tool, the labels and the grid reach it at once.
  // The several-textures panel at the left of the cutting view.
  auto* row = new QWidget(page);
  auto* rowLayout = new QHBoxLayout(row);
  rowLayout->setContentsMargins(0, 0, 0, 0);
  multiFactura_ = new MultiFacturaPanelWidget(context, row);
  chart3_ = new CuttingView(context.Editor, &context.ViewOptions, &context.Interaction, row);
  rowLayout->addWidget(multiFactura_);
  rowLayout->addWidget(chart3_, 1);
  page->layout()->addWidget(row);

  QComboBox* side = &ctx_.Ribbon.Require<QComboBox>(N("dxBCLineRaskr"));
  connect(side, &QComboBox::textActivated, this, [this](const QString& text) { SetLineRaskroyText(text); });
  connect(side->lineEdit(), &QLineEdit::editingFinished, this, [this, side] { SetLineRaskroyText(side->currentText()); });
  ConnectOffsetEdit("dxBEOtstupP1", &CuttingPage::dxBEOtstupP1Change);
  ConnectOffsetEdit("dxBEOtstupP2", &CuttingPage::dxBEOtstupP2Change);
  ConnectOffsetEdit("dxBEOtstupUp", &CuttingPage::dxBEOtstupUpChange);
  ConnectOffsetEdit("dxBEOtstupDown", &CuttingPage::dxBEOtstupDownChange);

  UserSheetPanelWidget* sheets = multiFactura_->UserSheets();
  sheets->SetPieceShower([this](const UserPieceShown& shown) { ShowUserPiece(shown); });
  connect(sheets, &UserSheetPanelWidget::SheetsChanged, this, [this, sheets] {
    chart3_->State().SelectedPolotnoIndex = sheets->State().SelectedPolotnoIndex;
    chart3_->State().SelectedPieceIndex = sheets->State().SelectedPieceIndex;
    chart3_->update();
  });
}

// A piece clicked in the sheet tree: its sides and placement type on the ribbon.
void CuttingPage::ShowUserPiece(const UserPieceShown& shown) {
  QComboBox& side = ctx_.Ribbon.Require<QComboBox>(N("dxBCLineRaskr"));
  {
    const QSignalBlocker quiet(&side);
    side.clear();
    side.addItems(shown.Sides);
    side.setCurrentText(shown.Side);
  }
  static const char* const kTypes[] = {"dxBTypeRaskroy1", "dxBTypeRaskroy2", "dxBTypeRaskroy3",
                                       "dxBTypeRaskroy4", "dxBTypeRaskroy5", "dxBTypeRaskroy6"};
  for (int n = 0; n < 6; ++n) ctx_.Ribbon.RequireAction(N(kTypes[n])).setChecked(n == shown.TypeButton);
}

std::vector<RibbonCommand> CuttingPage::Commands() {
  std::vector<RibbonCommand> commands;
  static const char* const kTypes[] = {"dxBTypeRaskroy1", "dxBTypeRaskroy2", "dxBTypeRaskroy3",
                                       "dxBTypeRaskroy4", "dxBTypeRaskroy5", "dxBTypeRaskroy6"};
  for (int n = 1; n <= 6; ++n) commands.push_back({kTypes[n - 1], [this, n] { dxBTypeRaskroyClick(n); }});
  commands.push_back({"dxBLBOtstupPoint", [this] { dxBLBOtstupPointClick(); }});
  commands.push_back({"dxBTypeOtstup", [this] { dxBTypeOtstupClick(); }});
  commands.push_back({"dxBLBMultiFactura", [this] {
                        multiFactura_->dxBLBMultiFacturaClick(
                            ctx_.Ribbon.RequireAction(N("dxBLBMultiFactura")).isChecked());
                        FitChart3();
                      }});
  // The user seams: the ruler tool goes up, a sheet can be drawn at once.
  commands.push_back({"dxBBUserMF", [this] {
                        ctx_.Ribbon.RequireAction(N("dxBRuler")).setChecked(false);
                        ctx_.ViewOptions.RulerTool = false;
                        multiFactura_->UserSheets()->dxBBUserMFClick();
                        multiFactura_->ShowDocument();
                        FitChart3();
                      }});
  // The switches keep their state in the document; the user's click changes it.
  for (const LayoutSwitch& s : kSwitches)
    commands.push_back({s.Name, [this, s] {
                          const bool down = ctx_.Ribbon.RequireAction(N(s.Name)).isChecked();
                          ctx_.Editor.Run([&](EditScope& scope) { scope.Doc.*s.Field = down; });
                        }});
  return commands;
}

// Typing goes into the edit only; leaving the edit (or Enter) hands the typed text
// to the value's change handler when it differs from the value.
void CuttingPage::ConnectOffsetEdit(const char* name, void (CuttingPage::*handler)(const QString&)) {
  QLineEdit* edit = &ctx_.Ribbon.Require<QLineEdit>(N(name));
  const auto commit = [this, edit, handler] {
    const QString value = edit->property("quodrelValue").toString();
    if (edit->text() == value) return false;
    (this->*handler)(edit->text());
    return true;
  };
  edit->installEventFilter(new OffsetKeyFilter(edit, [this, commit] {
    if (!commit()) CalcRaskroy();
  }));
  connect(edit, &QLineEdit::editingFinished, this, [commit] { commit(); });
}

// ---------------------------------------------------------------- refresh

void CuttingPage::Refresh(DocumentChanges changes) {
  if (changes == DocumentChange::Everything) lockOtstupLineEvents_ = false;
  if (changes & (DocumentChange::LayoutChoices | DocumentChange::Layout)) {
    ShowCuttingValues();
    ShowOffsetCaptions();
    ShowOffsetIndicators();
  }
}

void CuttingPage::ShowCuttingValues() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const struct {
    const char* name;
    const QString& value;
  } edits[] = {{"dxBEOtstupP1", doc.OtstupP1Text},
               {"dxBEOtstupP2", doc.OtstupP2Text},
               {"dxBEOtstupUp", doc.OtstupUpText},
               {"dxBEOtstupDown", doc.OtstupDownText}};
  for (const auto& e : edits) {
    auto* edit = &ctx_.Ribbon.Require<QLineEdit>(N(e.name));
    edit->setProperty("quodrelValue", e.value);
    ShowQuietly(edit, e.value);
  }
  auto& side = ctx_.Ribbon.Require<QComboBox>(N("dxBCLineRaskr"));
  if (side.currentText() != FromCp1251(doc.LineRaskroy)) side.setEditText(FromCp1251(doc.LineRaskroy));
  ctx_.Ribbon.RequireAction(QStringLiteral("dxBTypeRaskroy%1").arg(doc.PlacementType)).setChecked(true);
  const auto show = [&](const LayoutSwitch& s) {
    QAction& action = ctx_.Ribbon.RequireAction(N(s.Name));
    const QSignalBlocker quiet(&action);
    action.setChecked(doc.*s.Field);
  };
  for (const LayoutSwitch& s : kModeSwitches) show(s);
  for (const LayoutSwitch& s : kSwitches) show(s);
  multiFactura_->ShowDocument();
  chart3_->update();
}

void CuttingPage::ShowOffsetCaptions() {
  const PointOffsetCaptions captions =
      OffsetCaptions(ctx_.Editor.Document().LineRaskroy, ctx_.Tables.LangTexts[kTextPointOffset]);
  SetTextByKey(&ctx_.Window, N("dxBEOtstupP1"), captions.First);
  SetTextByKey(&ctx_.Window, N("dxBEOtstupP2"), captions.Second);
}

void CuttingPage::ShowOffsetIndicators() {
  const OffsetIndicators indicators = UpdateOffsetIndicators(ctx_.Editor.Document());
  ctx_.Ribbon.RequireAction(N("dxBLBOtstupPoint")).setChecked(indicators.PointOffsets);
  ctx_.Ribbon.RequireAction(N("dxBTypeOtstup")).setChecked(indicators.SeamShift);
}

// ---------------------------------------------------------------- commands

bool CuttingPage::CalcRaskroy() {
  const LayoutOutcome out = MakeLayout(ctx_.Editor, ctx_.Host.ShownPage());
  ShowMessages(out.Command.Messages);
  return out.Layout.Done;
}

void CuttingPage::FitChart3() { chart3_->FitChart3(); }

void CuttingPage::RepaintViews() { chart3_->update(); }
void CuttingPage::ZoomIn() { chart3_->ZoomPercent(kZoomInPercent); }
void CuttingPage::ZoomOut() { chart3_->ZoomPercent(kZoomOutPercent); }
void CuttingPage::ZoomAll() { FitChart3(); }

void CuttingPage::dxBTypeRaskroyClick(int n) {
  for (int i = 1; i <= 6; ++i) ctx_.Ribbon.RequireAction(QStringLiteral("dxBTypeRaskroy%1").arg(i)).setChecked(i == n);
  ChangeChoices([n](LayoutChoices& c, CVectorShov* shov) { SetPlacementType(c, n, shov); });
}

void CuttingPage::ChangeChoices(const std::function<void(LayoutChoices&, CVectorShov*)>& change) {
  ShowMessages(ChangeSelectedShov(ctx_.Editor, UserSheetState(), ctx_.Host.ShownPage(), change).Messages);
}

UserSheetPanel& CuttingPage::UserSheetState() { return multiFactura_->UserSheets()->State(); }

void CuttingPage::SetLineRaskroyText(const QString& text) {
  auto& side = ctx_.Ribbon.Require<QComboBox>(N("dxBCLineRaskr"));
  if (side.currentText() != text) side.setEditText(text);
  if (ToCp1251(text) != ctx_.Editor.Document().LineRaskroy) dxBCLineRaskrChange(text);
}

void CuttingPage::dxBCLineRaskrChange(const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  ChangeChoices([side = ToCp1251(text)](LayoutChoices& c, CVectorShov* shov) { SetReferenceSide(c, side, shov); });
}

void CuttingPage::dxBEOtstupP1Change(const QString& text) { SetPointOffsetText(1, text); }
void CuttingPage::dxBEOtstupP2Change(const QString& text) { SetPointOffsetText(2, text); }

void CuttingPage::SetPointOffsetText(int which, const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  ChangeChoices([which, &text](LayoutChoices& c, CVectorShov* shov) { SetPointOffset(c, which, text, shov); });
}

void CuttingPage::dxBEOtstupUpChange(const QString& text) { SetSeamShiftText(true, text); }
void CuttingPage::dxBEOtstupDownChange(const QString& text) { SetSeamShiftText(false, text); }

void CuttingPage::SetSeamShiftText(bool up, const QString& text) {
  if (lockOtstupLineEvents_) return;
  lockOtstupLineEvents_ = true;
  ChangeChoices([up, &text](LayoutChoices& c, CVectorShov* shov) { SetSeamShift(c, up, text, shov); });
  lockOtstupLineEvents_ = false;
}

void CuttingPage::dxBEKoefRasYChange(const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  const CommandResult result = ctx_.Editor.Run([&](EditScope& s) {
    if (!s.Doc.SetKoefRasYText(text, ctx_.Host.Prompt(), ctx_.Tables)) return;
    if (CVectorShov* shov = SelectedShov(s.Doc, UserSheetState())) shov->KoefY = TextToFloat(text);
    s.Touch(DocumentChange::Film);
    s.RebuildLayout(ctx_.Host.ShownPage());
  });
  ShowMessages(result.Messages);
}

void CuttingPage::StepReferenceSide() {
  auto& combo = ctx_.Ribbon.Require<QComboBox>(N("dxBCLineRaskr"));
  const int next = NextItemIndex(combo.currentIndex(), combo.count());
  if (next >= 0) combo.setCurrentIndex(next);
}

void CuttingPage::LimitMultiFacturaWidths() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  if (!doc.MultiFacturaMode || !doc.MultiFactura) return;
  ctx_.Editor.Run([&](EditScope& s) {
    quodrel::LimitMultiFacturaWidths(*s.Doc.MultiFactura, TextToFloat(s.Doc.KoefRasYText),
                                     ctx_.Settings.Program.TypeCalcUsadca);
    s.Touch(DocumentChange::LayoutChoices);
  });
  if (auto* list = ctx_.Window.findChild<QWidget*>(N("cxLVMultiFact"))) list->update();
}

}  // namespace quodrel

#include "ui/pages/cutting_page.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QSignalBlocker>

#include "cutting/layout_choices.h"
#include "cutting/vector_shov.h"
#include "drawing/view_zoom.h"
#include "model/ceiling_document.h"
#include "model/document_editor.h"
#include "model/cutting_choice_commands.h"
#include "model/layout_commands.h"
#include "model/user_sheet_tree.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/language_tables.h"
#include "settings/startup_steps.h"
#include "shapes/corner_combos.h"
#include "ui/pages/cutting_page_controls.h"
#include "ui/pages/multi_factura_panel.h"
#include "ui/pages/offset_key_filter.h"
#include "ui/pages/user_sheet_panel.h"
#include "ui/pages/window_shortcuts.h"
#include "ui/views/cutting_view.h"

namespace quodrel {

using namespace cutting_controls;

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
constexpr LayoutSwitch kSwitches[] = {
    {kMultiTexture, &CeilingDocument::MultiFacturaMode},
    {kAutoSeams, &CeilingDocument::AutoSeams},
    {kUserSeams, &CeilingDocument::UserSeams},
    {kOptimize, &CeilingDocument::Optimize},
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

  QComboBox* side = &ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide));
  // The list holds the sides there are: a typed side is taken or refused, never added.
  side->setInsertPolicy(QComboBox::NoInsert);
  connect(side, &QComboBox::textActivated, this, [this](const QString& text) { SetReferenceSideText(text); });
  connect(side->lineEdit(), &QLineEdit::editingFinished, this,
          [this, side] { SetReferenceSideText(side->currentText()); });
  for (int which : {1, 2})
    ConnectOffsetEdit(kPointOffsetEdits[which - 1],
                      [this, which](const QString& text) { ChangePointOffset(which, text); });
  for (bool up : {true, false})
    ConnectOffsetEdit(up ? kSeamShiftUp : kSeamShiftDown,
                      [this, up](const QString& text) { ChangeSeamShift(up, text); });

  // The view hatches the piece selected in the sheet tree, read when it paints.
  UserSheetPanelWidget* sheets = multiFactura_->UserSheets();
  chart3_->SetSelectedPieceSource([this, sheets] {
    const std::optional<UserSheetNode> piece = SelectedPiece(ctx_.Editor.Document(), sheets->State());
    return piece ? std::pair{piece->Sheet, piece->Piece} : std::pair{-1, -1};
  });
  connect(sheets, &UserSheetPanelWidget::SheetsChanged, chart3_, [this] { chart3_->update(); });
}

// The side combo and the placement buttons show the record of the piece selected
// in the sheet tree, else the document's choices; a sheet's own node lists no
// sides, and the ceiling's sides come back once no piece or sheet is selected.
void CuttingPage::ShowReferenceSide() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const UserPieceShown shown = ShownUserPiece(doc, UserSheetState());
  auto& side = ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide));
  const QSignalBlocker quiet(&side);
  if (shown.Piece || shown.Sheet) {
    QStringList items;
    for (int i = 0; i < side.count(); ++i) items << side.itemText(i);
    if (items != shown.Sides) {
      side.clear();
      side.addItems(shown.Sides);
    }
    sidesOfSheets_ = true;
  } else if (sidesOfSheets_ && doc.ResultContour) {
    side.clear();
    side.addItems(CornerComboItemsOf(*doc.ResultContour).AllSides);
    sidesOfSheets_ = false;
  }
  const QString text = shown.Piece ? shown.Side : FromCp1251(doc.LineRaskroy);
  if (side.currentText() != text) side.setEditText(text);
  const int type = shown.Piece ? shown.TypeButton : doc.PlacementType - 1;
  for (int n = 0; n < 6; ++n) ctx_.Ribbon.RequireAction(N(kPlacementTypes[n])).setChecked(n == type);
}

QString CuttingPage::ShownReferenceSide() {
  const UserPieceShown shown = ShownUserPiece(ctx_.Editor.Document(), UserSheetState());
  return shown.Piece ? shown.Side : FromCp1251(ctx_.Editor.Document().LineRaskroy);
}

void CuttingPage::SwitchMultiTexture() {
  multiFactura_->SwitchMultiTextureMode(ctx_.Ribbon.RequireAction(N(kMultiTexture)).isChecked());
  FitChart3();
}

void CuttingPage::SwitchOnUserSeams() {
  ctx_.Ribbon.RequireAction(N(kRulerTool)).setChecked(false);
  ctx_.ViewOptions.RulerTool = false;
  multiFactura_->UserSheets()->SwitchOnUserSeams();
  multiFactura_->ShowDocument();
  FitChart3();
}

// The user's click changes the switch the document keeps.
void CuttingPage::ToggleOptimisation() {
  SetLayoutSwitch(ctx_.Editor, &CeilingDocument::Optimize, ctx_.Ribbon.RequireAction(N(kOptimize)).isChecked());
}

// Typing goes into the edit only; leaving the edit (or Enter) hands the typed text
// to the value's change handler when it differs from the value.
void CuttingPage::ConnectOffsetEdit(const char* name, std::function<void(const QString&)> handler) {
  QLineEdit* edit = &ctx_.Ribbon.Require<QLineEdit>(N(name));
  const auto commit = [edit, handler] {
    const QString value = edit->property("quodrelValue").toString();
    if (edit->text() == value) return false;
    handler(edit->text());
    return true;
  };
  edit->installEventFilter(new OffsetKeyFilter(edit, [this, commit] {
    if (!commit()) CalcRaskroy();
  }));
  connect(edit, &QLineEdit::editingFinished, this, [commit] { commit(); });
}

// ---------------------------------------------------------------- refresh

void CuttingPage::Refresh(DocumentChanges changes) {
  if (changes == DocumentChange::Everything) {
    lockOtstupLineEvents_ = false;
    multiFactura_->UserSheets()->SelectFirstPiece();
  }
  if (changes & (DocumentChange::LayoutChoices | DocumentChange::Layout)) {
    ShowCuttingValues();
    ShowOffsetCaptions();
    ShowOffsetIndicators();
  } else if (changes & DocumentChange::Film) {
    multiFactura_->ShowDocument();  // the panels' texture and colour lists
  }
}

void CuttingPage::ShowLanguageTexts() {
  ShowOffsetCaptions();
  multiFactura_->ShowDocument();
}

// The offsets of the piece selected in the sheet tree, else the document's.
LayoutChoices CuttingPage::ShownOffsets() {
  LayoutChoices shown = ctx_.Editor.Document();
  const UserPieceShown piece = ShownUserPiece(ctx_.Editor.Document(), UserSheetState());
  if (piece.Piece) {
    shown.OtstupP1Text = piece.OffsetP1;
    shown.OtstupP2Text = piece.OffsetP2;
    shown.OtstupUpText = piece.ShiftUp;
    shown.OtstupDownText = piece.ShiftDown;
  }
  return shown;
}

void CuttingPage::ShowCuttingValues() {
  const CeilingDocument& doc = ctx_.Editor.Document();
  const LayoutChoices offsets = ShownOffsets();
  const struct {
    const char* name;
    const QString& value;
  } edits[] = {{kPointOffsetEdits[0], offsets.OtstupP1Text},
               {kPointOffsetEdits[1], offsets.OtstupP2Text},
               {kSeamShiftUp, offsets.OtstupUpText},
               {kSeamShiftDown, offsets.OtstupDownText}};
  for (const auto& e : edits) {
    auto* edit = &ctx_.Ribbon.Require<QLineEdit>(N(e.name));
    edit->setProperty("quodrelValue", e.value);
    ShowQuietly(edit, e.value);
  }
  for (const LayoutSwitch& s : kSwitches) {
    QAction& action = ctx_.Ribbon.RequireAction(N(s.Name));
    const QSignalBlocker quiet(&action);
    action.setChecked(doc.*s.Field);
  }
  multiFactura_->ShowDocument();
  ShowReferenceSide();
  chart3_->update();
}

void CuttingPage::ShowOffsetCaptions() {
  const PointOffsetCaptions captions =
      OffsetCaptions(ToCp1251(ShownReferenceSide()), ctx_.Tables.LangTexts[kTextPointOffset]);
  SetTextByKey(&ctx_.Window, N(kPointOffsetEdits[0]), captions.First);
  SetTextByKey(&ctx_.Window, N(kPointOffsetEdits[1]), captions.Second);
}

void CuttingPage::ShowOffsetIndicators() {
  const OffsetIndicators indicators = UpdateOffsetIndicators(ShownOffsets());
  ctx_.Ribbon.RequireAction(N(kPointOffsets)).setChecked(indicators.PointOffsets);
  ctx_.Ribbon.RequireAction(N(kSeamShift)).setChecked(indicators.SeamShift);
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

void CuttingPage::ChoosePlacementType(int n) {
  for (int i = 1; i <= 6; ++i) ctx_.Ribbon.RequireAction(N(kPlacementTypes[i - 1])).setChecked(i == n);
  ChangeChoices([n](LayoutChoices& c, CVectorShov* shov) { SetPlacementType(c, n, shov); });
}

void CuttingPage::ChangeChoices(const std::function<void(LayoutChoices&, CVectorShov*)>& change) {
  ShowMessages(ChangeSelectedShov(ctx_.Editor, UserSheetState(), ctx_.Host.ShownPage(), change).Messages);
}

UserSheetPanel& CuttingPage::UserSheetState() { return multiFactura_->UserSheets()->State(); }
const UserSheetPanel& CuttingPage::SheetSelection() const { return multiFactura_->UserSheets()->State(); }

void CuttingPage::SetReferenceSideText(const QString& text) {
  auto& side = ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide));
  if (side.currentText() != text) side.setEditText(text);
  if (text != ShownReferenceSide()) ChangeReferenceSide(text);
}

void CuttingPage::ChangeReferenceSide(const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  const CommandResult result =
      quodrel::ChangeReferenceSide(ctx_.Editor, UserSheetState(), ctx_.Host.ShownPage(), ToCp1251(text));
  // A side refused: the box shows the side in force again, and that is the text
  // leaving the box enters (it holds what was typed last), before the message takes
  // the focus from it.
  if (!result.Messages.empty()) {
    QLineEdit* edit = ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide)).lineEdit();
    edit->setText(ShownReferenceSide());
    emit edit->textEdited(edit->text());
  }
  ShowMessages(result.Messages);
}

void CuttingPage::ChangePointOffset(int which, const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  ChangeChoices([which, &text](LayoutChoices& c, CVectorShov* shov) { SetPointOffset(c, which, text, shov); });
}

void CuttingPage::ChangeSeamShift(bool up, const QString& text) {
  if (lockOtstupLineEvents_) return;
  lockOtstupLineEvents_ = true;
  ChangeChoices([up, &text](LayoutChoices& c, CVectorShov* shov) { SetSeamShift(c, up, text, shov); });
  lockOtstupLineEvents_ = false;
}

void CuttingPage::ChangeStretchCoefficientY(const QString& text) {
  if (UserSheetState().LockEditEvents) return;
  ShowMessages(
      quodrel::ChangeStretchCoefficientY(ctx_.Editor, UserSheetState(), ctx_.Host.ShownPage(), text, ctx_.Tables)
          .Messages);
}

void CuttingPage::StepReferenceSide() {
  auto& combo = ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide));
  const int next = NextItemIndex(combo.currentIndex(), combo.count());
  if (next < 0) return;
  combo.setCurrentIndex(next);
  SetReferenceSideText(combo.itemText(next));
}

void CuttingPage::EnterReferenceSide() {
  const QString text = ctx_.Ribbon.Require<QComboBox>(N(kReferenceSide)).currentText();
  if (text != ShownReferenceSide())
    ChangeReferenceSide(text);
  else
    CalcRaskroy();
}

}  // namespace quodrel

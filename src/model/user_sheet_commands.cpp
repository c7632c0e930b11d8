#include "model/user_sheet_commands.h"

#include "cutting/layout_choices.h"
#include "cutting/layout_frame.h"
#include "cutting/layout_options.h"
#include "cutting/user_polotno.h"
#include "cutting/user_sheet_layout.h"
#include "measure/line_entry.h"
#include "measure/measure_texts.h"
#include "model/kept_sheets.h"
#include "model/layout_commands.h"
#include "model/record_settings.h"
#include "model/regeneration.h"
#include "settings/language_tables.h"
#include "settings/material_arrays.h"
#include "settings/program_settings.h"
#include "shapes/cut_area.h"

namespace quodrel {

namespace {

// The sheets were changed: recomputed, a new remainder, strips laid; the document
// is modified. counted: the change was counted already (a change of records only).
void SheetsChanged(EditScope& s, bool counted = false) {
  if (s.Doc.UserPolotna && !counted) CountSheetChange(*s.Doc.UserPolotna);
  RegenerateUserSheets(s, CuttingParams::FromSettings(s.Program()), true);
  s.Touch(DocumentChange::LayoutChoices);
  s.MarkModified();
}

// A new empty polygon to draw the next sheet in.
void NewPolygon(CeilingDocument& doc, UserSheetPanel& panel) {
  doc.UserPolotnoPoints = std::make_unique<CPointArray>();
  panel.EditedSheet = -1;
}

const CMaterial* ChosenTexture(const FacturaState& state) {
  const int k = state.CBFacturaUserPol.ItemIndex;
  return k >= 0 && k < state.Materials.GetCount() ? state.Materials.GetItem(k) : nullptr;
}

// The chosen colour; a colour typed into the list when none is chosen.
CColorFactura ChosenColour(const FacturaState& state) {
  const int j = state.CBColorUserPol.ItemIndex;
  if (j >= 0 && j < state.UserPolotnoColors.GetCount()) return *state.UserPolotnoColors.GetItem(j);
  CColorFactura typed;
  typed.ID = QStringLiteral("-1");
  typed.Name = state.CBColorUserPol.Text;
  return typed;
}

void GiveTexture(CVectorShov& record, const CMaterial& texture, const CColorFactura& colour) {
  record.MultiFactura->Assign(texture, colour);
  record.Width = texture.Width;
  record.KoefX = texture.KoefX;
  record.KoefY = texture.KoefY;
}

// The same chosen by the user at the change counted.
void SetTexture(CVectorShov& record, const CMaterial& texture, const CColorFactura& colour, int change) {
  GiveTexture(record, texture, colour);
  MarkSettingsSet(record, kSetFilm | kSetKoefX | kSetKoefY, change);
}

CUserPolotno* SheetAt(const CeilingDocument& doc, int i) {
  if (!doc.UserPolotna || i < 0 || i >= doc.UserPolotna->GetCount()) return nullptr;
  return doc.UserPolotna->GetItem(i);
}

// A sheet's polygon crosses or touches itself: the message given instead of taking
// it, with the sheet's number for an edited outline.
PromptMessage CrossedOutline(const LanguageTables& texts, int message, const QString& sheet = {}) {
  PromptMessage m;
  m.text = sheet.isEmpty() ? texts.Messages.GetText(message) : texts.Messages.FormatText(message, sheet);
  m.caption = texts.Captions.GetText(kCaptionWarning);
  m.icon = PromptIcon::Warning;
  return m;
}

// The polygon of an outline edit goes back to its sheet. One that crosses or
// touches itself is refused with a message: the sheet keeps its outline. Whether
// the sheet took it.
bool EndOutlineEdit(EditScope& s, UserSheetPanel& panel) {
  CeilingDocument& doc = s.Doc;
  CUserPolotno* sheet = SheetAt(doc, panel.EditedSheet);
  const CPointArray* drawn = doc.UserPolotnoPoints.get();
  bool taken = false;
  if (sheet && drawn && drawn->GetCount() > 2) {
    if (IsSimpleRing(*drawn)) {
      sheet->Outline = doc.UserPolotna->OutlineOf(*drawn);
      sheet->Contour = std::make_unique<CPointArray>(drawn);
      taken = true;
    } else {
      s.Report(CrossedOutline(s.Texts(), kMessageSheetOutlineKept, QString::number(panel.EditedSheet + 1)));
    }
  }
  panel.EditedSheet = -1;
  return taken;
}

// A selected node the sheets no longer have is dropped, so that it cannot come
// back when sheets are added.
void KeepSelection(const CeilingDocument& doc, UserSheetPanel& panel) {
  if (panel.Node && !HasNode(doc, *panel.Node)) panel.Node.reset();
}

// The selection follows its sheet when sheets change places: from one place to
// another, or gone (to -1: nothing is selected), the sheets after it moving one
// place up.
void FollowSheet(UserSheetPanel& panel, int from, int to) {
  if (!panel.Node) return;
  int& selected = panel.Node->Sheet;
  if (to < 0) {
    if (selected == from)
      panel.Node.reset();
    else if (selected > from)
      --selected;
  } else if (selected == from) {
    selected = to;
  } else if (selected == to) {
    selected = from;
  }
}

// The sheet of the selected node moves or goes; nothing without a selected node.
// The action returns where the sheet went (-1: deleted).
CommandResult OnSelectedSheet(UserSheetContext& c, int (*action)(CUserPolotnoArray&, int)) {
  if (!c.Panel.Node) return {};
  const int i = c.Panel.Node->Sheet;
  return c.Editor.Run([&](EditScope& s) {
    if (s.Doc.UserPolotna) FollowSheet(c.Panel, i, action(*s.Doc.UserPolotna, i));
    SheetsChanged(s);
    KeepSelection(s.Doc, c.Panel);
  });
}

}  // namespace

void FitUserSheets(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  if (!doc.UserPolotna || doc.UserPolotna->IsEmpty()) return;
  if (!doc.IsBuilt || !doc.DopFormsContour || doc.DopFormsContour->GetCount() < 2) return;
  const CuttingParams params = CuttingParams::FromSettings(s.Program());
  FitUserSheetsToCeiling(UserSheetSourceOf(doc, params.TypeCalcUsadca, params.TypeRaskroy), *doc.UserPolotna);
  s.Touch(DocumentChange::Layout);
}

void RefitUserSheetsAfterEdit(EditScope& s) {
  const CeilingDocument& doc = s.Doc;
  if (!doc.UserPolotna || !doc.DopFormsContour) return;
  if (doc.UserPolotna->IsStaleFor(*doc.DopFormsContour)) FitUserSheets(s);
}

void BindSheetsAsRead(EditScope& s) {
  CeilingDocument& doc = s.Doc;
  if (!doc.UserPolotna || doc.UserPolotna->HasBase) return;
  if (!doc.IsBuilt || !doc.DopFormsContour || doc.DopFormsContour->GetCount() < 2) return;
  doc.UserPolotna->SetPotolok(*doc.DopFormsContour, doc.Points.get());
  FitUserSheets(s);
}

void KeepSheetsThroughCornerMove(CeilingDocument& doc, const CFloatPoint& aBefore, const CFloatPoint& bBefore) {
  if (!doc.UserPolotna || !doc.UserPolotna->HasBase || !doc.Points || doc.Points->GetCount() < 2) return;
  const CFloatPoint a((*doc.Points)[0]);
  const CFloatPoint b((*doc.Points)[1]);
  if (a.X == aBefore.X && a.Y == aBefore.Y && b.X == bBefore.X && b.Y == bBefore.Y) return;
  doc.UserPolotna->RebindToSide(aBefore, bBefore, a, b);
}

bool HasNode(const CeilingDocument& doc, const UserSheetNode& node) {
  const CUserPolotno* sheet = SheetAt(doc, node.Sheet);
  if (!sheet) return false;
  return node.IsSheet() || (sheet->Shovs && node.Piece < sheet->Shovs->GetCount());
}

std::optional<UserSheetNode> SelectedPiece(const CeilingDocument& doc, const UserSheetPanel& panel) {
  if (!doc.MultiFacturaMode || !doc.UserSeams || !panel.Node || panel.Node->IsSheet()) return std::nullopt;
  if (!HasNode(doc, *panel.Node)) return std::nullopt;
  return panel.Node;
}

CVectorShov* SelectedShov(CeilingDocument& doc, const UserSheetPanel& panel) {
  const std::optional<UserSheetNode> piece = SelectedPiece(doc, panel);
  return piece ? SheetAt(doc, piece->Sheet)->Shovs->GetItem(piece->Piece) : nullptr;
}

std::optional<UserSheetNode> FirstPiece(const CeilingDocument& doc) {
  const UserSheetNode first{0, 0};
  if (HasNode(doc, first)) return first;
  return std::nullopt;
}

CommandResult ChangeSelectedShov(DocumentEditor& editor, const UserSheetPanel& panel, int activePage,
                                 const std::function<void(LayoutChoices&, CVectorShov*)>& change) {
  return editor.Run([&](EditScope& s) {
    CVectorShov* shov = SelectedShov(s.Doc, panel);
    const std::optional<CVectorShov> before = shov ? std::optional<CVectorShov>(*shov) : std::nullopt;
    change(s.Doc, shov);
    if (s.Doc.UserPolotna) {
      const int count = CountRecordChange(*s.Doc.UserPolotna);
      if (shov) MarkSettingsSet(*shov, SettingsDiffering(*before, *shov), count);
    }
    LayoutChoicesChanged(s, activePage);
  });
}

CommandResult ChangeReferenceSide(DocumentEditor& editor, const UserSheetPanel& panel, int activePage,
                                  const std::string& side) {
  const CeilingDocument& doc = editor.Document();
  if (const std::optional<UserSheetNode> node = SelectedPiece(doc, panel)) {
    const CUserPolotno* sheet = SheetAt(doc, node->Sheet);
    if (sheet->Pieces && node->Piece < sheet->Pieces->GetCount()) {
      CPointArray contour = PieceContour(*(*sheet->Pieces)[node->Piece]);
      if (!FindReferenceSide(contour, side, 0, 0).Found())
        return editor.Run([&](EditScope& s) { s.Report(LineWarning(s.Texts(), kMessageLineNotFound, side)); });
    }
  }
  return ChangeSelectedShov(editor, panel, activePage,
                            [&side](LayoutChoices& c, CVectorShov* shov) { SetReferenceSide(c, side, shov); });
}

CommandResult SwitchOnUserSeams(UserSheetContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    s.Doc.MultiFacturaMode = true;
    s.Doc.AutoSeams = false;
    s.Doc.UserSeams = true;
    NewPolygon(s.Doc, c.Panel);
    SheetsChanged(s);
    if (!c.Panel.Node || !HasNode(s.Doc, *c.Panel.Node)) c.Panel.Node = FirstPiece(s.Doc);
  });
}

CommandResult AddUserSheet(UserSheetContext& c) {
  const CeilingDocument& current = c.Editor.Document();
  if (!current.UserPolotnoPoints || current.UserPolotnoPoints->GetCount() <= 2) return {};
  if (!IsSimpleRing(*current.UserPolotnoPoints))
    return c.Editor.Run([](EditScope& s) { s.Report(CrossedOutline(s.Texts(), kMessageSheetCrossesItself)); });
  const CMaterial* texture = ChosenTexture(c.State);
  if (!texture) return {};
  return c.Editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    if (!doc.UserPolotna) RegenerateUserSheets(s, CuttingParams::FromSettings(s.Program()), false);
    if (!doc.UserPolotna) return;
    CUserPolotnoArray& sheets = *doc.UserPolotna;
    std::unique_ptr<CUserPolotno> remainder;
    if (sheets.HasRemainderSheet()) remainder = sheets.Take(sheets.GetCount() - 1);
    // A copy: while an outline is edited the drawn polygon is still that sheet's.
    auto sheet = std::make_unique<CUserPolotno>(*doc.UserPolotnoPoints);
    sheet->Outline = sheets.OutlineOf(*doc.UserPolotnoPoints);
    GiveTexture(*sheet->Shovs->Template, *texture, ChosenColour(c.State));
    const int added = sheets.GetCount();
    const bool taken = sheets.AddSheet(std::move(sheet));
    if (remainder) sheets.Add(std::move(remainder));
    NewPolygon(doc, c.Panel);
    SheetsChanged(s);
    // The new sheet's first piece; a sheet not taken leaves the selection as it was.
    if (taken) c.Panel.Node = UserSheetNode{added, 0};
    KeepSelection(doc, c.Panel);
  });
}

CommandResult ClearUserSheets(UserSheetContext& c) {
  const PromptButton answer =
      c.Prompt.Question(QString::fromUtf8(kClearTexturesQuestion), c.Texts.Captions.GetText(kCaptionWarning));
  if (answer != PromptButton::Yes) return {};
  return c.Editor.Run([&](EditScope& s) {
    if (s.Doc.UserPolotna) s.Doc.UserPolotna->Clear();
    SheetsChanged(s);
    c.Panel.Node = FirstPiece(s.Doc);
  });
}

namespace {

// The selected sheet moved one place up or down the list. Moved straight back, with
// no sheet changed between, the sheets lie as they did before the move, with what
// the user set on their records since (and so on, back and forth).
CommandResult MoveSelectedSheet(UserSheetContext& c, bool up) {
  if (!c.Panel.Node) return {};
  const int i = c.Panel.Node->Sheet;
  const int j = up ? i - 1 : i + 1;
  // The remainder is what the sheets above it leave of the ceiling: it stays last.
  if (const CUserPolotnoArray* sheets = c.Editor.Document().UserPolotna.get(); sheets && sheets->HasRemainderSheet()) {
    const int remainder = sheets->GetCount() - 1;
    if (i == remainder || j == remainder) return {};
  }
  return c.Editor.Run([&](EditScope& s) {
    CeilingDocument& doc = s.Doc;
    if (!doc.UserPolotna) return SheetsChanged(s);
    CeilingDocument::SheetMove& last = doc.LastSheetMove;
    const bool back = last.SheetRevision == doc.UserPolotna->SheetRevision && last.To == i && last.From == j;
    std::shared_ptr<const void> before = KeepUserSheets(doc);
    // Sheets i and j lie the other way round in the sheets given back.
    const auto place = [i, j](int k) { return k == i ? j : k == j ? i : k; };
    if (back && GiveBackSheetsAsKept(s, last.Before, before, place)) {
      // Moved once more, it goes back again.
      last = CeilingDocument::SheetMove{std::move(before), i, j, doc.UserPolotna->SheetRevision};
      FollowSheet(c.Panel, i, j);
      s.Touch(DocumentChange::Layout | DocumentChange::LayoutChoices);
      s.MarkModified();
    } else {
      const bool moved = up ? doc.UserPolotna->MoveSheetUp(i) : doc.UserPolotna->MoveSheetDown(i);
      FollowSheet(c.Panel, i, moved ? j : i);
      SheetsChanged(s);
      last = moved ? CeilingDocument::SheetMove{std::move(before), i, j, doc.UserPolotna->SheetRevision}
                   : CeilingDocument::SheetMove{};
    }
    KeepSelection(doc, c.Panel);
  });
}

}  // namespace

CommandResult MoveUserSheetUp(UserSheetContext& c) { return MoveSelectedSheet(c, true); }

CommandResult MoveUserSheetDown(UserSheetContext& c) { return MoveSelectedSheet(c, false); }

CommandResult DeleteUserSheet(UserSheetContext& c) {
  return OnSelectedSheet(c, [](CUserPolotnoArray& sheets, int i) {
    if (i < 0 || i >= sheets.GetCount()) return i;
    sheets.DeleteSheet(i);
    return -1;
  });
}

namespace {

bool SelectsRemainder(const CeilingDocument& doc, const UserSheetPanel& panel) {
  const CUserPolotno* sheet = panel.Node ? SheetAt(doc, panel.Node->Sheet) : nullptr;
  return sheet && sheet->IsRemainder;
}

}  // namespace

bool ApplyOffered(const CeilingDocument& doc, const UserSheetPanel& panel) {
  return panel.EditedSheet >= 0 || !SelectsRemainder(doc, panel);
}

CommandResult ApplyUserSheetTexture(UserSheetContext& c) {
  if (!c.Panel.Node || !ApplyOffered(c.Editor.Document(), c.Panel)) return {};
  const CMaterial* texture = ChosenTexture(c.State);
  if (!texture) return {};
  const UserSheetNode node = *c.Panel.Node;
  return c.Editor.Run([&](EditScope& s) {
    const CColorFactura colour = ChosenColour(c.State);
    CUserPolotno* sheet = SheetAt(s.Doc, node.Sheet);
    if (sheet && sheet->Shovs && !sheet->IsRemainder) {
      CVectorShovArray& records = *sheet->Shovs;
      const int change = CountRecordChange(*s.Doc.UserPolotna);
      if (node.IsSheet()) {
        SetTexture(*records.Template, *texture, colour, change);
        for (CVectorShov* record : records) SetTexture(*record, *texture, colour, change);
        // So do its records for pieces that may come back.
        for (std::unique_ptr<CVectorShov>& spare : records.Spares) SetTexture(*spare, *texture, colour, change);
      } else if (node.Piece < records.GetCount()) {
        SetTexture(*records[node.Piece], *texture, colour, change);
      }
    }
    const bool outlineChanged = EndOutlineEdit(s, c.Panel);
    NewPolygon(s.Doc, c.Panel);
    SheetsChanged(s, !outlineChanged);
    KeepSelection(s.Doc, c.Panel);
  });
}

CommandResult EditUserSheetOutline(UserSheetContext& c) {
  if (!c.Panel.Node) return {};
  const int i = c.Panel.Node->Sheet;
  return c.Editor.Run([&](EditScope& s) {
    const CUserPolotno* sheet = SheetAt(s.Doc, i);
    if (!sheet || !sheet->Contour) return;
    // The sheet keeps its own outline; the copy comes back when the edit is applied.
    s.Doc.UserPolotnoPoints = std::make_unique<CPointArray>(sheet->Contour.get());
    c.Panel.EditedSheet = i;
    s.Touch(DocumentChange::Layout);
  });
}

CommandResult AbandonDrawnSheet(UserSheetContext& c) {
  return c.Editor.Run([&](EditScope& s) {
    if (!s.Doc.UserPolotnoPoints) return;
    NewPolygon(s.Doc, c.Panel);
    s.Touch(DocumentChange::Layout);
  });
}

}  // namespace quodrel

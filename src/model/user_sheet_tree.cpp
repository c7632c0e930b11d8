/*
 * Builds the sheet tree's contents from the document's user sheets and says what the ribbon shows
 * for the selected node. RebuildUserPolotnoTree gives each listed sheet a root and takes each
 * child's text from UserSheetPieceText. ShownUserPiece reads the selected piece's record into
 * strings for the strip-laying controls. SelectUserSheetNode stores the selection first, then,
 * with the panel's edit events locked, runs one command that points the texture and colour
 * selectors at the record and loads that texture's colours.
 */
#include "model/user_sheet_tree.h"

#include "cutting/user_polotno.h"
#include "model/ceiling_document.h"
#include "model/factura_loaders.h"
#include "platform/numbers.h"
#include "platform/text_codec.h"
#include "settings/material_arrays.h"

namespace quodrel {

QString UserSheetPieceText(const CVectorShov& record) {
  const CMultiFactura& pair = *record.MultiFactura;
  const QString texture = pair.Material ? pair.Material->Name : QString();
  // A colour ID of "-1" marks a colour typed rather than chosen from the list, so only the texture
  // name is shown.
  if (!pair.Color || pair.Color->ID == QStringLiteral("-1")) return texture;
  return pair.Color->Name + QStringLiteral(", ") + texture;
}

UserSheetTree RebuildUserPolotnoTree(const CeilingDocument& doc, const UserSheetPanel& panel, const QString& word) {
  UserSheetTree tree;
  const CUserPolotnoArray* sheets = doc.UserPolotna.get();
  if (!sheets) return tree;
  for (int i = 0; i < sheets->GetCount(); ++i) {
    const CUserPolotno& sheet = *sheets->GetItem(i);
    // The number comes from the sheet's place in the list, so a skipped sheet leaves a gap: with
    // sheet 0 skipped, the first root reads word + "2".
    if (sheet.KeepsRecordsOnly()) continue;
    UserSheetTreeRoot root;
    root.Text = word + QString::number(i + 1);
    const int records = sheet.Shovs ? sheet.Shovs->GetCount() : 0;
    for (int j = 0; j < records; ++j) root.Children << UserSheetPieceText(*(*sheet.Shovs)[j]);
    tree.Roots.push_back(root);
  }
  // A selection the sheets no longer have is left out, so the tree selects nothing.
  if (panel.Node && HasNode(doc, *panel.Node)) tree.Selected = panel.Node;
  return tree;
}

namespace {

// "AB", "BC", ..., then the closing side first point first: "AE".
QStringList SidesOf(const CFloatPointArray& piece) {
  QStringList sides;
  const int m = piece.GetCount();
  // The names are joined before decoding; with corners A, B, C, D this gives AB, BC, CD, then AD.
  for (int i = 0; i + 1 < m; ++i) sides << FromCp1251(piece[i]->Name + piece[i + 1]->Name);
  if (m > 0) sides << FromCp1251(piece[0]->Name + piece[m - 1]->Name);
  return sides;
}

// Clears the lock on every way out.
struct EditEventsLock {
  // The lock stays set until the object goes out of scope, so it is cleared on an early return
  // too.
  explicit EditEventsLock(UserSheetPanel& panel) : panel_(panel) { panel.LockEditEvents = true; }
  ~EditEventsLock() { panel_.LockEditEvents = false; }
  EditEventsLock(const EditEventsLock&) = delete;
  EditEventsLock& operator=(const EditEventsLock&) = delete;
  UserSheetPanel& panel_;
};

}  // namespace

UserPieceShown ShownUserPiece(const CeilingDocument& doc, const UserSheetPanel& panel) {
  UserPieceShown shown;
  // Both flags stay false outside the user-seam mode or when the selection is gone.
  if (!doc.MultiFacturaMode || !doc.UserSeams || !panel.Node || !HasNode(doc, *panel.Node)) return shown;
  shown.Sheet = panel.Node->IsSheet();
  if (shown.Sheet) return shown;
  const CUserPolotno& sheet = *doc.UserPolotna->GetItem(panel.Node->Sheet);
  const int j = panel.Node->Piece;
  const CVectorShov& record = *(*sheet.Shovs)[j];
  shown.Piece = true;
  if (sheet.Pieces && j < sheet.Pieces->GetCount()) shown.Sides = SidesOf(*(*sheet.Pieces)[j]);
  shown.Side = FromCp1251(record.LineRaskroy);
  // A placement type outside 0..5 leaves no button pressed.
  shown.TypeButton = record.TypeRaskroy >= 0 && record.TypeRaskroy <= 5 ? record.TypeRaskroy : -1;
  const QString zero = QStringLiteral("0");
  shown.OffsetP1 = FloatToStr(record.OtstupP1);
  shown.OffsetP2 = FloatToStr(record.OtstupP2);
  // OtstupLine goes to only one edit, chosen by OtstupLineUp; the other edit shows "0".
  shown.ShiftUp = record.OtstupLineUp ? FloatToStr(record.OtstupLine) : zero;
  shown.ShiftDown = record.OtstupLineUp ? zero : FloatToStr(record.OtstupLine);
  return shown;
}

UserPieceShown SelectUserSheetNode(UserSheetContext& c, TDMFactura* database, std::optional<UserSheetNode> node) {
  UserSheetPanel& panel = c.Panel;
  // The node is stored before the command runs, so SelectedPiece inside it reads the new
  // selection.
  panel.Node = node;
  EditEventsLock lock(panel);
  c.Editor.Run([&](EditScope& s) {
    // The ribbon shows the selection's record (or the document's choices).
    s.Touch(DocumentChange::LayoutChoices);
    const std::optional<UserSheetNode> piece = SelectedPiece(s.Doc, panel);
    if (!piece) return;
    const CVectorShov& record = *(*s.Doc.UserPolotna->GetItem(piece->Sheet)->Shovs)[piece->Piece];
    FacturaState& state = c.State;
    const CMaterial& texture = *record.MultiFactura->Material;
    // Without a match by both name and width, the selection is -1 and the name stands as typed
    // text.
    const int k = state.Materials.IndexOfNameWidth(texture.Name, texture.Width);
    state.CBFacturaUserPol.Select(k);
    if (k < 0) state.CBFacturaUserPol.Text = texture.Name;
    FacturaContext f{s.Doc, state, database, c.Prompt, c.Texts};
    // The colours must be loaded before the colour is looked up, because IndexOfName searches this
    // list.
    LoadUserPolotnoColors(f, texture);
    const QString colour = record.MultiFactura->Color->Name;
    const int j = state.UserPolotnoColors.IndexOfName(colour);
    state.CBColorUserPol.Select(j);
    if (j < 0) state.CBColorUserPol.Text = colour;
  });
  return ShownUserPiece(c.Editor.Document(), panel);
}

void ChooseUserSheetTexture(UserSheetContext& c, TDMFactura* database, int k) {
  FacturaState& state = c.State;
  state.CBFacturaUserPol.Select(k);
  // The selector takes k even when it is out of range; colours are loaded only for a valid k.
  if (k < 0 || k >= state.Materials.GetCount()) return;
  c.Editor.Run([&](EditScope& s) {
    FacturaContext f{s.Doc, state, database, c.Prompt, c.Texts};
    LoadUserPolotnoColors(f, *state.Materials.GetItem(k));
  });
}

}  // namespace quodrel

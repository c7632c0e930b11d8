#include "model/user_sheet_tree.h"

#include "cutting/user_polotno.h"
#include "model/factura_loaders.h"
#include "platform/text_codec.h"
#include "settings/material_arrays.h"

namespace quodrel {

QString UserSheetPieceText(const CVectorShov& record) {
  const CMultiFactura& pair = *record.MultiFactura;
  const QString texture = pair.Material ? pair.Material->Name : QString();
  if (!pair.Color || pair.Color->ID == QStringLiteral("-1")) return texture;
  return pair.Color->Name + QStringLiteral(", ") + texture;
}

UserSheetTree RebuildUserPolotnoTree(const CUserPolotnoArray* sheets, UserSheetPanel& panel, const QString& word) {
  // The node selected before: its parent (-1 for a sheet) and its own index.
  int p = 0;
  int s = 0;
  if (panel.Node) {
    p = panel.Node->IsSheet() ? -1 : panel.Node->Sheet;
    s = panel.Node->IsSheet() ? panel.Node->Sheet : panel.Node->Piece;
  }
  UserSheetTree tree;
  if (!sheets) {
    panel.Node.reset();
    return tree;
  }
  const int count = sheets->GetCount();
  const int added = sheets->HasRemainderSheet() ? count - 2 : count - 1;
  for (int i = 0; i < count; ++i) {
    const CUserPolotno& sheet = *sheets->GetItem(i);
    UserSheetTreeRoot root;
    root.Text = word + QString::number(i + 1);
    if (!panel.SheetJustAdded && p == -1 && s == i) tree.Selected = UserSheetNode{i, -1};
    const int records = sheet.Shovs ? sheet.Shovs->GetCount() : 0;
    for (int j = 0; j < records; ++j) {
      root.Children << UserSheetPieceText(*(*sheet.Shovs)[j]);
      if (panel.SheetJustAdded && i == added) {
        tree.Selected = UserSheetNode{i, j};
        panel.SheetJustAdded = false;
      } else if (!panel.SheetJustAdded && p == i && s == j) {
        tree.Selected = UserSheetNode{i, j};
      }
    }
    tree.Roots.push_back(root);
  }
  panel.Node = tree.Selected;
  return tree;
}

namespace {

// "AB", "BC", ..., then the closing side first point first: "AE".
QStringList SidesOf(const CFloatPointArray& piece) {
  QStringList sides;
  const int m = piece.GetCount();
  for (int i = 0; i + 1 < m; ++i) sides << FromCp1251(piece[i]->Name + piece[i + 1]->Name);
  if (m > 0) sides << FromCp1251(piece[0]->Name + piece[m - 1]->Name);
  return sides;
}

// Clears the lock on every way out.
struct EditEventsLock {
  explicit EditEventsLock(UserSheetPanel& panel) : panel_(panel) { panel.LockEditEvents = true; }
  ~EditEventsLock() { panel_.LockEditEvents = false; }
  EditEventsLock(const EditEventsLock&) = delete;
  EditEventsLock& operator=(const EditEventsLock&) = delete;
  UserSheetPanel& panel_;
};

}  // namespace

UserPieceShown SelectUserSheetNode(UserSheetContext& c, TDMFactura* database, std::optional<UserSheetNode> node) {
  UserSheetPanel& panel = c.Panel;
  UserPieceShown shown;
  panel.Node = node;
  panel.SelectedPolotnoIndex = panel.SelectedPieceIndex = -1;
  EditEventsLock lock(panel);
  c.Editor.Run([&](EditScope& s) {
    const CUserPolotnoArray* sheets = s.Doc.UserPolotna.get();
    if (!node || node->IsSheet() || !sheets || node->Sheet >= sheets->GetCount()) return;
    const CUserPolotno& sheet = *sheets->GetItem(node->Sheet);
    if (!sheet.Shovs || node->Piece >= sheet.Shovs->GetCount()) return;
    panel.SelectedPolotnoIndex = node->Sheet;
    panel.SelectedPieceIndex = node->Piece;
    const CVectorShov& record = *(*sheet.Shovs)[node->Piece];
    if (sheet.Pieces && node->Piece < sheet.Pieces->GetCount()) shown.Sides = SidesOf(*(*sheet.Pieces)[node->Piece]);
    shown.Side = FromCp1251(record.LineRaskroy);
    shown.TypeButton = record.TypeRaskroy >= 0 && record.TypeRaskroy <= 5 ? record.TypeRaskroy : -1;
    // The ribbon's side and placement type are the document's choices: they now
    // hold the piece's, so the next change of a control starts from them.
    s.Doc.LineRaskroy = record.LineRaskroy;
    if (shown.TypeButton >= 0) s.Doc.PlacementType = shown.TypeButton + 1;
    s.Touch(DocumentChange::LayoutChoices);

    FacturaState& state = c.State;
    const CMaterial& texture = *record.MultiFactura->Material;
    const int k = state.Materials.IndexOfNameWidth(texture.Name, texture.Width);
    state.CBFacturaUserPol.Select(k);
    if (k < 0) state.CBFacturaUserPol.Text = texture.Name;
    FacturaContext f{s.Doc, state, database, c.Prompt, c.Texts};
    LoadUserPolotnoColors(f, texture);
    const QString colour = record.MultiFactura->Color->Name;
    const int j = state.UserPolotnoColors.IndexOfName(colour);
    state.CBColorUserPol.Select(j);
    if (j < 0) state.CBColorUserPol.Text = colour;
  });
  return shown;
}

void ChooseUserSheetTexture(UserSheetContext& c, TDMFactura* database, int k) {
  FacturaState& state = c.State;
  state.CBFacturaUserPol.Select(k);
  if (k < 0 || k >= state.Materials.GetCount()) return;
  c.Editor.Run([&](EditScope& s) {
    FacturaContext f{s.Doc, state, database, c.Prompt, c.Texts};
    LoadUserPolotnoColors(f, *state.Materials.GetItem(k));
  });
}

}  // namespace quodrel

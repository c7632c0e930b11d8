#pragma once
// The tree of the user film sheets: one root per sheet, one child per piece, and
// what a click on a node shows of the piece in the ribbon and on the page.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/user_sheet_commands.h"

namespace quodrel {

class CeilingDocument;
class CVectorShov;
class TDMFactura;

struct UserSheetTreeRoot {
  QString Text;          // the word and the sheet's number from 1, no blank
  QStringList Children;  // "colour, texture", or the texture alone for a typed colour
};

struct UserSheetTree {
  std::vector<UserSheetTreeRoot> Roots;
  std::optional<UserSheetNode> Selected;
};

// A piece's text in the tree.
QString UserSheetPieceText(const CVectorShov& record);

// Rebuilds the tree; word is the one in front of a sheet's number (the language
// tables' UserSheetWord). The panel's selected node is the one selected, when the
// sheets still have it.
UserSheetTree RebuildUserPolotnoTree(const CeilingDocument& doc, const UserSheetPanel& panel, const QString& word);

// What the ribbon's strip-laying controls show of the selection in the user-seam
// mode: the selected piece's record (its sides, its side and its placement
// button), or for a sheet's own node no sides.
struct UserPieceShown {
  bool Sheet = false;   // a sheet's own node is selected: the side list is empty
  bool Piece = false;   // a piece is selected: what follows is its record
  QStringList Sides;    // the reference-side combo's items
  QString Side;         // and its text
  int TypeButton = -1;  // the placement button pressed (0..5), -1 none
  // The offset edits: from the side's first and second point, the seam shift up
  // and down (the direction not taken shows 0).
  QString OffsetP1, OffsetP2, ShiftUp, ShiftDown;
};
UserPieceShown ShownUserPiece(const CeilingDocument& doc, const UserSheetPanel& panel);

// A click on the tree (none: no node): the node becomes the selection. For a
// piece, the page's texture (by name and width, else its name as text) with its
// colours loaded, and its colour (by name, else as text), are the record's.
// Returns what the ribbon then shows.
UserPieceShown SelectUserSheetNode(UserSheetContext& c, TDMFactura* database, std::optional<UserSheetNode> node);

// The user chose texture k on the page: its colours are listed.
void ChooseUserSheetTexture(UserSheetContext& c, TDMFactura* database, int k);

}  // namespace quodrel

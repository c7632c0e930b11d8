#pragma once
// The tree of the user film sheets: one root per sheet, one child per piece, and
// what a click on a node shows of the piece in the ribbon and on the page.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "model/user_sheet_commands.h"

namespace quodrel {

class CUserPolotnoArray;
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
// tables' UserSheetWord). The node selected before stays selected where it still is
// (a piece of sheet 0 when none was); after an add, the new sheet's first piece (the
// sheet before the remainder). The panel's node follows.
UserSheetTree RebuildUserPolotnoTree(const CUserPolotnoArray* sheets, UserSheetPanel& panel, const QString& word);

// What the ribbon shows of the clicked piece.
struct UserPieceShown {
  QStringList Sides;    // the reference-side combo's items
  QString Side;         // and its text
  int TypeButton = -1;  // the placement button pressed (0..5), -1 none
};

// A click on the tree (none: no node). A piece becomes the selection and its
// record is shown: sides, placement type, texture (by name and width, else as
// text) with its colours loaded, colour (by name, else as text). A sheet or no
// node selects no piece and shows an empty side list.
UserPieceShown SelectUserSheetNode(UserSheetContext& c, TDMFactura* database, std::optional<UserSheetNode> node);

// The user chose texture k on the page: its colours are listed.
void ChooseUserSheetTexture(UserSheetContext& c, TDMFactura* database, int k);

}  // namespace quodrel

#pragma once
// The user film sheets page (page 1 of the several-textures panel): the sheets are
// drawn on the cutting view, added with the texture and colour chosen on the page,
// moved, deleted, cleared, given another texture, and a sheet's outline is edited
// again. Every change of the sheets makes their layout again and marks the
// document modified.

#include <functional>
#include <optional>

#include "model/document_editor.h"
#include "settings/factura_state.h"

namespace quodrel {

class CVectorShov;
struct CuttingParams;
struct LayoutChoices;

// A node of the sheet tree: a sheet (Piece -1) or one of its pieces.
struct UserSheetNode {
  int Sheet = -1;
  int Piece = -1;
  bool IsSheet() const { return Piece < 0; }
  bool operator==(const UserSheetNode& other) const { return Sheet == other.Sheet && Piece == other.Piece; }
};

// The page's own state (the window's, not the design's).
struct UserSheetPanel {
  // The node selected in the tree: the page's one selection. The piece it names
  // (SelectedPiece) is the one the cutting view hatches and whose record the
  // ribbon's strip-laying controls show and edit. Held as positions: the records
  // themselves go with every recomputation.
  std::optional<UserSheetNode> Node;
  // The sheet whose outline the drawn polygon is (after "edit"); -1 while a new
  // sheet is drawn.
  int EditedSheet = -1;
  // Set while the ribbon's controls are filled in code.
  bool LockEditEvents = false;
};

// What the page's commands work on.
struct UserSheetContext {
  DocumentEditor& Editor;
  FacturaState& State;  // the page's texture and colour selectors and their lists
  Prompter& Prompt;
  const LanguageTables& Texts;
  UserSheetPanel& Panel;
};

// The selected node when it is a piece with a record, in the user-seam mode; none
// otherwise (a sheet's own node, a node the sheets no longer have, another mode).
std::optional<UserSheetNode> SelectedPiece(const CeilingDocument& doc, const UserSheetPanel& panel);
// Its record, or none.
CVectorShov* SelectedShov(CeilingDocument& doc, const UserSheetPanel& panel);
// Whether the tree has the node: a sheet, or a piece that has a record.
bool HasNode(const CeilingDocument& doc, const UserSheetNode& node);
// The node selected when none was chosen: the first piece of the first sheet, as
// in a design just opened; none without one.
std::optional<UserSheetNode> FirstPiece(const CeilingDocument& doc);

// A strip-laying control of the ribbon changed (reference side, placement type, an
// offset): change writes the document's layout choices and the selected piece's
// record, none when the selection no longer names a piece; then the layout is made
// again for the page shown and the document marked modified, all in one command.
CommandResult ChangeSelectedShov(DocumentEditor& editor, const UserSheetPanel& panel, int activePage,
                                 const std::function<void(LayoutChoices&, CVectorShov*)>& change);
// The side the selected piece is laid from, typed or chosen on the ribbon. A side
// the piece does not have is told ("Отрезок «…» не найден!") and the piece keeps
// its own (a piece is laid from a side of its own; kept unknown, it lost its side
// at the next layout and took another when the design was opened). With no piece
// selected the side is the ceiling's, which the layout checks itself.
CommandResult ChangeReferenceSide(DocumentEditor& editor, const UserSheetPanel& panel, int activePage,
                                  const std::string& side);

// The user's film sheets follow the ceiling as it is now: bound to it, and, when
// their pieces were computed for another ceiling or never, turned with it and cut
// into their pieces anew, without laying strips (FitUserSheetsToCeiling). The turn
// of the drawing runs it before it turns the corners, so that sheets no layout has
// placed yet (a design just opened) start from the ceiling they were drawn on, and
// after, so that they turn with it. Nothing without sheets or a built contour.
void FitUserSheets(EditScope& s);

// The same at the end of every command when the ceiling is no longer the one the
// sheets were last cut for (a length, a drag, a shape, an undo, a new room), in the
// user-seam mode or out of it (the sheets are kept for when it comes back, and a
// design opened again has them cut for its ceiling): the sheets and their records
// are then the design whatever page is shown, and a save writes what laying them
// out, or opening the file again, would show.
void RefitUserSheetsAfterEdit(EditScope& s);

// Sheets read from a project file belong to the ceiling as it was read: an unbound
// list is bound to the built contour with shapes, the drawing's side AB then gives
// the direction every later turn of the sheets is measured from, and the sheets
// are cut into their pieces on it (the remainder known as such), so that the
// first edit finds the pieces and their sides as the design laid them out.
void BindSheetsAsRead(EditScope& s);

// A corner moved on its own (dragged, or put back by undo and redo) moves that
// corner alone: when it was A or B (lying at aBefore and bBefore before the move),
// the user's film sheets stay where they lie, and later turns of the drawing turn
// them from here. What a project file reopened at this point would give.
void KeepSheetsThroughCornerMove(CeilingDocument& doc, const CFloatPoint& aBefore, const CFloatPoint& bBefore);

// The user seams are switched on: the ruler tool is the window's; here the mode,
// an empty polygon to draw, the layout made again, the document modified. The
// node selected stays when the sheets still have it, else the first piece is.
CommandResult SwitchOnUserSeams(UserSheetContext& c);

// Adds the drawn polygon (3 points or more) as a sheet of the chosen texture and
// colour, below the sheets before it and above the remainder; a new empty polygon
// is left to draw the next one. Nothing without a chosen texture. A polygon that
// crosses or touches itself (other than where neighbouring sides meet) is refused
// with a message and stays to be put right. The new sheet's first piece is then
// the one selected.
CommandResult AddUserSheet(UserSheetContext& c);
// Asks (message 115) and on Yes removes every sheet: the remainder then covers the
// whole ceiling, and its first piece is the one selected.
CommandResult ClearUserSheets(UserSheetContext& c);
// The sheet of the selected node moves up, down, or is deleted. The selection
// moves with its sheet; a deleted sheet leaves nothing selected.
CommandResult MoveUserSheetUp(UserSheetContext& c);
CommandResult MoveUserSheetDown(UserSheetContext& c);
CommandResult DeleteUserSheet(UserSheetContext& c);
// Whether the page offers to apply the chosen texture: not while the remainder
// sheet or one of its pieces is selected and no outline is edited. The remainder is
// laid in the ceiling's own film (the order page's), which every recomputation
// gives its pieces back, so it is offered no texture of its own.
bool ApplyOffered(const CeilingDocument& doc, const UserSheetPanel& panel);
// Gives the chosen texture and colour to the selected piece, or to the selected
// sheet's template and every piece of it (those it keeps for when they come back
// too), the remainder none; an outline being edited goes back to
// its sheet, unless it crosses or touches itself: then the sheet keeps the outline
// it had, with a message. Nothing when not offered.
CommandResult ApplyUserSheetTexture(UserSheetContext& c);
// The selected node's sheet: a copy of its outline becomes the drawn polygon.
CommandResult EditUserSheetOutline(UserSheetContext& c);
// Abandons the drawn polygon (an outline edit only ends): a new empty one.
CommandResult AbandonDrawnSheet(UserSheetContext& c);

}  // namespace quodrel

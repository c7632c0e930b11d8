#pragma once
// The cutting page's own changes of the layout choices that are no strip-laying
// control of a piece: the switches the document keeps and the Y stretch
// coefficient typed.

#include <QString>

#include "model/document_editor.h"

namespace quodrel {

class CeilingDocument;
struct UserSheetPanel;

// A layout switch the document keeps (e.g. the strip optimisation), as the user's
// click left it.
void SetLayoutSwitch(DocumentEditor& editor, bool CeilingDocument::*field, bool on);

// The Y coefficient's text typed. A text other than the edit's is kept (a value
// above 0.5 with a warning, reported first) and the document marked modified; then
// its change handling follows (FollowStretchCoefficientY). The same text again
// changes nothing.
CommandResult ChangeStretchCoefficientY(DocumentEditor& editor, UserSheetPanel& panel, int activePage,
                                        const QString& text, const LanguageTables& texts);

// The change handling of the stretch coefficient holders, run inside a command that
// wrote them, given their texts before it. sheets: the sheet tree's selection (none:
// no piece is selected).
//
// A changed X goes into the record of the piece selected in the sheet tree.
void FollowStretchCoefficientX(EditScope& s, const UserSheetPanel* sheets, const QString& before);
// A changed Y goes into that record too; with several textures on, the strip widths
// of their list are brought back to what their rolls give at the new coefficient;
// then the strips are laid out again for the page shown.
void FollowStretchCoefficientY(EditScope& s, const UserSheetPanel* sheets, int activePage, const QString& before);

}  // namespace quodrel

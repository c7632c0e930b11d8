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
// above 0.5 with a warning, reported first) and the document marked modified; the
// piece selected in the sheet tree takes its value, and the layout is made again
// for the page shown. The same text again changes nothing.
CommandResult ChangeStretchCoefficientY(DocumentEditor& editor, UserSheetPanel& panel, int activePage,
                                        const QString& text, const LanguageTables& texts);

}  // namespace quodrel

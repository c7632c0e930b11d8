#pragma once
// The several-textures panel ("Настройки многофактурности") and the switch that
// shows it: the list of textures the strips are laid from, each with its colour
// and working width, and the binding order. Every change of the list or of the
// order makes the layout again and marks the document modified.

#include <QString>
#include <QStringList>

#include "cutting/layout_choices.h"
#include "model/document_editor.h"
#include "settings/factura_state.h"

namespace quodrel {

class CMultiFacturaArray;
class TDMFactura;

// The panel's own state (the window's, not the design's).
struct MultiFacturaPanel {
  int Selected = -1;  // the row selected in the list; -1 none
  QString WidthText;  // the working width edit
  bool WidthEnabled = false;
  bool ApplyEnabled = false;   // the button that applies the choice to the entry
  bool DeleteEnabled = false;  // the button that deletes the entry
};

// What the panel's commands work on.
struct MultiFacturaContext {
  DocumentEditor& Editor;
  FacturaState& State;   // the catalogue's textures, the panel's texture and colours
  TDMFactura* Database;  // none: no colours are read
  Prompter& Prompt;
  const LanguageTables& Texts;
  MultiFacturaPanel& Panel;
  int ActivePage = 3;  // the layout is made for this page
};

// The switch was clicked (down: its new state): the automatic-seams mode on, or
// every several-textures mode off; the layout is made again and the document
// marked modified.
CommandResult SwitchMultiTextureMode(DocumentEditor& editor, int activePage, bool down);

// The binding order's item changed (0 top down, 1 bottom up).
CommandResult SetTextureBinding(DocumentEditor& editor, int activePage, int item);

// The texts of row r: its number from 1, "colour, texture" (the texture alone when
// the colour has no name), the working width.
QStringList MultiFacturaRowTexts(const CMultiFacturaArray& list, int r);

// The working width a roll gives in the room, rounded to 0.01: width × (1 + k), or
// width ÷ (1 − k) with formula 1.
double StretchedRollWidth(double width, double k, int formula);

// Row row was selected (-1: none): the panel shows its width, its texture
// (selected in the panel's texture selector when the catalogue has it by name and
// width, else as text) and the texture's colours with its own colour selected (or
// shown as text).
void SelectTextureRow(MultiFacturaContext& c, int row);

// The user chose item k of the panel's texture selector: its colours are listed and
// the width edit proposes the width its roll gives with the document's Y
// coefficient.
void ChooseListTexture(MultiFacturaContext& c, int k);

// Adds the texture and colour chosen with the edit's width (the roll width when
// the edit is empty) and selects the new row. A width of 0 or less is refused,
// changing nothing, and the user is told that it was not set and which width stays
// (the widest strip the roll gives with the Y coefficient, which the edit then
// proposes); a width whose film the roll does not give (a text that is no number
// among them) is cut back to that widest strip, and the user is told the width
// typed, the roll's limit and the width set. A width the layout of the ceiling refuses (its strips
// would be more than any room takes) is refused with the layout's message 30,
// changing nothing. A refused width leaves the edit proposing the chosen texture's
// width again (as choosing it does). Nothing without a chosen texture.
CommandResult AddTextureEntry(MultiFacturaContext& c);

// Applies the chosen texture (when one is chosen), colour and the edit's width to
// the selected entry. The width is refused or cut back as for add, against the
// entry's texture (a refused width names the entry's width as the one that stays);
// either way the edit then shows the entry's width.
CommandResult ApplyTextureEntry(MultiFacturaContext& c);

// Deletes the selected entry and selects the last row.
CommandResult DeleteTextureEntry(MultiFacturaContext& c);

// Empties the list.
CommandResult ClearTextureList(MultiFacturaContext& c);

}  // namespace quodrel

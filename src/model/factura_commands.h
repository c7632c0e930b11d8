#pragma once
// The texture choice as editor commands: each is one command on the document's
// film, after which the order page's lists and the ribbon's holders (which no bar
// shows) hold the document's texture and colour.

#include <QString>

#include "model/document_editor.h"

namespace quodrel {

class TDMFactura;
struct FacturaState;
struct LanguageTables;
struct UserSheetPanel;

// What a texture command works with besides the document: the lists and holders
// of the choice, the catalogue (none reads no rows), where catalogue failures are
// shown, the texts, and the sheet tree's selection, whose piece takes an X
// coefficient the command changes (none: no piece can be selected).
struct FacturaSources {
  FacturaState& State;
  TDMFactura* Database;
  Prompter& Prompt;
  const LanguageTables& Texts;
  const UserSheetPanel* Sheets = nullptr;
};

// Start-up and a replaced catalogue: the texture lists loaded from the catalogue
// (LoadFacturaListAtStartUp, LoadFacturaList).
CommandResult LoadTexturesAtStartUp(DocumentEditor& editor, const FacturaSources& sources);
CommandResult ReloadTextures(DocumentEditor& editor, const FacturaSources& sources);
// The catalogue window closed (imported: its catalogue was replaced by an import).
CommandResult CatalogueWindowClosed(DocumentEditor& editor, const FacturaSources& sources, bool imported);

// Item k of the order page's texture list, item j of its colour list, picked by the
// user; the order changed as well as the film.
CommandResult PickTexture(DocumentEditor& editor, const FacturaSources& sources, int k);
CommandResult PickTextureColor(DocumentEditor& editor, const FacturaSources& sources, int j);

}  // namespace quodrel

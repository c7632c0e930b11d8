#pragma once
// The textures and colours known to the main window and the selectors that show
// them. A selector shows entry i of its list at item i, or at item i + 1 when it
// starts with a blank item; every reader relies on that correspondence. The
// widgets mirror these selectors; code changes only the selectors.

#include <QString>
#include <QStringList>

#include "settings/material_arrays.h"

namespace quodrel {

class CeilingDocument;
class Prompter;
class TDMFactura;
struct LanguageTables;

// Rows the drop-downs of the ribbon's texture and colour holders show at a time.
inline constexpr int kMaterialDropDownRows = 20;
inline constexpr int kColorDropDownRows = 25;

// A list or combo: its items, the selected item (-1 none) and the text it shows.
struct FacturaSelector {
  QStringList Items;
  int ItemIndex = -1;
  QString Text;
  int DropDownCount = 0;  // rows the drop-down shows at a time (ribbon combos)

  // Removes every item; nothing is selected and the text is empty.
  void Clear();
  // Replaces every item by items; nothing is selected and the text is empty.
  void SetItems(const QStringList& items);
  // Replaces every item by one blank item followed by items (nothing selected).
  void ClearToBlank(const QStringList& items = {});
  // Selects item i; an index outside the items selects nothing. The text follows.
  void Select(int i);
  // Shows text; the selected item is the first item with that text, or none.
  void SetText(const QString& text);
  // DropDownCount := the number of items, at most limit.
  void LimitDropDown(int limit);
};

struct FacturaState {
  // The visible textures, and the visible colours of one texture, in catalogue
  // order. Reloading frees the old entries: the document holds its own copies.
  CMaterialArray Materials;
  CColorFacturaArray FacturaColors;
  // The visible colours of the texture chosen in the several-textures panel.
  CColorFacturaArray MultiFacturaColors;
  // The visible colours of the texture chosen on the user film sheets page.
  CColorFacturaArray UserPolotnoColors;

  FacturaSelector dxMaterial;        // ribbon texture holder: blank, then descriptions
  FacturaSelector dxBEColorFactura;  // ribbon colour holder: blank, then colour names
  FacturaSelector CBFactura;         // order page, texture names
  FacturaSelector CBColorFactura;    // order page, colour names
  FacturaSelector CBFacturaMF;       // several-textures panel
  FacturaSelector CBColorFacturaMF;  // several-textures panel, colour names
  FacturaSelector CBFacturaUserPol;  // user film sheets, descriptions
  FacturaSelector CBColorUserPol;    // user film sheets, colour names

  // While set, the change handler of the ribbon texture holder does nothing.
  bool LockMaterialEvents = false;
  // Set by the project readers around their texture choice: the choice then
  // leaves the catalogue alone and the reader supplies width and coefficients.
  bool LoadingFactura = false;
};

// The texture descriptions the selectors show: "Name (Width, X=KoefX, Y=KoefY)".
QStringList DescriptionsOf(const CMaterialArray& materials);
// The bare texture names.
QStringList NamesOf(const CMaterialArray& materials);

// Everything the texture and colour handlers work on. Database may be null (no
// catalogue open): the handlers then read no rows.
struct FacturaContext {
  CeilingDocument& Doc;
  FacturaState& State;
  TDMFactura* Database;
  Prompter& Prompt;
  const LanguageTables& Texts;
};

// Sets LockMaterialEvents for its lifetime and puts the former value back.
class MaterialEventsLock {
 public:
  explicit MaterialEventsLock(FacturaState& state) : state_(state), was_(state.LockMaterialEvents) {
    state.LockMaterialEvents = true;
  }
  ~MaterialEventsLock() { state_.LockMaterialEvents = was_; }
  MaterialEventsLock(const MaterialEventsLock&) = delete;
  MaterialEventsLock& operator=(const MaterialEventsLock&) = delete;

 private:
  FacturaState& state_;
  bool was_;
};

}  // namespace quodrel

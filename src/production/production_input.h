#pragma once
// What the manufacturer's sheets read: the document (never changed by a sheet),
// the settings, the print switches, the order header as the sheets print it, the
// firm's logo and web address, the version text, the misfit label, the texts of
// the window's translation table and the print templates.

#include <QImage>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

#include "print/sheet_renderer.h"
#include "settings/language_tables.h"

namespace quodrel {

class CeilingDocument;
struct LanguageTables;
struct PrintTemplates;
struct SettingsSet;

// The order header as the sheets print it.
struct ProductionHeader {
  QString Company;        // "Заказ от:" the ordering firm
  QString NumZakaz;       // the order number
  QString DateZakaz;      // the order date as text
  QString FacturaName;    // the chosen texture's name
  QString ColorName;      // the chosen colour's name
  QString GarpunCaption;  // the caption of the harpoon button that is checked; empty when none
};

// Texts the sheets ask the window's translation table for when they draw.
struct ProductionWindowTexts {
  QString ArtAngle = QStringLiteral(", Угол поворота=");
  QString ArtArea = QStringLiteral("Площадь фотопечати");
  QString SeamLength = QStringLiteral("Длина швов");
  QString StripTitle = QStringLiteral("Раскрой по полотнам");
};

// The choices of the unified cutting sheet on the print page.
struct UnifiedSheetOptions {
  bool Diagonals = false;     // "Диагонали": the list of diagonals and the diagonals drawn
  bool Coordinates = false;   // "Координаты": the table of corner coordinates
  bool BaseDiagonals = true;  // "Базовые диагонали": the measured diagonals, not the ticked corners
  QStringList TickedCorners;  // the corners ticked in the list of corner names, in list order
};

// What the window gives the sheets besides the sheet context.
struct ProductionSources {
  const PrintTemplates* Templates = nullptr;
  // The text of a key of the window's translation table in the active language.
  std::function<QString(const QString& key)> WindowText;
  QImage Logo;         // the firm's logo of the sheet headers
  QString WebAddress;  // printed under the logo
  // The misfit label's text as it stands (empty when no misfit is shown).
  std::function<QString()> ErrorLabel;
  // The caption of placement button i (0 to 5) as the window shows it; none, or an
  // empty caption: the Russian one.
  std::function<QString(int button)> PlacementCaption;
  // The unified cutting sheet's choices as they stand; none: the defaults.
  std::function<UnifiedSheetOptions()> UnifiedOptions;
  // The user's last choice of the cutting sheet's one-page box; none: checked.
  std::function<bool()> OnePageChecked;
};

struct ProductionSheetInput {
  SheetContext Sheet;  // the document, the settings, the texts, the switches, the art layer
  ProductionHeader Header;
  ProductionWindowTexts Texts;
  QImage Logo;
  QString WebAddress;
  QString VersionText;
  QString ErrorLabel;
  int TemplateClientLines = 0;  // lines of the client template (room kept at the foot)
  std::array<QString, 6> PlacementCaptions;
  UnifiedSheetOptions Unified;
  QStringList UnifiedFooter;  // the lines of the unified cutting sheet's template
  // The cutting sheet's template: its title heads the first page, its lines close it.
  QString CutTemplateTitle;
  QStringList CutTemplateLines;
  bool OnePageChecked = true;  // the user's choice of the one-page box
};

// The header of a document as the sheets print it.
ProductionHeader ProductionHeaderOf(const CeilingDocument& doc);

// The input of a sheet from its context and the window's sources.
ProductionSheetInput ProductionInputOf(const SheetContext& context, const ProductionSources& sources = {});

}  // namespace quodrel

#pragma once
// The running lines of the details of the manufacturer's sheets: a cursor down
// the page and the detail blocks the sheets share (the base figure and mirror
// notes, a wrapped list, the art images, the seam direction and the areas per
// texture). A sheet's page derives from it and adds its own blocks.

#include <QString>
#include <QStringList>

#include "production/production_input.h"
#include "production/sheet_frame.h"

namespace quodrel {

class CeilingDocument;
class CImageArray;
class SheetCanvas;
struct LayoutChoices;
struct SheetRenderArgs;

class SheetDetailLines {
 protected:
  SheetDetailLines(const ProductionSheetInput& in, SheetCanvas& canvas, const SheetRenderArgs& args, bool countOnly);

  QString T(const char* key) const { return LangText(in_.Sheet.Tables, key); }
  QString Label(const char* key) const { return T(key) + QLatin1Char(':'); }
  void Text(int x, int y, const QString& text);
  void Rule();
  void Font(int points, bool bold);
  void Regular();
  void Bold();
  bool MultiTexture() const;

  // The base figure's line when the ceiling has one, and the mirror note.
  void BaseFigure();
  // The pieces joined into lines at the value column, a line written when the
  // next piece would pass the wrap limit; the cursor ends on the last line.
  void WrappedPieces(const QStringList& pieces);
  // The last corner's line, then a rule.
  void LastCorner();
  // "ART: " and one line per image, then a rule; nothing without images.
  void ArtList(const CImageArray* images);
  // The seam direction of the layout choices and its notes, then a rule.
  void SeamDirection(const LayoutChoices& choices);
  // The lines of the areas per texture and a rule, for a ceiling of several
  // textures; nothing else.
  void TextureAreas();

  const ProductionSheetInput& in_;
  const CeilingDocument& doc_;
  SheetCanvas& c_;
  const SheetRenderArgs& a_;
  bool countOnly_;
  ProductionFrame f_;
  int y_ = 0;
  int lh_ = 0;
  int descent_ = 0;
};

}  // namespace quodrel

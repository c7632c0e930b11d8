/*
 * Helpers the block readers share through ReadContext: warnings with their shown text, texture
 * lookup by name and the colours of a texture.
 */
#include "files/read_context.h"

#include "settings/language_tables.h"

namespace quodrel {

void ReadContext::Warn(int message, const QString& argument) {
  ProjectWarning warning;
  warning.Message = message;
  warning.Argument = argument;
  // Without language tables the warning keeps an empty text.
  if (Settings.Texts) warning.Text = Settings.Texts->Messages.FormatText(message, argument);
  Result.Warnings.push_back(warning);
}

const CMaterial* ReadContext::FindTextureByName(const QString& name) const {
  // The catalogue is searched before the textures this reading added; a name in neither gives
  // null.
  if (Catalogue.Materials)
    if (const CMaterial* found = Catalogue.Materials->FindByName(name)) return found;
  for (const CMaterial& added : Result.CatalogueAdditions)
    if (added.Name == name) return &added;
  return nullptr;
}

CColorFacturaArray ReadContext::ColorsOf(const QString& textureId) const {
  CColorFacturaArray colors;
  // Each colour the catalogue gives is copied into a new entry; without a Colors function the
  // array stays empty.
  if (Catalogue.Colors)
    for (const CColorFactura& color : Catalogue.Colors(textureId)) colors.Add(new CColorFactura(color));
  return colors;
}

}  // namespace quodrel

#pragma once
// What the block readers of one reading share.

#include "files/project_file.h"
#include "files/project_lines.h"

namespace quodrel {

struct ReadContext {
  LineSource& In;
  CeilingDocument& Doc;
  const ProjectCatalogue& Catalogue;
  const ProjectFileSettings& Settings;
  ProjectReadResult& Result;
  // The colour as the order block stored it (with its value and art flag).
  CColorFactura OrderColor = CColorFactura();

  // Adds a warning with its text from the language tables.
  void Warn(int message, const QString& argument);
  // The texture of the catalogue or of this reading's additions named exactly so.
  const CMaterial* FindTextureByName(const QString& name) const;
  // The colours of a texture (none for a texture the catalogue lacks).
  CColorFacturaArray ColorsOf(const QString& textureId) const;
};

}  // namespace quodrel

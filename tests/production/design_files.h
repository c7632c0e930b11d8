#pragma once
// The design files kept beside the production tests (tests/production/designs),
// opened as the open command opens them: read, refused when damaged, handed to the
// editor, which applies the shapes again and reports those it leaves without effect.

#include <QString>

#include "files/open_project.h"
#include "model/document_editor.h"
#include "settings/material_arrays.h"

namespace quodrel::test {

inline QString DesignPath(const char* name) {
  return QStringLiteral(QUODREL_SOURCE_DIR "/tests/production/designs/") + QString::fromLatin1(name);
}

// The messages the open showed; the design is read as the program reads it with a
// catalogue that holds none of its textures.
struct OpenedDesign {
  bool Read = false;
  QString Failure;
  QStringList Messages;
};

inline OpenedDesign OpenDesign(DocumentEditor& editor, const char* name, const ProgramSettings& program,
                               const LanguageTables& texts) {
  static const CMaterialArray noTextures;
  ProjectCatalogue catalogue;
  catalogue.Materials = &noTextures;
  catalogue.Colors = [](const QString&) { return std::vector<CColorFactura>(); };
  ProjectFileSettings settings;
  settings.Program = program;
  settings.Texts = &texts;
  OpenOutcome outcome = OpenProjectFile(DesignPath(name), catalogue, settings);
  OpenedDesign opened;
  opened.Failure = outcome.Read.Failure;
  if (!outcome.Read.Ok()) return opened;
  opened.Read = true;
  for (const PromptMessage& m : editor.OpenDocument(std::move(outcome.Read.Document)).Messages)
    opened.Messages << m.text;
  return opened;
}

}  // namespace quodrel::test

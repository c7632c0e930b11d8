/*
 * Builds the table of foreign-file importers that the open command uses, one per format, each
 * wrapping its import function.
 */
#include "files/import_registry.h"

#include "files/import_mobile.h"
#include "files/import_newmat.h"
#include "files/import_sbp.h"
#include "files/import_sd2.h"

namespace quodrel {

namespace {

using ImportFunction = ProjectReadResult (*)(const QByteArray&, const ProjectFileSettings&);

ForeignImporter Bind(ImportFunction import, const std::function<ProjectFileSettings()>& settings) {
  // The file name is ignored, and settings() is called anew for every import.
  return [import, settings](const QString&, const QByteArray& bytes) { return import(bytes, settings()); };
}

}  // namespace

ForeignImporters StandardImporters(std::function<ProjectFileSettings()> settings) {
  ForeignImporters importers;
  importers.NewMat = Bind(ImportNewMatFile, settings);
  importers.SBPotolok = Bind(ImportSbpFile, settings);
  importers.SarosDesigner2 = Bind(ImportSd2File, settings);
  importers.Mobile = Bind(ImportMobileFile, settings);
  return importers;
}

}  // namespace quodrel

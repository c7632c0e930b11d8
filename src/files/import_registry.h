#pragma once
// The importers of the other programs' files, as the open command takes them.

#include <functional>

#include "files/open_project.h"

namespace quodrel {

// NewMat, SBPotolok, SarosDesigner2 and the mobile export, each reading with the
// settings that settings() gives at the moment of the reading.
ForeignImporters StandardImporters(std::function<ProjectFileSettings()> settings);

}  // namespace quodrel

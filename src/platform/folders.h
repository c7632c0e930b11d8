#pragma once
// The folders the program uses.

#include <QString>

namespace quodrel {

// The program folder (data shipped with the program: catalogue, texts, templates,
// help). $QUODREL_DATA_DIR when set, else the "data" folder beside the executable,
// else ../share/quodrel-studio relative to it.
QString ProgramDir();

// Per-user data: settings of the user, the recent-files list, logo caches, the
// textures catalogue when no folder is configured. Created when missing; private to
// the user (never the shared temporary folder).
QString PerUserDataDir();

// Per-user configuration (the registry stand-in lives here). Created when missing.
QString ConfigDir();

// Joins a folder and a file name with exactly one separator.
QString JoinPath(const QString& dir, const QString& name);

}  // namespace quodrel

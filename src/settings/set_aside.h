#pragma once
// A file the program cannot read is never deleted: it is put aside beside itself,
// under a name that says so and that no other file has ("DataBase.damaged.db",
// else "DataBase.damaged-2.db", ...), where the user finds it.

#include <QString>

namespace quodrel {

// The name path's file would take when put aside; no file has it yet.
QString SetAsideName(const QString& path);

}  // namespace quodrel

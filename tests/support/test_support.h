#pragma once
// Helpers shared by every test executable.

#include <QString>

namespace quodrel::test {

// The temporary home folder the test run uses instead of the real one; every
// per-user file of the program lands below it.
QString TestHome();

// The program's data folder as copied into the build tree.
QString SourceDataDir();

}  // namespace quodrel::test

#pragma once
// The program's identity for Qt (organisation and application names decide the
// per-user folders) and its title.

#include <QString>

namespace quodrel {

inline constexpr char kApplicationTitle[] = "Quodrel Studio";

// Sets the organisation and application names; call right after the application
// object exists and before any per-user folder is used.
void InitApplicationIdentity();

}  // namespace quodrel

/*
 * Looks up the fields with typing rules by object name, using linear scans of kKeyFieldControls.
 * It answers with a field, its rules, its name, or its position in the Enter chain. A name that is
 * not listed gives none, null or -1, and an unlisted field gives an empty name.
 */
#include "ui/pages/key_field_controls.h"

namespace quodrel {

std::optional<KeyField> KeyFieldNamed(const QString& objectName) {
  // The first entry with a matching name wins.
  for (const KeyFieldControl& control : kKeyFieldControls)
    if (objectName == QLatin1String(control.Name)) return control.Field;
  return std::nullopt;
}

const FieldKeys* FieldKeysNamed(const QString& objectName) {
  const std::optional<KeyField> field = KeyFieldNamed(objectName);
  return field ? &FieldKeysOf(*field) : nullptr;
}

const char* KeyFieldName(KeyField field) {
  for (const KeyFieldControl& control : kKeyFieldControls)
    if (control.Field == field) return control.Name;
  return "";
}

int EnterChainIndexNamed(const QString& objectName) {
  const std::optional<KeyField> field = KeyFieldNamed(objectName);
  return field ? EnterChainIndex(*field) : -1;
}

}  // namespace quodrel

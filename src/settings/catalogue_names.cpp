/*
 * Checks a name one character at a time, with a surrogate pair taken as one character.
 * CatalogueNameFaultOf stops at the first refused character and looks at the length only after all
 * of them; PrintableName walks a copy the same way and blanks each refused unit.
 */
#include "settings/catalogue_names.h"

namespace quodrel {

namespace {

// The fault of the character at i (a surrogate pair counts as one character and
// sets *units to 2).
CatalogueNameFault CharacterFault(const QString& name, qsizetype i, int* units) {
  *units = 1;
  const char16_t c = name[i].unicode();
  // Only a high surrogate followed by a low one counts as a pair; a high surrogate last in the
  // name, or a low surrogate alone, falls through and is NotKept below.
  if (QChar::isHighSurrogate(c) && i + 1 < name.size() && QChar::isLowSurrogate(name[i + 1].unicode())) {
    *units = 2;
    return CatalogueNameFault::None;
  }
  if (QChar::isSurrogate(c) || c == 0xFEFF || c == 0xFFFE || c == 0xFFFF) return CatalogueNameFault::NotKept;
  if (QChar::category(c) == QChar::Other_Control) return CatalogueNameFault::ControlCharacter;
  return CatalogueNameFault::None;
}

}  // namespace

CatalogueNameFault CatalogueNameFaultOf(const QString& name) {
  int units = 1;
  for (qsizetype i = 0; i < name.size(); i += units)
    if (const CatalogueNameFault fault = CharacterFault(name, i, &units); fault != CatalogueNameFault::None)
      return fault;
  return name.size() > kCatalogueNameLimit ? CatalogueNameFault::TooLong : CatalogueNameFault::None;
}

QString PrintableName(const QString& name) {
  QString shown = name;
  int units = 1;
  for (qsizetype i = 0; i < shown.size(); i += units)
    if (CharacterFault(name, i, &units) != CatalogueNameFault::None) shown[i] = u' ';
  return shown;
}

}  // namespace quodrel

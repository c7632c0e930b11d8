#pragma once
// The one rule for the names of the textures catalogue's textures and colours. The
// editor window, the import and the export of the exchange file all refuse what it
// refuses, so a name the catalogue holds can always be written to a file and read
// back exactly as it is.

#include <QString>

namespace quodrel {

// A name is one line of the exchange file: at most this many UTF-16 units.
inline constexpr int kCatalogueNameLimit = 510;

// Why a name is refused:
//  - ControlCharacter: a control character (Unicode category Cc: a line feed, a
//    carriage return, a tab, ...), which would break or hide a line of the file;
//  - NotKept: U+FEFF anywhere (a byte-order mark, which the catalogue drops at the
//    start of a name), U+FFFE or U+FFFF, or half of a surrogate pair: characters
//    the catalogue does not keep as they are;
//  - TooLong: more than kCatalogueNameLimit UTF-16 units.
// The characters are looked at first, in order; the length after them.
enum class CatalogueNameFault { None, ControlCharacter, NotKept, TooLong };
CatalogueNameFault CatalogueNameFaultOf(const QString& name);

// The name as a message shows it: every character the rule refuses becomes a space.
QString PrintableName(const QString& name);

}  // namespace quodrel

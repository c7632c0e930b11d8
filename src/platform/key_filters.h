#pragma once
// The typing rules of the main window's input fields: which typed keys a field
// accepts (and how a comma or a small letter is turned), what Enter does in it,
// and the order in which Enter walks through the inputs of the shape tools.
//
// A key is the character a key press would insert, as the fields see it: '\b' is
// Backspace and '\r' is Enter. Keys that insert nothing (arrows, Delete, clipboard
// shortcuts) are not filtered.

#include <QChar>
#include <QString>
#include <array>
#include <optional>
#include <string>

namespace quodrel {

inline constexpr QChar kBackspaceKey = u'\b';
inline constexpr QChar kEnterKey = u'\r';

// The character a key press types, as the rules judge it: the first character of
// the key's text, Backspace included. A key whose text is empty or a control
// character (Delete gives U+007F, Escape and Tab theirs) types nothing: the box
// edits its text with it as it does with the arrows, and no rule judges it.
std::optional<QChar> TypedCharacter(const QString& keyText);

enum class KeyVerdict {
  Pass,     // the key goes in as typed
  Replace,  // the key goes in as Key (a comma as a point, a small letter as a capital)
  Swallow,  // the key is dropped without a sound
  Enter,    // Enter: the field's Enter action decides
};

struct FilteredKey {
  KeyVerdict Verdict = KeyVerdict::Pass;
  QChar Key;
};

// Numbers: a comma becomes a point; digits and Backspace pass; a point passes only
// when the text holds no point yet and is not empty; everything else is dropped.
FilteredKey NumberKey(QChar key, const QString& text);
// Corner and line names: a digit is dropped while the text is empty; A to Z and
// Backspace pass; a to z become capitals; everything else is dropped.
FilteredKey NameKey(QChar key, const QString& text);
// The last corner's name: a digit is dropped while the text is empty; every other
// key passes.
FilteredKey LastCornerKey(QChar key, const QString& text);
// Whole degrees: digits and Backspace only.
FilteredKey DigitKey(QChar key);
// No rule: every key passes (Enter as Enter).
FilteredKey AnyKey(QChar key);

enum class FieldRule { Number, Name, LastCorner, Digits, Any };

// What Enter does in a field.
enum class EnterAction {
  Pass,         // nothing of the window's; the field handles Enter itself
  LineEntry,    // the line entry (the length edit)
  FocusLength,  // the focus to the length edit, its text selected
  LayoutAgain,  // the cutting layout computed again
  NextInChain,  // the next enabled input of the shape tools
  ApplyAngle,   // the corner angle applied
};

// The input fields with typing rules (the window maps its fields onto them).
enum class KeyField {
  LineLength,      // the base drawing's line entry: the length
  LineName,        // and the side's name
  ReferenceSide,   // the cutting layout's reference side
  LastCorner,      // the last corner's name of the corner count
  EllipseRadius1,  // the quick build's radii
  EllipseRadius2,
  ShapeCorner1,  // the inputs of the shape tools: the corners,
  ShapeCorner2,
  ShapeCornerCount,  // the count of corners,
  ShapeSize1,        // the sizes of the shape
  ShapeSize2,
  ShapeSize3,
  ShapeSizeA,
  ShapeSizeB,
  ShapeSizeC,
  CornerAngle,  // the angle of the selected corner
};

struct FieldKeys {
  KeyField Field;
  FieldRule Rule;
  EnterAction Enter;
  bool SwallowEnter;  // Enter is dropped after its action
};

// The rules of the field.
const FieldKeys& FieldKeysOf(KeyField field);

// The inputs of the shape tools in the order Enter walks through them.
inline constexpr std::array<KeyField, 9> kEnterChain = {
    KeyField::ShapeCorner1, KeyField::ShapeCorner2, KeyField::ShapeCornerCount,
    KeyField::ShapeSize1,   KeyField::ShapeSize2,   KeyField::ShapeSize3,
    KeyField::ShapeSizeA,   KeyField::ShapeSizeB,   KeyField::ShapeSizeC};
// Position of the field in the Enter chain; -1 when it is not in it.
int EnterChainIndex(KeyField field);
// The first enabled input after position from; -1 when none after it is enabled.
int NextEnabledInChain(int from, const std::array<bool, kEnterChain.size()>& enabled);
// Whether Enter in the chain input at position from is dropped after the focus
// moved on: the last input lets it through, the one before it only while the last
// is enabled, the three inputs without a key rule always; the others drop it.
bool ChainSwallowsEnter(int from, const std::array<bool, kEnterChain.size()>& enabled);

// The rule applied to one key.
FilteredKey ApplyRule(FieldRule rule, QChar key, const QString& text);

}  // namespace quodrel

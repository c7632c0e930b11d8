/*
 * Judges each key typed into the window's input fields by a per-field rule, returning a verdict
 * and sometimes a replaced character, and walks Enter through the shape tools' inputs. ApplyRule
 * dispatches to one rule function per FieldRule. Every rule except AnyKey and LastCornerKey first
 * lets CommonKey settle Enter and Backspace. kFields holds each field's rule, its Enter action and
 * whether Enter is then dropped, indexed by the KeyField value. The chain functions combine
 * kEnterChain positions with the caller's per-position enabled flags.
 */
#include "platform/key_filters.h"

#include <iterator>

namespace quodrel {

namespace {

bool IsDigit(QChar key) { return key >= u'0' && key <= u'9'; }

FilteredKey Passed(QChar key) { return {KeyVerdict::Pass, key}; }
FilteredKey Swallowed(QChar key) { return {KeyVerdict::Swallow, key}; }

// Enter and Backspace, which every rule lets through; nothing for other keys.
bool CommonKey(QChar key, FilteredKey& result) {
  if (key == kEnterKey) {
    result = {KeyVerdict::Enter, key};
    return true;
  }
  if (key == kBackspaceKey) {
    result = Passed(key);
    return true;
  }
  return false;
}

// In the order of KeyField.
constexpr FieldKeys kFields[] = {
    {KeyField::LineLength, FieldRule::Number, EnterAction::LineEntry, true},
    {KeyField::LineName, FieldRule::Name, EnterAction::FocusLength, true},
    {KeyField::ReferenceSide, FieldRule::Name, EnterAction::LayoutAgain, true},
    {KeyField::LastCorner, FieldRule::LastCorner, EnterAction::Pass, false},
    {KeyField::EllipseRadius1, FieldRule::Number, EnterAction::Pass, false},
    {KeyField::EllipseRadius2, FieldRule::Number, EnterAction::Pass, false},
    {KeyField::ShapeCorner1, FieldRule::Any, EnterAction::NextInChain, false},
    {KeyField::ShapeCorner2, FieldRule::Any, EnterAction::NextInChain, false},
    {KeyField::ShapeCornerCount, FieldRule::Any, EnterAction::NextInChain, false},
    {KeyField::ShapeSize1, FieldRule::Number, EnterAction::NextInChain, true},
    {KeyField::ShapeSize2, FieldRule::Number, EnterAction::NextInChain, true},
    {KeyField::ShapeSize3, FieldRule::Number, EnterAction::NextInChain, true},
    {KeyField::ShapeSizeA, FieldRule::Number, EnterAction::NextInChain, true},
    {KeyField::ShapeSizeB, FieldRule::Number, EnterAction::NextInChain, true},
    {KeyField::ShapeSizeC, FieldRule::Number, EnterAction::NextInChain, false},
    {KeyField::CornerAngle, FieldRule::Digits, EnterAction::ApplyAngle, true},
};

// Checks that each entry sits at the index of its own KeyField, which FieldKeysOf relies on when
// it indexes the table directly.
constexpr bool InFieldOrder() {
  for (size_t i = 0; i < std::size(kFields); ++i)
    if (kFields[i].Field != static_cast<KeyField>(i)) return false;
  return true;
}
// Together with the count check, a KeyField value added without its row here, or rows out of
// order, stops the build.
static_assert(InFieldOrder() && std::size(kFields) == static_cast<size_t>(KeyField::CornerAngle) + 1);

}  // namespace

std::optional<QChar> TypedCharacter(const QString& keyText) {
  if (keyText.isEmpty()) return std::nullopt;
  const QChar key = keyText.front();
  // Backspace is a control character too, so it is exempted before the category test.
  if (key != kBackspaceKey && key.category() == QChar::Other_Control) return std::nullopt;
  return key;
}

FilteredKey NumberKey(QChar key, const QString& text) {
  FilteredKey result;
  if (CommonKey(key, result)) return result;
  // The comma is judged as a point but remembered, so an accepted one comes back as Replace with
  // '.'. Text "3" with ',' gives Replace, text "3.5" with ',' is swallowed, and empty text
  // swallows either separator, so a number never starts with one.
  const bool comma = key == u',';
  if (comma) key = u'.';
  if (IsDigit(key)) return Passed(key);
  if (key == u'.' && !text.isEmpty() && !text.contains(u'.'))
    return comma ? FilteredKey{KeyVerdict::Replace, key} : Passed(key);
  return Swallowed(key);
}

FilteredKey NameKey(QChar key, const QString& text) {
  FilteredKey result;
  if (CommonKey(key, result)) return result;
  if (IsDigit(key)) return text.isEmpty() ? Swallowed(key) : Passed(key);
  if (key >= u'A' && key <= u'Z') return Passed(key);
  // Shifts by the distance from 'a' to 'A', so 'b' comes back as Replace with 'B'.
  if (key >= u'a' && key <= u'z') return {KeyVerdict::Replace, QChar(key.unicode() - u'a' + u'A')};
  return Swallowed(key);
}

FilteredKey LastCornerKey(QChar key, const QString& text) {
  // Backspace needs no case of its own here, since every key but a leading digit passes.
  if (key == kEnterKey) return {KeyVerdict::Enter, key};
  if (IsDigit(key) && text.isEmpty()) return Swallowed(key);
  return Passed(key);
}

FilteredKey DigitKey(QChar key) {
  FilteredKey result;
  if (CommonKey(key, result)) return result;
  return IsDigit(key) ? Passed(key) : Swallowed(key);
}

FilteredKey AnyKey(QChar key) { return key == kEnterKey ? FilteredKey{KeyVerdict::Enter, key} : Passed(key); }

// FieldRule::Any breaks out so that it shares the fallback below with any value the switch does
// not name.
FilteredKey ApplyRule(FieldRule rule, QChar key, const QString& text) {
  switch (rule) {
    case FieldRule::Number: return NumberKey(key, text);
    case FieldRule::Name: return NameKey(key, text);
    case FieldRule::LastCorner: return LastCornerKey(key, text);
    case FieldRule::Digits: return DigitKey(key);
    case FieldRule::Any: break;
  }
  return AnyKey(key);
}

const FieldKeys& FieldKeysOf(KeyField field) { return kFields[static_cast<size_t>(field)]; }

// Linear scan of the nine chain entries; the first match wins.
int EnterChainIndex(KeyField field) {
  for (size_t i = 0; i < kEnterChain.size(); ++i)
    if (kEnterChain[i] == field) return static_cast<int>(i);
  return -1;
}

// Scans strictly after from, so from -1 finds the first enabled input. With only position 5
// enabled, from 2 gives 5 and from 5 gives -1.
int NextEnabledInChain(int from, const std::array<bool, kEnterChain.size()>& enabled) {
  for (int i = from + 1; i < static_cast<int>(enabled.size()); ++i)
    if (enabled[static_cast<size_t>(i)]) return i;
  return -1;
}

bool ChainSwallowsEnter(int from, const std::array<bool, kEnterChain.size()>& enabled) {
  constexpr int kLast = static_cast<int>(kEnterChain.size()) - 1;
  // Positions outside the chain, such as -1 from EnterChainIndex, never drop Enter.
  if (from < 0 || from > kLast) return false;
  // The second-to-last input (ShapeSizeB) ignores its table flag: it drops Enter only when the
  // last input is disabled.
  if (from == kLast - 1) return !enabled[kLast];
  // Every other position, the last one included, uses its field's SwallowEnter flag from kFields.
  return FieldKeysOf(kEnterChain[static_cast<size_t>(from)]).SwallowEnter;
}

}  // namespace quodrel

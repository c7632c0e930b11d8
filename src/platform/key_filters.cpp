#include "platform/key_filters.h"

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

constexpr FieldKeys kFields[] = {
    {"ELenLine", FieldRule::Number, EnterAction::LineEntry, true},
    {"ENameLine", FieldRule::Name, EnterAction::FocusLength, true},
    {"dxBCLineRaskr", FieldRule::Name, EnterAction::LayoutAgain, true},
    {"dxBEWord", FieldRule::LastCorner, EnterAction::Pass, false},
    {"dxBR1ByEllipse", FieldRule::Number, EnterAction::Pass, false},
    {"dxBR2ByEllipse", FieldRule::Number, EnterAction::Pass, false},
    {"dxENamePoint", FieldRule::Any, EnterAction::NextInChain, false},
    {"dxENamePoint2", FieldRule::Any, EnterAction::NextInChain, false},
    {"cxSECountPoint", FieldRule::Any, EnterAction::NextInChain, false},
    {"dxEL1", FieldRule::Number, EnterAction::NextInChain, true},
    {"dxEL2", FieldRule::Number, EnterAction::NextInChain, true},
    {"dxEL3", FieldRule::Number, EnterAction::NextInChain, true},
    {"dxEA", FieldRule::Number, EnterAction::NextInChain, true},
    {"dxEB", FieldRule::Number, EnterAction::NextInChain, true},
    {"dxEC", FieldRule::Number, EnterAction::NextInChain, false},
    {"EAngle", FieldRule::Digits, EnterAction::ApplyAngle, true},
};

}  // namespace

FilteredKey NumberKey(QChar key, const QString& text) {
  FilteredKey result;
  if (CommonKey(key, result)) return result;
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
  if (key >= u'a' && key <= u'z') return {KeyVerdict::Replace, QChar(key.unicode() - u'a' + u'A')};
  return Swallowed(key);
}

FilteredKey LastCornerKey(QChar key, const QString& text) {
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

const FieldKeys* FieldKeysOf(const QString& componentName) {
  for (const FieldKeys& field : kFields)
    if (componentName == QLatin1String(field.Name)) return &field;
  return nullptr;
}

int EnterChainIndex(const QString& componentName) {
  for (size_t i = 0; i < kEnterChain.size(); ++i)
    if (componentName == QLatin1String(kEnterChain[i])) return static_cast<int>(i);
  return -1;
}

int NextEnabledInChain(int from, const std::array<bool, kEnterChain.size()>& enabled) {
  for (int i = from + 1; i < static_cast<int>(enabled.size()); ++i)
    if (enabled[static_cast<size_t>(i)]) return i;
  return -1;
}

bool ChainSwallowsEnter(int from, const std::array<bool, kEnterChain.size()>& enabled) {
  constexpr int kLast = static_cast<int>(kEnterChain.size()) - 1;
  if (from < 0 || from > kLast) return false;
  if (from == kLast - 1) return !enabled[kLast];
  return FieldKeysOf(QLatin1String(kEnterChain[static_cast<size_t>(from)]))->SwallowEnter;
}

}  // namespace quodrel

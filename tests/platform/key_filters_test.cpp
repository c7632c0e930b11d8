/*
 * Tests the key rules that decide, for each key typed into a field, whether it passes, is
 * replaced, is swallowed or is left to the field as Enter. It also tests the tables that give each
 * field its rule and Enter handling, including the chain of shape inputs Enter walks through.
 * TypeInto replays keys against a growing text, since each verdict depends on the text already in
 * the field.
 */
#include "platform/key_filters.h"

#include <gtest/gtest.h>

namespace quodrel {
namespace {

// The text a field holds after the keys were typed at its end under the rule.
QString TypeInto(FieldRule rule, const QString& keys, QString text = {}) {
  for (const QChar key : keys) {
    const FilteredKey f = ApplyRule(rule, key, text);
    switch (f.Verdict) {
      case KeyVerdict::Pass:
        if (key == kBackspaceKey)
          text.chop(1);
        else
          text += key;
        break;
      // Replace appends the rule's substitute key, as the point a Number field puts in for a
      // comma.
      case KeyVerdict::Replace: text += f.Key; break;
      case KeyVerdict::Swallow:
      case KeyVerdict::Enter: break;
    }
  }
  return text;
}

TEST(KeyRules, WhatEachRuleLetsIntoTheField) {
  const struct {
    FieldRule rule;
    const char* keys;
    const char* text;
  } cases[] = {
      {FieldRule::Number, "12,5", "12.5"},  {FieldRule::Number, "1.2.3", "1.23"}, {FieldRule::Number, "1,2,3", "1.23"},
      {FieldRule::Number, ".5", "5"},       {FieldRule::Number, ",5", "5"},       {FieldRule::Number, "-1e5 +", "15"},
      {FieldRule::Number, "12\b\b,3", "3"}, {FieldRule::Name, "ab", "AB"},        {FieldRule::Name, "1a1", "A1"},
      {FieldRule::Name, "a-b c.", "ABC"},   {FieldRule::Name, "bd\b\b1", ""},     {FieldRule::LastCorner, "1b1", "b1"},
      {FieldRule::LastCorner, "-1", "-1"},  {FieldRule::Digits, "-4,5.0", "450"}, {FieldRule::Digits, "90\b5", "95"},
      {FieldRule::Any, "a,-1", "a,-1"},
  };
  // Number takes one decimal mark, never as the first character, and swallows signs, e and spaces,
  // so after 12 and two backspaces the comma is swallowed. Name upper-cases Latin letters, drops
  // other signs, and drops a digit while the field is empty. LastCorner keeps lower case and a
  // minus. Digits keeps digits only.
  for (const auto& c : cases)
    EXPECT_EQ(TypeInto(c.rule, QString::fromUtf8(c.keys)), QString::fromUtf8(c.text)) << c.keys;
  EXPECT_EQ(TypeInto(FieldRule::Name, QStringLiteral("яA")), "A");  // only Latin letters
  // The text already in the field counts: 1.2 has its point, so a further comma is swallowed.
  EXPECT_EQ(TypeInto(FieldRule::Number, QStringLiteral("5"), QStringLiteral("1.2")), "1.25");
  EXPECT_EQ(TypeInto(FieldRule::Number, QStringLiteral(","), QStringLiteral("1.2")), "1.2");
}

TEST(KeyRules, EnterIsLeftToTheField) {
  // Whatever the rule, the verdict for Enter is Enter.
  for (FieldRule rule : {FieldRule::Number, FieldRule::Name, FieldRule::LastCorner, FieldRule::Digits, FieldRule::Any})
    EXPECT_EQ(ApplyRule(rule, kEnterKey, QStringLiteral("12")).Verdict, KeyVerdict::Enter);

  const struct {
    KeyField field;
    FieldRule rule;
    EnterAction enter;
    bool swallow;
  } fields[] = {
      {KeyField::LineLength, FieldRule::Number, EnterAction::LineEntry, true},
      {KeyField::LineName, FieldRule::Name, EnterAction::FocusLength, true},
      {KeyField::ReferenceSide, FieldRule::Name, EnterAction::LayoutAgain, true},
      {KeyField::LastCorner, FieldRule::LastCorner, EnterAction::Pass, false},
      {KeyField::EllipseRadius2, FieldRule::Number, EnterAction::Pass, false},
      {KeyField::ShapeCornerCount, FieldRule::Any, EnterAction::NextInChain, false},
      {KeyField::ShapeSizeA, FieldRule::Number, EnterAction::NextInChain, true},
      {KeyField::CornerAngle, FieldRule::Digits, EnterAction::ApplyAngle, true},
  };
  // Each field's table entry names the field it describes, its key rule, its Enter action and
  // whether Enter is swallowed.
  for (const auto& f : fields) {
    const FieldKeys& keys = FieldKeysOf(f.field);
    EXPECT_EQ(keys.Field, f.field);
    EXPECT_EQ(keys.Rule, f.rule) << int(f.field);
    EXPECT_EQ(keys.Enter, f.enter) << int(f.field);
    EXPECT_EQ(keys.SwallowEnter, f.swallow) << int(f.field);
  }
}

TEST(KeyRules, EnterWalksToTheNextEnabledShapeInput) {
  std::array<bool, kEnterChain.size()> enabled{};
  const int namePoint = EnterChainIndex(KeyField::ShapeCorner1);
  const int l2 = EnterChainIndex(KeyField::ShapeSize2);
  const int a = EnterChainIndex(KeyField::ShapeSizeA);
  const int b = EnterChainIndex(KeyField::ShapeSizeB);
  const int c = EnterChainIndex(KeyField::ShapeSizeC);
  EXPECT_EQ(namePoint, 0);
  EXPECT_EQ(c, 8);
  EXPECT_EQ(EnterChainIndex(KeyField::LineLength), -1);
  enabled[size_t(l2)] = enabled[size_t(a)] = true;
  // NextEnabledInChain skips disabled inputs and gives -1 when no later one is enabled, as from a,
  // whose followers b and c are off.
  EXPECT_EQ(NextEnabledInChain(namePoint, enabled), l2);
  EXPECT_EQ(NextEnabledInChain(l2, enabled), a);
  EXPECT_EQ(NextEnabledInChain(a, enabled), -1);
  EXPECT_EQ(NextEnabledInChain(c, enabled), -1);

  // The last input lets Enter through; the one before it only while the last is enabled.
  EXPECT_FALSE(ChainSwallowsEnter(c, enabled));
  EXPECT_TRUE(ChainSwallowsEnter(b, enabled));
  enabled[size_t(c)] = true;
  EXPECT_FALSE(ChainSwallowsEnter(b, enabled));
  EXPECT_TRUE(ChainSwallowsEnter(l2, enabled));
  EXPECT_FALSE(ChainSwallowsEnter(namePoint, enabled));
}

}  // namespace
}  // namespace quodrel

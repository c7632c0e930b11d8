/*
 * Checks the tables that map a field's object name to its typing rule, its Enter action, whether
 * Enter is swallowed, and its place in the Enter chain. The first test probes sample names,
 * including one found in no table; the second walks every control and chain entry to check that
 * name and field convert both ways.
 */
#include "ui/pages/key_field_controls.h"

#include <gtest/gtest.h>

namespace quodrel {
namespace {

// The window finds a field's typing rules and its place in the Enter chain by the
// field's object name.
TEST(KeyFieldControls, TheFieldsRulesByObjectName) {
  // Each row holds the expected rule, Enter action and swallow flag for one field name.
  const struct {
    const char* field;
    FieldRule rule;
    EnterAction enter;
    bool swallow;
  } fields[] = {
      {"ELenLine", FieldRule::Number, EnterAction::LineEntry, true},
      {"ENameLine", FieldRule::Name, EnterAction::FocusLength, true},
      {"dxBCLineRaskr", FieldRule::Name, EnterAction::LayoutAgain, true},
      {"dxBEWord", FieldRule::LastCorner, EnterAction::Pass, false},
      {"dxBR2ByEllipse", FieldRule::Number, EnterAction::Pass, false},
      {"cxSECountPoint", FieldRule::Any, EnterAction::NextInChain, false},
      {"dxEA", FieldRule::Number, EnterAction::NextInChain, true},
      {"EAngle", FieldRule::Digits, EnterAction::ApplyAngle, true},
  };
  for (const auto& f : fields) {
    const FieldKeys* keys = FieldKeysNamed(QString::fromLatin1(f.field));
    ASSERT_NE(keys, nullptr) << f.field;
    EXPECT_EQ(keys->Rule, f.rule) << f.field;
    EXPECT_EQ(keys->Enter, f.enter) << f.field;
    EXPECT_EQ(keys->SwallowEnter, f.swallow) << f.field;
  }
  // A name with no entry gives null, not a default rule.
  EXPECT_EQ(FieldKeysNamed(QStringLiteral("dxBEShagSetki")), nullptr);

  EXPECT_EQ(EnterChainIndexNamed(QStringLiteral("dxENamePoint")), 0);
  EXPECT_EQ(EnterChainIndexNamed(QStringLiteral("dxEL2")), 4);
  EXPECT_EQ(EnterChainIndexNamed(QStringLiteral("dxEC")), 8);
  // ELenLine has key rules but no place in the chain, so its index is -1.
  EXPECT_EQ(EnterChainIndexNamed(QStringLiteral("ELenLine")), -1);
  EXPECT_EQ(EnterChainIndexNamed(QStringLiteral("dxBEShagSetki")), -1);
}

// Every field has one name, and the name leads back to it.
TEST(KeyFieldControls, EachFieldHasOneName) {
  for (const KeyFieldControl& control : kKeyFieldControls) {
    EXPECT_EQ(KeyFieldNamed(QString::fromLatin1(control.Name)), control.Field) << control.Name;
    EXPECT_STREQ(KeyFieldName(control.Field), control.Name);
  }
  // The chain and its names are compared index by index, so the names must list the chain's fields
  // in the same order.
  for (size_t i = 0; i < kEnterChain.size(); ++i) EXPECT_STREQ(KeyFieldName(kEnterChain[i]), kEnterChainNames[i]);
}

}  // namespace
}  // namespace quodrel

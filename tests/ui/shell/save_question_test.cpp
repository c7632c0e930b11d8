/*
 * Tests ConfirmDropDocument, the question asked before a document is dropped. The fixture loads
 * the main window's texts and resets a document with LangTexts[4]. Ask queues one scripted answer,
 * counts calls of the save callback, and returns whether the document may be dropped. The tests
 * check the question's wording and buttons, how each answer and save outcome decides, that an
 * unmodified document is dropped unasked, and the English wording.
 */
#include "ui/shell/save_question.h"

#include <gtest/gtest.h>

#include "platform/scripted_prompter.h"
#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"
#include "model/ceiling_document.h"

namespace quodrel {
namespace {

class SaveQuestionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TDMLanguage dm(test::SourceDataDir() + "/texts");
    tables_ = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
    doc_.Reset(tables_.LangTexts[4]);
  }

  bool Ask(PromptButton answer, bool saveWrites) {
    // Clearing first leaves only this call's question in Messages, which the looped cases rely on
    // when they expect exactly one.
    prompter_.ClearRecords();
    prompter_.QueueButton(answer);
    saves_ = 0;
    // The lambda stands in for the save: its return says whether the save wrote, and a false
    // return keeps the document even after Yes.
    return ConfirmDropDocument(doc_, tables_.LangTexts[4], tables_.Messages, tables_.Captions, prompter_, [&] {
      ++saves_;
      return saveWrites;
    });
  }

  LanguageTables tables_;
  CeilingDocument doc_;
  ScriptedPrompter prompter_;
  int saves_ = 0;
};

TEST_F(SaveQuestionTest, AsksWithTheNewDocumentNameAfterAReset) {
  EXPECT_FALSE(Ask(PromptButton::Cancel, true));
  ASSERT_EQ(prompter_.Messages().size(), 1u);
  const PromptMessage m = prompter_.Messages()[0];
  EXPECT_EQ(m.text, "Сохранить текущие изменения в файле Новый.qdr?");
  EXPECT_EQ(m.caption, "Сохранение");
  EXPECT_EQ(m.icon, PromptIcon::Question);
  EXPECT_EQ(m.buttons, PromptButton::Yes | PromptButton::No | PromptButton::Cancel);
  EXPECT_EQ(saves_, 0);

  doc_.FileName = "/home/u/Потолок 1.qdr";
  Ask(PromptButton::No, true);
  EXPECT_EQ(prompter_.Messages()[0].text, "Сохранить текущие изменения в файле /home/u/Потолок 1.qdr?");
}

TEST_F(SaveQuestionTest, AnswersDecideWhetherTheDocumentMayBeDropped) {
  struct Case {
    PromptButton answer;
    bool saveWrites;
    bool mayDrop;
    int saves;
  } cases[] = {
      {PromptButton::Cancel, true, false, 0},
      {PromptButton::No, true, true, 0},
      {PromptButton::Yes, true, true, 1},
      {PromptButton::Yes, false, false, 1},  // a cancelled or failed save keeps the document
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Ask(c.answer, c.saveWrites), c.mayDrop) << int(c.answer) << " " << c.saveWrites;
    EXPECT_EQ(saves_, c.saves);
    EXPECT_EQ(prompter_.Messages().size(), 1u);
  }
}

TEST_F(SaveQuestionTest, UnmodifiedDocumentIsDroppedWithoutAQuestion) {
  // With no changes the queued Cancel is never read, so Ask returns true and nothing is asked.
  doc_.Modified = false;
  EXPECT_TRUE(Ask(PromptButton::Cancel, false));
  EXPECT_TRUE(prompter_.Messages().empty());
  EXPECT_EQ(saves_, 0);
}

TEST_F(SaveQuestionTest, EnglishQuestion) {
  TDMLanguage dm(test::SourceDataDir() + "/texts");
  dm.SetActiveLanguage(kLangEnglish);
  // doc_ was reset with the Russian texts in SetUp, yet the question names New.qdr, taken from the
  // texts passed to Ask.
  tables_ = LoadLanguageTexts(LanguageScope(dm, kMainWindowScope));
  EXPECT_FALSE(Ask(PromptButton::Cancel, false));
  EXPECT_EQ(prompter_.Messages()[0].text, "Save the changes to New.qdr?");
  EXPECT_EQ(prompter_.Messages()[0].caption, "Saving");
}

}  // namespace
}  // namespace quodrel

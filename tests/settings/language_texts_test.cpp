/*
 * Tests the per-window text table, the language dispatcher built on it and the choice of a start
 * language. LoadScope reads lines of a key followed by tab-separated quoted columns, one column
 * for each language number 1 to 7. It reports each faulty line and skips it. GetTextOrDefault
 * falls back to column 1 (Russian) when the asked column is empty or absent, or when the number is
 * outside 1..7. TDMLanguage loads a folder of such texts, and LanguageScope reads through it for
 * one window. StartLanguage prefers a stored language number and otherwise maps the system locale.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "settings/language_start.h"
#include "test_support.h"

namespace quodrel {
namespace {

// The text covers a comment line, a blank line, a CRLF ending, quotes inside a column, a row whose
// columns 2 to 6 are empty and whose column 7 is filled, and a row whose Russian column is empty.
TEST(LanguageTexts, ParsesColumnsAndFallsBackToRussian) {
  LanguageTexts texts;
  QStringList problems;
  // LoadScope returns true only when every line parses; each problem it meets is appended to the
  // list.
  const bool ok = texts.LoadScope("fmMain",
                                  "# comment\n"
                                  "\n"
                                  "IDS_1\t\"Гарпун\"\t\"Harpoon\"\t\"Harpune\"\r\n"
                                  "IDS_2\t\"Сторона \"Относительно\"\"\t\"Side \"\n"
                                  "IDS_3\t\"Угол %s\\nне найден\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"Kulma %s\"\n"
                                  "IDS_4\t\"\"\t\"Only English\"\n",
                                  &problems);
  EXPECT_TRUE(ok) << problems.join("; ").toStdString();
  struct Case {
    const char* key;
    int language;
    const char* expected;
  } cases[] = {
      {"IDS_1", kLangRussian, "Гарпун"},
      {"IDS_1", kLangEnglish, "Harpoon"},
      {"IDS_1", kLangGerman, "Harpune"},
      {"IDS_1", kLangFinnish, "Гарпун"},                    // column left off: Russian
      {"IDS_2", kLangRussian, "Сторона \"Относительно\""},  // quotes inside are text
      {"IDS_2", kLangEnglish, "Side "},                     // trailing blank kept
      {"IDS_3", kLangEnglish, "Угол %s\\nне найден"},       // empty column: Russian; \n stays two characters
      {"IDS_3", kLangFinnish, "Kulma %s"},
      {"IDS_4", kLangEnglish, "Only English"},
      {"IDS_4", kLangPolish, ""},
      {"IDS_9", kLangEnglish, ""},  // missing key
      {"IDS_1", 0, "Гарпун"},       // not a language number: Russian
      {"IDS_1", 8, "Гарпун"},
  };
  // With the Russian column empty, IDS_4 gives "" for Polish, because the fallback has nothing to
  // fall back to.
  for (const Case& c : cases)
    EXPECT_EQ(texts.GetTextOrDefault("fmMain", c.key, c.language), QString::fromUtf8(c.expected))
        << c.key << " " << c.language;
  // StoredText returns only what the asked column holds, with no fallback, so IDS_1 in Finnish is
  // empty here while GetTextOrDefault gives the Russian text.
  EXPECT_EQ(texts.StoredText("fmMain", "IDS_1", kLangFinnish), "");
  EXPECT_TRUE(texts.Contains("fmMain", "IDS_4"));
  // Contains looks only in the named window, so a key loaded for fmMain is absent from fmOptions.
  EXPECT_FALSE(texts.Contains("fmOptions", "IDS_4"));
}

// The same key in two windows holds two separate texts, and a window never loaded gives "" even in
// Russian.
TEST(LanguageTexts, KeysAreScopedByWindow) {
  LanguageTexts texts;
  texts.SetText("fmMain", "IDS_1", kLangRussian, "Гарпун");
  texts.SetText("fmOptions", "IDS_1", kLangRussian, "Настройки");
  // Number 9 is not a language; the English lookup below still comes from the Russian column.
  texts.SetText("fmOptions", "IDS_1", 9, "ignored");
  EXPECT_EQ(texts.GetTextOrDefault("fmMain", "IDS_1", kLangEnglish), "Гарпун");
  EXPECT_EQ(texts.GetTextOrDefault("fmOptions", "IDS_1", kLangEnglish), "Настройки");
  EXPECT_EQ(texts.GetTextOrDefault("fmOther", "IDS_1", kLangRussian), "");
}

// Five of the seven lines are faulty: no quotes, a repeated key, an empty key, eight columns where
// seven languages exist, and an unclosed quote.
TEST(LanguageTexts, FaultyLinesAreReportedAndSkipped) {
  LanguageTexts texts;
  QStringList problems;
  EXPECT_FALSE(texts.LoadScope("w",
                               "IDS_1\t\"good\"\n"
                               "IDS_2\tno quotes\n"
                               "IDS_1\t\"again\"\n"
                               "\t\"no key\"\n"
                               "IDS_3\t\"1\"\t\"2\"\t\"3\"\t\"4\"\t\"5\"\t\"6\"\t\"7\"\t\"8\"\n"
                               "IDS_4\t\"\n"
                               "IDS_5\t\"fine\"\n",
                               &problems));
  // Each problem starts with its 1-based line number and ": ", in line order.
  ASSERT_EQ(problems.size(), 5) << problems.join("; ").toStdString();
  EXPECT_TRUE(problems[0].startsWith("2: "));
  EXPECT_TRUE(problems[1].startsWith("3: "));
  EXPECT_EQ(texts.GetTextOrDefault("w", "IDS_1", 1), "good");
  EXPECT_FALSE(texts.Contains("w", "IDS_2"));
  // A row with too many columns is dropped whole, not cut to seven.
  EXPECT_FALSE(texts.Contains("w", "IDS_3"));
  EXPECT_EQ(texts.GetTextOrDefault("w", "IDS_5", 1), "fine");

  QTemporaryDir empty;
  problems.clear();
  // A folder with no text files counts as a failed load with exactly one problem.
  EXPECT_FALSE(texts.LoadFolder(empty.path(), &problems));
  EXPECT_EQ(problems.size(), 1);
}

TEST(TDMLanguage, LoadsTheShippedTextsAndAnnouncesEveryActivation) {
  TDMLanguage dm(test::SourceDataDir() + "/texts");
  // The texts folder under the source data must load with no problems at all.
  EXPECT_TRUE(dm.LoadProblems().isEmpty()) << dm.LoadProblems().join("; ").toStdString();
  EXPECT_TRUE(dm.Texts().Scopes().contains("fmMain"));
  EXPECT_EQ(dm.LanguageNames(),
            (QStringList{"Russian", "English", "German", "French", "Estonian", "Polish", "Finnish"}));
  EXPECT_EQ(dm.ActiveLanguage(), kLangRussian);

  QList<int> announced;
  QObject::connect(&dm, &TDMLanguage::LanguageChanged, [&](int language) { announced.append(language); });
  const LanguageScope main(dm, "fmMain");
  dm.SetActiveLanguage(kLangEnglish);
  EXPECT_EQ(main.GetTextOrDefault("IDS_1"), "Harpoon");
  // Each valid call announces, even when the language stays the same. The calls with 0 and 8 are
  // ignored without a signal, which leaves two announcements and English active.
  dm.SetActiveLanguage(kLangEnglish);  // the settings dialog's OK without a change
  dm.SetActiveLanguage(0);
  dm.SetActiveLanguage(8);
  EXPECT_EQ(dm.ActiveLanguage(), kLangEnglish);
  EXPECT_EQ(announced, (QList<int>{kLangEnglish, kLangEnglish}));
  dm.SetActiveLanguage(kLangPolish);
  // Polish falls back to the Russian column for this key in the shipped texts.
  EXPECT_EQ(main.GetTextOrDefault("IDS_1"), "Гарпун");

  // A folder that does not exist still gives a working dispatcher, with problems recorded and
  // empty lookups.
  TDMLanguage missing(test::TestHome() + "/no texts here");
  EXPECT_FALSE(missing.LoadProblems().isEmpty());
  EXPECT_EQ(LanguageScope(missing, "fmMain").GetTextOrDefault("IDS_1"), "");
}

// Only the language part of a locale counts, so en_AU matches en_US. Languages outside the seven,
// and the C locale, give English (2).
TEST(StartLanguage, SystemLanguageMapsByLanguage) {
  const struct {
    const char* locale;
    int language;
  } cases[] = {{"ru_RU", 1}, {"en_US", 2}, {"en_AU", 2}, {"de_DE", 3}, {"de_AT", 3}, {"fr_FR", 4}, {"fr_CA", 4},
               {"et_EE", 5}, {"pl_PL", 6}, {"fi_FI", 7}, {"lt_LT", 2}, {"uk_UA", 2}, {"C", 2}};
  for (const auto& c : cases) EXPECT_EQ(LanguageFromLocale(QLocale(c.locale)), c.language) << c.locale;
}

// The stored text is read as a number, with either a dot or a comma as the decimal separator, and
// its whole part is used ("2.9" gives 2) only when it lies in 1..7. Anything else, such as 0.5,
// -1, 1e300 or nan, gives the second argument.
TEST(StartLanguage, StoredNumberWinsWhenItIsALanguage) {
  const struct {
    const char* stored;
    int language;
  } cases[] = {{"1", 1}, {"2.9", 2}, {"2,9", 2}, {"7", 7},   {"3", 3}, {"9", 5},     {"8", 5},
               {"0", 5}, {"0.5", 5}, {"-1", 5},  {"abc", 5}, {"", 5},  {"1e300", 5}, {"nan", 5}};
  for (const auto& c : cases) EXPECT_EQ(ChooseStartLanguage(c.stored, 5), c.language) << c.stored;

  // The per-user settings store "1" until a language is chosen: a first start is Russian.
  EXPECT_EQ(StartLanguage("1", QLocale("en_US")), kLangRussian);
  // With nothing stored the locale decides, and a stored 9 is not a language, so de_AT gives
  // German.
  EXPECT_EQ(StartLanguage("", QLocale("en_US")), kLangEnglish);
  EXPECT_EQ(StartLanguage("", QLocale("pl_PL")), kLangPolish);
  EXPECT_EQ(StartLanguage("9", QLocale("de_AT")), kLangGerman);
}

}  // namespace
}  // namespace quodrel

/*
 * Tests the language tables built from the text files in the source data folder. The key functions
 * map each position of the caption, message, form-text and LangTexts tables to a text key.
 * LoadLanguageTexts fills a LanguageTables value for the TDMLanguage's active language within the
 * main window scope. Positions with no key or no text read as empty strings. Languages from German
 * to Finnish take the Russian texts, and component texts are looked up by object name.
 */
#include <gtest/gtest.h>

#include "settings/language_dispatcher.h"
#include "settings/language_tables.h"
#include "test_support.h"

namespace quodrel {
namespace {

class LanguageTablesTest : public ::testing::Test {
 protected:
  // Build changes the active language of the shared dm_ before loading. Each result therefore
  // reflects only its own argument, and values built earlier are unaffected.
  LanguageTables Build(int language) {
    dm_.SetActiveLanguage(language);
    return LoadLanguageTexts(LanguageScope(dm_, kMainWindowScope));
  }
  TDMLanguage dm_{test::SourceDataDir() + "/texts"};
};

TEST(LanguageTableKeys, PositionsHoldTheirKeys) {
  EXPECT_EQ(CaptionKey(0), "IDS_3");
  // Captions 1 to 8 map to IDS_168 to IDS_175; position 9 is past the table.
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(CaptionKey(i), "IDS_" + QString::number(167 + i));
  EXPECT_EQ(CaptionKey(9), "");
  // Messages 0 to 108 run from IDS_176 to IDS_284, followed by six keys out of order at 109 to
  // 114.
  for (int i = 0; i <= 108; ++i) EXPECT_EQ(MessageKey(i), "IDS_" + QString::number(176 + i));
  const char* late[] = {"IDS_51", "IDS_1165", "IDS_52", "IDS_53", "IDS_67", "IDS_2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(MessageKey(109 + i), late[i]);
  EXPECT_EQ(MessageKey(115), "");              // the fixed question
  EXPECT_EQ(MessageKey(116), "IDS_Quodrel6");  // the program's own
  EXPECT_EQ(MessageKey(117), "IDS_Quodrel7");
  EXPECT_EQ(MessageKey(118), "IDS_QuodrelArtReplace");
  EXPECT_EQ(MessageKey(122), "IDS_QuodrelPictureLeftOut");
  EXPECT_EQ(MessageKey(123), "IDS_481");
  EXPECT_EQ(MessageKey(124), "IDS_57");
  EXPECT_EQ(MessageKey(125), "IDS_62");
  EXPECT_EQ(MessageKey(126), "IDS_QuodrelPictureUnreadable");
  EXPECT_EQ(MessageKey(127), "IDS_QuodrelShapeOutside");
  EXPECT_EQ(MessageKey(131), "IDS_QuodrelShapesLeftOut");
  EXPECT_EQ(MessageKey(132), "IDS_QuodrelSheetCrossesItself");
  EXPECT_EQ(MessageKey(133), "IDS_QuodrelSheetOutlineKept");
  EXPECT_EQ(MessageKey(134), "IDS_QuodrelShapeWallNotMoved");
  EXPECT_EQ(MessageKey(135), "IDS_QuodrelWidthOverRoll");
  EXPECT_EQ(MessageKey(136), "IDS_QuodrelWidthNotSet");
  EXPECT_EQ(MessageKey(137), "IDS_QuodrelLineNotFound");
  EXPECT_EQ(MessageKey(138), "IDS_QuodrelShapeNotApplied");
  EXPECT_EQ(MessageKey(139), "IDS_QuodrelWidthMissing");
  // Position 140 is past the last message key.
  EXPECT_EQ(MessageKey(140), "");
  // Form texts 0 to 25 run from IDS_285 to IDS_310, 26 has its own key, and 27 is past the end.
  for (int i = 0; i <= 25; ++i) EXPECT_EQ(FormTextKey(i), "IDS_" + QString::number(285 + i));
  EXPECT_EQ(FormTextKey(26), "IDS_UserCutDopForm");
  EXPECT_EQ(FormTextKey(27), "");

  // Slots may share a key: 8 and 21 both read IDS_319, and 56 and 90 both read IDS_363. Slot 34
  // holds IDS_294, the key of form text 9 (285 + 9). Slot 63 holds IDS_304, that of form text 19.
  // Slots 108 and -1 lie outside and give an empty key.
  const struct {
    int slot;
    const char* key;
  } slotKeys[] = {{0, "IDS_311"},   {4, "IDS_315"},   {6, "IDS_317"},   {8, "IDS_319"},  {19, "IDS_330"},
                  {21, "IDS_319"},  {24, "IDS_339"},  {30, "IDS_345"},  {34, "IDS_294"}, {50, "IDS_1"},
                  {56, "IDS_363"},  {63, "IDS_304"},  {90, "IDS_363"},  {98, "ID_Left"}, {101, "ID_OtstRight"},
                  {103, "IDS_149"}, {106, "IDS_413"}, {107, "IDS_414"}, {108, ""},       {-1, ""}};
  for (const auto& s : slotKeys) EXPECT_EQ(LangTextKey(s.slot), s.key) << s.slot;
  // Slots 24 to 30 are one run, from IDS_339 to IDS_345.
  for (int i = 24; i <= 30; ++i) EXPECT_EQ(LangTextKey(i), "IDS_" + QString::number(315 + i));
}

TEST_F(LanguageTablesTest, EveryEntryCarriesItsPositionAsId) {
  const LanguageTables t = Build(kLangRussian);
  ASSERT_EQ(t.Captions.Count(), kCaptionCount);
  ASSERT_EQ(t.Messages.Count(), kMessageCount);
  ASSERT_EQ(t.FormTexts.Count(), kFormTextCount);
  // Each entry's ID equals its index in its table.
  for (const CMessageTextArray* table : {&t.Captions, &t.Messages, &t.FormTexts})
    for (int i = 0; i < table->Count(); ++i) EXPECT_EQ((*table)[i]->ID, i);
  // Positions whose keys have no text are empty.
  EXPECT_EQ(t.Captions.TextAt(3), "");
  EXPECT_EQ(t.Messages.GetText(2), "");
  // Reading at kMessageCount, one past the end, gives an empty text rather than failing.
  EXPECT_EQ(t.Messages.TextAt(kMessageCount), "");
}

TEST_F(LanguageTablesTest, RussianAndEnglishTexts) {
  const LanguageTables ru = Build(kLangRussian);
  const LanguageTables en = Build(kLangEnglish);
  EXPECT_EQ(ru.Captions.TextAt(0), "Предупреждение");
  EXPECT_EQ(en.Captions.TextAt(0), "Warning");
  EXPECT_EQ(en.Captions.TextAt(2), "Segments draw ");
  EXPECT_EQ(ru.Captions.TextAt(8), "Подождите");
  EXPECT_EQ(ru.Messages.GetText(0), "Фактура для расскроя не выбрана!");
  EXPECT_EQ(ru.Messages.GetText(108),
            "Отрезок не может содержать две одинаковые вершины!\nПроверьте правильность ввода названия отрезка!");
  EXPECT_EQ(ru.Messages.GetText(109),
            "Печатная форма не может вывести координаты полотна и чертеж полотна на одном листе\nиз-за большого "
            "количества точек.\nВоспользуйтесь печатной формой «Для производителя Раскрой»!");
  EXPECT_EQ(en.Messages.GetText(114), "Additional forms will be stopped! Dou you want to continue stopping?");
  // GetText gives the text unformatted, with %s still in it.
  EXPECT_EQ(en.Messages.GetText(87), "Triangle  %s\nHas it been correctly drawn? ");
  EXPECT_EQ(en.FormTexts.TextAt(26), "Cut manually");
  EXPECT_EQ(ru.FormTexts.TextAt(3), "вырез");

  // FormatText puts its arguments into the text in order; messages 30 and 88 take two.
  EXPECT_EQ(en.Messages.FormatText(90, "New.qdr"), "Save the changes to New.qdr?");
  EXPECT_EQ(ru.Messages.FormatText(90, "Новый.qdr"), "Сохранить текущие изменения в файле Новый.qdr?");
  EXPECT_EQ(en.Messages.FormatText(30, "Satin", "320"), "Selected film: Satin\nWidth:320 cm");
  EXPECT_EQ(ru.Messages.FormatText(30, "Satin", "320"), "Выбранная фактура: Satin\nШирина полотна: 320 см");
  EXPECT_EQ(ru.Messages.FormatText(88, "AE", "AE"),
            "Сторона с углом AE отсутствует!\nЗначение AE в поле \"Относительно отрезка\" заменено на AB.");
  EXPECT_EQ(en.Messages.FormatText(88, "AE", "AE"), "Empty  AE corner!\nDefinition AE replaced by AB.");
  EXPECT_EQ(ru.Messages.FormatText(137, "A"), "Отрезок «A» не найден!");
  EXPECT_EQ(en.Messages.FormatText(137, "A"), "Line \"A\" not found!");
  // A text with two \n pairs shows three lines.
  EXPECT_EQ(ru.Messages.GetText(113).count('\n'), 2);

  EXPECT_EQ(ru.LangTexts[4], "Новый.qdr");
  EXPECT_EQ(en.LangTexts[4], "New.qdr");
  EXPECT_EQ(ru.LangTexts[106], "Площадь к оплате ");
  EXPECT_EQ(en.LangTexts[106], "Charged area ");
  EXPECT_EQ(en.LangTexts[8], "Side ");
  // Slots 21 and 8 share a key, so they read the same text; slots 34 and 63 match form texts 9 and
  // 19 in the same way.
  EXPECT_EQ(en.LangTexts[21], en.LangTexts[8]);
  EXPECT_EQ(en.LangTexts[34], en.FormTexts.TextAt(9));
  EXPECT_EQ(ru.LangTexts[63], ru.FormTexts.TextAt(19));
  EXPECT_EQ(en.LangTexts[40], "Cancel");
  EXPECT_EQ(ru.LangTexts[7], "№");
  EXPECT_EQ(ru.LangTexts[28], "м");
  EXPECT_EQ(en.LangTexts[101], "Seams right");
  EXPECT_EQ(ru.LangTexts[107], "Усадка");
  // Every slot has a text in both languages.
  for (const LanguageTables* t : {&ru, &en})
    for (int slot = 0; slot < kLangTextCount; ++slot) EXPECT_FALSE(t->LangTexts[size_t(slot)].isEmpty()) << slot;

  EXPECT_EQ(ru.MailSubject, "Программа");
  EXPECT_EQ(en.NoLogoText, "The type of logo not given");
  EXPECT_EQ(ru.AboutCaption, "О программе, Версия");
  EXPECT_EQ(ru.OptionInfoCaption, "Дополнительная информация для печатной формы");
  EXPECT_EQ(en.OptionInfoCancel, "Cancel");
  EXPECT_EQ(ru.OptionInfoProizv, "Дополнительная иформация для производства");
  EXPECT_EQ(en.OptionInfoClient, "Additional information for the customer");
  EXPECT_EQ(ru.UserSheetWord, "Слой");
  EXPECT_EQ(en.UserSheetWord, "Layer");
}

TEST_F(LanguageTablesTest, OtherLanguagesFallBackToRussian) {
  const LanguageTables ru = Build(kLangRussian);
  // Every language between German and Finnish gives the Russian texts.
  for (int language = kLangGerman; language <= kLangFinnish; ++language) {
    const LanguageTables t = Build(language);
    EXPECT_EQ(t.Messages.FormatText(90, "Новый.qdr"), "Сохранить текущие изменения в файле Новый.qdr?");
    EXPECT_EQ(t.LangTexts[4], "Новый.qdr") << language;
    EXPECT_EQ(t.FormTexts.TextAt(3), "вырез") << language;
    EXPECT_EQ(t.Captions.TextAt(0), ru.Captions.TextAt(0));
  }
  // Message 115 has no key and reads the same in every language.
  for (int language = 1; language <= kLanguageCount; ++language)
    EXPECT_EQ(Build(language).Messages.TextAt(115), "Вы действительно хотите очистить весь список выбранных фактур?")
        << language;
}

TEST_F(LanguageTablesTest, RebuildingGivesTheSameTextsAndComponentTexts) {
  const LanguageTables first = Build(kLangEnglish);
  const LanguageTables second = Build(kLangEnglish);
  // Loading twice gives equal tables, so a load carries nothing over that changes the next one.
  for (int i = 0; i < kMessageCount; ++i) EXPECT_EQ(first.Messages.TextAt(i), second.Messages.TextAt(i));
  EXPECT_EQ(first.LangTexts, second.LangTexts);

  // An absent object name gives <missing>, which keeps it apart from an empty text.
  const auto component = [](const LanguageTables& t, const char* name) {
    for (const ComponentText& c : t.ComponentTexts)
      if (c.objectName == name) return c.text;
    return QString("<missing>");
  };
  const LanguageTables ru = Build(kLangRussian);
  EXPECT_EQ(component(ru, "dxRibbon1Tab4"), "Расчет площади");
  EXPECT_EQ(component(first, "dxRibbon1Tab4"), "Direction seams");
  // Some component texts read the same in both languages.
  EXPECT_EQ(component(ru, "dxBPrinterArt"), "ART");
  EXPECT_EQ(component(first, "dxBPrinterArt"), "ART");
  EXPECT_EQ(component(first, "dxBPrinterIspolnKord"), "Work drawing");
  EXPECT_EQ(component(ru, "dxBBPrintZakazProizv"), "Рисунок");
  EXPECT_EQ(component(first, "cxBSaveDialer"), "Correct");
  EXPECT_EQ(component(ru, "cxLMFFact2"), "Фактура");
}

}  // namespace
}  // namespace quodrel

/*
 * Tests the producer price list. AddDefaultPrices fills three fixed entries, the third named by
 * its argument. SaveToIni writes a PriceProizv section with Count and one numbered section per
 * entry. LoadFromIni puts stored prices into the existing entries by position.
 */
#include <gtest/gtest.h>

#include "settings/price_list.h"
#include "platform/ini_file.h"

namespace quodrel {
namespace {

// The third entry takes the given name and tag 4, and every price starts at 0.
TEST(CCalcPriceProizvArray, DefaultEntries) {
  CCalcPriceProizvArray prices;
  prices.AddDefaultPrices("Гарпун");
  ASSERT_EQ(prices.Count(), 3);
  const struct {
    const char* name;
    int tag;
  } expected[] = {{"Выкройка", 1}, {"Швы", 0}, {"Гарпун", 4}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(prices[i]->Name, QString::fromUtf8(expected[i].name));
    EXPECT_EQ(prices[i]->Tag, expected[i].tag);
    EXPECT_EQ(prices[i]->Price, 0.0);
  }
}

TEST(CCalcPriceProizvArray, SavesCountAndOneSectionPerEntry) {
  CCalcPriceProizvArray prices;
  prices.AddDefaultPrices("Harpoon");
  prices[0]->Price = 1250.5;
  prices[2]->Price = 0.07;
  IniFile ini;
  prices.SaveToIni(ini);
  // Prices are written as their shortest decimal text (0 and 0.07, not 0.000000), with CRLF line
  // endings.
  EXPECT_EQ(QString::fromLatin1(ini.ToBytes()),
            "[PriceProizv]\r\nCount=3\r\n[PriceProizv0]\r\nPrice=1250.5\r\n[PriceProizv1]\r\nPrice=0\r\n"
            "[PriceProizv2]\r\nPrice=0.07\r\n");

  CCalcPriceProizvArray loaded;
  loaded.AddDefaultPrices("Harpoon");
  loaded.LoadFromIni(IniFile::FromBytes(ini.ToBytes()));
  EXPECT_EQ(loaded[0]->Price, 1250.5);
  EXPECT_EQ(loaded[1]->Price, 0.0);
  EXPECT_EQ(loaded[2]->Price, 0.07);
}

// Loading never adds entries. It reads only positions below both Count and the list size. A
// missing section or a Count of 0 or below leaves every price untouched.
TEST(CCalcPriceProizvArray, LoadKeepsToTheListAndTheCount) {
  const auto load = [](const char* text) {
    CCalcPriceProizvArray prices;
    prices.AddDefaultPrices("Harpoon");
    for (CCalcPriceProizv* p : prices) p->Price = 9;
    prices.LoadFromIni(IniFile::FromBytes(text));
    return std::vector<double>{prices[0]->Price, prices[1]->Price, prices[2]->Price};
  };
  // More stored entries than the list holds: the surplus is not used.
  EXPECT_EQ(load("[PriceProizv]\nCount=5\n[PriceProizv0]\nPrice=1\n[PriceProizv1]\nPrice=2\n"
                 "[PriceProizv2]\nPrice=3\n[PriceProizv3]\nPrice=4\n"),
            (std::vector<double>{1, 2, 3}));
  // Only the counted positions are read; a missing or broken price reads as 0.
  EXPECT_EQ(load("[PriceProizv]\nCount=2\n[PriceProizv0]\nPrice=abc\n[PriceProizv2]\nPrice=3\n"),
            (std::vector<double>{0, 0, 9}));
  EXPECT_EQ(load(""), (std::vector<double>{9, 9, 9}));
  EXPECT_EQ(load("[PriceProizv]\nCount=-4\n"), (std::vector<double>{9, 9, 9}));
}

}  // namespace
}  // namespace quodrel

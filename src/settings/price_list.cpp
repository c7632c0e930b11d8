/*
 * Builds the program's price entries and stores only their prices in the settings file, one
 * section per position. Loading therefore matches prices to entries by index alone, and the
 * entries must exist before LoadFromIni runs.
 */
#include "settings/price_list.h"

#include <algorithm>

#include "platform/ini_file.h"

namespace quodrel {

namespace {
const QString kSection = QStringLiteral("PriceProizv");
// Position 2 gives the section "PriceProizv2".
QString EntrySection(int i) { return kSection + QString::number(i); }
}  // namespace

int CCalcPriceProizvArray::AddPrice(const QString& name, double price, int tag) {
  return Add(new CCalcPriceProizv(name, price, tag));
}

void CCalcPriceProizvArray::AddDefaultPrices(const QString& harpoonName) {
  AddPrice(QStringLiteral("Выкройка"), 0.0, 1);
  AddPrice(QStringLiteral("Швы"), 0.0, 0);
  AddPrice(harpoonName, 0.0, 4);
}

void CCalcPriceProizvArray::SaveToIni(IniFile& ini) const {
  ini.WriteInteger(kSection, QStringLiteral("Count"), Count());
  for (int i = 0; i < Count(); ++i) ini.WriteFloat(EntrySection(i), QStringLiteral("Price"), GetItem(i)->Price);
}

void CCalcPriceProizvArray::LoadFromIni(const IniFile& ini) {
  const int stored = ini.ReadInteger(kSection, QStringLiteral("Count"), 0);
  // Stored 5 with a list of 3 reads positions 0..2; a stored 0 or less reads none and leaves the
  // prices as they are.
  const int count = std::min(stored, Count());
  for (int i = 0; i < count; ++i) GetItem(i)->Price = ini.ReadFloat(EntrySection(i), QStringLiteral("Price"), 0.0);
}

}  // namespace quodrel

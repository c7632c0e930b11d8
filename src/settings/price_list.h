#pragma once
// The price list of production items, kept in the settings file:
//
//   [PriceProizv]          Count=<number of entries>
//   [PriceProizv0] ...     Price=<price of entry 0, a float>
//
// Only the prices are stored; the entries themselves are made by the program.

#include <QString>
#include <utility>

#include "geometry/object_array.h"

namespace quodrel {

class IniFile;

class CCalcPriceProizv {
 public:
  // The kind code of an entry made without one.
  static constexpr int kNoTag = 10000000;

  QString Name;
  double Price = 0;
  int Tag = kNoTag;  // the item's kind code

  CCalcPriceProizv() = default;
  CCalcPriceProizv(QString name, double price, int tag) : Name(std::move(name)), Price(price), Tag(tag) {}
};

class CCalcPriceProizvArray : public CObectArray<CCalcPriceProizv> {
 public:
  // Appends an entry; returns its index.
  int AddPrice(const QString& name, double price, int tag);
  // The program's three entries, all priced 0: "Выкройка" (tag 1), "Швы" (tag 0)
  // and the harpoon, named by the caller in the active language (tag 4).
  void AddDefaultPrices(const QString& harpoonName);

  // Writes Count to [PriceProizv], then the price of entry i to [PriceProizv<i>].
  void SaveToIni(IniFile& ini) const;
  // Reads Count (default 0) and the prices of positions 0..Count-1 (default 0)
  // into the entries already there; stored prices beyond the list are not used.
  void LoadFromIni(const IniFile& ini);
};

}  // namespace quodrel

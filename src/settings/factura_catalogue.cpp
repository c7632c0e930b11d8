/*
 * Turns the catalogue window's edits into parameterised SQL on the connection TDMFactura holds,
 * each command opening its own FacturaSql by connection name. Adds ask the table for the next
 * position before handing the row to TDMFactura's own insert; edits and hides update one row by
 * numeric ID; renumbering rewrites NumberPP for a whole list inside a transaction. The free
 * functions load rows into a material list, read stored colour values and compute the order after
 * a move.
 */
#include "settings/factura_catalogue.h"

#include <QSqlQuery>
#include <QVariant>
#include <utility>

#include "platform/numbers.h"
#include "settings/factura_database.h"
#include "settings/factura_sql.h"
#include "settings/material_arrays.h"

namespace quodrel {

namespace {

// An identifier of the catalogue as a number; an error for text that is not one.
qlonglong IdNumber(const QString& id) {
  bool ok = false;
  // Surrounding spaces are allowed: " 12 " gives 12, while an empty text or "12a" throws.
  const qlonglong n = id.trimmed().toLongLong(&ok);
  if (!ok) throw EFacturaDatabase(QStringLiteral("\"%1\" is not an identifier of the catalogue").arg(id));
  return n;
}

QVariant ColorValue(const std::optional<int>& color) { return color ? QVariant(*color) : QVariant(); }

// The largest position in the query's result plus one (1 for none).
int NextPosition(const FacturaSql& sql, const QString& query, const QVariantList& values = {}) {
  QSqlQuery q = sql.Run(query, values);
  // MAX over no rows yields one row holding NULL, so an empty table gives 1; a largest NumberPP of
  // 7 gives 8.
  return q.next() && !q.value(0).isNull() ? q.value(0).toInt() + 1 : 1;
}

}  // namespace

QString FacturaCatalogue::AddTexture(const TextureFields& f) {
  const FacturaSql sql(db_.ConnectionName());
  const int position = NextPosition(sql, QStringLiteral("SELECT MAX(NumberPP) FROM Factura;"));
  return db_.AddTexture(f.Name, f.Width, f.KoefX, f.KoefY, position);
}

void FacturaCatalogue::EditTexture(const QString& idFactura, const TextureFields& f) {
  // IdNumber runs while the value list is built, so a bad ID throws before any statement is run.
  FacturaSql(db_.ConnectionName())
      .Run(QStringLiteral("UPDATE Factura SET Name=?, Width=?, KoefX=?, KoefY=? WHERE IDFactura=?;"),
           {f.Name, f.Width, f.KoefX, f.KoefY, IdNumber(idFactura)});
}

void FacturaCatalogue::HideTexture(const QString& idFactura) {
  FacturaSql(db_.ConnectionName())
      .Run(QStringLiteral("UPDATE Factura SET Visible=0 WHERE IDFactura=?;"), {IdNumber(idFactura)});
}

QString FacturaCatalogue::AddColor(const QString& idFactura, const ColorFields& f) {
  const FacturaSql sql(db_.ConnectionName());
  const int position = NextPosition(sql, QStringLiteral("SELECT MAX(NumberPP) FROM FacturaColor WHERE IDFactura=?;"),
                                    {IdNumber(idFactura)});
  return db_.AddColor(idFactura, f.Name, f.Color, f.Art, position);
}

void FacturaCatalogue::EditColor(const QString& idFacCol, const ColorFields& f) {
  // ColorValue binds null for a missing colour; Art is stored as 1 or 0.
  FacturaSql(db_.ConnectionName())
      .Run(QStringLiteral("UPDATE FacturaColor SET Name=?, Color=?, ART=? WHERE IDFacCol=?;"),
           {f.Name, ColorValue(f.Color), f.Art ? 1 : 0, IdNumber(idFacCol)});
}

void FacturaCatalogue::HideColor(const QString& idFacCol) {
  FacturaSql(db_.ConnectionName())
      .Run(QStringLiteral("UPDATE FacturaColor SET Visible=0 WHERE IDFacCol=?;"), {IdNumber(idFacCol)});
}

void FacturaCatalogue::NumberTextures(const std::vector<QString>& ids) {
  Number("UPDATE Factura SET NumberPP=? WHERE IDFactura=?;", ids);
}

void FacturaCatalogue::NumberColors(const std::vector<QString>& ids) {
  Number("UPDATE FacturaColor SET NumberPP=? WHERE IDFacCol=?;", ids);
}

void FacturaCatalogue::Number(const char* statement, const std::vector<QString>& ids) {
  const FacturaSql sql(db_.ConnectionName());
  const QString text = QString::fromLatin1(statement);
  sql.Begin();
  try {
    // Positions follow the vector's order from 1: ids {"9","4"} give texture 9 NumberPP 1 and
    // texture 4 NumberPP 2. A non-numeric ID throws inside the try, so the rollback undoes the
    // rows already renumbered.
    for (size_t k = 0; k < ids.size(); ++k) sql.Run(text, {static_cast<int>(k) + 1, IdNumber(ids[k])});
    sql.Commit();
  } catch (...) {
    sql.Rollback();
    throw;
  }
}

QString FillMaterials(CMaterialArray& list, const std::vector<FacturaRow>& rows) {
  // Cleared first, so after a fault the list holds only the rows before the faulty one.
  list.Clear();
  for (const FacturaRow& row : rows) {
    if (!row.Fault.isEmpty()) return row.Fault;
    auto* m = new CMaterial;
    m->ID = row.ID;
    m->Name = row.Name;
    m->Width = row.Width;
    m->KoefX = row.KoefX;
    m->KoefY = row.KoefY;
    list.Add(m);
  }
  return QString();
}

std::optional<int> ColorValueOf(const QVariant& stored) {
  const QString text = stored.isNull() ? QString() : stored.toString().trimmed();
  if (text.isEmpty()) return std::nullopt;
  long long n = 0;
  if (!TextToInt(text, &n))
    throw EFacturaDatabase(QStringLiteral("The colour value \"%1\" is not a whole number").arg(text));
  return static_cast<int>(n);
}

std::vector<QString> MovedOrder(std::vector<QString> ids, int row, bool up) {
  const int n = static_cast<int>(ids.size());
  const int to = up ? row - 1 : row + 1;
  // For {a,b,c}: row 1 down swaps it with row 2, giving {a,c,b}; row 0 up or row 2 down leaves the
  // list as it was.
  if (row < 0 || row >= n || to < 0 || to >= n) return ids;
  std::swap(ids[static_cast<size_t>(row)], ids[static_cast<size_t>(to)]);
  return ids;
}

}  // namespace quodrel

#pragma once
// Runs the catalogue's statements on one named connection. Values reach SQLite
// only as bound parameters, in the order of the statement's "?" marks.

#include <QSqlQuery>
#include <QString>
#include <QVariantList>

namespace quodrel {

class FacturaSql {
 public:
  explicit FacturaSql(QString connection) : connection_(std::move(connection)) {}

  // Prepares sql, binds values and executes it; the query stands before the
  // first row. Throws EFacturaDatabase with the driver's message on failure.
  QSqlQuery Run(const QString& sql, const QVariantList& values = {}) const;

  // Transactions of the connection; each throws EFacturaDatabase on failure.
  void Begin() const;
  void Commit() const;
  // Never throws.
  void Rollback() const noexcept;

 private:
  QString connection_;
};

}  // namespace quodrel

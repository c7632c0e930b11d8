/*
 * Wraps the catalogue's statements and transactions on one named connection and turns every driver
 * failure into an EFacturaDatabase carrying the driver's message. Each call looks the connection
 * up by name without opening it, so the connection must already be open. A transaction is Begin,
 * then Run calls, then Commit, or Rollback after a failure.
 */
#include "settings/factura_sql.h"

#include <QSqlDatabase>
#include <QSqlError>

#include "settings/factura_database.h"

namespace quodrel {

namespace {
// Builds the message as "what: driver text".
QString Failure(const QString& what, const QSqlError& error) {
  return QStringLiteral("%1: %2").arg(what, error.text());
}
}  // namespace

QSqlQuery FacturaSql::Run(const QString& sql, const QVariantList& values) const {
  // The false argument fetches the connection without opening it. Forward-only lets the driver
  // step through rows without caching them.
  QSqlQuery q(QSqlDatabase::database(connection_, false));
  q.setForwardOnly(true);
  if (!q.prepare(sql))
    throw EFacturaDatabase(Failure(QStringLiteral("The catalogue refused a statement"), q.lastError()));
  // Values are bound by position, so their order must match the statement's "?" marks.
  for (const QVariant& value : values) q.addBindValue(value);
  if (!q.exec()) throw EFacturaDatabase(Failure(QStringLiteral("A catalogue statement failed"), q.lastError()));
  return q;
}

void FacturaSql::Begin() const {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.transaction())
    throw EFacturaDatabase(Failure(QStringLiteral("Cannot start a catalogue transaction"), db.lastError()));
}

void FacturaSql::Commit() const {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  if (!db.commit())
    throw EFacturaDatabase(Failure(QStringLiteral("Cannot commit the catalogue changes"), db.lastError()));
}

void FacturaSql::Rollback() const noexcept {
  QSqlDatabase db = QSqlDatabase::database(connection_, false);
  // The rollback result is ignored, so the method can keep its noexcept promise on cleanup paths.
  db.rollback();
}

}  // namespace quodrel

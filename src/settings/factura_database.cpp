#include "settings/factura_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>

#include "platform/folders.h"
#include "settings/factura_sql.h"

namespace quodrel {

namespace {

QString NextConnectionName() {
  static std::atomic<int> counter{0};
  return QStringLiteral("quodrel-factura-%1").arg(++counter);
}

// Drops the connection; every QSqlDatabase handle on it must be gone already.
void DropConnection(const QString& name) {
  {
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (db.isOpen()) db.close();
  }
  QSqlDatabase::removeDatabase(name);
}

// An identifier of the catalogue as a number; nothing for text that is not one.
std::optional<qlonglong> IdNumber(const QString& id) {
  bool ok = false;
  const qlonglong n = id.trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return n;
}

}  // namespace

TDMFactura::TDMFactura(const QString& folder, const QString& templateDir)
    : fileName_(JoinPath(folder, QString::fromLatin1(kFileName))), connection_(NextConnectionName()) {
  const bool exists = QFileInfo::exists(fileName_);
  if (!exists && !QDir().mkpath(folder))
    throw EFacturaDatabase(QStringLiteral("Cannot create the catalogue folder %1").arg(folder));

  QString failure;
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    if (!db.isValid()) {
      failure = QStringLiteral("The SQLite driver of Qt is not installed");
    } else {
      db.setDatabaseName(fileName_);
      db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
      if (!db.open()) failure = db.lastError().text();
    }
  }
  if (!failure.isEmpty()) {
    DropConnection(connection_);
    throw EFacturaDatabase(QStringLiteral("Cannot open the catalogue %1: %2").arg(fileName_, failure));
  }

  try {
    if (exists) {
      // A file that is not a database fails here rather than at the first list.
      FacturaSql(connection_).Run(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1;"));
    } else {
      CreateFromTemplate(templateDir);
    }
  } catch (...) {
    DropConnection(connection_);
    if (!exists) QFile::remove(fileName_);
    throw;
  }
}

TDMFactura::~TDMFactura() { DropConnection(connection_); }

QString TDMFactura::DefaultTemplateDir() { return JoinPath(ProgramDir(), QStringLiteral("catalogue")); }

std::vector<FacturaRow> TDMFactura::VisibleTextures() const {
  QSqlQuery q = FacturaSql(connection_).Run(
      QStringLiteral("SELECT IDFactura,Name,Width,KoefX,KoefY FROM Factura WHERE Visible<>0 "
                     "ORDER BY NumberPP,IDFactura;"));
  std::vector<FacturaRow> rows;
  while (q.next()) {
    rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toDouble(), q.value(3).toDouble(),
                    q.value(4).toDouble()});
  }
  return rows;
}

std::vector<FacturaColorRow> TDMFactura::VisibleColors(const QString& idFactura) const {
  std::vector<FacturaColorRow> rows;
  const auto id = IdNumber(idFactura);
  if (!id) return rows;
  QSqlQuery q = FacturaSql(connection_).Run(
      QStringLiteral("SELECT IDFacCol,Name,Color,ART FROM FacturaColor WHERE Visible<>0 AND IDFactura=? "
                     "ORDER BY NumberPP,IDFacCol;"),
      {*id});
  while (q.next()) rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2), q.value(3).toBool()});
  return rows;
}

std::optional<FacturaValues> TDMFactura::TextureValues(const QString& idFactura) const {
  const auto id = IdNumber(idFactura);
  if (!id) return std::nullopt;
  QSqlQuery q =
      FacturaSql(connection_).Run(QStringLiteral("SELECT Width,KoefX,KoefY FROM Factura WHERE IDFactura=?;"), {*id});
  if (!q.next()) return std::nullopt;
  return FacturaValues{q.value(0).toDouble(), q.value(1).toDouble(), q.value(2).toDouble()};
}

QString TDMFactura::AddTexture(const QString& name, double width, double koefX, double koefY, int numberPP) {
  QSqlQuery q = FacturaSql(connection_).Run(
      QStringLiteral("INSERT INTO Factura (Name,Width,KoefX,KoefY,Visible,NumberPP) VALUES (?,?,?,?,1,?);"),
      {name, width, koefX, koefY, numberPP});
  return q.lastInsertId().toString();
}

QString TDMFactura::AddColor(const QString& idFactura, const QString& name, std::optional<int> color, bool art,
                             int numberPP) {
  const auto id = IdNumber(idFactura);
  if (!id) throw EFacturaDatabase(QStringLiteral("No texture has the identifier \"%1\"").arg(idFactura));
  QSqlQuery q = FacturaSql(connection_).Run(
      QStringLiteral("INSERT INTO FacturaColor (IDFactura,Name,Color,ART,Visible,NumberPP) VALUES (?,?,?,?,1,?);"),
      {*id, name, color ? QVariant(*color) : QVariant(), art ? 1 : 0, numberPP});
  return q.lastInsertId().toString();
}

}  // namespace quodrel

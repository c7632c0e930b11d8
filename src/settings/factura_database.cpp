#include "settings/factura_database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <atomic>
#include <cmath>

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

// The number columns Width, KoefX and KoefY of a row, from column first on. A null
// reads 0; a value that does not convert to a finite number reads 0 and the
// returned text says which (empty when all three converted).
QString ReadNumbers(const QSqlQuery& q, int first, const QString& name, FacturaValues& values) {
  static const char* const kColumns[] = {"Width", "KoefX", "KoefY"};
  double* const targets[] = {&values.Width, &values.KoefX, &values.KoefY};
  for (int i = 0; i < 3; ++i) {
    const QVariant value = q.value(first + i);
    *targets[i] = 0;
    if (value.isNull()) continue;
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok || !std::isfinite(number))
      return QStringLiteral("The texture \"%1\" has the %2 \"%3\", which is not a number")
          .arg(name, QLatin1String(kColumns[i]), value.toString());
    *targets[i] = number;
  }
  return {};
}

// Whether SQLite's result code says the file holds no readable catalogue: a table
// or column missing (SQLITE_ERROR), damaged pages (SQLITE_CORRUPT) or no database
// at all (SQLITE_NOTADB). A busy, locked or unreachable file says otherwise.
bool IsContentFault(const QSqlError& error) {
  bool ok = false;
  const int code = error.nativeErrorCode().toInt(&ok) & 0xFF;
  return ok && (code == 1 || code == 11 || code == 26);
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
      // A damaged file fails here rather than at the first list.
      CheckReadable();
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

void TDMFactura::CheckReadable() const {
  const auto unreadable = [this](const QString& what) {
    return EFacturaDatabase(QStringLiteral("The catalogue %1 cannot be read: %2").arg(fileName_, what),
                            EFacturaDatabase::Kind::Unreadable);
  };
  const auto run = [&](const char* statement) {
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.setForwardOnly(true);
    if (q.exec(QString::fromLatin1(statement))) return q;
    const QSqlError error = q.lastError();
    if (IsContentFault(error)) throw unreadable(error.databaseText());
    throw EFacturaDatabase(QStringLiteral("Cannot read the catalogue %1: %2").arg(fileName_, error.text()));
  };
  // Every page of the file: the check answers "ok", else one line per fault.
  QSqlQuery check = run("PRAGMA quick_check;");
  if (!check.next() || check.value(0).toString() != QLatin1String("ok")) throw unreadable(check.value(0).toString());
  // The columns the lists and the catalogue window use.
  run("SELECT IDFactura,Name,Width,KoefX,KoefY,Visible,NumberPP FROM Factura LIMIT 0;");
  run("SELECT IDFacCol,IDFactura,Name,Color,ART,Visible,NumberPP FROM FacturaColor LIMIT 0;");
}

QString TDMFactura::DefaultTemplateDir() { return JoinPath(ProgramDir(), QStringLiteral("catalogue")); }

std::vector<FacturaRow> TDMFactura::VisibleTextures() const {
  QSqlQuery q = FacturaSql(connection_)
                    .Run(QStringLiteral("SELECT IDFactura,Name,Width,KoefX,KoefY FROM Factura WHERE Visible<>0 "
                                        "ORDER BY NumberPP,IDFactura;"));
  std::vector<FacturaRow> rows;
  while (q.next()) {
    FacturaRow row;
    row.ID = q.value(0).toString();
    row.Name = q.value(1).toString();
    FacturaValues values;
    row.Fault = ReadNumbers(q, 2, row.Name, values);
    row.Width = values.Width;
    row.KoefX = values.KoefX;
    row.KoefY = values.KoefY;
    rows.push_back(row);
  }
  return rows;
}

std::vector<FacturaColorRow> TDMFactura::VisibleColors(const QString& idFactura) const {
  std::vector<FacturaColorRow> rows;
  const auto id = IdNumber(idFactura);
  if (!id) return rows;
  QSqlQuery q =
      FacturaSql(connection_)
          .Run(QStringLiteral("SELECT IDFacCol,Name,Color,ART FROM FacturaColor WHERE Visible<>0 AND IDFactura=? "
                              "ORDER BY NumberPP,IDFacCol;"),
               {*id});
  while (q.next()) rows.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2), q.value(3).toBool()});
  return rows;
}

std::optional<FacturaValues> TDMFactura::TextureValues(const QString& idFactura) const {
  const auto id = IdNumber(idFactura);
  if (!id) return std::nullopt;
  QSqlQuery q = FacturaSql(connection_)
                    .Run(QStringLiteral("SELECT Width,KoefX,KoefY,Name FROM Factura WHERE IDFactura=?;"), {*id});
  if (!q.next()) return std::nullopt;
  FacturaValues values;
  const QString fault = ReadNumbers(q, 0, q.value(3).toString(), values);
  if (!fault.isEmpty()) throw EFacturaDatabase(fault);
  return values;
}

QString TDMFactura::AddTexture(const QString& name, double width, double koefX, double koefY, int numberPP) {
  QSqlQuery q =
      FacturaSql(connection_)
          .Run(QStringLiteral("INSERT INTO Factura (Name,Width,KoefX,KoefY,Visible,NumberPP) VALUES (?,?,?,?,1,?);"),
               {name, width, koefX, koefY, numberPP});
  return q.lastInsertId().toString();
}

QString TDMFactura::AddColor(const QString& idFactura, const QString& name, std::optional<int> color, bool art,
                             int numberPP) {
  const auto id = IdNumber(idFactura);
  if (!id) throw EFacturaDatabase(QStringLiteral("No texture has the identifier \"%1\"").arg(idFactura));
  QSqlQuery q =
      FacturaSql(connection_)
          .Run(QStringLiteral(
                   "INSERT INTO FacturaColor (IDFactura,Name,Color,ART,Visible,NumberPP) VALUES (?,?,?,?,1,?);"),
               {*id, name, color ? QVariant(*color) : QVariant(), art ? 1 : 0, numberPP});
  return q.lastInsertId().toString();
}

}  // namespace quodrel

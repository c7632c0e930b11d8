// Creating a missing catalogue: the tables from the program's schema, the rows
// from its default catalogue, all in one transaction.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "platform/folders.h"
#include "settings/factura_database.h"
#include "settings/factura_sql.h"

namespace quodrel {

namespace {

QByteArray ReadTemplate(const QString& dir, const QString& name) {
  QFile file(JoinPath(dir, name));
  if (!file.open(QIODevice::ReadOnly))
    throw EFacturaDatabase(QStringLiteral("Cannot read the catalogue template %1").arg(file.fileName()));
  return file.readAll();
}

// The schema's statements without their comments. The schema may only create
// tables and indexes.
QStringList SchemaStatements(const QByteArray& text) {
  QString plain = QString::fromUtf8(text);
  plain.remove(QRegularExpression(QStringLiteral("--[^\n]*")));
  QStringList statements;
  static const QRegularExpression kAllowed(QStringLiteral("^CREATE\\s+(TABLE|INDEX)\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
  for (const QString& part : plain.split(u';')) {
    const QString statement = part.trimmed();
    if (statement.isEmpty()) continue;
    if (!kAllowed.match(statement).hasMatch())
      throw EFacturaDatabase(QStringLiteral("The catalogue schema may only create tables and indexes"));
    statements << statement + u';';
  }
  if (statements.isEmpty()) throw EFacturaDatabase(QStringLiteral("The catalogue schema is empty"));
  return statements;
}

[[noreturn]] void BadCatalogue(const QString& what) {
  throw EFacturaDatabase(QStringLiteral("The default catalogue is damaged: %1").arg(what));
}

double NumberOf(const QJsonObject& object, const char* key) {
  const QJsonValue value = object.value(QLatin1String(key));
  if (!value.isDouble()) BadCatalogue(QStringLiteral("\"%1\" is not a number").arg(QLatin1String(key)));
  return value.toDouble();
}

QString NameOf(const QJsonObject& object) {
  const QJsonValue value = object.value(QLatin1String("name"));
  if (!value.isString()) BadCatalogue(QStringLiteral("an entry has no name"));
  return value.toString();
}

// Adds the textures and colours of the default catalogue, positions counted from 1
// in the file's order.
void FillDefaults(TDMFactura& db, const QByteArray& text) {
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
  if (doc.isNull()) BadCatalogue(error.errorString());
  const QJsonValue textures = doc.object().value(QLatin1String("textures"));
  if (!textures.isArray()) BadCatalogue(QStringLiteral("no list of textures"));
  int textureNumber = 0;
  for (const QJsonValue& entry : textures.toArray()) {
    const QJsonObject texture = entry.toObject();
    const QString id = db.AddTexture(NameOf(texture), NumberOf(texture, "width"), NumberOf(texture, "koefX"),
                                     NumberOf(texture, "koefY"), ++textureNumber);
    int colourNumber = 0;
    for (const QJsonValue& c : texture.value(QLatin1String("colours")).toArray()) {
      const QJsonObject colour = c.toObject();
      const QJsonValue value = colour.value(QLatin1String("color"));
      std::optional<int> rgb;
      if (value.isDouble())
        rgb = value.toInt();
      else if (!value.isUndefined() && !value.isNull())
        BadCatalogue(QStringLiteral("a colour value is not a number"));
      db.AddColor(id, NameOf(colour), rgb, colour.value(QLatin1String("art")).toBool(), ++colourNumber);
    }
  }
}

}  // namespace

void TDMFactura::CreateFromTemplate(const QString& templateDir) {
  const QStringList statements = SchemaStatements(ReadTemplate(templateDir, QStringLiteral("schema.sql")));
  const QByteArray defaults = ReadTemplate(templateDir, QStringLiteral("default_catalogue.json"));
  const FacturaSql sql(connection_);
  // The new file has nothing earlier to protect (a failed creation removes it): while
  // it is filled its rollback record stays in memory, and the commit syncs the file
  // once instead of a journal beside it as well. Later changes keep the journal.
  sql.Run(QStringLiteral("PRAGMA journal_mode=MEMORY;"));
  sql.Begin();
  try {
    for (const QString& statement : statements) sql.Run(statement);
    FillDefaults(*this, defaults);
    sql.Commit();
  } catch (...) {
    sql.Rollback();
    throw;
  }
  sql.Run(QStringLiteral("PRAGMA journal_mode=DELETE;"));
}

}  // namespace quodrel

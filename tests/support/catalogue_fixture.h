#pragma once
// An empty textures catalogue in a temporary folder, made from the shipped
// schema, with raw statements and a dump of both tables for comparisons.

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "settings/factura_database.h"
#include "test_support.h"

namespace quodrel::test {

// An empty catalogue in dir/catalogue, made from the shipped schema.
inline std::unique_ptr<TDMFactura> MakeEmptyCatalogue(const QString& dir) {
  const QString templ = dir + "/template";
  QDir().mkpath(templ);
  QFile::copy(SourceDataDir() + "/catalogue/schema.sql", templ + "/schema.sql");
  QFile json(templ + "/default_catalogue.json");
  json.open(QIODevice::WriteOnly);
  json.write(R"({"textures": []})");
  json.close();
  return std::make_unique<TDMFactura>(dir + "/catalogue", templ);
}

class CatalogueFixture : public ::testing::Test {
 public:
  CatalogueFixture() : db(MakeEmptyCatalogue(dir_.path())) {}

  QSqlQuery Query(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(QSqlDatabase::database(db->ConnectionName(), false));
    EXPECT_TRUE(q.prepare(sql)) << sql.toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    EXPECT_TRUE(q.exec()) << sql.toStdString();
    return q;
  }
  // Every row of both tables, hidden ones too, every column.
  QString Dump() {
    QString out;
    for (const char* table : {"Factura", "FacturaColor"}) {
      QSqlQuery q = Query(QStringLiteral("SELECT * FROM %1 ORDER BY 1;").arg(QLatin1String(table)));
      while (q.next()) {
        out += QLatin1String(table) + u':';
        for (int i = 0; i < q.record().count(); ++i) out += q.value(i).toString() + u'|';
        out += u'\n';
      }
    }
    return out;
  }
  // NumberPP of a texture or colour.
  int TexturePosition(const QString& id) {
    QSqlQuery q = Query("SELECT NumberPP FROM Factura WHERE IDFactura=?;", {id.toLongLong()});
    return q.next() ? q.value(0).toInt() : -1;
  }
  int ColorPosition(const QString& id) {
    QSqlQuery q = Query("SELECT NumberPP FROM FacturaColor WHERE IDFacCol=?;", {id.toLongLong()});
    return q.next() ? q.value(0).toInt() : -1;
  }

  QTemporaryDir dir_;
  std::unique_ptr<TDMFactura> db;
};

}  // namespace quodrel::test

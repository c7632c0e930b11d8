#pragma once
// A catalogue in a temporary folder with a document (held by its editor), the
// selectors, a scripted prompter and the shipped Russian texts: what the texture
// handlers work on.

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

#include "catalogue_fixture.h"
#include "editor_fixture.h"
#include "settings/factura_database.h"
#include "settings/factura_state.h"

namespace quodrel::test {

class FacturaFixture : public EditorFixture {
 public:
  // An empty catalogue made from the shipped schema.
  FacturaFixture() {
    db = MakeEmptyCatalogue(dir_.path());
    doc.Reset("Новый.qdr");
  }

  FacturaContext Ctx() { return {doc, state, db.get(), prompter, texts}; }

  // A raw statement on the catalogue, for what the program has no command for yet.
  void Exec(const QString& sql, const QVariantList& values = {}) {
    QSqlQuery q(QSqlDatabase::database(db->ConnectionName(), false));
    ASSERT_TRUE(q.prepare(sql)) << sql.toStdString();
    for (const QVariant& v : values) q.addBindValue(v);
    ASSERT_TRUE(q.exec()) << sql.toStdString();
  }
  void Hide(const QString& idFactura) {
    Exec("UPDATE Factura SET Visible=0 WHERE IDFactura=?", {idFactura.toLongLong()});
  }
  void HideColor(const QString& idFacCol) {
    Exec("UPDATE FacturaColor SET Visible=0 WHERE IDFacCol=?", {idFacCol.toLongLong()});
  }

  QTemporaryDir dir_;
  std::unique_ptr<TDMFactura> db;
  FacturaState state;
};

}  // namespace quodrel::test

/*
 * Builds the proposed save name from the order header and checks that a text can name a file by
 * itself.
 */
#include "files/save_proposal.h"

namespace quodrel {

namespace {

constexpr qsizetype kMaxNameBytes = 255;

bool Blank(const QString& text) { return text.trimmed().isEmpty(); }

}  // namespace

QString SaveProposal(const OrderHeader& order) {
  QString name;
  // Parts are tested trimmed but appended as they stand.
  if (!Blank(order.Ribbon.NumZakaz)) name = QStringLiteral("N") + order.Ribbon.NumZakaz;
  if (const QString client = order.ClientLineText(); !Blank(client)) {
    if (!name.isEmpty()) name += QLatin1Char(' ');
    name += client;
  }
  return name + QStringLiteral(".qdr");
}

bool IsPlainFileName(const QString& name) {
  if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
  // Measured in UTF-8 bytes: 100 Cyrillic letters (200 bytes) pass, 128 (256 bytes) do not.
  if (name.toUtf8().size() > kMaxNameBytes) return false;
  static const QString kRefused = QStringLiteral("\\/:*?\"<>|");
  for (const QChar c : name)
    if (c.category() == QChar::Other_Control || kRefused.contains(c)) return false;
  return true;
}

}  // namespace quodrel

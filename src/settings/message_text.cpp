#include "settings/message_text.h"

namespace quodrel {

QString FormatArgs(const QString& text, const QStringList& args) {
  static const QString kPlaceholder = QStringLiteral("%s");
  qsizetype at = text.indexOf(kPlaceholder);
  if (at < 0) return text;
  QString out;
  out.reserve(text.size() + 16 * args.size());
  qsizetype from = 0;
  qsizetype next = 0;
  while (at >= 0) {
    out += QStringView(text).mid(from, at - from);
    if (next < args.size()) out += args[next];
    ++next;
    from = at + kPlaceholder.size();
    at = text.indexOf(kPlaceholder, from);
  }
  out += QStringView(text).mid(from);
  return out;
}

void CMessageTextArray::AddText(int ID, QString text) {
  // A line feed never forms a new pair with its neighbours, so replacing the
  // pairs left to right is the same as replacing the first one over and over.
  text.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
  Add(new CMessageText(ID, std::move(text)));
}

QString CMessageTextArray::GetText(int ID) const {
  for (const CMessageText* entry : *this)
    if (entry->ID == ID) return entry->Text;
  return {};
}

QString CMessageTextArray::FormatText(int ID, const QStringList& args) const { return FormatArgs(GetText(ID), args); }

QString CMessageTextArray::TextAt(int position) const {
  if (position < 0 || position >= Count()) return {};
  return GetItem(position)->Text;
}

}  // namespace quodrel

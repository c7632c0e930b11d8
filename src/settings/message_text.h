#pragma once
// Numbered user texts in the active language: the tables from which every message
// box takes its text and caption, and the names of the additional shapes.

#include <QString>
#include <QStringList>
#include <utility>

#include "geometry/object_array.h"

namespace quodrel {

// Puts the arguments in place of the "%s" placeholders of text, left to right.
// Nothing else in the text is touched, so a text without "%s" comes back
// unchanged; a placeholder without an argument becomes empty and surplus
// arguments are ignored, so a translation whose placeholders do not match its
// caller still gives a readable text. Every message text is formatted with this.
QString FormatArgs(const QString& text, const QStringList& args);

class CMessageText {
 public:
  int ID = 0;
  QString Text;

  CMessageText(int id, QString text) : ID(id), Text(std::move(text)) {}
};

class CMessageTextArray : public CObectArray<CMessageText> {
 public:
  // Appends (ID, text), every backslash-n pair of the text turned into a line feed.
  void AddText(int ID, QString text);
  // The text of the first entry with that ID; empty when there is none.
  QString GetText(int ID) const;
  // GetText(ID) with its "%s" placeholders filled by FormatArgs.
  QString FormatText(int ID, const QStringList& args) const;
  template <class... Args>
  QString FormatText(int ID, const Args&... args) const {
    return FormatText(ID, QStringList{QString(args)...});
  }
  // The text of the entry at position; empty outside 0..Count-1.
  QString TextAt(int position) const;
};

}  // namespace quodrel

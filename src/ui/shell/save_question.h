#pragma once
// The question asked before a modified document is dropped (closing the window,
// New): save it, drop it, or stay.

#include <QString>
#include <functional>

namespace quodrel {

class CeilingDocument;
class CMessageTextArray;
class Prompter;

inline constexpr int kSaveQuestionMessage = 90;  // IDS_266 "Сохранить текущие изменения в файле %s?"
inline constexpr int kSaveQuestionCaption = 6;  // IDS_173 "Сохранение"

// The name the question shows: the file name, or the new-document name when the
// document has none.
QString SaveQuestionName(const CeilingDocument& doc, const QString& newDocumentName);

// True when the caller may go on and drop the document: it was not modified, the
// user answered No, or the user answered Yes and save() wrote it. Cancel, and Yes
// followed by a save that wrote nothing (a cancelled file dialog, a failed
// write), keep the document: false.
bool ConfirmDropDocument(const CeilingDocument& doc, const QString& newDocumentName, const CMessageTextArray& messages,
                         const CMessageTextArray& captions, Prompter& prompter, const std::function<bool()>& save);

}  // namespace quodrel

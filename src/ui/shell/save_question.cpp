/*
 * Asks Yes, No or Cancel before a modified document is dropped, naming its file or the
 * new-document name, and turns the answer into whether the caller may go on.
 */
#include "ui/shell/save_question.h"

#include "settings/message_text.h"
#include "platform/prompter.h"
#include "model/ceiling_document.h"

namespace quodrel {

QString SaveQuestionName(const CeilingDocument& doc, const QString& newDocumentName) {
  return doc.FileName.isEmpty() ? newDocumentName : doc.FileName;
}

bool ConfirmDropDocument(const CeilingDocument& doc, const QString& newDocumentName, const CMessageTextArray& messages,
                         const CMessageTextArray& captions, Prompter& prompter, const std::function<bool()>& save) {
  if (!doc.Modified) return true;
  PromptMessage question;
  question.text = messages.FormatText(kSaveQuestionMessage, SaveQuestionName(doc, newDocumentName));
  question.caption = captions.GetText(kSaveQuestionCaption);
  question.icon = PromptIcon::Question;
  question.buttons = PromptButton::Yes | PromptButton::No | PromptButton::Cancel;
  switch (prompter.Ask(question)) {
    case PromptButton::No: return true;
    // Yes counts only when a save function is set and reports that it wrote the document; an empty
    // function gives false and keeps the document.
    case PromptButton::Yes: return save && save();
    default: return false;
  }
}

}  // namespace quodrel

/*
 * An event filter for a QLineEdit. It hands Enter, Backspace and each typed character to
 * FilterOffsetKey together with the edit's current text, and then acts on the verdict: Recompute
 * calls the enter callback, Accept lets the key through or inserts a replacement character, and
 * Refuse swallows the key.
 */
#include "ui/pages/offset_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "cutting/layout_choices.h"
#include "platform/key_filters.h"

namespace quodrel {

OffsetKeyFilter::OffsetKeyFilter(QLineEdit* edit, std::function<void()> enter)
    : QObject(edit), edit_(edit), enter_(std::move(enter)) {}

bool OffsetKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched != edit_ || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
  const bool backspace = key->key() == Qt::Key_Backspace;
  const std::optional<QChar> character = TypedCharacter(key->text());
  if (!enter && !backspace && !character) return false;  // moving, selecting, deleting
  const QChar typed = character.value_or(QChar());
  const OffsetKey result = FilterOffsetKey(typed, enter, backspace, edit_->text());
  switch (result.Action) {
    case OffsetKeyAction::Recompute: enter_(); return true;
    case OffsetKeyAction::Accept:
      // A Backspace, or a key that the verdict keeps unchanged, goes on to the edit. Any other
      // accepted key is inserted in its replaced form, such as a point for a comma.
      if (backspace || result.Key == typed) return false;
      edit_->insert(QString(result.Key));
      return true;
    case OffsetKeyAction::Refuse: return true;
  }
  return true;
}

}  // namespace quodrel

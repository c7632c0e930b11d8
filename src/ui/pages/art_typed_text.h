#pragma once
// The text last typed into an edit of the art ribbon, held until the edit is left,
// and the image that was selected while it was typed: leaving the edit may act on
// that image only.

#include <QString>

namespace quodrel {

class CImageEdit;

class ArtTypedText {
 public:
  void Hold(const QString& text, const CImageEdit* selected) {
    text_ = text;
    held_ = true;
    typedFor_ = selected;
  }
  void Drop() {
    text_.clear();
    held_ = false;
    typedFor_ = nullptr;
  }
  const QString& Text() const { return text_; }
  bool Held() const { return held_; }
  // Held, and typed while this image was selected.
  bool HeldFor(const CImageEdit* selected) const { return held_ && selected && typedFor_ == selected; }

 private:
  QString text_;
  bool held_ = false;
  const CImageEdit* typedFor_ = nullptr;
};

}  // namespace quodrel

#pragma once
// The group "Варианты отступов" of the shape panel: the offset variant of the shape
// tools, the help picture of the chosen variant, and the three mode buttons of a
// manual cut-out (locked, move, rotate) with their glyphs.

#include <QGroupBox>
#include <array>
#include <functional>

#include "shapes/offset_variant_rule.h"

class QComboBox;
class QLabel;
class QToolButton;

namespace quodrel {

class OffsetVariantPanel : public QGroupBox {
  Q_OBJECT
 public:
  explicit OffsetVariantPanel(QWidget* parent = nullptr);

  QComboBox* VariantChoice() const { return variants_; }
  // The help picture of the tool and the variant (ImageOption), for the page to place.
  QLabel* Picture() const { return picture_; }
  QToolButton* ModeButton(CutMode mode) const { return buttons_[static_cast<size_t>(mode)]; }

  // The item index of the variant choice.
  int Variant() const;
  // The items of the variant choice in the language in force (the second one only
  // while the choice offers it).
  void ShowVariantTexts(const std::function<QString(const QString& key)>& textOf);
  // The help picture shown (-1: none).
  int PictureIndex() const { return pictureIndex_; }
  void ShowPicture(int index);
  // The mode buttons take the state: visibility, the button down, the glyphs.
  void ShowCutButtons(const CutModeButtons& state);
  // The glyph a mode button shows (its index among the mode glyphs).
  int GlyphOf(CutMode mode) const;

 signals:
  void VariantChanged();
  void ModeClicked(CutMode mode);

 private:
  QComboBox* variants_ = nullptr;
  QLabel* picture_ = nullptr;
  std::array<QToolButton*, 3> buttons_{};
  int pictureIndex_ = -1;
};

}  // namespace quodrel

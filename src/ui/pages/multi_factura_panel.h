#pragma once
// The several-textures panel of the area-calculation page ("Настройки
// многофактурности"), at the left of the cutting view and shown while
// the switch "Многофактурность" is down: the texture list the strips are laid
// from, the texture, colour and width to add or apply, and the binding order. Its
// first page serves the automatic seams; the second belongs to the user seams.

#include <QGroupBox>

#include "model/multi_factura_commands.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QStackedWidget;
class QToolButton;
class QTreeWidget;

namespace quodrel {

class OrderPage;
class UserSheetPanelWidget;
struct PageContext;

class MultiFacturaPanelWidget : public QGroupBox {
  Q_OBJECT
 public:
  MultiFacturaPanelWidget(PageContext& context, QWidget* parent);

  // The switch was clicked (its state already toggled): the mode, the panel, the
  // layout made again; the cutting view is fitted by the caller.
  void SwitchMultiTextureMode(bool down);
  // Shows the document's list, mode and binding and the panel's own state.
  void ShowDocument();

  void SelectTextureRow(int row);
  void ChooseListTexture(int k);
  void AddTextureEntry();
  void ApplyTextureEntry();
  void DeleteTextureEntry();
  void ClearTextureList();
  void SetTextureBinding(int item);

  const MultiFacturaPanel& State() const { return panel_; }
  UserSheetPanelWidget* UserSheets() const { return userSheets_; }

 private:
  MultiFacturaContext Context();
  void Done(const CommandResult& result);
  void ShowPanelState();

  PageContext& ctx_;
  MultiFacturaPanel panel_;
  QStackedWidget* pages_ = nullptr;
  QComboBox* texture_ = nullptr;
  QComboBox* colour_ = nullptr;
  QLineEdit* width_ = nullptr;
  QToolButton* add_ = nullptr;
  QToolButton* clear_ = nullptr;
  QToolButton* apply_ = nullptr;
  QToolButton* delete_ = nullptr;
  QButtonGroup* binding_ = nullptr;
  QTreeWidget* list_ = nullptr;
  UserSheetPanelWidget* userSheets_ = nullptr;  // page 1
  bool showing_ = false;                        // set while the widgets are filled from the document
};

}  // namespace quodrel

#pragma once
// The editor of one texture or one colour of the catalogue ("Редактор"): two
// pages without tabs, the caller picks one. It closes with OK only through its
// "Сохранить" buttons, after its checks (a name is given, holds no control
// character and fits a line of the exchange file; the width is above 0).

#include <QColor>
#include <QDialog>
#include <functional>

#include "settings/factura_catalogue.h"

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

namespace quodrel {

class Prompter;

class TfmEditFactura : public QDialog {
  Q_OBJECT
 public:
  enum Page { kColorPage = 0, kTexturePage = 1 };
  using TextOf = std::function<QString(const QString& key)>;
  // Asks for a colour starting from the given one; nothing when cancelled.
  using ColorChooser = std::function<std::optional<QColor>(const QColor& start)>;

  // textOf: the editor's own texts; koefCaption: the interface text the two
  // coefficient labels start with.
  TfmEditFactura(Prompter& prompt, const TextOf& textOf, const QString& koefCaption, QWidget* owner = nullptr);

  void ShowPage(Page page);
  Page ShownPage() const;

  void SetTexture(const TextureFields& fields);
  TextureFields Texture() const;
  void SetColor(const ColorFields& fields);
  ColorFields Color() const;
  // The colour dialog; Qt's own by default.
  void SetColorChooser(ColorChooser chooser) { chooseColor_ = std::move(chooser); }

  void SaveTexture();   // "Сохранить" on the texture page
  void SaveColour();    // "Сохранить" on the colour page
  void ChooseColour();  // the colour panel

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Warn(const char* key);
  void Warn(const char* key, int number);  // a text with %1
  bool NameRefused(const QString& name);
  void PaintPanel();

  Prompter& prompt_;
  TextOf textOf_;
  ColorChooser chooseColor_;
  QStackedWidget* pages_ = nullptr;
  QLineEdit* TENameColor = nullptr;
  QPushButton* PColor = nullptr;
  QCheckBox* CBEnableARTColor = nullptr;
  QLineEdit* TName = nullptr;
  QDoubleSpinBox* EWidth = nullptr;
  QDoubleSpinBox* EKoefX = nullptr;
  QDoubleSpinBox* EKoefY = nullptr;
  QColor color_ = Qt::white;
  bool colorEmpty_ = false;  // a colour stored without a value, kept until changed
};

// A Windows colour value (red in the low byte) and Qt's colour.
QColor ColorOfValue(int value);
int ValueOfColor(const QColor& color);

}  // namespace quodrel

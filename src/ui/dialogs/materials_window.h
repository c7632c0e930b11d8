#pragma once
// The textures catalogue window ("Справочник материалов"): the textures with
// their colours, each list with add, edit, delete (hide) and moves; the import
// and export of the exchange file. Every command writes the catalogue at once.

#include <QDialog>
#include <functional>
#include <optional>
#include <vector>

#include "settings/material_arrays.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quodrel {

class Prompter;
class ProgressSink;
class TDMFactura;
class TfmEditFactura;

struct CatalogueWindowEnv {
  using TextOf = std::function<QString(const QString& key)>;
  TDMFactura& Db;
  Prompter& Prompt;
  ProgressSink& Progress;
  TextOf Texts;         // the window's own texts
  TextOf EditorTexts;   // the editor's texts
  QString KoefCaption;  // "Коэффициент растяжения по"
  QString WaitCaption;  // the progress window's caption, "Подождите"
};

class TfmSPMaterials : public QDialog {
  Q_OBJECT
 public:
  // Runs an editor and says whether it closed with OK; exec() by default.
  using EditorRunner = std::function<bool(TfmEditFactura& editor)>;

  explicit TfmSPMaterials(const CatalogueWindowEnv& env, QWidget* owner = nullptr);
  ~TfmSPMaterials() override;

  void SetEditorRunner(EditorRunner runner) { runEditor_ = std::move(runner); }

  const CMaterialArray& Materials() const { return materials_; }
  const CColorFacturaArray& FacturaColors() const { return colors_; }
  const CMaterial* CurrentMaterial() const { return currentMaterial_ ? &*currentMaterial_ : nullptr; }
  const CColorFactura* CurrentColor() const { return currentColor_ ? &*currentColor_ : nullptr; }
  // An import replaced the catalogue while the window was open.
  bool Imported() const { return imported_; }

  void LoadFacturaList();
  void LoadColorList();
  void ShowChosenTexture();
  void ShowChosenColour();
  void EditChosenTexture();
  void EditChosenColour();
  void AddTexture();
  void EditTexture();
  void DeleteTexture();
  void MoveTextureUp();
  void MoveTextureDown();
  void AddColour();
  void EditColour();
  void DeleteColour();
  void MoveColourUp();
  void MoveColourDown();
  void ImportCatalogue();
  void ExportCatalogue();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Build();
  // Runs a catalogue command; a failure is shown and the command ends (false).
  template <class Body>
  bool Try(Body&& body);
  void ShowDetails();
  void SelectRow(QListWidget* list, int row);
  void Move(QListWidget* list, const std::vector<QString>& ids, bool up, bool textures);
  QString Text(const char* key) const;

  CatalogueWindowEnv env_;
  EditorRunner runEditor_;
  CMaterialArray materials_;
  CColorFacturaArray colors_;
  std::optional<CMaterial> currentMaterial_;
  std::optional<CColorFactura> currentColor_;
  bool imported_ = false;
  bool filling_ = false;

  QLineEdit* TName = nullptr;
  QLineEdit* EWidth = nullptr;
  QLineEdit* EKoefX = nullptr;
  QLineEdit* EKoefY = nullptr;
  QListWidget* LBFactura = nullptr;
  QListWidget* LBColor = nullptr;
  QPushButton* BAddFactura = nullptr;
  QPushButton* BEditFactura = nullptr;
  QPushButton* BDelFactura = nullptr;
  QPushButton* cxBFactlUp = nullptr;
  QPushButton* cxBFactDown = nullptr;
  QPushButton* BAddColor = nullptr;
  QPushButton* BEditColor = nullptr;
  QPushButton* BDelColor = nullptr;
  QPushButton* cxBColorUp = nullptr;
  QPushButton* cxBColorDown = nullptr;
};

}  // namespace quodrel

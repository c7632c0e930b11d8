#pragma once
// The settings dialog ("Настройки"): the program options on six pages, the two
// folders and the interface language. Every control of the options carries its
// value, shown or not; the dialog fills itself from an options record and gives
// one back. The folders and the language take effect only when the caller stores
// the record after OK; Cancel leaves everything as it was.

#include <QDialog>
#include <functional>
#include <memory>
#include <vector>

#include "settings/options_record.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;

namespace quodrel {

class Prompter;
class TDMFactura;

class TfmOptions : public QDialog {
  Q_OBJECT
 public:
  using TextOf = std::function<QString(const QString& key)>;
  // The dialog's texts in a language (1..7).
  using TextsOfLanguage = std::function<TextOf(int language)>;
  // Opens the catalogue of a folder; throws EFacturaDatabase when it cannot.
  using CatalogueOpener = std::function<std::unique_ptr<TDMFactura>(const QString& folder)>;

  TfmOptions(Prompter& prompt, TextsOfLanguage textsOf, QStringList languageNames, QWidget* owner = nullptr);
  ~TfmOptions() override;

  // Fills every control from the record; the language in force is record.Language.
  void Fill(const OptionsRecord& record);
  OptionsRecord Record() const;
  void SetCatalogueOpener(CatalogueOpener opener) { openCatalogue_ = std::move(opener); }
  // The catalogue OK opened for a newly chosen folder (null when the folder stayed).
  std::unique_ptr<TDMFactura> TakeNewCatalogue();

  void FormShow();
  void FollowPerimeterRounding();
  void FollowPrinterChoice();
  void ChooseSettingsFolder();
  void ChooseTexturesFolder();
  void ShowChosenLanguage();
  void ShowChosenTemplate();
  void AcceptOptions();
  void CancelOptions();

 protected:
  void showEvent(QShowEvent* event) override;
  void reject() override;

 private:
  class Builder;
  void ApplyLanguage(int language);
  void ChooseFolder(QLineEdit* edit, const char* captionKey);
  QString Text(const char* key) const;

  Prompter& prompt_;
  TextsOfLanguage textsOf_;
  CatalogueOpener openCatalogue_;
  std::unique_ptr<TDMFactura> newCatalogue_;
  int activeLanguage_ = 1;
  QString facturaDirInForce_;

  std::array<QStringList, kOptionTemplateCount> templateLines_;  // as filled
  std::vector<std::function<void(OptionsRecord&)>> fill_;        // record -> controls (the record is a copy)
  std::vector<std::function<void(OptionsRecord&)>> read_;        // controls -> record

  QTabWidget* cxPageControl1 = nullptr;
  QTabWidget* cxPageControl2 = nullptr;
  QStackedWidget* cxPageControl3 = nullptr;
  QCheckBox* CBRoundPerim = nullptr;
  QCheckBox* cxCBViewDialogSelectPrinter = nullptr;
  QComboBox* CBPrintShablon = nullptr;
  QComboBox* siLangCombo1 = nullptr;
  QLineEdit* cxBEPathSettings = nullptr;
  QLineEdit* cxBEPathFactura = nullptr;
};

}  // namespace quodrel

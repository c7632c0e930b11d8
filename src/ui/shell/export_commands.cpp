// The exports of the application menu: the SVG drawing and the summary line.

#include "files/svg_export.h"
#include "measure/measure_texts.h"
#include "platform/byte_stream.h"
#include "platform/prompter.h"
#include "print/summary_export.h"
#include "settings/language_tables.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/shell/main_window.h"

namespace quodrel {

namespace {

constexpr int kSeamsMissingMessage = 123;  // IDS_481 "Необходимо указать расположение швов!"
constexpr int kWarningCaption = 0;         // IDS_3 "Предупреждение"
// "The file %1 could not be saved!" with the reason in %2.
constexpr char kSaveFailedKey[] = "IDS_QuodrelSaveFailed";
constexpr char kSummaryFilter[] = "Текстовый файл (*.txt)";

}  // namespace

void TfmMain::BLBExportInSVGClick() {
  TfmExport dialog(this);
  dialog.ApplyLanguage(WindowTexts(dialog.objectName()));
  if (dialog.exec() != QDialog::Accepted) return;
  ExportSvgDrawing(dialog.ItemIndex());
}

bool TfmMain::ExportSvgDrawing(int drawing) {
  if (drawing < 0 || drawing > static_cast<int>(SvgDrawing::CuttingWithSeams)) return false;
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QStringLiteral("SVG (*.svg)");
  request.defaultSuffix = QStringLiteral("svg");
  const std::optional<QString> path = prompter_->AskFile(request);
  if (!path || path->isEmpty()) return false;
  const std::optional<QByteArray> file = WriteSvgExport(Document(), static_cast<SvgDrawing>(drawing));
  if (!file) {
    prompter_->Warning(tables_.Messages.GetText(kSeamsMissingMessage), tables_.Captions.GetText(kWarningCaption));
    return false;
  }
  return WriteExportFile(*path, *file);
}

bool TfmMain::dxBLBExportClick() {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QString::fromUtf8(kSummaryFilter);
  request.defaultSuffix = QStringLiteral("txt");
  request.fileName = QStringLiteral("Export");
  const std::optional<QString> path = prompter_->AskFile(request);
  if (!path || path->isEmpty()) return false;
  return WriteExportFile(*path, WriteSummaryExport(Document(), settings_.Program, settings_.User.ArcPerimUses));
}

bool TfmMain::WriteExportFile(const QString& path, const QByteArray& bytes) {
  QString error;
  if (SaveFileAtomically(path, bytes, &error)) return true;
  const QString text = WindowTexts(QString::fromLatin1(kMainWindowScope))(QString::fromLatin1(kSaveFailedKey));
  prompter_->Error(text.arg(path, error), tables_.Captions.GetText(kCaptionError));
  return false;
}

}  // namespace quodrel

// The exports of the application menu: the SVG drawing and the summary line.

#include "files/svg_export.h"
#include "measure/measure_texts.h"
#include "platform/prompter.h"
#include "platform/safe_save.h"
#include "print/summary_export.h"
#include "settings/language_tables.h"
#include "ui/dialogs/export_dialog.h"
#include "ui/shell/main_window.h"

namespace quodrel {

namespace {

constexpr int kSeamsMissingMessage = 123;  // IDS_481 "Необходимо указать расположение швов!"
constexpr int kWarningCaption = 0;         // IDS_3 "Предупреждение"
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
  SaveFailure failure = SaveFailure::None;
  if (SaveFileAtomically(path, bytes, nullptr, &failure)) return true;
  ReportSaveFailure(path, failure);
  return false;
}

}  // namespace quodrel

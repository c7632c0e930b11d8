/*
 * Exports the open document to files the user picks. ChooseSvgExport lets a dialog choose one of
 * the SVG drawings and passes its index to ExportSvgDrawing, while ExportSummary writes the text
 * summary. Each export asks the window's prompter for a path, builds the bytes from the document
 * and hands them to WriteExportFile, which writes in one step and reports a failed write through
 * the window.
 */
#include "ui/shell/export_commands.h"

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
constexpr char kSummaryFilterKey[] = "IDS_QuodrelTextFileFilter";  // "Текстовый файл (*.txt)"

// Writes an exported file in one step; a failure is reported.
bool WriteExportFile(TfmMain& window, const QString& path, const QByteArray& bytes) {
  SaveFailure failure = SaveFailure::None;
  if (SaveFileAtomically(path, bytes, nullptr, &failure)) return true;
  window.ReportSaveFailure(path, failure);
  return false;
}

}  // namespace

void ChooseSvgExport(TfmMain& window) {
  TfmExport dialog(&window);
  dialog.ApplyLanguage(window.WindowTexts(dialog.objectName()));
  if (dialog.exec() != QDialog::Accepted) return;
  ExportSvgDrawing(window, dialog.ItemIndex());
}

bool ExportSvgDrawing(TfmMain& window, int drawing) {
  // Only indices from 0 up to CuttingWithSeams, the last SvgDrawing value, go on; any other index
  // returns false before a dialog opens.
  if (drawing < 0 || drawing > static_cast<int>(SvgDrawing::CuttingWithSeams)) return false;
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = QStringLiteral("SVG (*.svg)");
  request.defaultSuffix = QStringLiteral("svg");
  const std::optional<QString> path = window.GetPrompter().AskFile(request);
  if (!path || path->isEmpty()) return false;
  // When no bytes come back, the user sees a warning taken from the message and caption tables,
  // and no file is created, although a path was already chosen.
  const std::optional<QByteArray> file = WriteSvgExport(window.Document(), static_cast<SvgDrawing>(drawing));
  if (!file) {
    const LanguageTables& tables = window.Tables();
    window.GetPrompter().Warning(tables.Messages.GetText(kSeamsMissingMessage),
                                 tables.Captions.GetText(kWarningCaption));
    return false;
  }
  return WriteExportFile(window, *path, *file);
}

bool ExportSummary(TfmMain& window) {
  FileRequest request;
  request.mode = FileRequest::Mode::Save;
  request.filter = window.MainText(kSummaryFilterKey);
  request.defaultSuffix = QStringLiteral("txt");
  request.fileName = QStringLiteral("Export");
  const std::optional<QString> path = window.GetPrompter().AskFile(request);
  if (!path || path->isEmpty()) return false;
  const SettingsSet& settings = window.Settings();
  // The summary is built from the document, the program settings and the user's ArcPerimUses
  // setting.
  return WriteExportFile(window, *path,
                         WriteSummaryExport(window.Document(), settings.Program, settings.User.ArcPerimUses));
}

}  // namespace quodrel

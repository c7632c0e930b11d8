/*
 * Helpers the foreign-file imports share: splitting text into lines, starting a document that
 * carries the firm identity from the settings, fetching texts from the optional language tables,
 * recording warnings, and constructing the contour from the measured lines. RunImport in the
 * header runs a reader on the document from NewImportedDocument. It turns an EDamagedProject, such
 * as the one ConstructImportedContour throws, into a DamagedImport failure.
 */
#include "files/import_common.h"

#include "measure/building_driver.h"
#include "measure/corner_count.h"
#include "model/firm_identity.h"
#include "model/order_header_edit.h"
#include "settings/language_tables.h"

namespace quodrel {

QStringList SplitTextLines(QString text) {
  // CR LF is replaced first so that it counts as one line end; only then does a lone CR become LF.
  // Example: "a\r\nb\rc\n" gives a, b, c, and an empty text gives an empty list.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

std::unique_ptr<CeilingDocument> NewImportedDocument(const ProjectFileSettings& settings) {
  auto doc = std::make_unique<CeilingDocument>();
  TakeFirmIdentity(*doc, settings.Identity, settings.SaveLogoProiz, settings.SaveLogoDialer);
  return doc;
}

QString ImportMessage(const ProjectFileSettings& settings, int message) {
  return settings.Texts ? settings.Texts->Messages.GetText(message) : QString();
}

QString ImportLangText(const ProjectFileSettings& settings, int slot) {
  return settings.Texts && slot >= 0 && slot < kLangTextCount ? settings.Texts->LangTexts[static_cast<size_t>(slot)]
                                                              : QString();
}

void AddImportWarning(ProjectReadResult& result, int message, const QString& text) {
  ProjectWarning warning;
  warning.Message = message;
  warning.Text = text;
  result.Warnings.push_back(warning);
}

void AddFilmWarning(ProjectReadResult& result, const ProjectFileSettings& settings, const QString& film,
                    const QString& width) {
  const QString text = settings.Texts ? settings.Texts->Messages.FormatText(kFilmMessage, film, width) : QString();
  AddImportWarning(result, kFilmMessage, text);
  // The warning just added is the last one, so it is the one that gets the film as its argument.
  result.Warnings.back().Argument = film;
}

void ConstructImportedContour(CeilingDocument& doc, ProjectReadResult& result, const ProjectFileSettings& settings) {
  // Used when the settings carry no tables, because the driver takes the tables by reference.
  static const LanguageTables kNoTexts;
  const BuildReport report =
      BuildContour(doc, settings.Program, settings.Texts ? *settings.Texts : kNoTexts, ProgressSink::Null());
  if (report.BeyondReach) throw EDamagedProject("the lengths put a corner beyond the reach of any room");
  // A contour that was not built leaves the base area at 0.
  doc.BaseArea = doc.IsBuilt && doc.Points ? doc.Points->Area() : 0;
  result.Construction = report;
}

void TakeImportedOrderNumber(CeilingDocument& doc, const QString& number) { SetOrderNumber(doc, number); }

void TakeImportedClient(CeilingDocument& doc, const QString& name) {
  doc.Order.ClientFIO = name;
  doc.Order.Ribbon.Client = ClientLine::ClientName;
  doc.Order.Ribbon.ClientAsRead.clear();
}

void ShowImportedCornerCount(CeilingDocument& doc, int count) { SetCountPoints(doc, count < 3 ? 3 : count); }

std::string JoinedCornerNames(const CPointArray& corners, int i, int j) {
  return corners.GetItem(i)->Name + corners.GetItem(j)->Name;
}

ProjectReadResult DamagedImport(const char* why) {
  ProjectReadResult result;
  result.Failure = QString::fromUtf8(why);
  // An exception with an empty text still yields a failure with a text.
  if (result.Failure.isEmpty()) result.Failure = QStringLiteral("damaged file");
  return result;
}

}  // namespace quodrel

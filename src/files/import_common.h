#pragma once
// What the imports of other programs' files share: the new document they fill,
// the film message, the construction of the corners from the measured lines, and
// the texts they take from the language tables.

#include <QString>
#include <QStringList>
#include <memory>
#include <string>

#include "files/project_file.h"
#include "files/project_lines.h"
#include "geometry/object_array.h"

namespace quodrel {

// Message positions of the language tables the imports use.
inline constexpr int kFilmMessage = 30;  // IDS_206 "Выбранная фактура: %s\nШирина полотна: %s см"
inline constexpr int kFilmNoteLabelMessage = 124;  // IDS_57, the label of the film note
inline constexpr int kMobileFilmMessage = 125;     // IDS_62, the start of the mobile file's film warning
// Interface text slots.
inline constexpr int kManufacturerSlot = 93;  // IDS_403 "Производитель"
inline constexpr int kDealerSlot = 94;        // IDS_404 "Дилер"
inline constexpr int kShrinkSlot = 107;       // IDS_414 "Усадка"

// The lines of a text as the string-list loader splits them: CR LF, LF and CR end
// a line, and a line end at the end of the text adds no empty line.
QStringList SplitTextLines(QString text);

// A new empty document as an opened file starts from.
std::unique_ptr<CeilingDocument> NewImportedDocument(const ProjectFileSettings& settings);

// A message of the tables (empty without tables).
QString ImportMessage(const ProjectFileSettings& settings, int message);
QString ImportLangText(const ProjectFileSettings& settings, int slot);

// Adds a warning with its text as shown.
void AddImportWarning(ProjectReadResult& result, int message, const QString& text);
// The film message with the film's description and width.
void AddFilmWarning(ProjectReadResult& result, const ProjectFileSettings& settings, const QString& film,
                    const QString& width);

// Constructs the corners from the measured lines with the building driver, whose
// report the result keeps; the base area follows a built contour. Lengths that
// would put a corner beyond kFarthestCorner are damage (EDamagedProject): the file
// is refused.
void ConstructImportedContour(CeilingDocument& doc, ProjectReadResult& result, const ProjectFileSettings& settings);

// The order number an import reads goes to the ribbon's holder (the sheets, the
// name Save proposes) and to the order page's "Номер", which shows it; the client's
// name to the page's "Фамилия заказчика", which the client line then names, so
// that an edit there is what the sheets print and Save proposes.
void TakeImportedOrderNumber(CeilingDocument& doc, const QString& number);
void TakeImportedClient(CeilingDocument& doc, const QString& name);

// The corner-count editor takes the count (at least 3), with its change handling.
void ShowImportedCornerCount(CeilingDocument& doc, int count);

// The name of a side or diagonal between the corners at i and j of the contour.
std::string JoinedCornerNames(const CPointArray& corners, int i, int j);

// Runs read on a new document; damage (EDamagedProject, a list index out of range)
// becomes the failure result and no document.
template <class Read>
ProjectReadResult RunImport(const ProjectFileSettings& settings, Read read);

// The text of a failure result.
ProjectReadResult DamagedImport(const char* why);

template <class Read>
ProjectReadResult RunImport(const ProjectFileSettings& settings, Read read) {
  ProjectReadResult result;
  auto doc = NewImportedDocument(settings);
  try {
    read(*doc, result);
  } catch (const EDamagedProject& e) {
    return DamagedImport(e.what());
  } catch (const EListError&) {
    return DamagedImport("an index outside its list");
  }
  result.Document = std::move(doc);
  return result;
}

}  // namespace quodrel

#pragma once
// The ceiling of another project file as a contour, for the shapes that take their
// geometry from it ("Минус потолок", "Из файла..."): its corners as saved, with its
// own additional shapes applied by its own version. Its lamp groups are read and
// dropped; nothing of the other file reaches this document.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "platform/prompter.h"

namespace quodrel {

class CPointArray;
struct LanguageTables;

enum class OtherProjectOutcome {
  Taken,      // Contour holds the other ceiling
  NotOpened,  // the file cannot be read
  NoDrawing,  // saved without a built drawing, or too few corners (as read or after its shapes)
  Damaged,    // a count or record that cannot be read
  Cancelled,  // the question about levels and moved walls was cancelled
  NotChosen,  // the open dialog was cancelled
};

struct OtherProjectPolygon {
  OtherProjectOutcome Outcome = OtherProjectOutcome::NotOpened;
  std::unique_ptr<CPointArray> Contour;
};

// The file's bytes: the current UTF-16 form (first line "VerFile") or the 8-bit
// one. The question about levels and moved walls goes to prompter.
OtherProjectPolygon ReadPolygonFromProjectFile(const QByteArray& bytes, Prompter& prompter,
                                               const LanguageTables& texts);
OtherProjectPolygon ReadPolygonFromProjectPath(const QString& path, Prompter& prompter, const LanguageTables& texts);
// The 8-bit form alone.
OtherProjectPolygon ReadPolygonFromProjectFileOld(const QByteArray& bytes);

// The open dialog of "Минус потолок": project files of this family only. The
// dialog of "Из файла..." offers the Open command's formats (openFilter).
inline const QString kMinusCeilingFilter = QStringLiteral("QuodrelStudio (*.qdr)");
// Asks for the file with the given filter and reads it; NotChosen when cancelled.
OtherProjectPolygon AskOtherProjectPolygon(Prompter& prompter, const LanguageTables& texts, const QString& filter);

// What the tools show for an outcome (none for NotChosen): nothing when taken; message 6 for a damaged
// file, then message 80, for every refusal.
std::vector<PromptMessage> OtherProjectRefusal(OtherProjectOutcome outcome, const LanguageTables& texts);

}  // namespace quodrel

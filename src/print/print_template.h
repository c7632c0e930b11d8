#pragma once
// A print template: the title printed at the top of a sheet and the lines of text
// the sheet prints. Its file is UTF-16LE text without a byte-order mark, every
// line (the last one too) ended by a single line feed:
//
//   title (may be empty)
//   N, the number of template lines, in decimal
//   N template lines
//
// So an empty template is the six bytes 0A 00 30 00 0A 00.

#include <QString>
#include <QStringList>
#include <array>

namespace quodrel {

// The seven templates of the Template folder, in the order the program loads them
// (client, client art, installers, manufacturer's drawing, strips, unified
// cutting, image).
inline constexpr std::array<const char*, 7> kTemplateFileNames = {
    "TempletClient.tec",      "TempletClientART.tec",  "TempletMontag.tec",     "TempletProizvBase.tec",
    "TempletProizvPolot.tec", "TempletProizvEdin.tec", "TempletProizvImage.tec"};

// The lines of the template are the string list itself.
class CTempletPrint : public QStringList {
 public:
  QString Title;     // nothing is printed when empty
  QString FileName;  // full path of the template file

  CTempletPrint() = default;
  // FileName := folder joined with fileName, then Load().
  CTempletPrint(const QString& folder, const QString& fileName);

  // Reads FileName into Title and the lines. A file that is missing or cannot be
  // read leaves the template empty.
  void Load();
  // Writes Title and the lines to FileName (replacing the file as a whole). False,
  // with the reason in *error, when the file cannot be written.
  bool Save(QString* error = nullptr) const;

  // The file's bytes, and the template read from such bytes. The reader keeps
  // what it can of a damaged file: a count that is not a number gives no lines,
  // missing lines are not made up, a last line without its line feed is kept
  // whole, a carriage return before a line feed is dropped.
  QByteArray ToBytes() const;
  void FromBytes(const QByteArray& bytes);
};

// The folder of the print templates: in the user's configuration folder, and the
// shipped one in the program's data.
inline constexpr char kTemplateFolderName[] = "Template";

// The seven print templates, in their loading order.
struct PrintTemplates {
  CTempletPrint Client;
  CTempletPrint ClientArt;
  CTempletPrint Montag;
  CTempletPrint ProizvBase;
  CTempletPrint ProizvPolot;
  CTempletPrint ProizvEdin;
  CTempletPrint ProizvImage;

  std::array<CTempletPrint*, 7> All() {
    return {&Client, &ClientArt, &Montag, &ProizvBase, &ProizvPolot, &ProizvEdin, &ProizvImage};
  }
};

// Creates userDir/Template when missing (a failure is ignored) and loads the seven
// templates: each from the user's file, or, while the user has none of that name,
// from the shipped one in exeDir/Template (a missing file gives an empty
// template). Every template's file is the user's, so saving never writes beside
// the program.
void LoadPrintTemplates(const QString& userDir, const QString& exeDir, PrintTemplates& templates);

}  // namespace quodrel

/*
 * Checks the template store of the print sheets. A CTempletPrint built from a folder and a file
 * name joins them into FileName and reads that file at once if it exists. Save writes the title,
 * the line count and the lines as UTF-16LE text without a byte-order mark, and FromBytes parses
 * such text leniently. LoadPrintTemplates fills a PrintTemplates set from the user's Template
 * folder, creating that folder, and reads a file of the same name beside the program while the
 * user has none. A later save goes to the user's folder and leaves the shipped file as it was.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "print/print_template.h"
#include "platform/text_codec.h"

namespace quodrel {
namespace {

// Gives an empty array when the file cannot be opened, so a file that is missing or unreadable
// shows up as a failed comparison with the expected bytes.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(CTempletPrint, EmptyTemplateIsSixBytesAndLoadsBackEmpty) {
  QTemporaryDir dir;
  CTempletPrint empty(dir.path(), "TempletClient.tec");  // missing file: empty
  EXPECT_TRUE(empty.Title.isEmpty());
  EXPECT_TRUE(empty.isEmpty());
  // The folder and the name are joined with one slash; a folder given with a trailing slash, as
  // below, must give the same path, so the join never doubles the separator.
  EXPECT_EQ(empty.FileName, dir.path() + "/TempletClient.tec");
  ASSERT_TRUE(empty.Save());
  // Saving an empty template still writes a non-empty file of exactly these six bytes, which the
  // second object below must read back as no title and no lines.
  EXPECT_EQ(ReadAll(empty.FileName), QByteArray("\x0A\x00\x30\x00\x0A\x00", 6));

  CTempletPrint again(dir.path() + "/", "TempletClient.tec");
  EXPECT_EQ(again.FileName, empty.FileName);
  EXPECT_TRUE(again.Title.isEmpty());
  EXPECT_TRUE(again.isEmpty());
}

TEST(CTempletPrint, CyrillicTemplateRoundTrips) {
  QTemporaryDir dir;
  CTempletPrint t(dir.path(), "TempletMontag.tec");
  t.Title = "Заказ №15 для клиента";
  // An empty line, leading and trailing spaces and letters outside the basic Cyrillic range check
  // that nothing is trimmed, dropped or lost in the encoding.
  t << "Потолок: сатин, белый"
    << ""
    << "  отступ 5 см  "
    << "Ёлка, ъ, ї";
  ASSERT_TRUE(t.Save());
  const QByteArray bytes = ReadAll(t.FileName);
  EXPECT_NE(bytes.left(2), QByteArray("\xFF\xFE", 2));  // no byte-order mark
  // The decoded file is the title, the line count (4 here), then each line, every one ended by a
  // line feed; the empty line survives because the count, not blank lines, bounds the list.
  EXPECT_EQ(FromUtf16Le(bytes), t.Title + "\n4\n" + t.join('\n') + "\n");

  CTempletPrint loaded(dir.path(), "TempletMontag.tec");
  EXPECT_EQ(loaded.Title, t.Title);
  // The casts compare only the QStringList base, since CTempletPrint adds Title and FileName on
  // top of it.
  EXPECT_EQ(static_cast<const QStringList&>(loaded), static_cast<const QStringList&>(t));

  // Loading again replaces, never appends.
  loaded.Load();
  EXPECT_EQ(loaded.size(), 4);
}

TEST(CTempletPrint, ReaderKeepsWhatItCanOfDamagedFiles) {
  // A line of 3000 units, well over the 1023 in the case name, must come back whole as one entry.
  const QString longLine(3000, u'ж');
  // Each case gives the text before encoding and the title and lines expected: the count caps the
  // lines read, a count that is no number or is negative yields no lines, a short file keeps what
  // it has, and carriage returns and a missing final line feed are tolerated.
  struct Case {
    const char* what;
    QString text;
    QString title;
    QStringList lines;
  } cases[] = {
      {"count 2, two lines", "Title\n2\nfirst\nsecond\n", "Title", {"first", "second"}},
      {"lines beyond the count", "T\n1\nfirst\nsecond\n", "T", {"first"}},
      {"fewer lines than the count", "T\n5\nfirst\n", "T", {"first"}},
      {"count not a number", "T\nmany\nfirst\n", "T", {}},
      {"negative count", "T\n-3\nfirst\n", "T", {}},
      {"last line without line feed", "T\n2\nfirst\nsecond", "T", {"first", "second"}},
      {"carriage returns", "T\r\n2\r\na\r\nb\r\n", "T", {"a", "b"}},
      {"a line longer than 1023 units", "T\n2\n" + longLine + "\nb\n", "T", {longLine, "b"}},
      {"title only", "Only a title", "Only a title", {}},
      {"empty file", "", "", {}},
  };
  // Each case starts from a template holding a stale line, so an expected empty list also proves
  // FromBytes clears old content before parsing.
  for (const Case& c : cases) {
    CTempletPrint t;
    t << "stale";
    t.FromBytes(ToUtf16Le(c.text));
    EXPECT_EQ(t.Title, c.title) << c.what;
    EXPECT_EQ(static_cast<const QStringList&>(t), c.lines) << c.what;
  }
  CTempletPrint odd;
  // An odd byte count leaves half a UTF-16 unit at the end; it must be ignored without losing the
  // complete lines before it.
  odd.FromBytes(ToUtf16Le("T\n1\nx\n") + QByteArray("\x41", 1));  // a lone trailing byte
  EXPECT_EQ(odd.Title, "T");
  EXPECT_EQ(static_cast<const QStringList&>(odd), QStringList{"x"});
}

TEST(CTempletPrint, SaveFailureIsReported) {
  QTemporaryDir dir;
  // The folder does not exist, so the save must fail and the error message must name the file.
  CTempletPrint t(dir.path() + "/no such folder", "TempletClient.tec");
  t.Title = "x";
  QString error;
  EXPECT_FALSE(t.Save(&error));
  EXPECT_TRUE(error.contains("TempletClient.tec")) << error.toStdString();

  // A failed save leaves the file that was there untouched.
  CTempletPrint kept(dir.path(), "TempletClient.tec");
  kept.Title = "old";
  ASSERT_TRUE(kept.Save());
  // The folder keeps read and search permission but loses write, and the check below expects a
  // refused save to leave the earlier content in place.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  kept.Title = "new";
  const bool saved = kept.Save(&error);
  // Permissions are restored before the check, so the temporary folder can still be removed
  // afterwards.
  QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!saved) {  // (root may write anyway)
    CTempletPrint reread(dir.path(), "TempletClient.tec");
    EXPECT_EQ(reread.Title, "old");
  }
}

TEST(PrintTemplates, TheUsersFolderIsCreatedAndTheSevenTemplatesLoaded) {
  QTemporaryDir dir;
  const QString user = dir.filePath("user");
  const QString program = dir.filePath("program");
  PrintTemplates templates;
  // The program folder does not exist here, so every template is loaded from nothing and stays
  // empty.
  LoadPrintTemplates(user, program, templates);
  ASSERT_TRUE(QDir(user + "/Template").exists());
  EXPECT_FALSE(QDir(program).exists());  // nothing is created beside the program
  for (CTempletPrint* t : templates.All()) {
    EXPECT_TRUE(t->isEmpty());
    EXPECT_TRUE(t->Title.isEmpty());
  }
  // FileName points into the user's Template folder even though no file exists yet, so a later
  // Save writes there.
  EXPECT_EQ(templates.ProizvImage.FileName, user + "/Template/TempletProizvImage.tec");

  // A stored template is read from the user's folder.
  templates.ClientArt.Title = "Заказ";
  templates.ClientArt.append("Строка");
  ASSERT_TRUE(templates.ClientArt.Save());
  PrintTemplates again;
  LoadPrintTemplates(user, program, again);
  EXPECT_EQ(again.ClientArt.Title, "Заказ");
  EXPECT_EQ(again.ClientArt, QStringList{"Строка"});
  // Only the saved template changes; the others, such as Client, stay empty.
  EXPECT_TRUE(again.Client.isEmpty());
}

TEST(PrintTemplates, TheShippedTemplateIsReadWhileTheUserHasNoneAndSavedToTheUsersFolder) {
  QTemporaryDir dir;
  const QString user = dir.filePath("user");
  const QString program = dir.filePath("program");
  // The shipped files are written into the program's Template folder with the same Save that the
  // user's templates use.
  ASSERT_TRUE(QDir().mkpath(program + "/Template"));
  CTempletPrint shipped;
  shipped.FileName = program + "/Template/TempletClient.tec";
  shipped.Title = "Фирма";
  shipped << "Первая"
          << "Вторая";
  ASSERT_TRUE(shipped.Save());
  // The copy keeps the title and lines and changes only the path, so a second shipped template
  // exists with content.
  CTempletPrint other = shipped;
  other.FileName = program + "/Template/TempletMontag.tec";
  ASSERT_TRUE(other.Save());
  // The shipped bytes are taken before loading, to prove afterwards that saving the loaded
  // template never touches the program's copy.
  const QByteArray shippedBytes = shipped.ToBytes();
  // The user has a template of another name, with one line less than the shipped.
  ASSERT_TRUE(QDir().mkpath(user + "/Template"));
  // The user's own file of that name holds only a title, so any merging with the shipped lines
  // would show up as a non-empty list.
  CTempletPrint own;
  own.FileName = user + "/Template/TempletMontag.tec";
  own.Title = "Своя";
  ASSERT_TRUE(own.Save());

  PrintTemplates templates;
  LoadPrintTemplates(user, program, templates);
  EXPECT_EQ(templates.Client.Title, "Фирма");
  EXPECT_EQ(templates.Client, (QStringList{"Первая", "Вторая"}));
  EXPECT_EQ(templates.Montag.Title, "Своя");  // the user's whole file, nothing merged
  EXPECT_TRUE(templates.Montag.isEmpty());

  templates.Client.Title = "Изменено";
  ASSERT_TRUE(templates.Client.Save());
  // Although the content came from the program folder, FileName names the user's folder, which is
  // where this save lands.
  EXPECT_EQ(templates.Client.FileName, user + "/Template/TempletClient.tec");
  QFile kept(program + "/Template/TempletClient.tec");
  ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
  EXPECT_EQ(kept.readAll(), shippedBytes);
  PrintTemplates again;
  // Reloading now finds the user's file, which is read in place of the shipped one.
  LoadPrintTemplates(user, program, again);
  EXPECT_EQ(again.Client.Title, "Изменено");
}

}  // namespace
}  // namespace quodrel

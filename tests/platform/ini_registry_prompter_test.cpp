/*
 * Tests the INI file model, the registry that keeps its values in one section of a config file,
 * the per-user folders and the scripted prompter. INI cases go through FromBytes and ToBytes so
 * each can compare exact bytes. Lookups ignore case, and a write changes only its own line or
 * appends to its section. A file keeps its encoding unless a value does not fit it.
 */
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/folders.h"
#include "platform/ini_file.h"
#include "platform/registry.h"
#include "platform/scripted_prompter.h"
#include "platform/text_codec.h"
#include "test_support.h"

namespace quodrel {
namespace {

TEST(IniFile, ProfileSemantics) {
  IniFile ini = IniFile::FromBytes(
      "; comment kept\r\n[Main]\r\nFlagTwo=2\r\nFlagNeg=-1\r\nWord=abc\r\nHex=0x10\r\nNum=12,5\r\n"
      "Quoted=\"a b\"\r\nEmpty=\r\n");
  // Section and key names match in any case; a boolean is true for any nonzero integer, 2 and -1
  // alike, and a value that is not a number gives the default.
  EXPECT_TRUE(ini.ReadBool("main", "flagtwo", false));
  EXPECT_TRUE(ini.ReadBool("MAIN", "FlagNeg", false));
  EXPECT_TRUE(ini.ReadBool("Main", "Word", true));  // not a number: the default
  EXPECT_FALSE(ini.ReadBool("Main", "Word", false));
  // Integers may be hexadecimal with 0x, and floats accept a comma as the decimal mark, so 12,5
  // reads as 12.5.
  EXPECT_EQ(ini.ReadInteger("Main", "Hex", 0), 16);
  EXPECT_EQ(ini.ReadInteger("Main", "Missing", 7), 7);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "Num", 0), 12.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("Main", "Word", 3), 3);
  // Surrounding quotes are stripped; a key with nothing after = reads as the empty string, not the
  // default, while a missing section gives the default.
  EXPECT_EQ(ini.ReadString("Main", "Quoted", "x"), "a b");
  EXPECT_EQ(ini.ReadString("Main", "Empty", "x"), "");
  EXPECT_EQ(ini.ReadString("Other", "Empty", "x"), "x");
}

TEST(IniFile, WritesKeepUnknownContentAndEncoding) {
  IniFile ini = IniFile::FromBytes("; keep me\r\n[A]\r\nx=1\r\ngarbage line\r\n[B]\r\ny=2\r\n");
  ini.WriteBool("a", "Flag", true);
  ini.WriteString("A", "X", QString(3000, u'z'));
  ini.WriteFloat("C", "F", 0.07);
  ini.WriteBinary("C", "Bin", QByteArray("\x0a\xff", 2));
  const QByteArray out = ini.ToBytes();
  // Writing X updates the existing x line and keeps its spelling. The new Flag goes right after
  // the section's last key, before the unparsed line. Section C is added at the end, and the
  // binary value is written as upper-case hex pairs.
  EXPECT_EQ(out, "; keep me\r\n[A]\r\nx=" + QByteArray(3000, 'z') +
                     "\r\nFlag=1\r\ngarbage line\r\n[B]\r\ny=2\r\n[C]\r\nF=0.07\r\nBin=0AFF\r\n");
  const IniFile back = IniFile::FromBytes(out);
  // The bytes hold all 3000 characters, yet reading them back yields kMaxValueLength characters.
  EXPECT_EQ(back.ReadString("A", "x", "").size(), IniFile::kMaxValueLength);
  EXPECT_EQ(back.ReadBinary("C", "bin"), QByteArray("\x0a\xff", 2));
  EXPECT_EQ(back.Keys("a"), QStringList({"x", "Flag"}));
}

TEST(IniFile, Utf16AndCp1251FilesKeepTheirEncoding) {
  QByteArray utf16("\xFF\xFE", 2);
  utf16 += ToUtf16Le(QStringLiteral("[Клиент]\r\nИмя=Иванов\r\n"));
  IniFile u = IniFile::FromBytes(utf16);
  // The FF FE mark selects UTF-16LE; without it, non-ASCII bytes are taken as Windows-1251. In
  // both cases ToBytes gives back the input unchanged.
  EXPECT_EQ(u.GetEncoding(), IniFile::Encoding::Utf16Le);
  EXPECT_EQ(u.ReadString(QStringLiteral("клиент"), QStringLiteral("имя"), ""), QStringLiteral("Иванов"));
  EXPECT_EQ(u.ToBytes(), utf16);

  const std::string ansi = ToCp1251(QStringLiteral("[S]\r\nName=Сатин\r\n"));
  IniFile a = IniFile::FromBytes(QByteArray::fromStdString(ansi));
  EXPECT_EQ(a.GetEncoding(), IniFile::Encoding::Cp1251);
  EXPECT_EQ(a.ReadString("S", "Name", ""), QStringLiteral("Сатин"));
  EXPECT_EQ(a.ToBytes().toStdString(), ansi);
}

// Writing one value changes that one line: every other byte of an 8-bit file (0x98,
// which Windows-1251 leaves unassigned, too) and every code unit of a UTF-16 file
// (lone surrogates, U+FFFE, U+FFFF, an odd last byte) stays as read.
TEST(IniFile, LinesNotWrittenStayByteForByte) {
  QByteArray all;  // every byte but the line feed, in one comment line
  for (int b = 1; b < 256; ++b)
    if (b != '\n' && b != '\r') all.append(static_cast<char>(b));
  // The section line has inner spaces and a trailing comment, and the key line has a bare LF
  // before it and spaces around =. One line ends in a bare CR, and the last has no line break.
  const QByteArray ansi =
      ";" + all + "\r\n[ Main ] ; note\n  Key = \x98 old \r\nPath=C:\\\x98\\x\r\nodd\rline\n[Last]\r\nEnd=1";
  IniFile a = IniFile::FromBytes(ansi);
  EXPECT_EQ(a.ReadString("Main", "Path", "").toStdString(), FromCp1251(std::string("C:\\\x98\\x")).toStdString());
  EXPECT_EQ(a.ToBytes(), ansi);
  a.WriteString("Main", "Path", a.ReadString("Main", "Path", ""));  // the same value: nothing changes
  EXPECT_EQ(a.ToBytes(), ansi);
  a.WriteInteger("MAIN", "KEY", 5);
  a.WriteInteger("Last", "Added", 7);
  QByteArray expected = ansi;
  // The rewritten line keeps everything up to =, leading spaces included; only its value and
  // trailing spaces change.
  expected.replace(" Key = \x98 old \r\n", " Key =5\r\n");
  expected += "\r\nAdded=7\r\n";
  EXPECT_EQ(a.ToBytes(), expected);

  QString wide = QStringLiteral("[S]\r\nA=");
  wide += QChar(0xD800);
  wide += QStringLiteral("x");
  wide += QChar(0xFFFE);
  wide += QStringLiteral("\nB=");
  wide += QChar(0xDC00);
  wide += QChar(0xFFFF);
  wide += QStringLiteral("\r\n");
  const QByteArray utf16 = QByteArray("\xFF\xFE", 2) + ToUtf16Le(wide) + QByteArray(1, 'z');
  IniFile u = IniFile::FromBytes(utf16);
  EXPECT_EQ(u.ToBytes(), utf16);
  u.WriteString("S", "B", "new");
  QString after = wide;
  // Only the two code units of B's value are replaced. The lone surrogates, the U+FFFE on A's line
  // and the odd trailing byte are kept.
  after.replace(after.indexOf(u"B=") + 2, 2, QStringLiteral("new"));
  EXPECT_EQ(u.ToBytes(), QByteArray("\xFF\xFE", 2) + ToUtf16Le(after) + QByteArray(1, 'z'));

  // A value the code page cannot hold makes the file UTF-16; nothing is lost.
  IniFile c = IniFile::FromBytes(ansi);
  c.WriteString("Main", "Folder", QStringLiteral("/home/用户"));
  EXPECT_EQ(c.GetEncoding(), IniFile::Encoding::Utf16Le);
  const IniFile back = IniFile::FromBytes(c.ToBytes());
  EXPECT_EQ(back.ReadString("Main", "Folder", ""), QStringLiteral("/home/用户"));
  EXPECT_EQ(ToCp1251(back.ReadString("Main", "Path", "")), "C:\\\x98\\x");
}

TEST(Registry, WritingOneValueLeavesTheOthersAsTheyWere) {
  QTemporaryDir dir;
  const QString file = dir.filePath("registry.ini");
  const QByteArray before = "[SOFTWARE\\QuodrelStudio]\r\nPathSettings=/srv/\x98\xC0\r\nCurLanguage = 2\r\n";
  {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(before);
  }
  Registry registry(file);
  ASSERT_TRUE(registry.WriteString("PathFactura", "/srv/catalogue"));
  QFile in(file);
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  // The new line is appended after the existing ones, and the spaced CurLanguage line and the
  // non-ASCII path bytes stay as they were.
  EXPECT_EQ(in.readAll(), before + "PathFactura=/srv/catalogue\r\n");
}

TEST(IniFile, SaveAndReloadFromDisk) {
  QTemporaryDir dir;
  IniFile ini(dir.filePath("x.ini"));
  ini.WriteInteger("S", "K", 42);
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(IniFile(dir.filePath("x.ini")).ReadInteger("s", "k", 0), 42);
  ini.EraseSection("S");
  EXPECT_FALSE(ini.SectionExists("S"));
}

TEST(Folders, PerUserFoldersLiveUnderTheUsersHomeNotTmp) {
  const QString data = PerUserDataDir();
  EXPECT_TRUE(QDir(data).exists());
  EXPECT_TRUE(data.startsWith(test::TestHome())) << data.toStdString();
  EXPECT_TRUE(ConfigDir().startsWith(test::TestHome()));
  EXPECT_TRUE(QFileInfo(ProgramDir()).isDir()) << ProgramDir().toStdString();
  EXPECT_EQ(JoinPath("a/", "b"), "a/b");
  EXPECT_EQ(JoinPath("a", "b"), "a/b");
}

TEST(Registry, ValuesLiveInOneSectionOfTheConfigFile) {
  Registry reg;
  EXPECT_EQ(reg.ReadString("PathSettings", "none"), "none");
  ASSERT_TRUE(reg.WriteString("PathSettings", "/opt/settings"));
  ASSERT_TRUE(reg.WriteString("CurLanguage", "2"));
  EXPECT_EQ(Registry().ReadString("pathsettings"), "/opt/settings");
  EXPECT_TRUE(Registry().ValueExists("CurLanguage"));
  EXPECT_EQ(IniFile(reg.FileName()).ReadString("SOFTWARE\\QuodrelStudio", "CurLanguage", ""), "2");
  EXPECT_TRUE(reg.FileName().endsWith("registry.ini"));
}

TEST(ScriptedPrompter, AnswersFromTheQueueAndRecords) {
  ScriptedPrompter p;
  p.QueueButton(PromptButton::No);
  EXPECT_EQ(p.Question("Save?", "Quodrel", PromptButton::Yes | PromptButton::No | PromptButton::Cancel),
            PromptButton::No);
  p.Warning("Careful", "Warning");  // empty queue: the default button
  EXPECT_EQ(p.Choose({"Pick", "", {"a", "b"}, 0}), -1);
  p.QueueFile(QStringLiteral("/tmp/x.qdr"));
  EXPECT_EQ(p.AskFile({}).value(), "/tmp/x.qdr");
  ASSERT_EQ(p.Messages().size(), 2u);
  EXPECT_EQ(p.Messages()[0].text, "Save?");
  EXPECT_EQ(p.Messages()[1].icon, PromptIcon::Warning);
  // Asked counts all four prompts, while Messages holds only the Question and the Warning.
  // AllAnswersUsed holds because both queued answers were taken.
  EXPECT_EQ(p.Asked().size(), 4u);
  EXPECT_TRUE(p.AllAnswersUsed());
}

}  // namespace
}  // namespace quodrel

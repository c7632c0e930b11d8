#pragma once
// A design in user film sheets from tests/files/user_sheet_designs, opened, laid
// out, saved and reopened through the editor's commands, as the open command and
// the area-calculation page run them.

#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "files/open_project.h"
#include "files/project_file.h"
#include "model/layout_commands.h"
#include "project_samples.h"

namespace quodrel::test {

class UserSheetDesignFixture : public ::testing::Test, public EditorFixture {
 protected:
  static constexpr int kPage = 3;  // the area-calculation page

  static QString DesignPath(const char* name) {
    return QStringLiteral(QUODREL_SOURCE_DIR "/tests/files/user_sheet_designs/") + QString::fromLatin1(name);
  }
  // The design opened as the open command opens it.
  void Open(const char* name) {
    OpenOutcome opened = OpenProjectFile(DesignPath(name), catalogue.View, TestSettings());
    ASSERT_TRUE(opened.Read.Ok()) << name << ": " << opened.Read.Failure.toStdString();
    editor.OpenDocument(std::move(opened.Read.Document));
  }
  // The design saved and opened again.
  void SaveAndReopen() {
    ProjectReadResult read = ReadProjectBytes(WriteProjectFile(doc), catalogue.View, TestSettings());
    ASSERT_TRUE(read.Ok()) << read.Failure.toStdString();
    editor.OpenDocument(std::move(read.Document));
  }
  void Layout() { MakeLayout(editor, kPage); }

  SampleCatalogue catalogue;
};

}  // namespace quodrel::test

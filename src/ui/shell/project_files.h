#pragma once
// The project files of the main window: New, Open (the open dialog, the recent
// files, the command line), Save and Save As with the save question before a
// modified document is dropped, the recent files and the window's title.

#include <QString>
#include <functional>

#include "files/open_project.h"
#include "platform/safe_save.h"

namespace quodrel {

class TfmMain;
struct ArtProgress;

class ProjectFiles {
 public:
  // Writes the document to a file; true when it was written. It also records the
  // file name, the document name and the cleared modified mark.
  using ProjectWriter = std::function<bool(const QString& path)>;

  explicit ProjectFiles(TfmMain& window);

  // A new document, after the save question of a modified one.
  void NewProject();
  // The open dialog, then OpenProjectFile.
  void ChooseAndOpenProject();
  // Opens any file the program reads. Unless at start-up, a modified document is
  // offered for saving first; Cancel changes nothing. A file that cannot be read
  // or is damaged is reported and the current design stays as it was. True when a
  // design was opened.
  bool OpenProjectFile(const QString& path, bool askFirst = true);
  // A recent file was clicked: opened when it exists, else its entry goes.
  void OpenRecentFile(int index);
  // Puts an existing file on top of the recent files (once, exact text).
  void AddRecentFile(const QString& path);
  // Save; true when the document was written.
  bool SaveProject();
  // Save As; true when the document was written.
  bool SaveProjectAs();
  // The save question of closing; true when the window may close.
  bool ConfirmClose();

  // The save commands are offered only while a writer is set.
  void SetProjectWriter(ProjectWriter writer);
  // The window's own project writer: writes the document to path and names it in
  // the title; a failure is reported and changes nothing.
  bool WriteProject(const QString& path);
  // The importers of other programs' files (none set: such files are not read).
  void SetImporters(ForeignImporters importers) { importers_ = std::move(importers); }
  // The settings the readers of files depend on, as they are now.
  ProjectFileSettings ReadingSettings();
  // The progress display of the art images with the main window's text of commentKey.
  ArtProgress ImageProgress(const char* commentKey);

  // True when the name can be proposed in the save dialog (a plain file name).
  static bool CanCreateFile(const QString& name);
  // The window's title ("Quodrel Studio", with the opened file's name); after
  // every show and resize.
  void ApplyWindowSetup();
  // The title of a new document (no file named).
  void ResetTitle();
  QString ApplicationTitle() const { return applicationTitle_; }

 private:
  // The title names the file the design was opened from or saved to.
  void ShowFileInTitle(const QString& path);
  // The save question before the document is dropped; true when it may go.
  bool ConfirmDropDocument();

  TfmMain& window_;
  ProjectWriter writeProject_;
  ForeignImporters importers_;
  QString applicationTitle_;
};

}  // namespace quodrel

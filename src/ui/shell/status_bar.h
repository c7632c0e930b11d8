#pragma once
// What the window shows of the document besides its pages: the status bar (panel 0
// the editor's message, panels 1 to 3 the perimeters of the ceiling, its curves and
// its cut-outs, and the drawing tools) and the document's name in the ribbon. It
// refreshes from the editor's change notice.

#include <QStatusBar>
#include <array>

#include "model/document_change.h"

class QLabel;
class QToolBar;

namespace quodrel {

class DocumentEditor;
class RibbonWidget;
struct LanguageTables;
struct UserSettings;

class ShellStatusBar : public QStatusBar {
  Q_OBJECT
 public:
  ShellStatusBar(DocumentEditor& editor, const LanguageTables& texts, const UserSettings& user, RibbonWidget& ribbon,
                 QWidget* parent);

  QString PanelText(int panel) const;
  // Shows the document again (the panels and the name).
  void Refresh();

 signals:
  // The status bar showed the document again (once per command that changed it).
  void Refreshed();

 private:
  DocumentEditor& editor_;
  const LanguageTables& texts_;
  const UserSettings& user_;
  RibbonWidget& ribbon_;
  std::array<QLabel*, 4> panels_{};
};

}  // namespace quodrel

#pragma once
// The texts a sheet of the print page draws, read after its button is pressed on the
// print tab, as the user shows the sheet.

#include <QString>
#include <QStringList>

#include "print/recording_canvas.h"
#include "print/sheet_renderer.h"
#include "ui/pages/page_rules.h"
#include "ui/pages/print_page.h"
#include "ui/shell/main_window.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel::test {

inline QStringList ShownSheetTexts(TfmMain& w, const char* button, int printType) {
  if (!w.Ribbon()->SelectTab(kPagePrint)) return {};
  w.Ribbon()->RequireAction(QString::fromLatin1(button)).trigger();
  PrintPage& print = w.PageOf<PrintPage>();
  RecordingCanvas canvas;
  (*print.Renderers().Find(printType))(print.Context(), canvas, SheetRenderArgs{});
  QStringList texts;
  for (const CanvasOp& op : canvas.OpsOf(CanvasOpKind::Text)) texts << op.Text;
  return texts;
}

}  // namespace quodrel::test

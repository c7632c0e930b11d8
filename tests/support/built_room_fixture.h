#pragma once
// The main window on the base-drawing page with a room typed in through the lines
// panel, and keys and wheel steps given as the user gives them: through the
// window, which passes them on to the widget with the focus or under the pointer.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include "main_window_fixture.h"
#include "settings/materials.h"
#include "ui/widgets/ribbon_widget.h"
#include "ui/pages/measure_lines_panel.h"
#include "ui/pages/page_rules.h"

namespace quodrel::test {

class BuiltRoomFixture : public MainWindowFixture {
 protected:
  // Shown and active, on the base-drawing page, with lastCorner's corners.
  std::unique_ptr<TfmMain> StartRoom(const char* lastCorner) {
    auto w = StartActive();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    prompter_.QueueCornerCount(QString::fromLatin1(lastCorner));
    EXPECT_TRUE(w->Ribbon()->SelectTab(kPageBaseDrawing));
    return w;
  }
  // The rectangle 300 x 400; with the diagonal AC it is built.
  std::unique_ptr<TfmMain> StartRectangle(bool withDiagonal = true) {
    auto w = StartRoom("D");
    MeasureLinesPanel* p = LinesPanel(*w);
    for (const char* length : {"300", "400", "300", "400"}) TypeEnter(*w, p->ELenLine, length);
    if (withDiagonal) {
      TypeEnter(*w, p->ENameLine, "AC");
      TypeEnter(*w, p->ELenLine, "500");
      EXPECT_TRUE(Doc(*w).IsBuilt);
    }
    return w;
  }

  // The film "MSD" on a roll of the width given, put straight into the document.
  static void GiveFilm(TfmMain& w, double width = 300) {
    CeilingDocument& doc = Doc(w);
    doc.CurrentMaterial = std::make_unique<CMaterial>();
    doc.CurrentMaterial->Name = "MSD";
    doc.CurrentMaterial->Width = width;
  }

  // Keys through the window, as the keyboard gives them: a desktop gives Delete the
  // text U+007F, which the test library's generated key leaves out.
  static void Key(TfmMain& w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (key == Qt::Key_Delete)
      QTest::sendKeyEvent(QTest::Click, w.windowHandle(), key, QString(QChar(0x7f)), modifiers);
    else
      QTest::keyClick(w.windowHandle(), key, modifiers);
  }
  static void Type(TfmMain& w, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(w.windowHandle(), *c);
  }
  static void TypeEnter(TfmMain& w, QWidget* field, const char* text) {
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) edit->selectAll();
    Type(w, text);
    Key(w, Qt::Key_Return);
  }
  // One wheel step at a point of the window.
  static void Wheel(TfmMain& w, QPoint at, bool up) {
    QWheelEvent wheel(at, w.mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.windowHandle(), &wheel);
  }

  // The picture of the base-drawing page for a look, when QUODREL_SHOTS names a folder.
  static void SaveShot(TfmMain& w, const char* name) {
    const QString folder = qEnvironmentVariable("QUODREL_SHOTS");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    EXPECT_TRUE(w.Pages()->widget(kPageBaseDrawing)->grab().save(folder + "/" + name));
  }
};

}  // namespace quodrel::test

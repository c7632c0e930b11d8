// What the first window shows, compared with a recorded table: every text, combo
// item, check state and visibility of the shown window, its recent files and the
// questions asked while it came up, in three starts (a first start; a stored
// language with recent files and a damaged project on the command line; a project
// on the command line). Work the start-up leaves for later must not change any of
// it once the window is shown.
//
// The table is tests/ui/shell/startup_window.txt. After a change that is meant to
// change what the window shows, write it anew with
//   QUODREL_WRITE_STARTUP_WINDOW=1 build/bin/test_ui_shell --gtest_filter='StartupWindow*'
// and read its diff.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThreadPool>
#include <algorithm>

#include "built_room_fixture.h"
#include "main_window_fixture.h"
#include "platform/external_links.h"
#include "platform/registry.h"
#include "platform/text_codec.h"
#include "settings/factura_database.h"
#include "settings/language_dispatcher.h"
#include "settings/startup_steps.h"
#include "test_support.h"
#include "ui/shell/project_files.h"
#include "ui/shell/shell_controls.h"
#include "ui/dialogs/about_window.h"
#include "ui/widgets/ribbon_widget.h"

namespace quodrel {
namespace {

constexpr char kTable[] = QUODREL_SOURCE_DIR "/tests/ui/shell/startup_window.txt";

QString OneLine(QString text) { return text.replace(u'\n', QStringLiteral("\\n")); }

QString Flags(bool visible, bool enabled) {
  return QString::fromLatin1(visible ? "" : " hidden") + QString::fromLatin1(enabled ? "" : " disabled");
}

QString Checked(bool checkable, bool checked) {
  return checkable ? QStringLiteral(" checked=%1").arg(checked ? 1 : 0) : QString();
}

QString ModelText(const QAbstractItemModel& model) {
  QStringList rows;
  QStringList header;
  for (int c = 0; c < model.columnCount(); ++c) header << model.headerData(c, Qt::Horizontal).toString();
  rows << header.join(u'|');
  for (int r = 0; r < model.rowCount(); ++r) {
    QStringList cells;
    for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
    rows << cells.join(u'|');
  }
  return QStringLiteral(" rows=[%1]").arg(OneLine(rows.join(QStringLiteral(" / "))));
}

// What a widget or an action shows; empty for objects that show nothing of their own.
QString Shown(QObject* object) {
  if (auto* action = qobject_cast<QAction*>(object)) {
    return QStringLiteral("QAction text=\"%1\"%2%3")
        .arg(OneLine(action->text()), Checked(action->isCheckable(), action->isChecked()),
             Flags(action->isVisible(), action->isEnabled()));
  }
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return {};
  QString what;
  if (auto* menu = qobject_cast<QMenu*>(widget)) {
    return QStringLiteral("QMenu title=\"%1\"").arg(OneLine(menu->title()));
  } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    what = QStringLiteral(" text=\"%1\"%2")
               .arg(OneLine(button->text()), Checked(button->isCheckable(), button->isChecked()));
  } else if (auto* label = qobject_cast<QLabel*>(widget)) {
    what = QStringLiteral(" text=\"%1\"").arg(OneLine(label->text()));
  } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
    what = QStringLiteral(" title=\"%1\"%2").arg(OneLine(box->title()), Checked(box->isCheckable(), box->isChecked()));
  } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
    QStringList items;
    for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
    what = QStringLiteral(" items=[%1] current=%2 text=\"%3\"")
               .arg(OneLine(items.join(u'|')))
               .arg(combo->currentIndex())
               .arg(OneLine(combo->currentText()));
  } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
    if (qobject_cast<QComboBox*>(edit->parent()) || qobject_cast<QAbstractSpinBox*>(edit->parent())) return {};
    what = QStringLiteral(" text=\"%1\"%2").arg(OneLine(edit->text()), edit->isReadOnly() ? " read-only" : "");
  } else if (auto* date = qobject_cast<QDateTimeEdit*>(widget)) {
    // The order date starts as today's.
    what =
        QStringLiteral(" date=%1").arg(date->date() == QDate::currentDate() ? QStringLiteral("today") : date->text());
  } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget)) {
    what = QStringLiteral(" text=\"%1\"").arg(OneLine(spin->text()));
  } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
    QStringList texts;
    for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i) + (tabs->isTabVisible(i) ? "" : " (hidden)");
    what = QStringLiteral(" tabs=[%1] current=%2").arg(OneLine(texts.join(u'|'))).arg(tabs->currentIndex());
  } else if (auto* stack = qobject_cast<QStackedWidget*>(widget)) {
    what = QStringLiteral(" current=%1").arg(stack->currentIndex());
  } else if (auto* text = qobject_cast<QTextEdit*>(widget)) {
    what = QStringLiteral(" text=\"%1\"").arg(OneLine(text->toPlainText()));
  } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
    what = QStringLiteral(" text=\"%1\"").arg(OneLine(plain->toPlainText()));
  } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
    what = ModelText(*view->model());
  } else if (widget->objectName().isEmpty()) {
    return {};
  }
  return QString::fromLatin1(widget->metaObject()->className()) + what +
         Flags(widget->isVisible(), widget->isEnabled());
}

// The lines of every object below root (depth first), each named by its path of
// object names (an unnamed object by its class and its place among its brothers of
// that class). Other windows are left out: only the main window is shown at start.
void Walk(QObject* root, const QString& path, QStringList& lines) {
  QHash<QString, int> seen;
  for (QObject* child : root->children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget && widget->isWindow() && !qobject_cast<QMenu*>(widget)) continue;
    QString name = child->objectName();
    if (name.isEmpty()) {
      const QString cls = QString::fromLatin1(child->metaObject()->className());
      name = QStringLiteral("%1#%2").arg(cls).arg(seen[cls]++);
    }
    const QString childPath = path + u'/' + name;
    if (!child->objectName().startsWith(QLatin1String("qt_"))) {
      const QString shown = Shown(child);
      if (!shown.isEmpty()) lines << childPath + u' ' + shown;
    }
    Walk(child, childPath, lines);
  }
}

// The lines of the widgets on the screen, sorted (an action is on it only through
// its buttons, a menu only when it is opened).
QStringList OnScreen(const QStringList& lines) {
  QStringList shown;
  for (const QString& line : lines)
    if (!line.contains(QLatin1String(" QAction text=")) && !line.contains(QLatin1String(" QMenu title=")) &&
        !line.endsWith(QLatin1String(" hidden")) && !line.endsWith(QLatin1String(" hidden disabled")))
      shown << line;
  std::sort(shown.begin(), shown.end());
  return shown;
}

struct StartUp {
  const char* name;
  QLocale system;
  QString language;       // the stored language, none when empty
  QStringList recent;     // the recent-files file, none when empty
  QStringList arguments;  // the command line
};

class StartupWindow : public test::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    // The catalogue as a first start makes it, whatever earlier tests did to it.
    QFile::remove(JoinPath(PerUserDataDir(), QString::fromLatin1(TDMFactura::kFileName)));
    ASSERT_TRUE(dir_.isValid());
  }

  QStringList Snapshot(const StartUp& start) {
    if (!start.language.isEmpty()) {
      UserSettings user;
      user.CurrLanguage = start.language;
      EXPECT_TRUE(SaveCurrSettings(user, PerUserDataDir()));
    }
    if (!start.recent.isEmpty()) {
      QByteArray bytes;
      for (const QString& path : start.recent) bytes += ToUtf16Le(path + u'\n');
      QFile recent(RecentFilesPath(PerUserDataDir()));
      EXPECT_TRUE(recent.open(QIODevice::WriteOnly));
      recent.write(bytes);
    }
    prompter_.ClearRecords();
    auto w = StartUnpainted(start.system, start.arguments);
    w->show();
    // The first picture: the pages that it does not show are made after it.
    QStringList first;
    Walk(w.get(), QString(), first);
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura"))) << start.name;
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    // Whatever the start left for later: the pages made after the first picture,
    // however long a busy machine takes to paint it.
    QTest::qWaitFor([&] { return w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura")) != nullptr; }, 30000);
    QTest::qWait(10);

    QStringList lines;
    Walk(w.get(), QString(), lines);
    std::sort(lines.begin(), lines.end());
    // What was on the screen then is what is on it once every page is made.
    EXPECT_EQ(OnScreen(first).join(u'\n').toStdString(), OnScreen(lines).join(u'\n').toStdString()) << start.name;
    EXPECT_TRUE(w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura"))) << start.name;
    QStringList head;
    for (const ScriptedPrompter::Record& asked : prompter_.Asked())
      head << QStringLiteral("asked kind=%1 caption=\"%2\" text=\"%3\" buttons=%4")
                  .arg(static_cast<int>(asked.kind))
                  .arg(OneLine(asked.message.caption), OneLine(asked.message.text))
                  .arg(asked.message.buttons.toInt());
    head << QStringLiteral("recent=[%1]").arg(w->Ribbon()->RecentFiles().join(u'|'));
    head << QStringLiteral("window title=\"%1\"").arg(w->windowTitle());
    lines = head + lines;
    w.reset();
    for (QString& line : lines) line.replace(dir_.path(), QStringLiteral("<dir>"));
    lines.prepend(QStringLiteral("== %1").arg(QLatin1String(start.name)));
    return lines;
  }

  QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }

  void Touch(const char* name, const QByteArray& bytes = {}) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QTemporaryDir dir_;
};

TEST_F(StartupWindow, ShowsWhatItShowedBefore) {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  Touch("Потолок 1.qdr");
  Touch("room 2.qdr");
  Touch("damaged.qdr", "not a project at all");
  {
    // A saved empty project, for the third start.
    auto w = Start(russian);
    ASSERT_TRUE(w->Files().WriteProject(Path("saved.qdr")));
  }

  QStringList lines;
  SetUp();
  lines += Snapshot({"first start", russian, {}, {}, {}});
  SetUp();
  lines += Snapshot({"stored English, recent files, a damaged project on the command line",
                     english,
                     "2",
                     {Path("Потолок 1.qdr"), Path("gone.qdr"), Path("room 2.qdr")},
                     {Path("damaged.qdr")}});
  SetUp();
  lines += Snapshot({"a project on the command line", russian, {}, {}, {Path("saved.qdr")}});

  const QString recorded = lines.join(u'\n') + u'\n';
  if (qEnvironmentVariableIsSet("QUODREL_WRITE_STARTUP_WINDOW")) {
    QFile table(QString::fromUtf8(kTable));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
    table.write(recorded.toUtf8());
    GTEST_SKIP() << "wrote " << kTable;
  }
  QFile table(QString::fromUtf8(kTable));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly)) << kTable;
  const QStringList expected = QString::fromUtf8(table.readAll()).split(u'\n');
  const QStringList actual = recorded.split(u'\n');
  // The first difference, with its neighbourhood, says more than a count.
  const qsizetype n = std::min(expected.size(), actual.size());
  for (qsizetype i = 0; i < n; ++i)
    ASSERT_EQ(actual[i].toStdString(), expected[i].toStdString()) << "line " << i + 1 << " of " << kTable;
  EXPECT_EQ(actual.size(), expected.size());
}

// A page made after the document changed shows it as a page made at the start, and
// told of every change since, does.
class LatePages : public test::BuiltRoomFixture {};

TEST_F(LatePages, ShowTheDocumentAsItStands) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("room.qdr"));
  ASSERT_TRUE(StartRectangle()->Files().WriteProject(path));

  const auto shown = [&](bool pagesFirst) {
    auto w = StartUnpainted();
    if (pagesFirst) w->MakePages();
    EXPECT_TRUE(w->Files().OpenProjectFile(path, false));
    if (!pagesFirst) {
      EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura")));
      w->MakePages();
    }
    QStringList lines;
    Walk(w.get(), QString(), lines);
    std::sort(lines.begin(), lines.end());
    return lines.join(u'\n').toStdString();
  };
  const std::string early = shown(true);
  const std::string late = shown(false);
  EXPECT_EQ(late, early);
  // The room is on the pages (the lines panel lists its sides).
  EXPECT_NE(late.find("|AC|"), std::string::npos);
}

// A catalogue that cannot be opened or made ends the start with the catalogue's own
// error, whichever thread met it first. (A file that opens but cannot be read is
// put aside instead: see the damaged files' start.)
TEST_F(StartupWindow, ACatalogueThatCannotBeOpenedEndsTheStartWithItsError) {
  const QString file = JoinPath(PerUserDataDir(), QString::fromLatin1(TDMFactura::kFileName));
  QFile::remove(file);
  // A catalogue folder that cannot be made (below a plain file).
  Touch("plain");
  Registry registry;
  ASSERT_TRUE(registry.WriteString(QString::fromLatin1(kPathFacturaValue), Path("plain") + "/catalogue"));
  try {
    Start();
    ADD_FAILURE() << "the window came up without a catalogue";
  } catch (const EFacturaDatabase& e) {
    EXPECT_TRUE(e.Text().contains(Path("plain") + "/catalogue")) << e.Text().toStdString();
  }
  ASSERT_TRUE(registry.WriteString(QString::fromLatin1(kPathFacturaValue), QString()));
  EXPECT_FALSE(QFileInfo::exists(file));
}

// The menus' items are made after the first picture; then the application menu
// holds them in its order, with the settings menu above "Выход" and the recent files
// read at the start still last, and the save commands are enabled.
TEST_F(StartupWindow, TheMenusMadeAfterTheFirstPictureKeepTheirOrderAndTheRecentFilesLast) {
  using namespace shell_controls;
  Touch("a.qdr");
  Touch("b.qdr");
  QFile recent(RecentFilesPath(PerUserDataDir()));
  ASSERT_TRUE(recent.open(QIODevice::WriteOnly));
  recent.write(ToUtf16Le(Path("a.qdr") + u'\n' + Path("b.qdr") + u'\n'));
  recent.close();

  auto w = StartUnpainted();
  RibbonWidget& ribbon = *w->Ribbon();
  const auto items = [&ribbon] {
    QStringList names;
    for (const QAction* action : ribbon.ApplicationMenu()->actions())
      names << (action->isSeparator() ? QStringLiteral("-")
                : action->menu()      ? action->menu()->objectName()
                                      : action->objectName());
    return names.join(u' ').toStdString();
  };
  EXPECT_EQ(items(), "- RecentFile0 RecentFile1");
  EXPECT_EQ(ribbon.BuiltAction(QString::fromLatin1(kSaveProject)), nullptr);
  ASSERT_TRUE(w->findChild<QMenu*>(QString::fromLatin1(kSettingsMenu)));
  ASSERT_TRUE(w->findChild<QMenu*>(QString::fromLatin1(kHelpMenu)));

  w->MakePages();
  EXPECT_EQ(items(), QStringList({kNewProject, kOpenProject, kSaveProject, kSaveProjectAs, kExportSvg, kExportSummary,
                                  kSettingsMenu, kExit, "-", "RecentFile0", "RecentFile1"})
                         .join(u' ')
                         .toStdString());
  EXPECT_TRUE(ribbon.RequireAction(QString::fromLatin1(kSaveProject)).isEnabled());
  EXPECT_TRUE(ribbon.RequireAction(QString::fromLatin1(kSaveProjectAs)).isEnabled());
  EXPECT_EQ(ribbon.RecentFiles(), QStringList({Path("a.qdr"), Path("b.qdr")}));
}

// The first picture is painted with one thread of the global pool; the pool gets its
// threads back once it has been painted, or when the window goes before it is.
TEST_F(StartupWindow, ThePoolKeepsToOneThreadOnlyUntilTheFirstPicture) {
  QThreadPool* pool = QThreadPool::globalInstance();
  const int before = pool->maxThreadCount();
  const int threads = 4;  // whatever the machine's processors
  pool->setMaxThreadCount(threads);
  {
    auto w = StartUnpainted();
    w->show();
    EXPECT_EQ(pool->maxThreadCount(), 1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::qWaitFor([&] { return w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura")) != nullptr; }, 30000);
    ASSERT_TRUE(w->findChild<QWidget*>(QStringLiteral("cxGBMultiFactura")));  // the step after the picture ran
    EXPECT_EQ(pool->maxThreadCount(), threads);
  }
  {
    auto w = StartUnpainted();
    w->show();
    EXPECT_EQ(pool->maxThreadCount(), 1);
  }
  EXPECT_EQ(pool->maxThreadCount(), threads);
  pool->setMaxThreadCount(before);
}

// The About window is not shown at start; it is made when first asked for, and then
// speaks the active language and follows a change of it like the rest of the window.
TEST_F(StartupWindow, TheAboutWindowSpeaksTheActiveLanguageWhenFirstAskedFor) {
  UserSettings user;
  user.CurrLanguage = "2";
  ASSERT_TRUE(SaveCurrSettings(user, PerUserDataDir()));
  auto w = Start();
  std::vector<QUrl> opened;
  SetUrlOpener([&opened](const QUrl& url) {
    opened.push_back(url);
    return true;
  });
  TfmAbout* about = w->AboutForm();
  ASSERT_NE(about, nullptr);
  EXPECT_EQ(w->AboutForm(), about);
  EXPECT_EQ(about->parentWidget(), w.get());
  about->SetVersion("1", "25");
  about->show();
  EXPECT_EQ(about->windowTitle().toStdString(), "About the programme, Version 1.25");
  EXPECT_EQ(about->findChild<QLabel*>("LVersion")->text().toStdString(), "Version 1.25");
  about->MailMaker();  // the mail's subject starts with the main window's word for the program
  SetUrlOpener(nullptr);
  ASSERT_EQ(opened.size(), 1u);
  ASSERT_FALSE(w->Tables().MailSubject.isEmpty());
  EXPECT_TRUE(opened[0].toString().contains("Subject=" + w->Tables().MailSubject + " Tolvaran"))
      << opened[0].toString().toStdString();
  about->hide();

  w->Language().SetActiveLanguage(kLangRussian);
  about->show();
  EXPECT_EQ(about->findChild<QLabel*>("LVersion")->text().toStdString(), "Версия 1.25");
}

}  // namespace
}  // namespace quodrel

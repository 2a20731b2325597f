// "Участки сети": the table's files as a user meets them: a new table, the last files offered
// again, the last table at the next start, a file dropped on the window and one named on the
// command line, driven by keys, the mouse and drops, read as the user sees them.

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenuBar>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <memory>

#include "MainWindowFixture.h"
#include "app/StartArguments.h"
#include "settings/RecentTables.h"
#include "table/TableColumns.h"
#include "ui/SectionTableStart.h"
#include "ui/SectionTableWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

using C = TTableColumn;

const QString kSample = QStringLiteral(VD_SAMPLE_TABLE);
const std::string kQuestion = "Сохранить изменения в таблице участков?";

TSectionTableWindow& Window() { return *SectionTableWindow; }

QString Path(const QString& name) { return QDir::current().absoluteFilePath(name); }

// A copy of the README's sample under the name.
QString SampleCopy(const QString& name) {
  QFile::remove(name);
  if (!QFile::copy(kSample, name)) return {};
  QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner);
  return Path(name);
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  if (QApplication::focusWidget() == nullptr) QVERIFY(ShowAndActivate(SectionTableWindow));
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

void OpenTableWindow() {
  Form1->SectionTableItem->trigger();
  QVERIFY(SectionTableWindow != nullptr);
  QVERIFY(ShowAndActivate(SectionTableWindow));
}

int Rows() { return Window().View->model()->rowCount(); }

QString Title() { return Window().windowTitle(); }

// The first row's power typed anew, so that the table has unsaved changes.
void ChangeTable() {
  TSectionTableView* view = Window().View;
  view->setFocus();
  view->setCurrentIndex(view->model()->index(0, Index(C::tcPower)));
  Press(Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(edit != nullptr);
  edit->clear();
  Type(QStringLiteral("99\r"));
  QCoreApplication::processEvents();
  QVERIFY(Window().isWindowModified());
}

// A recent file's item as the menu shows it.
QString Item(int place, const QString& name) {
  return QStringLiteral("&%1 %2").arg(place).arg(Path(name));
}

QStringList Captions(const QMenu* menu) {
  QStringList captions;
  for (const QAction* item : menu->actions()) captions << item->text();
  return captions;
}

// "Файл" → "Последние файлы" → the item, with the mouse.
void ChooseRecent(int place) {
  QMenuBar* bar = Window().menuBar();
  QMenu* file = Window().FileMenu;
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file->menuAction()).center());
  QTRY_VERIFY(file->isVisible());
  QMenu* recent = Window().RecentMenu;
  QTest::mouseClick(file, Qt::LeftButton, {}, file->actionGeometry(recent->menuAction()).center());
  QTRY_VERIFY(recent->isVisible());
  QAction* item = recent->actions().at(place);
  QTest::mouseClick(recent, Qt::LeftButton, {}, recent->actionGeometry(item).center());
  QTRY_VERIFY(!file->isVisible());
  QCoreApplication::processEvents();
}

QMimeData* Files(const QStringList& names) {
  auto* data = new QMimeData;
  QList<QUrl> urls;
  for (const QString& name : names) urls << QUrl::fromLocalFile(name);
  data->setUrls(urls);
  return data;
}

// Dragged over the window and let go: whether the window took the drag.
bool DropOnWindow(const QStringList& names) {
  const std::unique_ptr<QMimeData> data(Files(names));
  const QPoint at = Window().View->mapTo(&Window(), Window().View->rect().center());
  QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&Window(), &enter);
  if (!enter.isAccepted()) return false;
  QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data.get(), Qt::LeftButton, {});
  QApplication::sendEvent(&Window(), &drop);
  QCoreApplication::processEvents();
  return drop.isAccepted();
}

}  // namespace

class SectionTableFilesTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("sections.kdt"));
    RemoveSetting(QString::fromLatin1(kRecentTablesFile));
    ForgetSectionTableOpenings();
    responder_ = std::make_unique<TScriptedResponder>();
    OpenMainWindow();
  }

  void cleanup() {
    if (SectionTableWindow != nullptr) SectionTableWindow->Destroy();
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  // Ctrl+Alt+N empties the table and its file; unsaved changes are asked about first, and
  // "Отмена" keeps them.
  void aNewTableAsksAboutChanges() {
    OpenTableWindow();
    QCOMPARE(Window().FileMenu->actions().at(0)->text(), QStringLiteral("Новая таблица"));
    QVERIFY(Window().OpenFile(SampleCopy(QStringLiteral("a.csv")).toStdString()));
    ChangeTable();
    const int rows = Rows();
    responder_->AnswerMessage(TModalResult::mrCancel);
    Press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(responder_->Messages().at(0).text, kQuestion);
    QCOMPARE(Rows(), rows);
    QCOMPARE(Title(), QStringLiteral("Участки сети — a.csv[*]"));

    responder_->AnswerMessage(TModalResult::mrNo);
    Press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(Rows(), 0);
    QCOMPARE(Title(), QStringLiteral("Участки сети[*]"));
    QVERIFY(!Window().isWindowModified());
    // Nothing to lose: no question.
    Press(Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
    // Ctrl+N still adds a row.
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    QCOMPARE(Rows(), 1);
  }

  // The last four files opened or saved, newest first, in their own file; one gone since is said
  // when chosen and listed no more, and the table stays as it was.
  void theLastFourFilesAreOffered() {
    OpenTableWindow();
    QVERIFY(!Window().RecentMenu->isEnabled());
    for (const char* name : {"a.csv", "b.csv", "c.csv", "d.csv", "e.csv"}) {
      QVERIFY(Window().OpenFile(SampleCopy(QString::fromLatin1(name)).toStdString()));
    }
    QCOMPARE(Captions(Window().RecentMenu),
             QStringList({Item(1, QStringLiteral("e.csv")), Item(2, QStringLiteral("d.csv")),
                          Item(3, QStringLiteral("c.csv")), Item(4, QStringLiteral("b.csv"))}));
    // The three settings files and sections.kdt keep their lines.
    QCOMPARE(ReadSetting(QStringLiteral("saveper.kdt")), kAcFile);
    QCOMPARE(ReadSetting(QStringLiteral("sections.kdt")).split('\n').size(), 5);

    ChooseRecent(2);
    QCOMPARE(Title(), QStringLiteral("Участки сети — c.csv[*]"));
    QCOMPARE(Captions(Window().RecentMenu).at(0), Item(1, QStringLiteral("c.csv")));

    QFile::remove(QStringLiteral("d.csv"));
    responder_->AnswerMessage(TModalResult::mrOk);
    ChooseRecent(2);
    QCOMPARE(responder_->Messages().at(0).text, "Файл «" +
                                                    Path(QStringLiteral("d.csv")).toStdString() +
                                                    "» не найден; он убран из последних файлов.");
    QCOMPARE(Title(), QStringLiteral("Участки сети — c.csv[*]"));
    QCOMPARE(Captions(Window().RecentMenu).size(), 3);
    QVERIFY(!Captions(Window().RecentMenu).join(u'|').contains(QStringLiteral("d.csv")));

    // A file chosen with changes in the table asks about them first.
    ChangeTable();
    responder_->AnswerMessage(TModalResult::mrNo);
    ChooseRecent(1);
    QCOMPARE(responder_->Messages().at(1).text, kQuestion);
    QCOMPARE(Title(), QStringLiteral("Участки сети — e.csv[*]"));
  }

  // The window's first opening in a run shows the table last opened; a later one in the same
  // run starts empty, and a last file gone since is passed over without a word.
  void theLastTableOpensAtTheNextStart() {
    OpenTableWindow();
    QVERIFY(Window().OpenFile(SampleCopy(QStringLiteral("last.csv")).toStdString()));
    const int rows = Rows();
    Window().Destroy();

    ForgetSectionTableOpenings();
    OpenTableWindow();
    QCOMPARE(Title(), QStringLiteral("Участки сети — last.csv[*]"));
    QCOMPARE(Rows(), rows);
    QVERIFY(!Window().isWindowModified());
    Window().Destroy();
    OpenTableWindow();
    QCOMPARE(Rows(), 0);
    Window().Destroy();

    QFile::remove(QStringLiteral("last.csv"));
    ForgetSectionTableOpenings();
    OpenTableWindow();
    QCOMPARE(Title(), QStringLiteral("Участки сети[*]"));
    QCOMPARE(responder_->Messages().size(), std::size_t{0});
  }

  // A table file dragged from a file manager opens, after the question about changes; a drag
  // that brings no table is not taken.
  void aDroppedTableOpens() {
    OpenTableWindow();
    // The grid passes a drag on to the window, where the drop is taken.
    QVERIFY(Window().acceptDrops());
    QVERIFY(!Window().View->viewport()->acceptDrops() && !Window().View->acceptDrops());
    const QString first = SampleCopy(QStringLiteral("first.csv"));
    const QString second = SampleCopy(QStringLiteral("Второй.CSV"));
    QFile notes(QStringLiteral("notes.txt"));
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.close();

    QVERIFY(!DropOnWindow({Path(QStringLiteral("notes.txt"))}));
    QVERIFY(DropOnWindow({Path(QStringLiteral("notes.txt")), first, second}));
    QCOMPARE(Title(), QStringLiteral("Участки сети — first.csv[*]"));
    QVERIFY(Rows() > 0);

    ChangeTable();
    responder_->AnswerMessage(TModalResult::mrCancel);
    QVERIFY(DropOnWindow({second}));
    QCOMPARE(responder_->Messages().at(0).text, kQuestion);
    QCOMPARE(Title(), QStringLiteral("Участки сети — first.csv[*]"));
    responder_->AnswerMessage(TModalResult::mrNo);
    QVERIFY(DropOnWindow({second}));
    QCOMPARE(Title(), QStringLiteral("Участки сети — Второй.CSV[*]"));
  }

  // `voltdrop FILE.csv`: the line read, then the table window with the file (the start runs
  // this once the main window shows); the last table is not opened before it.
  void aTableOnTheCommandLineOpensInTheWindow() {
    struct TCase {
      std::vector<const char*> argv;
      std::optional<std::string> table;
      bool refused;
    };
    const TCase cases[] = {
        {{"voltdrop"}, std::nullopt, false},
        {{"voltdrop", "/home/u/сеть.csv"}, "/home/u/сеть.csv", false},
        {{"voltdrop", "сеть.txt"}, std::nullopt, true},
        {{"voltdrop", "--table.csv"}, std::nullopt, true},
        {{"voltdrop", "a.csv", "b.csv"}, std::nullopt, true},
    };
    for (const TCase& c : cases) {
      const TStartArguments read =
          ReadStartArguments(static_cast<int>(c.argv.size()), c.argv.data());
      QCOMPARE(read.TableFile, c.table);
      QCOMPARE(!read.Refusal.empty(), c.refused);
    }
    QVERIFY(ReadStartArguments(2, std::vector<const char*>{"voltdrop", "x.txt"}.data())
                .Refusal.ends_with("usage: voltdrop [FILE.csv]"));

    SaveRecentTables(TRecentTables({SampleCopy(QStringLiteral("last.csv")).toStdString()}));
    OpenInSectionTableWindow(SampleCopy(QStringLiteral("given.csv")).toStdString());
    QVERIFY(SectionTableWindow != nullptr && SectionTableWindow->isVisible());
    QCOMPARE(Title(), QStringLiteral("Участки сети — given.csv[*]"));
    QCOMPARE(Captions(Window().RecentMenu).at(0), Item(1, QStringLiteral("given.csv")));
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(SectionTableFilesTest)
#include "SectionTableFilesTest.moc"

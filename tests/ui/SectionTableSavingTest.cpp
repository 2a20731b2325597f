// "Участки сети": saving, closing with changes and the system's end of the program, driven by
// keys and the window's close, read as the user sees it: nothing typed is lost without the
// user's word, and a save that did not happen says so.

#include <unistd.h>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <csignal>
#include <memory>

#include "MainWindowFixture.h"
#include "settings/SectionTableRecovery.h"
#include "table/TableColumns.h"
#include "ui/SectionTableRecovery.h"
#include "ui/SectionTableWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

using C = TTableColumn;

const QString kSample = QStringLiteral(VD_SAMPLE_TABLE);
const QString kRecovery = QString::fromLatin1(kSectionTableRecoveryFile);
const std::string kQuestion = "Сохранить изменения в таблице участков?";

TSectionTableWindow& Window() { return *SectionTableWindow; }

QString Cell(int row, C column) {
  return Window().View->model()->index(row, Index(column)).data(Qt::DisplayRole).toString();
}

QString Path(const QString& name) { return QDir::current().absoluteFilePath(name); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  // No window manager gives the focus back when a dialog closes.
  if (QApplication::focusWidget() == nullptr) QVERIFY(ShowAndActivate(SectionTableWindow));
  QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  QCoreApplication::processEvents();
}

// The table opened from a copy of the README's sample, its first power typed anew.
void OpenChangedTable(const QString& name) {
  QFile::remove(name);
  QVERIFY(QFile::copy(kSample, name));
  QVERIFY(QFile::setPermissions(name, QFile::ReadOwner | QFile::WriteOwner));
  Form1->SectionTableItem->trigger();
  QVERIFY(ShowAndActivate(SectionTableWindow));
  QVERIFY(Window().OpenFile(Path(name).toStdString()));
  TSectionTableView* view = Window().View;
  view->setFocus();
  view->setCurrentIndex(view->model()->index(0, Index(C::tcPower)));
  Press(Qt::Key_F2);
  auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  QVERIFY(edit != nullptr);
  edit->clear();
  Type(QStringLiteral("99\r"));
  QCoreApplication::processEvents();
  QCOMPARE(Cell(0, C::tcPower), QStringLiteral("99"));
  QVERIFY(Window().isWindowModified());
}

// Answers the file dialogs that come one after another with these names; an empty name cancels.
void AnswerFileDialogs(QStringList names) {
  if (names.isEmpty()) return;
  WhenModal([names](QWidget* modal) mutable {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY2(dialog != nullptr, modal->metaObject()->className());
    const QString name = names.takeFirst();
    AnswerFileDialogs(names);
    if (name.isEmpty()) {
      dialog->reject();
      return;
    }
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(field != nullptr);
    field->setText(Path(name));
    static_cast<QDialog*>(dialog)->accept();
  });
}

QByteArray FileBytes(const QString& name) {
  QFile file(name);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The real boxes, for the test that reads what they say.
class TRealBoxes {
 public:
  TRealBoxes() : previous_(DialogResponder()) { SetDialogResponder(nullptr); }
  ~TRealBoxes() { SetDialogResponder(previous_); }
  TRealBoxes(const TRealBoxes&) = delete;
  TRealBoxes& operator=(const TRealBoxes&) = delete;

 private:
  TDialogResponder* previous_;
};

QStringList ButtonTexts(const QMessageBox* box) {
  QStringList texts;
  for (const QAbstractButton* button : box->buttons()) texts << button->text();
  texts.sort();
  return texts;
}

}  // namespace

class SectionTableSavingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("sections.kdt"));
    RemoveSetting(kRecovery);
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

  // "Сохранить" writes the file the table came from, without a dialog; a table of no file asks
  // for a name first.
  void saveWritesTheTablesOwnFile() {
    OpenChangedTable(QStringLiteral("own.csv"));
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Window().isWindowModified());
    QVERIFY(FileBytes(QStringLiteral("own.csv")).contains(";99;"));
    QCOMPARE(responder_->Requests().size(), std::size_t{0});

    Window().Destroy();
    Form1->SectionTableItem->trigger();
    QVERIFY(ShowAndActivate(SectionTableWindow));
    Press(Qt::Key_N, Qt::ControlModifier);
    Press(Qt::Key_Return);
    AnswerFileDialogs({QStringLiteral("new")});
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(!Window().isWindowModified());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Участки сети — new.csv[*]"));
    QVERIFY(QFile::exists(QStringLiteral("new.csv")));
  }

  // A sections.kdt that cannot be written takes nothing from the save: the table is saved, and
  // the window's box says what was not remembered.
  void aSaveWhoseSettingsCannotBeWrittenStillSaves() {
    OpenChangedTable(QStringLiteral("own.csv"));
    RemoveSetting(QStringLiteral("sections.kdt"));
    BlockSetting(QStringLiteral("sections.kdt"));
    responder_->AnswerMessage(TModalResult::mrOk);
    Press(Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(responder_->Messages().at(0).text,
             "Не удалось записать файл «sections.kdt»: новое значение действует, пока окно "
             "открыто.");
    QVERIFY(FileBytes(QStringLiteral("own.csv")).contains(";99;"));
    QVERIFY(!Window().isWindowModified());
    responder_->Reset();
    Press(Qt::Key_W, Qt::ControlModifier);
    QTRY_VERIFY(SectionTableWindow == nullptr);
    RemoveSetting(QStringLiteral("sections.kdt"));
  }

  // "Сохранить как…" over a file that exists asks, naming it; No goes back to the dialog, and a
  // dialog cancelled then leaves the changes unsaved and shown; Yes replaces it.
  void saveAsAsksBeforeReplacingAFile() {
    WriteSetting(QStringLiteral("other.csv"), QByteArrayLiteral("old"));
    OpenChangedTable(QStringLiteral("own.csv"));
    responder_->AnswerMessage(TModalResult::mrNo);
    AnswerFileDialogs({QStringLiteral("other.csv"), QString()});
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(responder_->Messages().at(0).text, "Файл «other.csv» уже существует. Заменить его?");
    QCOMPARE(FileBytes(QStringLiteral("other.csv")), QByteArray("old"));
    QVERIFY(Window().isWindowModified());

    responder_->AnswerMessage(TModalResult::mrYes);
    AnswerFileDialogs({QStringLiteral("other")});
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
    QVERIFY(FileBytes(QStringLiteral("other.csv")).contains(";99;"));
    QVERIFY(!Window().isWindowModified());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Участки сети — other.csv[*]"));
  }

  // The question's default as Enter answers it: Yes over the table's own file (it is what
  // "Сохранить" does), No over another one, which brings the dialog back.
  void enterInTheReplaceQuestion_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("the table's own file") << QStringLiteral("own.csv") << true;
    QTest::newRow("another file") << QStringLiteral("other.csv") << false;
  }
  void enterInTheReplaceQuestion() {
    QFETCH(QString, target);
    QFETCH(bool, replaced);
    WriteSetting(QStringLiteral("other.csv"), QByteArrayLiteral("old"));
    OpenChangedTable(QStringLiteral("own.csv"));
    const TRealBoxes boxes;
    QString asked;
    int dialogs = 0;
    const auto answerQuestion = [&asked] {
      WhenModal([&asked](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QVERIFY(box != nullptr);
        asked = box->windowTitle() + u'|' + box->text();
        QTest::keyClick(box, Qt::Key_Return);
      });
    };
    const std::function<void()> answerDialog = [&] {
      WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        if (++dialogs > 1) {
          dialog->reject();
          return;
        }
        answerQuestion();
        // After the question: the dialog again, when it comes.
        if (!replaced) QTimer::singleShot(0, qApp, [&] { answerDialog(); });
        dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(Path(target));
        static_cast<QDialog*>(dialog)->accept();
      });
    };
    answerDialog();
    Press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, QStringLiteral("Предупреждение|Файл «") + target +
                        QStringLiteral("» уже существует. Заменить его?"));
    QCOMPARE(dialogs, replaced ? 1 : 2);
    QCOMPARE(FileBytes(target).contains(";99;"), replaced);
    QCOMPARE(Window().isWindowModified(), !replaced);
  }

  // A save that fails while the window closes keeps the window, its changes and the program,
  // whichever way the close came; the box names the file. A read-only file is refused even to
  // the superuser.
  void aFailedSaveWhileClosingKeepsEverything_data() {
    QTest::addColumn<int>("route");
    QTest::newRow("Ctrl+W") << 0;
    QTest::newRow("the title bar's close") << 1;
    QTest::newRow("the main window's close") << 2;
    QTest::newRow("\"Выход\"") << 3;
  }
  void aFailedSaveWhileClosingKeepsEverything() {
    QFETCH(int, route);
    OpenChangedTable(QStringLiteral("locked.csv"));
    QVERIFY(QFile::setPermissions(QStringLiteral("locked.csv"), QFile::ReadOwner));
    const QByteArray before = FileBytes(QStringLiteral("locked.csv"));
    responder_->AnswerMessage(TModalResult::mrYes).AnswerMessage(TModalResult::mrOk);
    bool running = true;
    if (route == 0) {
      Press(Qt::Key_W, Qt::ControlModifier);
    } else if (route == 1) {
      Window().windowHandle()->close();
    } else if (route == 3) {
      Form1->N4->trigger();
      running = !Application->Terminated();
    } else {
      QTimer::singleShot(0, Form1, [&running] {
        Form1->close();
        QTimer::singleShot(0, Form1, [&running] {
          running = !Application->Terminated() && Form1->isVisible();
          Application->Terminate();
        });
      });
      QCOMPARE(Application->Run(), 0);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(running);
    QCOMPARE(responder_->Messages().size(), std::size_t{2});
    QCOMPARE(responder_->Messages().at(0).text, kQuestion);
    const TMessageRequest refusal = responder_->Messages().at(1);
    QCOMPARE(refusal.type, TMsgDlgType::mtError);
    QCOMPARE(refusal.text,
             "Таблица участков не сохранена: файл «" +
                 QDir::toNativeSeparators(Path(QStringLiteral("locked.csv"))).toStdString() +
                 "» не удалось записать (файл только для чтения). Изменения остаются в окне.");
    QVERIFY(SectionTableWindow != nullptr && Window().isVisible());
    QVERIFY(Window().isWindowModified());
    QCOMPARE(Cell(0, C::tcPower), QStringLiteral("99"));
    QCOMPARE(FileBytes(QStringLiteral("locked.csv")), before);
  }

  // The close question speaks the window's language and has a Cancel, which Escape presses:
  // the window stays with its changes.
  void theCloseQuestionIsRussianAndCancels() {
    OpenChangedTable(QStringLiteral("own.csv"));
    const TRealBoxes boxes;
    QString title;
    QStringList buttons;
    WhenModal([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      QVERIFY(box != nullptr);
      title = box->windowTitle();
      buttons = ButtonTexts(box);
      QTest::keyClick(box, Qt::Key_Escape);
    });
    Press(Qt::Key_W, Qt::ControlModifier);
    QCOMPARE(title, QStringLiteral("Предупреждение"));
    QCOMPARE(buttons, (QStringList{"&Да", "&Нет", "Отмена"}));
    QVERIFY(SectionTableWindow != nullptr && Window().isVisible() && Window().isWindowModified());
  }

  // The file dialog and the print preview of the window speak Russian; a dialog of the main
  // window's part of the program, opened afterwards, keeps Qt's own words.
  void theWindowsDialogsAreRussian() {
    Form1->SectionTableItem->trigger();
    QVERIFY(ShowAndActivate(SectionTableWindow));
    QStringList shown;
    WhenModal([&shown](QWidget* modal) {
      for (const char* name : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
        shown << modal->findChild<QLabel*>(QString::fromLatin1(name))->text();
      }
      for (const QAbstractButton* button :
           modal->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->buttons()) {
        shown << button->text();
      }
      auto* view = modal->findChild<QTreeView*>(QStringLiteral("treeView"));
      shown << view->model()->headerData(0, Qt::Horizontal).toString();
      static_cast<QDialog*>(modal)->reject();
    });
    Press(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(shown,
             (QStringList{"Папка:", "&Имя файла:", "Тип файлов:", "Открыть", "Отмена", "Имя"}));

    // The preview's tools, then its "Печать", which opens the system's print dialog.
    QStringList actions;
    QString printTitle;
    WhenModal([&](QWidget* preview) {
      QAction* print = nullptr;
      for (QAction* action : preview->findChildren<QAction*>()) {
        actions << action->text();
        if (action->text() == QStringLiteral("Печать")) print = action;
      }
      if (print == nullptr) {
        preview->close();
        return;
      }
      WhenModal([&printTitle, preview](QWidget* dialog) {
        printTitle = dialog->windowTitle();
        static_cast<QDialog*>(dialog)->reject();
        QTimer::singleShot(0, preview, [preview] { preview->close(); });
      });
      print->trigger();
    });
    Press(Qt::Key_P, Qt::ControlModifier);
    QVERIFY2(actions.contains(QStringLiteral("Следующая страница")) &&
                 actions.contains(QStringLiteral("Альбомная")),
             qPrintable(actions.join(u'|')));
    QCOMPARE(printTitle, QStringLiteral("Печать"));

    QFileDialog plain;
    QCOMPARE(plain.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text(),
             QStringLiteral("Look in:"));
  }

#ifndef _WIN32
  // (Windows sends a windowed program no such signal.)
  // SIGTERM (a logout) ends the run without a question, the changes kept beside sections.kdt;
  // the next start offers them: Yes brings them back unsaved with their file, and saving them
  // lets the copy go.
  void theSystemsEndKeepsTheChangesForTheNextStart() {
    QObject watch;
    KeepSectionTableAtTheSystemsEnd(watch);
    OpenChangedTable(QStringLiteral("own.csv"));
    // A cell still being typed when the signal comes goes with the rest.
    Window().View->setCurrentIndex(Window().View->model()->index(1, Index(C::tcPower)));
    Press(Qt::Key_F2);
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(edit != nullptr);
    edit->clear();
    Type(QStringLiteral("55"));
    std::raise(SIGTERM);
    // The signal's handler ends every running loop.
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, [&loop] {
      QTest::qFail("the signal did not end the run", __FILE__, __LINE__);
      loop.quit();
    });
    loop.exec();
    QVERIFY(Application->Terminated());
    // The request is used up by the run it ends; a run after it starts afresh.
    QCOMPARE(Application->Run(), 0);
    QTimer::singleShot(0, Form1, [] { Application->Terminate(); });
    QCOMPARE(Application->Run(), 0);
    QCOMPARE(responder_->Requests().size(), std::size_t{0});
    QVERIFY(FileBytes(kRecovery).startsWith(Path(QStringLiteral("own.csv")).toUtf8() + "\r\n"));
    QVERIFY(!FileBytes(QStringLiteral("own.csv")).contains(";99;"));
    Window().Destroy();

    responder_->AnswerMessage(TModalResult::mrYes);
    OfferKeptSectionTable();
    QCOMPARE(responder_->Messages().at(0).text,
             "Программа была завершена системой, когда в таблице участков были несохранённые "
             "изменения (файл «" +
                 Path(QStringLiteral("own.csv")).toStdString() +
                 "»). Они сохранены отдельно. Восстановить их?");
    QVERIFY(SectionTableWindow != nullptr);
    QVERIFY(ShowAndActivate(SectionTableWindow));
    QCOMPARE(Cell(0, C::tcPower), QStringLiteral("99"));
    QCOMPARE(Cell(1, C::tcPower), QStringLiteral("55"));
    QVERIFY(Window().isWindowModified());
    QCOMPARE(Window().windowTitle(), QStringLiteral("Участки сети — own.csv[*]"));
    Press(Qt::Key_S, Qt::ControlModifier);
    QVERIFY(FileBytes(QStringLiteral("own.csv")).contains(";99;"));
    QVERIFY(!QFile::exists(kRecovery));
  }

  // A second end while the offer is open (the session ends again at once) keeps the copy: a
  // box closed by the program's end is no answer.
  void anEndWhileTheOfferIsOpenKeepsTheCopy() {
    QObject watch;
    KeepSectionTableAtTheSystemsEnd(watch);
    SaveSectionTableRecovery("", "Участок\r\n");
    bool asked = false;
    {
      const TRealBoxes boxes;
      WhenModal([&asked](QWidget* /*box*/) {
        asked = true;
        std::raise(SIGTERM);
      });
      QTimer::singleShot(0, Form1, [] { OfferKeptSectionTable(); });
      QCOMPARE(Application->Run(), 0);
    }
    QVERIFY(asked);
    QVERIFY(SectionTableWindow == nullptr);
    QCOMPARE(FileBytes(kRecovery), QByteArray("\r\nУчасток\r\n"));
  }

#endif

  // No lets the kept changes go; with nothing kept there is no question.
  void keptChangesDeclined() {
    SaveSectionTableRecovery("", "Участок\r\n");
    responder_->AnswerMessage(TModalResult::mrNo);
    OfferKeptSectionTable();
    QCOMPARE(responder_->Messages().at(0).text,
             "Программа была завершена системой, когда в таблице участков были несохранённые "
             "изменения. Они сохранены отдельно. Восстановить их?");
    QVERIFY(SectionTableWindow == nullptr);
    QVERIFY(!QFile::exists(kRecovery));
    OfferKeptSectionTable();
    QCOMPARE(responder_->Messages().size(), std::size_t{1});
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(SectionTableSavingTest)
#include "SectionTableSavingTest.moc"

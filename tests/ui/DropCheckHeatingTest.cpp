// "Проверка и подбор…" with heating: the laying chosen from its list, the number inputs typed and
// refused, the heating line and the section that heating decides, the inputs kept for the next
// window, all through the keys a user presses.

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "MainWindowFixture.h"
#include "ui/DropCheckWindow.h"

using namespace vd;
using namespace vd::test;

namespace {

void Emptied(QLineEdit* edit) {
  edit->clear();
  edit->setFocus();
  QTRY_VERIFY(edit->hasFocus());
}

// The key of a Cyrillic letter is its capital's code, as the window system gives it.
void PressAlt(char16_t capital, const QString& letter) {
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), static_cast<Qt::Key>(capital),
                      letter, Qt::AltModifier);
}

// The main window's inputs typed, then the check command, as a user runs them.
TDropCheckWindow* CheckOf(const char* power, const char* length) {
  Form1->activateWindow();
  if (!QTest::qWaitFor([] { return Form1->isActiveWindow(); })) return nullptr;
  for (const auto& [input, text] : {std::pair{static_cast<QWidget*>(Form1->mosh), power},
                                    std::pair{static_cast<QWidget*>(Form1->len), length}}) {
    qobject_cast<QLineEdit*>(input)->clear();
    input->setFocus();
    Type(QString::fromUtf8(text));
  }
  Type(QStringLiteral("\r"));
  Form1->DropCheckItem->trigger();
  if (DropCheckWindow == nullptr || !ShowAndActivate(DropCheckWindow)) return nullptr;
  return DropCheckWindow;
}

QColor TextColor(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

class DropCheckHeatingTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteAllSettings();
    RemoveSetting(QStringLiteral("droplimit.kdt"));
    RemoveSetting(QStringLiteral("heating.kdt"));
    responder_ = std::make_unique<TScriptedResponder>();
    OpenMainWindow();
  }

  void cleanup() {
    if (DropCheckWindow != nullptr) DropCheckWindow->Destroy();
    DropCheckWindow = nullptr;
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    QCOMPARE(responder_->Pending(), std::size_t{0});
    responder_.reset();
  }

  // 5,2 kW over 10 m of 1,5 mm² copper: within the drop, but 23,04 A is more than two wires in a
  // pipe carry (19 A); heating decides 2,5 mm².
  void heatingDecidesAHeavyShortRun() {
    TDropCheckWindow* w = CheckOf("5,2", "10");
    QVERIFY(w != nullptr);
    // It opens in the limit, as the window always has, the heating inputs above it.
    QCOMPARE(QApplication::focusWidget(), w->LimitBox);
    QCOMPARE(w->HeatingValue->text(), QStringLiteral("не проверен: прокладка не указана"));
    QCOMPARE(w->SectionCaption->text(),
             QStringLiteral("Наименьшее сечение по потере (нагрев не проверен):"));
    QVERIFY(w->SectionValue->text().startsWith(QStringLiteral("1,5 мм²: ")));

    // Alt+Р reaches the list; two steps down from "не проверять" is two wires in a pipe.
    PressAlt(0x420, QStringLiteral("р"));
    QTRY_VERIFY(w->LayingBox->hasFocus());
    QTest::keyClick(w->LayingBox, Qt::Key_Down);
    QTest::keyClick(w->LayingBox, Qt::Key_Down);
    QCOMPARE(w->LayingBox->currentText(), QStringLiteral("2 провода в трубе"));
    QCOMPARE(w->HeatingValue->text(),
             QStringLiteral("ток 23,04 А, допустимый 19 А (табл. 1.3.4, 2 провода в трубе), "
                            "аппарат 25 А — превышает: ток 23,04 А больше допустимого 19 А"));
    QCOMPARE(TextColor(w->HeatingValue), QColor(170, 0, 0));
    QCOMPARE(w->SectionCaption->text(), QStringLiteral("Наименьшее сечение:"));
    QVERIFY2(w->SectionValue->text().startsWith(QStringLiteral(
                 "по потере 1,5 мм², по нагреву 2,5 мм² — 2,5 мм² (определяет нагрев); 2,5 мм²: ")),
             qPrintable(w->SectionValue->text()));
    // Within the drop all the same: the drop's own verdict stays green.
    QCOMPARE(TextColor(w->VerdictValue), QColor(0, 110, 0));
    QCOMPARE(
        ReadSetting(QStringLiteral("heating.kdt")),
        QByteArray("2 \xEF\xF0\xEE\xE2\xEE\xE4\xE0 \xE2 \xF2\xF0\xF3\xE1\xE5\r\n\r\n\r\n\r\n"));

    // A chosen 25 A device on 2,5 mm² is within: the main window's section, the line green.
    PressAlt(0x410, QStringLiteral("а"));
    QTRY_VERIFY(w->DeviceEdit->hasFocus());
    Type(QStringLiteral("25\r"));
    Form1->activateWindow();
    QTRY_VERIFY(Form1->isActiveWindow());
    Form1->Sq->setFocus();
    Form1->Sq->lineEdit()->clear();
    Type(QStringLiteral("2,5\r"));
    QVERIFY2(w->HeatingValue->text().endsWith(QStringLiteral("аппарат 25 А — в пределах")),
             qPrintable(w->HeatingValue->text()));
    QCOMPARE(TextColor(w->HeatingValue), QColor(0, 110, 0));

    // Copy: the report tells the inputs, the heating and the section by every criterion.
    QVERIFY(ShowAndActivate(w));
    w->CopyButton->setFocus();
    QTest::keyClick(w->CopyButton, Qt::Key_Space);
    const QString report = QGuiApplication::clipboard()->text();
    QCOMPARE(report, QString::fromStdString(w->ReportText()));
    QVERIFY2(report.contains(QStringLiteral(
                 "\nПрокладка: 2 провода в трубе; температура среды: по таблице; поправочный "
                 "коэффициент: 1; аппарат защиты: 25 А\nНагрев: ток ")),
             qPrintable(report));
    QVERIFY(report.contains(QStringLiteral("\nНаименьшее сечение: по потере 1,5 мм², по нагреву")));
  }

  // A bad text is refused with the window's box, the kept one shown again and the focus back in
  // the field; the keys take a minus into an empty medium temperature only.
  void badTextsAreRefused() {
    TDropCheckWindow* w = CheckOf("1", "100");
    QVERIFY(w != nullptr);
    Emptied(w->AmbientEdit);
    Type(QStringLiteral("4-0\r"));
    QCOMPARE(w->AmbientEdit->text(), QStringLiteral("40"));
    Emptied(w->AmbientEdit);
    Type(QStringLiteral("-60"));
    responder_->AnswerMessage(TModalResult::mrOk);
    PressTab();
    QCOMPARE(responder_->Messages().size(), std::size_t{1});
    QCOMPARE(responder_->Messages().at(0).text,
             "Температура среды должна быть целым числом от −5 до +50 °C (пусто: по таблице)");
    QCOMPARE(responder_->Messages().at(0).type, TMsgDlgType::mtError);
    QCOMPARE(w->AmbientEdit->text(), QStringLiteral("40"));
    QTRY_VERIFY(w->AmbientEdit->hasFocus());

    for (const char* typed : {"0", "1,5"}) {
      responder_->AnswerMessage(TModalResult::mrOk);
      Emptied(w->DeratingEdit);
      Type(QString::fromUtf8(typed) + u'\r');
      QCOMPARE(w->DeratingEdit->text(), QString());
    }
    QCOMPARE(responder_->Messages().at(2).text,
             "Поправочный коэффициент должен быть больше 0 и не больше 1 (пусто: 1)");
    QCOMPARE(ReadSetting(QStringLiteral("heating.kdt")), QByteArray("\r\n40\r\n\r\n\r\n"));
  }

  // Tab goes from the list through the numbers to the limit; a closed window's inputs come back
  // in the next one, what was typed but not committed does not.
  void inputsAreKeptForTheNextWindow() {
    TDropCheckWindow* w = CheckOf("1", "100");
    QVERIFY(w != nullptr);
    w->LayingBox->setFocus();
    QTRY_VERIFY(w->LayingBox->hasFocus());
    QTest::keyClick(w->LayingBox, Qt::Key_End);  // the last laying
    for (QWidget* next :
         {static_cast<QWidget*>(w->AmbientEdit), static_cast<QWidget*>(w->DeratingEdit),
          static_cast<QWidget*>(w->DeviceEdit), static_cast<QWidget*>(w->LimitBox)}) {
      PressTab();
      QTRY_COMPARE(QApplication::focusWidget(), next);
      if (next == w->AmbientEdit) Type(QStringLiteral("-5"));
      if (next == w->DeratingEdit) Type(QStringLiteral("0,8"));
    }
    QVERIFY2(w->HeatingValue->text().contains(QStringLiteral(
                 "(табл. 1.3.6, кабель четырехжильный в земле: трехжильный × 0,92 по аналогии; "
                 "среда −5 °C × 1,18; поправка × 0,8)")),
             qPrintable(w->HeatingValue->text()));
    w->DeviceEdit->setFocus();
    Type(QStringLiteral("16"));
    QTest::keyClick(w->DeviceEdit, Qt::Key_Escape);
    QTRY_VERIFY(DropCheckWindow == nullptr);

    Form1->DropCheckItem->trigger();
    w = DropCheckWindow;
    QVERIFY(w != nullptr);
    QCOMPARE(w->LayingBox->currentText(), QStringLiteral("кабель четырехжильный в земле"));
    QCOMPARE(w->AmbientEdit->text(), QStringLiteral("-5"));
    QCOMPARE(w->DeratingEdit->text(), QStringLiteral("0,8"));
    QCOMPARE(w->DeviceEdit->text(), QString());
    for (QWidget* input :
         {static_cast<QWidget*>(w->LayingBox), static_cast<QWidget*>(w->AmbientEdit),
          static_cast<QWidget*>(w->DeratingEdit), static_cast<QWidget*>(w->DeviceEdit)}) {
      QVERIFY(!input->accessibleName().isEmpty());
      QVERIFY(!input->objectName().isEmpty());
    }
  }

  // A damaged file is as good as none: the window opens with every default.
  void aDamagedFileReadsAsTheDefaults() {
    WriteSetting(QStringLiteral("heating.kdt"), QByteArray("\r\n99\r\n\r\n\r\n"));
    TDropCheckWindow* w = CheckOf("1", "100");
    QVERIFY(w != nullptr);
    QCOMPARE(w->LayingBox->currentText(), QStringLiteral("не проверять"));
    QCOMPARE(w->AmbientEdit->text(), QString());
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(DropCheckHeatingTest)
#include "DropCheckHeatingTest.moc"

#include <QAccessible>
#include <QActionGroup>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "MainWindowFixture.h"
#include "platform/qt/Application.h"
#include "platform/qt/Colors.h"
#include "ui/Labels.h"

using namespace vd;
using namespace vd::test;

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    WriteSetting("saveper.kdt", kAcFile);
    WriteSetting("apple.kdt", kPrecisionFile);
    responder_ = std::make_unique<TScriptedResponder>();
  }

  void cleanup() {
    CloseWindows();
    QCOMPARE(responder_->Unexpected(), 0);
    responder_.reset();
    RemoveSetting("saveper.kdt");
    RemoveSetting("apple.kdt");
  }

  void startsInTheAcLayoutWithTheDefaultsLoaded() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));

    QCOMPARE(w->windowTitle(), QStringLiteral("Потеря напряжения"));
    QCOMPARE(w->Client()->size(), QSize(664, 372));
    QCOMPARE(QPoint(w->Left(), w->Top()), QPoint(466, 131));
    QVERIFY(w->Calc.AcMode);
    QVERIFY(!w->Calc.CalcFailed && !w->HelpShown && !w->EditorShown && !w->OnTop);
    QCOMPARE(w->Calc.PrecisionText, std::string("2"));
    QVERIFY(w->N8->isChecked() && !w->N7->isChecked() && !w->N10->isChecked());
    QCOMPARE(w->Label11->text(), QStringLiteral("переменного тока"));
    QCOMPARE(w->mosh->text(), QStringLiteral("1"));
    QCOMPARE(Text(w->voltage), QStringLiteral("220"));
    QCOMPARE(w->len->text(), QStringLiteral("100"));
    QCOMPARE(Text(w->Sq), QStringLiteral("1,5"));
    QCOMPARE(w->cosp->text(), QStringLiteral("1"));
    QCOMPARE(w->ComboBox1->currentText(), QStringLiteral("Медь"));
    QVERIFY(w->RadioButton1->isChecked());
    QVERIFY(!w->RadioButton2->isChecked() && !w->RadioButton3->isChecked());
    QVERIFY(w->Volts->text().isEmpty() && w->Label8->text().isEmpty());
    QVERIFY(!w->Label12->isVisible());
    QCOMPARE(QApplication::focusWidget(), w->mosh);
    QCOMPARE(w->voltage->count(), 2);
    QCOMPARE(w->Sq->count(), 17);
    QCOMPARE(w->Sq->itemText(16), QStringLiteral("400"));
  }

  void withoutSettingsFilesKeepsTheDescribedTextsAndShowsOneErrorBoxBeforeTheWindow() {
    RemoveSetting("saveper.kdt");
    RemoveSetting("apple.kdt");
    responder_->AcceptErrorBox();
    TForm1* w = CreateMainWindow();
    QVERIFY(!w->isVisible());
    const auto boxes = responder_->ErrorBoxes();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(boxes[0].title, std::string("Расчет падения напряжения"));
    QCOMPARE(boxes[0].text, std::string("Cannot open file apple.kdt."));

    QVERIFY(ShowAndActivate(w));
    QVERIFY(w->mosh->text().isEmpty() && w->len->text().isEmpty() && w->cosp->text().isEmpty());
    QCOMPARE(Text(w->voltage), QStringLiteral("220"));
    QCOMPARE(Text(w->Sq), QStringLiteral("1,5"));
    QVERIFY(w->PrecisionList != nullptr && w->PrecisionList->Count() == 0);
    QVERIFY(w->Calc.PrecisionText.empty());
    QVERIFY(w->Calc.AcMode);
    QCOMPARE(responder_->Requests().size(), std::size_t{1});
  }

  void placesEveryControlAsDescribed_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");  // a label's width is its text's; 0 here: not checked
    QTest::newRow("mosh") << "mosh" << QRect(224, 72, 120, 24);
    QTest::newRow("voltage") << "voltage" << QRect(224, 104, 121, 21);
    QTest::newRow("len") << "len" << QRect(224, 136, 120, 24);
    QTest::newRow("Sq") << "Sq" << QRect(224, 168, 121, 21);
    QTest::newRow("cosp") << "cosp" << QRect(224, 200, 120, 24);
    QTest::newRow("ComboBox1") << "ComboBox1" << QRect(224, 232, 121, 24);
    QTest::newRow("RadioGroup1") << "RadioGroup1" << QRect(16, 264, 361, 97);
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(24, 288, 345, 17);
    QTest::newRow("RadioButton3") << "RadioButton3" << QRect(24, 312, 281, 17);
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(24, 336, 113, 17);
    QTest::newRow("GroupBox1") << "GroupBox1" << QRect(368, 64, 289, 121);
    QTest::newRow("Label13") << "Label13" << QRect(8, 16, 273, 97);
    QTest::newRow("Label5") << "Label5" << QRect(24, 40, 0, 0);
    QTest::newRow("Volts") << "Volts" << QRect(144, 38, 0, 0);
    QTest::newRow("Label8") << "Label8" << QRect(144, 78, 0, 0);
    QTest::newRow("Label10") << "Label10" << QRect(168, 6, 0, 0);
    QTest::newRow("Label12") << "Label12" << QRect(471, 192, 0, 0);
    QTest::newRow("Label9") << "Label9" << QRect(72, 235, 0, 0);
  }

  void placesEveryControlAsDescribed() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    TForm1* w = CreateMainWindow();
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY(control != nullptr);
    if (geometry.width() == 0) {
      QCOMPARE(control->pos(), geometry.topLeft());
    } else {
      QCOMPARE(control->geometry(), geometry);
    }
  }

  // Fallback faces are wider than the designed ones: every text must still show whole, and the
  // caption labels must end before the inputs begin at x 224. The hidden current label counts
  // from the moment the result presentation shows it, whatever text it holds then.
  void labelsShowTheirWholeTextWithoutReachingTheInputs() {
    TForm1* w = CreateMainWindow();
    w->ShowCurrentLabel();
    for (QLabel* caption : {w->Label1, w->Label2, w->Label3, w->Label4, w->Label7, w->Label9}) {
      QVERIFY2(caption->geometry().right() < 224, qPrintable(caption->objectName()));
    }
    for (QLabel* label : w->findChildren<QLabel*>()) {
      if (label == w->Label13) continue;
      QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
      QVERIFY2(label->height() >= label->sizeHint().height(), qPrintable(label->objectName()));
      QVERIFY2(label->geometry().right() < label->parentWidget()->width(),
               qPrintable(label->objectName()));
    }
    for (QRadioButton* button : {w->RadioButton1, w->RadioButton2, w->RadioButton3}) {
      QVERIFY2(button->sizeHint().width() <= button->width(), qPrintable(button->text()));
    }
    QVERIFY(w->GroupBox1->geometry().contains(
        w->Volts->geometry().translated(w->GroupBox1->pos()).topLeft()));
    QCOMPARE(w->Label10->palette().color(QPalette::WindowText), clNavy());
    QCOMPARE(w->Label11->palette().color(QPalette::WindowText), clNavy());
  }

  // As on the legacy platform, a caption sits on its frame's top line: the frame begins within
  // the caption's height at the box's top, and its line is broken where the caption is written.
  void groupBoxCaptionsSitOnTheFramesTopLine_data() {
    QTest::addColumn<QString>("box");
    QTest::newRow("GroupBox1") << "GroupBox1";
    QTest::newRow("RadioGroup1") << "RadioGroup1";
  }

  void groupBoxCaptionsSitOnTheFramesTopLine() {
    QFETCH(QString, box);
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    auto* frame = w->findChild<QGroupBox*>(box);
    const QImage shot = frame->grab().toImage();
    const QRgb background = shot.pixel(4, shot.height() / 2);
    const auto isText = [&shot](int x, int y) { return qGray(shot.pixel(x, y)) < 100; };

    int frameTop = 0;
    while (frameTop < shot.height() && shot.pixel(shot.width() - 10, frameTop) == background) {
      ++frameTop;
    }
    const QFontMetrics metrics(frame->font());
    const int captionHeight = metrics.height();
    QVERIFY2(frameTop > 0 && frameTop < captionHeight, qPrintable(QString::number(frameTop)));

    const QRect caption(8, 0, metrics.horizontalAdvance(frame->title()), captionHeight);
    bool textAbove = false;
    bool textBelow = false;
    bool lineBroken = false;
    for (int x = caption.left(); x <= caption.right(); ++x) {
      for (int y = 0; y < frameTop; ++y) textAbove = textAbove || isText(x, y);
      for (int y = frameTop + 1; y < captionHeight; ++y) textBelow = textBelow || isText(x, y);
      lineBroken = lineBroken || shot.pixel(x, frameTop) == background;
    }
    QVERIFY(textAbove && textBelow);
    QVERIFY(lineBroken);
  }

  void resultPanelLabelsLieAboveLabel13() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    for (QLabel* label : {w->Label5, w->Label6, w->Volts, w->Label8}) {
      const QPoint inside = label->geometry().center();
      QCOMPARE(w->GroupBox1->childAt(inside), label);
    }
    QCOMPARE(w->GroupBox1->childAt(QPoint(270, 100)), w->Label13);
  }

  void namesEachInputAfterItsCaption_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("mosh") << "mosh" << QStringLiteral("Мощность нагрузки (кВт)");
    QTest::newRow("voltage") << "voltage" << QStringLiteral("Напряжение сети (B)");
    QTest::newRow("len") << "len" << QStringLiteral("Длина участка сети (м)");
    QTest::newRow("Sq") << "Sq" << QStringLiteral("Сечение провода (мм. кв.)");
    QTest::newRow("cosp") << "cosp" << QStringLiteral("Сos ф");
    QTest::newRow("ComboBox1") << "ComboBox1" << QStringLiteral("Материал провода");
  }

  // The caption is the input's label relation and its name, for the drop-down boxes too (whose
  // own accessible interface on this platform would take their text as their name); a drop-down
  // box's text is its value.
  void namesEachInputAfterItsCaption() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    auto* control = w->findChild<QWidget*>(input);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    QVERIFY(accessible != nullptr);
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels[0].first->text(QAccessible::Name), name);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    if (auto* box = qobject_cast<QComboBox*>(control)) {
      QCOMPARE(accessible->role(), QAccessible::ComboBox);
      QCOMPARE(accessible->text(QAccessible::Value), box->currentText());
      if (box->isEditable()) QCOMPARE(box->lineEdit()->accessibleName(), name);
      QVERIFY(!box->currentText().isEmpty());
      // A list without a text field tells its item as its text too, which AT-SPI reads, and
      // follows the item the keys choose.
      if (!box->isEditable()) {
        QAccessibleTextInterface* text = accessible->textInterface();
        QVERIFY(text != nullptr);
        QCOMPARE(text->text(0, text->characterCount()), box->currentText());
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(text->text(0, -1), box->currentText());
        QCOMPARE(accessible->text(QAccessible::Name), name);
      }
    }
  }

  void buildsTheMenuTree() {
    TForm1* w = CreateMainWindow();
    const QList<QAction*> bar = w->MainMenu1->actions();
    QCOMPARE(bar.size(), 4);
    QCOMPARE(bar[0]->menu(), w->N1);
    QCOMPARE(bar[1]->menu(), w->N5);
    QCOMPARE(bar[2]->menu(), w->C1);
    QCOMPARE(bar[3], w->N6);
    QVERIFY(w->N6->menu() == nullptr && !w->N6->isCheckable());
    QCOMPARE(w->N1->title(), QStringLiteral("Файл"));
    QCOMPARE(w->N5->title(), QStringLiteral("Вид"));
    QCOMPARE(w->C1->title(), QString(QChar(u'C') + QStringLiteral("ервис")));  // a Latin C
    QCOMPARE(w->N6->text(), QStringLiteral("Справка"));

    const QList<QAction*> file{w->N15, w->N14, w->N2, w->N3, w->N4};
    const QList<QAction*> view{w->N7, w->N8};
    const QList<QAction*> service{w->N11, w->N13, w->DropCheckItem, w->SectionTableItem,
                                  w->N12, w->N10};
    QCOMPARE(w->N1->actions(), file);
    QCOMPARE(w->N5->actions(), view);
    QCOMPARE(w->C1->actions(), service);
    QVERIFY(w->N14->isSeparator() && w->N3->isSeparator() && w->N12->isSeparator());
    QCOMPARE(w->N15->text(), QStringLiteral("Очистить"));
    QCOMPARE(w->N2->text(), QStringLiteral("Восстановить значения по умолчанию"));
    QCOMPARE(w->N4->text(), QStringLiteral("Выход"));
    QCOMPARE(w->N7->text(), QStringLiteral("Для сетей постоянного тока"));
    QCOMPARE(w->N8->text(), QStringLiteral("Для сетей переменного тока"));
    QCOMPARE(w->N11->text(), QStringLiteral("Изменить значения по умолчанию"));
    QCOMPARE(w->N13->text(), QStringLiteral("Изменить точность вычислений"));
    QCOMPARE(w->N10->text(), QStringLiteral("Поверх всех окон"));

    QVERIFY(w->N7->actionGroup() != nullptr && w->N7->actionGroup() == w->N8->actionGroup());
    QVERIFY(w->N7->actionGroup()->isExclusive());
    QVERIFY(w->N10->isCheckable() && w->N10->actionGroup() == nullptr);
    for (QMenu* menu : {w->N1, w->N5, w->C1}) {
      for (QAction* item : menu->actions()) {
        QVERIFY(item->isEnabled() && item->isVisible());
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(!item->text().contains(u'&'));
      }
    }
  }

  void tabVisitsTheInputsInOrderAndOnlyTheCheckedRadioButton() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    const QList<QWidget*> ac{w->voltage,   w->len,          w->Sq,  w->cosp,
                             w->ComboBox1, w->RadioButton1, w->mosh};
    for (QWidget* next : ac) {
      PressTab();
      QCOMPARE(QApplication::focusWidget(), next);
    }
    PressTab(true);
    QCOMPARE(QApplication::focusWidget(), w->RadioButton1);

    w->RadioButton3->setChecked(true);
    w->ComboBox1->setFocus();
    PressTab();
    QCOMPARE(QApplication::focusWidget(), w->RadioButton3);
    PressTab();
    QCOMPARE(QApplication::focusWidget(), w->mosh);
  }

  void tabSkipsHiddenControls() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    for (QWidget* control :
         std::initializer_list<QWidget*>{w->Label7, w->cosp, w->RadioGroup1, w->RadioButton1,
                                         w->RadioButton3, w->RadioButton2}) {
      control->hide();
    }
    w->Sq->setFocus();
    PressTab();
    QCOMPARE(QApplication::focusWidget(), w->ComboBox1);
    PressTab();
    QCOMPARE(QApplication::focusWidget(), w->mosh);
  }

  // The example of the window's description: a request typed and sent with Enter.
  void presentsAWholeRequest() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    Type(QStringLiteral("\r"));
    QCOMPARE(w->Volts->text(), QStringLiteral("10,39"));
    QCOMPARE(w->Label12->text(), QString(QChar(u'I') + QStringLiteral("р = 4,33")));
    QVERIFY(w->Label12->isVisible());
    QCOMPARE(w->Label8->text(), QStringLiteral("4,72"));
    QVERIFY(!w->Calc.CalcFailed);
    for (QLabel* result : {w->Volts, w->Label12, w->Label8}) {
      QVERIFY(result->width() >= result->sizeHint().width());
    }
  }

  // The faces as the user sees them, the result labels' after a request has shown them: a face
  // that is loaded late must still be the one of the description (or its stand-in).
  void showsEachControlInItsFace_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    const QString sans = QStringLiteral("DejaVu Sans");
    QTest::newRow("Label2") << "Label2" << sans << 13 << true << false;
    QTest::newRow("Label10") << "Label10" << sans << 17 << true << false;
    QTest::newRow("GroupBox1") << "GroupBox1" << sans << 13 << true << false;
    QTest::newRow("Label5") << "Label5" << sans << 13 << false << false;
    QTest::newRow("mosh") << "mosh" << sans << 13 << false << false;
    QTest::newRow("voltage") << "voltage" << sans << 11 << false << false;
    QTest::newRow("RadioButton1") << "RadioButton1" << sans << 13 << false << false;
    QTest::newRow("Volts") << "Volts" << sans << 16 << true << true;
    QTest::newRow("Label8") << "Label8" << sans << 16 << true << true;
    QTest::newRow("Label12") << "Label12" << QStringLiteral("P052") << 24 << false << false;
  }

  void showsEachControlInItsFace() {
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    Type(QStringLiteral("\r"));
    auto* control = w->findChild<QWidget*>(name);
    QVERIFY(control != nullptr && control->isVisible());
    const QFontInfo shown = control->fontInfo();
    QVERIFY2(shown.family().startsWith(family), qPrintable(shown.family()));  // "P052 [urw]"
    QCOMPARE(shown.pixelSize(), pixelSize);
    QCOMPARE(shown.bold(), bold);
    QCOMPARE(shown.italic(), italic);
  }

  void clickingAnyLabelOfThePanelIsARequest_data() {
    QTest::addColumn<QString>("label");
    for (const char* name : {"Label13", "Label5", "Label6", "Volts", "Label8"}) {
      QTest::newRow(name) << QString::fromLatin1(name);
    }
  }

  void clickingAnyLabelOfThePanelIsARequest() {
    QFETCH(QString, label);
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    auto* target = w->findChild<QLabel*>(label);
    QCOMPARE(target->cursor().shape(), Qt::PointingHandCursor);
    w->Volts->setText(QStringLiteral("x"));  // gives the empty results a size to click on
    w->Label8->setText(QStringLiteral("x"));
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(w->Label8->text(), QStringLiteral("4,72"));
  }

  // A refused power brings its box at the window's frame + (360, 250), wherever it is moved.
  void opensMessageBoxesAtThePlacementPoint() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    w->SetLeft(100);
    w->SetTop(50);
    QCOMPARE(QPoint(w->Left(), w->Top()), QPoint(100, 50));
    w->mosh->clear();
    responder_->AnswerMessage(TModalResult::mrOk);
    Type(QStringLiteral("\r"));
    const auto boxes = responder_->Messages();
    QCOMPARE(boxes.size(), std::size_t{1});
    QCOMPARE(QPoint(boxes[0].x, boxes[0].y), QPoint(460, 300));
    QCOMPARE(boxes[0].type, TMsgDlgType::mtError);
    QVERIFY(w->Calc.CalcFailed);
    QCOMPARE(QApplication::focusWidget(), w->mosh);
  }

  // The real box of the missing-comma question, answered Yes with the keyboard.
  void answersTheRealMissingCommaBox() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    w->mosh->setText(QStringLiteral("05"));
    responder_.reset();
    QPoint boxAt;
    QString boxText;
    WhenModal([&](QWidget* box) {
      boxAt = box->pos();
      boxText = static_cast<QMessageBox*>(box)->text();
      QTest::keyClick(box, Qt::Key_Return);  // Yes is the default button
    });
    Type(QStringLiteral("\r"));
    responder_ = std::make_unique<TScriptedResponder>();
    QCOMPARE(boxAt, QPoint(w->Left() + 360, w->Top() + 250));
    QVERIFY(boxText.startsWith(QStringLiteral("Возможно, не хватает запятой")));
    QCOMPARE(w->mosh->text(), QStringLiteral("0,5"));
    QCOMPARE(w->Volts->text(), QStringLiteral("5,32"));  // 220 * 2,4 / (2,4 + 96,8)
  }

  // Enter and leave come leave-first: passing from Label13 onto a label above it keeps the
  // panel highlighted; leaving Label5 resets its font only.
  void highlightsThePanelUnderThePointer() {
    TForm1* w = CreateMainWindow();
    QVERIFY(ShowAndActivate(w));
    QWindow* window = w->windowHandle();
    const auto at = [w](QWidget* control, QPoint p) { return control->mapTo(w, p); };
    const QColor normal = clBtnFace();
    const QColor highlight = clGradientInactiveCaption();
    QVERIFY(normal != highlight);
    const auto panel = [w] {
      return QList<QColor>{Color(w->Label13), Color(w->Label5), Color(w->Label6), Color(w->Volts),
                           Color(w->Label8)};
    };

    QTest::mouseMove(window, at(w->mosh, QPoint(5, 5)));
    QTest::mouseMove(window, at(w->Label13, QPoint(260, 90)));
    QCOMPARE(panel(), QList<QColor>(5, highlight));
    QTest::mouseMove(window, at(w->Label6, QPoint(3, 3)));
    QCOMPARE(panel(), QList<QColor>(5, highlight));
    QTest::mouseMove(window, at(w->Label13, QPoint(260, 90)));
    QCOMPARE(panel(), QList<QColor>(5, highlight));
    QTest::mouseMove(window, at(w->mosh, QPoint(5, 5)));
    QCOMPARE(panel(), QList<QColor>(5, normal));

    QFont styled = w->Label5->font();
    styled.setUnderline(true);
    styled.setItalic(true);
    w->Label5->setFont(styled);
    QTest::mouseMove(window, at(w->Label5, QPoint(3, 3)));
    QTest::mouseMove(window, at(w->mosh, QPoint(5, 5)));
    QCOMPARE(panel(), QList<QColor>(5, highlight));
    const QFont reset = w->Label5->font();
    QVERIFY(!reset.bold() && !reset.italic() && !reset.underline() && !reset.strikeOut());
    QCOMPARE(w->Label5->palette().color(QPalette::WindowText), clBlack());
  }

 private:
  std::unique_ptr<TScriptedResponder> responder_;
};

VD_QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

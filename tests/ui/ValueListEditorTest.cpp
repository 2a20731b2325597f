// The name/value grid on its own: what a typed key does with the cell editor closed and open,
// what reaches the key handler, and the rows' bounds.

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <memory>
#include <vector>

#include "TestMain.h"
#include "platform/number/PlatformError.h"
#include "ui/ValueListEditor.h"

namespace vd {

using test::TypeKey;

class ValueListEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    window_ = std::make_unique<QWidget>();
    window_->resize(260, 140);
    grid_ = new TValueListEditor(window_.get());
    grid_->setGeometry(5, 8, 241, 117);
    grid_->SetDefaultRowHeight(18);
    grid_->SetNamesColumnWidth(180);
    grid_->InsertRow("Мощность нагрузки", "12,5", true);
    grid_->InsertRow("Напряжение сети", "", true);
    grid_->SetFixedCols(1);
    keys_.clear();
    // Records every key and refuses "x", so that a refusal is visible.
    grid_->SetOnKeyPress([this](unsigned char& key) {
      keys_.push_back(key);
      if (key == 'x') key = 0;
    });
    QVERIFY(test::ShowAndActivate(window_.get()));
    grid_->setFocus();
    QCOMPARE(grid_->currentRow(), 0);
    QCOMPARE(grid_->currentColumn(), 1);
  }
  void cleanup() { window_.reset(); }

  void typing_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("handled");
    QTest::addColumn<bool>("editing");

    const auto bytes = [](std::initializer_list<int> codes) {
      QByteArray out;
      for (int code : codes) out.append(static_cast<char>(code));
      return out;
    };
    QTest::newRow("first key opens the editor and replaces the value")
        << QStringList{"7"} << "7" << bytes({'7'}) << true;
    QTest::newRow("later keys go on in the open editor")
        << QStringList{"7", "8"} << "78" << bytes({'7', '8'}) << true;
    QTest::newRow("a refused first key still opens the editor")
        << QStringList{"x"} << "12,5" << bytes({'x'}) << true;
    QTest::newRow("backspace opens the editor and deletes the selection")
        << QStringList{"\b"} << "" << bytes({8}) << true;
    QTest::newRow("Enter opens the editor, Enter ends it keeping the text")
        << QStringList{"\r", "9", "\r"} << "9" << bytes({13, '9', 13}) << false;
    QTest::newRow("Enter alone opens the editor without changing the value")
        << QStringList{"\r"} << "12,5" << bytes({13}) << true;
    QTest::newRow("Cyrillic arrives as its code page byte")
        << QStringList{"ж"} << "ж" << bytes({0xE6}) << true;
    QTest::newRow("a character outside the code page never reaches the handler")
        << QStringList{"漢"} << "12,5" << bytes({}) << true;
  }
  void typing() {
    QFETCH(QStringList, keys);
    QFETCH(QString, value);
    QFETCH(QByteArray, handled);
    QFETCH(bool, editing);

    for (const QString& key : keys) TypeKey(key);

    // Read while the editor may still be open: the cell follows every change.
    QCOMPARE(QString::fromStdString(grid_->Value(1)), value);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(keys_.data()),
                        static_cast<qsizetype>(keys_.size())),
             handled);
    QCOMPARE(grid_->EditorMode(), editing);
    QCOMPARE(QString::fromStdString(grid_->Name(1)), QStringLiteral("Мощность нагрузки"));
  }

  void openedEditorSelectsTheWholeValue() {
    TypeKey(QStringLiteral("\r"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->selectedText(), QStringLiteral("12,5"));
    QCOMPARE(grid_->EditText(), "12,5");
  }

  void namesCannotBeEnteredOrEdited() {
    const QRect nameCell = grid_->visualItemRect(grid_->item(1, 0));
    QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, nameCell.center());
    QTest::mouseDClick(grid_->viewport(), Qt::LeftButton, {}, nameCell.center());
    QCOMPARE(grid_->currentColumn(), 1);
    QCOMPARE(grid_->currentRow(), 0);
    QVERIFY(!grid_->EditorMode());

    QTest::keyClick(grid_, Qt::Key_Down);
    QTest::keyClick(grid_, Qt::Key_Left);
    QCOMPARE(grid_->currentColumn(), 1);
    QCOMPARE(grid_->currentRow(), 1);
    TypeKey(QStringLiteral("5"));
    QCOMPARE(grid_->Value(2), "5");
    QCOMPARE(grid_->Name(2), "Напряжение сети");
    QCOMPARE(grid_->RowCount(), 3);
  }

  void rowsOutsideTheGridRaiseTheListIndexError_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");
    QTest::newRow("title row") << 0 << "List index out of bounds (-1)";
    QTest::newRow("one past the last") << 3 << "List index out of bounds (2)";
  }
  void rowsOutsideTheGridRaiseTheListIndexError() {
    QFETCH(int, row);
    QFETCH(QString, message);
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        if (attempt == 0) {
          grid_->Value(row);
        } else {
          grid_->SetValue(row, "1");
        }
        QFAIL("no error");
      } catch (const EPlatformError& error) {
        QCOMPARE(error.Kind(), TErrorKind::ekListIndex);
        QCOMPARE(QString::fromStdString(error.Message()), message);
      }
    }
  }

 private:
  std::unique_ptr<QWidget> window_;
  TValueListEditor* grid_ = nullptr;
  std::vector<unsigned char> keys_;
};

}  // namespace vd

VD_QTEST_MAIN(vd::ValueListEditorTest)
#include "ValueListEditorTest.moc"

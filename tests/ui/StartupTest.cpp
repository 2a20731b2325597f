// What a start loads besides the window it shows. A process of its own: the first message box of
// any other test loads Qt's image-format plugins for the box's icon.

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QTest>
#include <QToolButton>

#include "MainWindowFixture.h"

using namespace vd;
using namespace vd::test;

namespace {

bool Mapped(const char* path) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(path);
}

QImage Argb(const QPixmap& pixmap) {
  return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  // Nor is the print library loaded before the first print.
  void showsTheWindowAndItsIconWithoutImagePluginsOrPrinting() {
    WriteAllSettings();
    TScriptedResponder responder;
    OpenMainWindow();
    Form1->grab();

#ifdef Q_OS_LINUX
    QVERIFY(!Mapped("/imageformats/"));
    QVERIFY(!Mapped("libQt6PrintSupport"));
#endif
    const QImage icon = Argb(Form1->windowIcon().pixmap(QSize(32, 32)));
    QCOMPARE(icon.size(), QSize(32, 32));
    QCOMPARE(icon, Argb(QPixmap(QStringLiteral(":/voltdrop/voltdrop.png"))));
    CloseWindows();
    QCOMPARE(responder.Unexpected(), 0);
  }

  // A menu bar too narrow for its menus shows the overflow button with the style's own arrow.
  void menuOverflowButtonShowsTheStylesArrow() {
    QWidget window;
    auto* bar = new QMenuBar(&window);
    for (const char* title : {"Файл", "Вид", "Cервис", "Справка"}) {
      bar->addMenu(QString::fromUtf8(title));
    }
    bar->setGeometry(0, 0, 60, 24);
    window.resize(60, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    QVERIFY(overflow != nullptr);
    QTRY_VERIFY(overflow->isVisible());
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    QVERIFY(style != nullptr);
    const QIcon arrow =
        style->baseStyle()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    QVERIFY(!overflow->icon().isNull());
    QCOMPARE(Argb(overflow->icon().pixmap(QSize(16, 16))), Argb(arrow.pixmap(QSize(16, 16))));
  }
};

VD_QTEST_MAIN(StartupTest)
#include "StartupTest.moc"

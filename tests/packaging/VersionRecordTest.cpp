// What the running program reports about itself must match what is installed beside it: the
// desktop entry named after the desktop id and naming the window class (or the task bar cannot
// find the program's name and icon) and the metainfo's release.
#include <gtest/gtest.h>

#include <QVariant>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/qt/Application.h"

namespace vd {
namespace {

std::string ReadPackagingFile(const std::string& name) {
  std::ifstream in(std::string(VOLTDROP_PACKAGING_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class VersionRecordTest : public ::testing::Test {
 protected:
  char name_[9] = "voltdrop";
  char* argv_[2] = {name_, nullptr};
  int argc_ = 1;
  TApplication app_{argc_, argv_};
};

TEST_F(VersionRecordTest, ApplicationCarriesTheVersionRecord) {
  EXPECT_EQ(QCoreApplication::applicationVersion().toStdString(), "1.3.8.2");
  EXPECT_EQ(app_.property("productVersion").toString().toStdString(), "1.3");
}

TEST_F(VersionRecordTest, PackagingFilesNameTheSameProgram) {
  const std::string id = QGuiApplication::desktopFileName().toStdString();
  const std::string desktop = ReadPackagingFile(id + ".desktop");
  const std::string metainfo = ReadPackagingFile(id + ".metainfo.xml");
  ASSERT_FALSE(desktop.empty()) << "no desktop entry " << id << ".desktop";
  ASSERT_FALSE(metainfo.empty()) << "no metainfo " << id << ".metainfo.xml";
  EXPECT_NE(desktop.find("\nIcon=" + id + "\n"), std::string::npos);
  // Docks group the window under the entry by its X11 class, which Qt takes from the name.
  const std::string windowClass = QCoreApplication::applicationName().toStdString();
  EXPECT_NE(desktop.find("\nStartupWMClass=" + windowClass + "\n"), std::string::npos);
  EXPECT_NE(metainfo.find("<id>" + id + "</id>"), std::string::npos);
  EXPECT_NE(metainfo.find("<launchable type=\"desktop-id\">" + id + ".desktop</launchable>"),
            std::string::npos);
  const std::string release =
      "<release version=\"" + QCoreApplication::applicationVersion().toStdString() + "\"";
  EXPECT_NE(metainfo.find(release), std::string::npos);
}

}  // namespace
}  // namespace vd

#pragma once

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>

#include "TempDirTest.h"
#include "platform/files/FileBytes.h"
#include "platform/files/StringList.h"
#include "platform/number/PlatformError.h"
#include "platform/text/CodePage1251.h"

namespace vd {

// Names the staging in test names and messages.
inline void PrintTo(TStaging staging, std::ostream* out) {
  *out << (staging == TStaging::stNamed ? "Named" : "UnnamedFirst");
}

namespace testing {

// Every guarantee holds for both ways of staging the new contents: the unnamed file that a
// filesystem with O_TMPFILE gets, and the named file that others (and Windows) get.
class SafeWriteTest : public TempDirTest, public ::testing::WithParamInterface<TStaging> {
 protected:
  void Save(const TStringList& list, const std::string& name) const {
    ReplaceFileBytes(name, EncodeCp1251(list.GetTextStr()), GetParam());
  }

  static TStringList Precision(const char* digit) {
    TStringList list;
    list.Add(digit);
    return list;
  }

  // Saving must fail with the create error and leave every file in the directory as it was.
  void ExpectRefused(const std::string& name, const TStringList& list = Precision("4")) {
    const std::set<std::string> before = Entries();
    try {
      Save(list, name);
      ADD_FAILURE() << "no error";
    } catch (const EPlatformError& error) {
      EXPECT_EQ(error.Kind(), TErrorKind::ekFileCreate);
      EXPECT_EQ(error.Message(), "Cannot create file " + name);
    }
    EXPECT_EQ(Entries(), before);
  }
};

inline constexpr std::array kBothStagings{TStaging::stUnnamedFirst, TStaging::stNamed};

inline std::string StagingParamName(const ::testing::TestParamInfo<TStaging>& info) {
  return ::testing::PrintToString(info.param);
}

}  // namespace testing
}  // namespace vd

/*
 * Lets tests state list contents as plain vectors of strings: one helper builds a TStringList from
 * such a vector, the other reads one back for comparison.
 */
#pragma once

#include <string>
#include <vector>

#include "TempDirTest.h"
#include "platform/files/StringList.h"

namespace vd::testing {

using Lines = std::vector<std::string>;

class StringListTest : public TempDirTest {
 protected:
  static Lines LinesOf(const TStringList& list) {
    Lines lines;
    for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Get(i));
    return lines;
  }

  static TStringList ListOf(const Lines& lines) {
    TStringList list;
    for (const auto& line : lines) list.Add(line);
    return list;
  }
};

}  // namespace vd::testing

#include "app/StartArguments.h"

#include "table/file/TableFileName.h"

namespace vd {

namespace {

constexpr const char* kUsage = "; usage: voltdrop [FILE.csv]";

}  // namespace

TStartArguments ReadStartArguments(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  const std::string name = argv[1];
  if (argc > 2 || !IsTableFileName(name) || name.front() == '-') {
    return {std::nullopt, "voltdrop: unexpected argument '" + name + "'" + kUsage};
  }
  return {name, {}};
}

}  // namespace vd

#include "app/StartArguments.h"

#include "table/TableFileName.h"

namespace vd {

namespace {

constexpr const char* kUsage = "; usage: voltdrop [FILE.csv]";

}  // namespace

TStartArguments ReadStartArguments(int argc, const char* const* argv) {
  if (argc <= 1) return {};
  if (argc > 2) return {std::nullopt, std::string("voltdrop: more than one argument") + kUsage};
  const std::string name = argv[1];
  if (!IsTableFileName(name) || name.front() == '-') {
    return {std::nullopt, "voltdrop: '" + name + "' is no table file (.csv)" + kUsage};
  }
  return {name, {}};
}

}  // namespace vd

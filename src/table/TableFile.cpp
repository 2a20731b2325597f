#include "table/TableFile.h"

#include "platform/files/FileBytes.h"
#include "table/TableFileError.h"
#include "table/TableReader.h"

namespace vd {

TSectionTable LoadSectionTable(const std::string& name) {
  std::string bytes;
  ReadFileChunks(name, [&bytes](std::string_view chunk) {
    bytes.append(chunk.substr(0, kMaxTableBytes + 1 - bytes.size()));
    return bytes.size() <= kMaxTableBytes;
  });
  return ReadSectionTable(bytes);
}

}  // namespace vd

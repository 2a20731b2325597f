#include "table/file/TableFile.h"

#include "platform/files/FileError.h"
#include "table/file/TableFileError.h"
#include "table/file/TableFileFaults.h"
#include "table/file/TableReader.h"

namespace vd {

std::string ReadTableBytes(const std::string& name, TReadable readable) {
  std::string bytes;
  try {
    ReadFileChunks(
        name,
        [&bytes](std::string_view chunk) {
          bytes.append(chunk.substr(0, kMaxTableBytes + 1 - bytes.size()));
          return bytes.size() <= kMaxTableBytes;
        },
        readable);
  } catch (const EFileError& error) {
    throw ETableFileError(0, ReadFaultText(error.Problem()));
  }
  return bytes;
}

TSectionTable LoadSectionTable(const std::string& name) {
  return ReadSectionTable(ReadTableBytes(name, TReadable::rdDiskFile));
}

void SaveTableBytes(const std::string& name, std::string_view bytes) {
  try {
    ReplaceFileBytes(name, bytes);
  } catch (const EFileError& error) {
    throw ETableFileError(0, "Не удалось записать файл: " + WriteFaultReason(error.Problem()));
  }
}

}  // namespace vd

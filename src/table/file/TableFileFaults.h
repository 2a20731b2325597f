#pragma once

#include <string>
#include <string_view>

#include "platform/files/FileError.h"

namespace vd {

// What keeps a table file from being read or written, in the table's Russian, so that the user
// knows what to change: the command puts the file's name before it, the windows show it with
// the name.

// "name:line: " before a message about a file's line, "name: " about the whole file (line 0), as
// compilers write it for editors; the command and both views write a file's faults so.
std::string FileLocation(std::string_view name, long line);
// A file's fault as the views tell it: FileLocation, then the fault.
std::string FileFaultText(std::string_view name, long line, std::string_view message);

// A sentence: "Нет такого файла", "Это папка, а не файл".
std::string ReadFaultText(const TFileProblem& problem);

// The words after "Не удалось записать файл: ": "нет места на диске", "файл только для чтения".
std::string WriteFaultReason(const TFileProblem& problem);

}  // namespace vd

#pragma once

#include <string>

#include "platform/files/FileError.h"

namespace vd {

// What keeps a table file from being read or written, in the table's Russian, so that the user
// knows what to change: the command puts the file's name before it, the windows show it with
// the name.

// A sentence: "Нет такого файла", "Это папка, а не файл".
std::string ReadFaultText(const TFileProblem& problem);

// The words after "Не удалось записать файл: ": "нет места на диске", "файл только для чтения".
std::string WriteFaultReason(const TFileProblem& problem);

}  // namespace vd

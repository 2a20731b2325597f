#include "table/file/TableFileFaults.h"

namespace vd {

namespace {

// A reason the system names in its own words only.
std::string SystemWords(const TFileProblem& problem) {
  return "ошибка системы: " + (problem.SystemText.empty() ? "без описания" : problem.SystemText);
}

}  // namespace

std::string ReadFaultText(const TFileProblem& problem) {
  switch (problem.Fault) {
    case TFileFault::ffMissing:
      return "Нет такого файла";
    case TFileFault::ffDenied:
      return "Нет права читать этот файл";
    case TFileFault::ffDirectory:
      return "Это папка, а не файл";
    case TFileFault::ffNotFile:
      return "Это не файл на диске, а устройство, сокет или канал";
    case TFileFault::ffClosed:
      return "Стандартный ввод закрыт";
    case TFileFault::ffDeviceError:
      return "Ошибка ввода-вывода при чтении";
    case TFileFault::ffNameTooLong:
      return "Слишком длинное имя файла";
    case TFileFault::ffNoMemory:
      return "Не хватает памяти, чтобы прочитать файл";
    default:
      break;
  }
  return "Файл не читается, " + SystemWords(problem);
}

std::string WriteFaultReason(const TFileProblem& problem) {
  switch (problem.Fault) {
    case TFileFault::ffMissing:
      return "путь к файлу не существует";
    case TFileFault::ffDenied:
      return "нет права записи";
    case TFileFault::ffDirectory:
      return "это папка";
    case TFileFault::ffNotFile:
      return "это не обычный файл (для стандартного вывода укажите -o -)";
    case TFileFault::ffReadOnlyFile:
      return "файл только для чтения";
    case TFileFault::ffReadOnlySystem:
      return "диск только для чтения";
    case TFileFault::ffNoSpace:
      return "нет места на диске";
    case TFileFault::ffTooLarge:
      return "превышен предел размера файла";
    case TFileFault::ffClosed:
      return "он закрыт";
    case TFileFault::ffPipeClosed:
      return "программа, читавшая вывод, закрыла канал";
    case TFileFault::ffDeviceError:
      return "ошибка ввода-вывода";
    case TFileFault::ffNameTooLong:
      return "слишком длинное имя";
    case TFileFault::ffNoMemory:
      return "не хватает памяти";
    default:
      break;
  }
  return SystemWords(problem);
}

std::string FileLocation(std::string_view name, long line) {
  std::string location(name);
  if (line > 0) (location += ':') += std::to_string(line);
  return location += ": ";
}

std::string FileFaultText(std::string_view name, long line, std::string_view message) {
  return FileLocation(name, line) += message;
}

}  // namespace vd

#pragma once

#include <string_view>

namespace vd {

// The command's own texts, in Russian as the table's messages (TableMessages.h) are: its users
// read both on the same terminal. The options' names, the formats' names and the English names of
// the layings stay as they are typed.

inline constexpr std::string_view kProgramName = "voltdrop-table";

// What a usage error ends with and what --help begins with.
inline constexpr std::string_view kUsage =
    "Использование: voltdrop-table [--limit ПРОЦЕНТ] [--precision ЗНАКИ]\n"
    "                              [--laying ПРОКЛАДКА] [--ambient ГРАДУСЫ]\n"
    "                              [--format text|csv|json] [-o ВЫВОД] ФАЙЛ|-\n";

// After the usage line. Each line within 80 characters.
inline constexpr std::string_view kHelp =
    "Проверяет потерю напряжения на каждом участке сети, сложенную от источника,\n"
    "а там, где указана прокладка, ещё нагрев провода и аппарат защиты.\n"
    "\n"
    "  --limit ПРОЦЕНТ      допустимая потеря участка, у которого она не указана\n"
    "                       (по умолчанию 5)\n"
    "  --precision ЗНАКИ    знаков после запятой в результатах, от 0 до 9\n"
    "                       (по умолчанию 2)\n"
    "  --laying ПРОКЛАДКА   прокладка участка, у которого она не указана, например\n"
    "                       \"3 in pipe\" или \"3 провода в трубе\" (по умолчанию нет:\n"
    "                       нагрев не проверяется)\n"
    "  --ambient ГРАДУСЫ    температура среды участка, у которого она не указана,\n"
    "                       от -5 до 50 °C (по умолчанию по ПУЭ: +25 в воздухе,\n"
    "                       +15 в земле)\n"
    "  --format ФОРМАТ      text (по умолчанию), csv или json\n"
    "  -o ВЫВОД             записать файл ВЫВОД целиком или оставить его как был\n"
    "                       (-o - пишет в стандартный вывод)\n"
    "  --help, --version    показать эту справку или версию и выйти\n"
    "\n"
    "ФАЙЛ — таблица CSV (UTF-8 или Windows-1251, между полями «;», «,» или\n"
    "табуляция); «-» вместо ФАЙЛА читает стандартный ввод, и так же читаются канал\n"
    "или устройство, указанные как ФАЙЛ.\n"
    "\n"
    "Код завершения: 0 — все участки в пределах допустимой потери и, где проверен,\n"
    "нагрева; 1 — какой-то участок превышает одно из двух; 2 — в участке ошибка,\n"
    "таблицу не прочитать или вывод не записать. Подробнее: man voltdrop-table.\n";

// Arguments that cannot be used. The option's or the format's name follows the text after a blank.
inline constexpr std::string_view kUnknownOption = "Неизвестный параметр";
inline constexpr std::string_view kOptionNeedsValue = "Не указано значение параметра";
inline constexpr std::string_view kUnknownFormat = "Неизвестный формат";  // + " (" kFormats ")"
inline constexpr std::string_view kFormats = "нужен text, csv или json";
inline constexpr std::string_view kSecondInput = "Указано больше одного файла таблицы";
inline constexpr std::string_view kNoInput =
    "Не указан файл таблицы (чтобы читать стандартный ввод, укажите -)";
// The values checked once the arguments are read, each after its option and ": ". The limit and
// the medium's temperature are held to the rules of the table's own cells, and say so alike.
inline constexpr std::string_view kBadPrecision =
    "Число знаков после запятой должно быть цифрой от 0 до 9";
// + each laying's English name in quotes, then kLayingRussianName.
inline constexpr std::string_view kBadLaying = "Укажите прокладку:";
inline constexpr std::string_view kLayingRussianName = "или её русское название";

// Failures past the arguments.
inline constexpr std::string_view kStandardOutputFailed = "Не удалось записать стандартный вывод";
inline constexpr std::string_view kOutOfMemory = "Не хватает памяти для этой таблицы";
inline constexpr std::string_view kInternalError = "Внутренняя ошибка";

}  // namespace vd

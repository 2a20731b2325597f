#pragma once

#include <string_view>

namespace vd {

// The table's own texts. Every one but those that show a path can be written in Windows-1251.

// Verdicts and the smallest section.
inline constexpr std::string_view kWithinLimit = "в пределах";
inline constexpr std::string_view kExceedsLimit = "превышает";
inline constexpr std::string_view kNoSection = "нет";
// Between the names of a path, from the source on.
inline constexpr std::string_view kPathJoint = " → ";
// Where a long path or loop leaves sections out.
inline constexpr std::string_view kEllipsis = "…";

// A file that cannot be read as a table.
inline constexpr std::string_view kTooLarge =
    "Файл больше 64 МиБ: такую таблицу программа не читает";
inline constexpr std::string_view kUtf16File =
    "Файл записан в UTF-16: сохраните его как CSV в UTF-8 или в Windows-1251";
inline constexpr std::string_view kBrokenUtf8 =
    "Файл начинается с метки UTF-8, но здесь не текст UTF-8";
inline constexpr std::string_view kMixedUtf8 =
    "Файл записан в UTF-8, но здесь не текст UTF-8: сохраните весь файл в одной кодировке";
inline constexpr std::string_view kFieldTooLong =
    "Поле длиннее 4096 знаков в столбце";  // + « name »
inline constexpr std::string_view kTooManyFields =
    "В строке больше 16384 полей: столько столбцов нет ни в одной электронной таблице";
inline constexpr std::string_view kUnclosedQuote = "Кавычка не закрыта до конца файла";
inline constexpr std::string_view kAfterClosingQuote =
    "После закрывающей кавычки должен идти разделитель или конец строки";
inline constexpr std::string_view kNoHeader = "Файл пуст: нет строки с названиями столбцов";
inline constexpr std::string_view kMissingColumn = "Нет столбца";             // + « name »
inline constexpr std::string_view kRepeatedColumn = "Дважды указан столбец";  // + « name »
inline constexpr std::string_view kExtraFields =
    "В строке больше полей, чем столбцов в строке заголовка";

// A row's own faults, in the order in which they are looked for.
inline constexpr std::string_view kEmptyName = "Не указано имя участка";
inline constexpr std::string_view kNameLineBreak = "В имени участка есть перевод строки";
inline constexpr std::string_view kRepeatedName = "Участок с этим именем указан не один раз";
// "Имя «ЩР-А» похоже на «ЩР-A» (строка 7): различаются только …".
inline constexpr std::string_view kLookAlikeName = "Имя";
inline constexpr std::string_view kLooksLike = "похоже на";
inline constexpr std::string_view kLookAlikeReason =
    "различаются только регистр букв, пробелы или латинские буквы вместо русских";
inline constexpr std::string_view kFeederLineBreak =
    "В имени питающего участка есть перевод строки";
inline constexpr std::string_view kUnknownFeeder = "Нет участка";  // + « name »
inline constexpr std::string_view kAlikeFeeder = "есть";           // + « the name it looks like »
// + the loop's path; a long loop "Питание по кругу из 10000 участков: A → B → C → … → A".
inline constexpr std::string_view kFeedLoop = "Питание по кругу";
inline constexpr std::string_view kUnknownKind =
    "Укажите род тока: ~ (переменный) или = (постоянный)";
inline constexpr std::string_view kUnknownConnection =
    "Укажите подключение нагрузки: 1ф, 2ф+N или 3ф";
inline constexpr std::string_view kUnknownMaterial = "Укажите материал провода: медь или алюминий";
inline constexpr std::string_view kBadLimit =
    "Допустимая потеря должна быть числом больше 0 и меньше 100";
// Кс and the power a feeder derives from the rows it feeds.
inline constexpr std::string_view kBadDemandFactor = "Кс должен быть числом больше 0 и не больше 1";
inline constexpr std::string_view kDemandWithTypedPower = "Кс задан при заданной мощности";
inline constexpr std::string_view kDemandOnFinalCircuit =
    "Кс задан у участка, который ничего не питает: мощность складывается только у питающего "
    "участка";
// + « name of the failing row ».
inline constexpr std::string_view kFailingFedRow =
    "Мощность не сложить: питаемый участок с ошибкой";
inline constexpr std::string_view kPowerSumOverflow =
    "Переполнение при сложении мощностей: число вне допустимого диапазона";
// "Кс × ΣP: 0,8 × 24,5 кВт": what a derived power is made of.
inline constexpr std::string_view kDerivedPowerNote = "Кс × ΣP: ";
// The texts that heating and the protective device are checked by.
inline constexpr std::string_view kUnknownLaying =
    "Укажите прокладку из списка, например «3 провода в трубе» или «кабель трехжильный в земле», "
    "или оставьте ячейку пустой, чтобы нагрев не проверять";
inline constexpr std::string_view kBadAmbient =
    "Температура среды должна быть целым числом от -5 до 50 °C";
inline constexpr std::string_view kBadDerating =
    "Поправочный коэффициент должен быть числом больше 0 и не больше 1";
inline constexpr std::string_view kBadDevice =
    "Аппарат защиты должен быть числом больше 0: номинальный ток аппарата в амперах";
// A current past the series' last rating with no device given.
inline constexpr std::string_view kNoDeviceRating =
    "Ток больше 1600 А, наибольшего аппарата ряда: укажите аппарат защиты";
// A number cell (TableNumber.h).
inline constexpr std::string_view kNotANumber =
    "Нужно число: цифры и не больше одной десятичной запятой, без знака, пробелов и показателя "
    "степени";
inline constexpr std::string_view kDcFromAc =
    "Участок постоянного тока не может питаться от участка переменного тока";
inline constexpr std::string_view kAcFromDc =
    "Участок переменного тока не может питаться от участка постоянного тока";
// A number cell beyond what the calculation stores (the single range of the power input).
inline constexpr std::string_view kNumberOutOfRange =
    "Число слишком велико: вне допустимого для расчёта диапазона";
// An arithmetic error of a row's calculation, under the input whose value causes it.
inline constexpr std::string_view kZeroDivideFault = "Деление на ноль в расчёте участка";
inline constexpr std::string_view kInvalidOpFault =
    "Недопустимая операция в расчёте участка: ноль, делённый на ноль";
inline constexpr std::string_view kOverflowFault =
    "Переполнение в расчёте участка: число вне допустимого диапазона";
inline constexpr std::string_view kRoundingFault =
    "Ток или потеря слишком велики, чтобы округлить их до заданного числа знаков";
// The drop from the source beyond the range of numbers, under the feeder.
inline constexpr std::string_view kSumOverflow =
    "Переполнение при сложении потерь от источника: число вне допустимого диапазона";
// A row below a failing one: + « name of the failing row ».
inline constexpr std::string_view kFailingFeeder = "Питается через участок с ошибкой";

// A paste of several cells (a spreadsheet's block) into one cell.
inline constexpr std::string_view kSeveralCellsPasted =
    "Не вставлено: в буфере обмена несколько ячеек, а в ячейку вставляется одна";

// A block pasted from the grid that a cell refuses: + "строка n, «column»: " + why.
inline constexpr std::string_view kBlockNotPasted = "Не вставлено: ";
inline constexpr std::string_view kPastedIntoResult = "в столбец результатов ничего не вставляется";
inline constexpr std::string_view kPastedNotNumber = "не число";
inline constexpr std::string_view kPastedNotWord = "такого значения нет в списке";
// + the longest field a file takes + " знаков".
inline constexpr std::string_view kPastedTooLong = "текст длиннее ";
// A block wider than the columns from the current one to the table's right edge.
inline constexpr std::string_view kPastedTooWide =
    "Не вставлено: в буфере обмена больше столбцов, чем от текущей ячейки до края таблицы";

// Around a name in a message.
inline constexpr std::string_view kQuoteOpen = "«";
inline constexpr std::string_view kQuoteClose = "»";

}  // namespace vd

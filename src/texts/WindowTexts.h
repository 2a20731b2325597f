#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/dialogs/DialogTypes.h"

// The texts of the windows, once for both shells: the desktop's layout and menu tables take them
// with their places and fonts, and the page's markup is written from them when the page is built.
// A name is the control's designer name, which is also its id in the page; `shells` says who
// shows the control: a few commands live in the page alone (its settings files) or in the
// desktop alone (its window order).

namespace vd::texts {

enum TShells : unsigned { shDesktop = 1, shPage = 2, shBoth = shDesktop | shPage };

inline constexpr int kNoTabStop = -1;

// The main window's controls, in the desktop's creation order.
struct TControlText {
  const char* name;
  const char* text;
  int tabOrder;
};

// clang-format off
inline constexpr TControlText kMainControls[] = {
  {"Label1",       "Напряжение сети (B)",                              kNoTabStop},
  {"Label2",       "Мощность нагрузки (кВт)",                          kNoTabStop},
  {"Label3",       "Длина участка сети (м)",                           kNoTabStop},
  {"Label4",       "Сечение провода (мм. кв.)",                        kNoTabStop},
  {"Label7",       "Сos ф",                                            kNoTabStop},
  {"Label9",       "Материал провода",                                 kNoTabStop},
  {"Label10",      "Расчет потери напряжения в электросетях",          kNoTabStop},
  {"Label11",      "переменного тока",                                 kNoTabStop},
  {"Label12",      "Ip = ???,?",                                       kNoTabStop},
  {"mosh",         "",                                                 0},
  {"len",          "",                                                 2},
  {"RadioGroup1",  "Подключение нагрузки",                             kNoTabStop},
  {"RadioButton1", "Однофазное или  двухфазное без рабочего нуля",     6},
  {"RadioButton2", "Трёхфазное",                                       8},
  {"GroupBox1",    "    Результат   ",                                 kNoTabStop},
  {"Label13",      "",                                                 kNoTabStop},
  {"Label5",       "В Вольтах",                                        kNoTabStop},
  {"Label6",       "В процентах",                                      kNoTabStop},
  {"Volts",        "",                                                 kNoTabStop},
  {"Label8",       "",                                                 kNoTabStop},
  {"ComboBox1",    "",                                                 5},
  {"cosp",         "",                                                 4},
  {"RadioButton3", "Двухфазное с рабочим нулём",                       7},
  {"voltage",      "220",                                              1},
  {"Sq",           "1,5",                                              3},
};
// clang-format on

inline constexpr const char* kMainTitle = "Потеря напряжения";
// The heading's second line for each network kind.
inline constexpr const char* kAcHeading = "переменного тока";
inline constexpr const char* kDcHeading = "постоянного тока";

inline constexpr const char* kMaterials[] = {"Медь", "Алюминий"};
inline constexpr const char* kAcVoltages[] = {"220", "380"};
inline constexpr const char* kDcVoltages[] = {"12", "24"};

// The menu bar: its menus, then their items in order. An item of no menu is a command on the bar.
struct TMenuText {
  const char* name;
  const char* caption;
};

enum class TItemKind { ikCommand, ikSeparator, ikRadio, ikCheck };

struct TMenuItemText {
  const char* name;
  const char* menu;  // nullptr: a command on the menu bar itself
  const char* caption;
  TItemKind kind;
  unsigned shells;
};

// clang-format off
inline constexpr TMenuText kMenus[] = {
  {"N1", "Файл"},
  {"N5", "Вид"},
  {"C1", "Cервис"},
};

inline constexpr TMenuItemText kMenuItems[] = {
  {"N15", "N1", "Очистить",                           TItemKind::ikCommand,   shBoth},
  {"N14", "N1", "-",                                  TItemKind::ikSeparator, shBoth},
  {"N2",  "N1", "Восстановить значения по умолчанию", TItemKind::ikCommand,   shBoth},
  {"N16", "N1", "-",                                  TItemKind::ikSeparator, shPage},
  {"N17", "N1", "Сохранить настройки в файлы .kdt",   TItemKind::ikCommand,   shPage},
  {"N18", "N1", "Открыть файлы настроек .kdt…",       TItemKind::ikCommand,   shPage},
  {"N3",  "N1", "-",                                  TItemKind::ikSeparator, shBoth},
  {"N4",  "N1", "Выход",                              TItemKind::ikCommand,   shBoth},
  {"N7",  "N5", "Для сетей постоянного тока",         TItemKind::ikRadio,     shBoth},
  {"N8",  "N5", "Для сетей переменного тока",         TItemKind::ikRadio,     shBoth},
  {"N11", "C1", "Изменить значения по умолчанию",     TItemKind::ikCommand,   shBoth},
  {"N13", "C1", "Изменить точность вычислений",       TItemKind::ikCommand,   shBoth},
  {"DropCheckItem",
          "C1", "Проверка и подбор…",                 TItemKind::ikCommand,   shBoth},
  {"SectionTableItem",
          "C1", "Участки сети…",                      TItemKind::ikCommand,   shBoth},
  {"LinkItem",
          "C1", "Ссылка на расчёт",                   TItemKind::ikCommand,   shPage},
  {"N12", "C1", "-",                                  TItemKind::ikSeparator, shDesktop},
  {"N10", "C1", "Поверх всех окон",                   TItemKind::ikCheck,     shDesktop},
  {"N6",  nullptr, "Справка",                         TItemKind::ikCommand,   shBoth},
};
// clang-format on

// How many items of the menu bar `shells` shows.
constexpr std::size_t MenuItemCount(unsigned shells) {
  std::size_t count = 0;
  for (const TMenuItemText& item : kMenuItems) {
    if ((item.shells & shells) != 0) ++count;
  }
  return count;
}

// The defaults editor.
inline constexpr const char* kEditorTitle = "Значения по умолчанию";
inline constexpr const char* kEditorColumns[] = {"Параметры", "Значения"};
// Its rows in the order of the calculation's fields; a DC editor has no last row.
inline constexpr const char* kEditorRows[] = {"Мощность нагрузки", "Напряжение сети",
                                              "Длина участка сети", "Сечение провода", "cos ф"};
inline constexpr const char* kEditorButton = "ОК";

// The help window's texts, in its order.
inline constexpr const char* kHelpTitle = "Cправка";
inline constexpr TControlText kHelpLabels[] = {
    {"Label1",
     "Для получения результата следует щелкнуть  мышью  по области надписей \"В вольтах\", \"В "
     "процентах\"",
     kNoTabStop},
    {"Label2", "Перевод курсора в следующую ячейку можно осуществлять клавишей Tab", kNoTabStop},
    {"Label3", "Автор: команда voltdrop", kNoTabStop},
    {"Label4", "7 апреля 2004 г.", kNoTabStop},
};

struct TNamedText {
  const char* name;
  const char* text;
};

// The check window. A caption's '&' marks the desktop's access key; the page drops it.
inline constexpr const char* kCheckTitle = "Проверка и подбор";
inline constexpr const char* kCheckLimitCaption = "&Допустимая потеря, %:";
inline constexpr const char* kCheckLimitName = "Допустимая потеря напряжения, процентов";
// The usual limits (lighting circuits, the load, from the substation); the comma stands for the
// decimal separator.
inline constexpr const char* kCheckLimitItems[] = {"2,5", "3", "5", "7,5"};

// The heating inputs above the allowed drop, in order: the control's name, its caption, the name a
// screen reader says and the hint an empty input shows (its default). The laying's list starts
// with kCheckNoLaying and goes on with the layings' Russian names (sizing/HeatingRule.h).
struct TCheckInputText {
  const char* name;
  const char* caption;
  const char* accessibleName;
  const char* placeholder;
};
// clang-format off
inline constexpr TCheckInputText kCheckHeatingInputs[] = {
  {"LayingBox",    "П&рокладка:",               "Прокладка провода или кабеля",        ""},
  {"AmbientEdit",  "&Температура среды (°C):",  "Температура среды, градусов Цельсия", "по таблице: +25 в воздухе, +15 в земле"},
  {"DeratingEdit", "Поправочный ко&эффициент:", "Поправочный коэффициент",             "1"},
  {"DeviceEdit",   "&Аппарат защиты (А):",      "Ток аппарата защиты, ампер",          "по току"},
};
// clang-format on
inline constexpr const char* kCheckNoLaying = "не проверять";

// The rows below the limit, in order; the length row's caption names the section between its
// two parts.
// clang-format off
inline constexpr TNamedText kCheckRows[] = {
  {"InputsValue",  "Исходные данные:"},
  {"ResultsValue", "Потеря напряжения:"},
  {"VerdictValue", "Проверка:"},
  {"HeatingValue", "Нагрев:"},
  {"SectionValue", "Наименьшее сечение:"},
  {"LengthValue",  nullptr},
  {"NextValue",    "На шаг длиннее:"},
};
// clang-format on
inline constexpr const char* kCheckLengthCaption[] = {"Наибольшая длина при ", " мм²:"};
// The same caption while there is no request, and so no section, to name.
inline constexpr const char* kCheckLengthCaptionBare = "Наибольшая длина:";
// The desktop's print preview of the check's report; the page has the browser's print dialog.
inline constexpr const char* kCheckPrintTitle = "Печать отчёта";

// The buttons: caption and the name a screen reader says.
struct TButtonText {
  const char* name;
  const char* caption;
  const char* accessibleName;
};

// clang-format off
inline constexpr TButtonText kCheckButtons[] = {
  {"CopyButton",  "&Копировать", "Копировать отчёт"},
  {"PrintButton", "&Печать…",    "Печать отчёта"},
  {"CloseButton", "&Закрыть",    "Закрыть"},
};
// clang-format on

// The boxes of the windows added beside the main one (check, table); the main window's boxes keep
// the platform's words.
inline constexpr TBoxWords kOwnBoxWords{"Предупреждение", "Ошибка", "ОК", "&Да", "&Нет", "Отмена"};

// A file of the added windows' own settings that could not be written: its name goes between.
inline constexpr const char* kOwnSettingsNotSaved[] = {
    "Не удалось записать файл «", "»: новое значение действует, пока окно открыто."};

// The window of sections, and the page's view of the same table. Its column names are the
// table's own (table/TableColumns.h): the headers and the CSV's columns are one list.
inline constexpr const char* kSectionTableTitle = "Участки сети";
inline constexpr const char* kSectionTableLimitCaption = "&Допустимая потеря, %:";
inline constexpr const char* kSectionTableLimitName = "Допустимая потеря по умолчанию, процентов";
// The laying and the medium's temperature of rows that give none, beside the limit.
inline constexpr const char* kSectionTableLayingCaption = "П&рокладка:";
inline constexpr const char* kSectionTableLayingName = "Прокладка по умолчанию";
inline constexpr const char* kSectionTableAmbientCaption = "&Температура среды (°C):";
inline constexpr const char* kSectionTableAmbientName =
    "Температура среды по умолчанию, градусов Цельсия";
inline constexpr const char* kSectionTableViewName = "Таблица участков";
inline constexpr const char* kSectionTableSaveQuestion = "Сохранить изменения в таблице участков?";
// A save that did not happen (the file's name, then the reason, between the parts), and a name
// taken already (the name between).
inline constexpr const char* kSectionTableNotSaved[] = {"Таблица участков не сохранена: файл «",
                                                        "» не удалось записать (",
                                                        "). Изменения остаются в окне."};
inline constexpr const char* kSectionTableReplaceQuestion[] = {"Файл «",
                                                               "» уже существует. Заменить его?"};
// What the program kept when it was ended by the system with changes unsaved, offered at the
// next start; the table's file, when it had one, goes after the first part.
inline constexpr const char* kSectionTableRecoveryQuestion[] = {
    "Программа была завершена системой, когда в таблице участков были несохранённые изменения",
    " (файл «", "»)", ". Они сохранены отдельно. Восстановить их?"};
// The report's heading is the title; a file's name follows this.
inline constexpr const char* kSectionTableReportFile = "Файл: ";
// The desktop's file dialogs and print preview; the page has the browser's.
inline constexpr const char* kSectionTableOpenTitle = "Открыть таблицу участков";
inline constexpr const char* kSectionTableSaveTitle = "Сохранить таблицу участков";
inline constexpr const char* kSectionTableFileFilter = "Таблицы CSV (*.csv);;Все файлы (*)";
inline constexpr const char* kSectionTablePrintTitle = "Печать таблицы участков";
// The desktop's list of the last files, under "Открыть…"; a browser cannot open a file again by
// its name. A file gone since is named between the parts.
inline constexpr const char* kSectionTableRecentMenu = "Последние файлы";
inline constexpr const char* kSectionTableRecentGone[] = {
    "Файл «", "» не найден; он убран из последних файлов."};

// Its commands, by menu, with their keys: the desktop's in Qt's portable text, the page's as
// aria-keyshortcuts writes them. A browser keeps Ctrl+N, Ctrl+Shift+N, Ctrl+W and Ctrl+Shift+C
// for itself, so the page takes Alt for those. "Новая таблица" takes Ctrl+Alt+N in both: Ctrl+N
// and Ctrl+Shift+N add rows, and no browser keeps it. The page has no "Сохранить": it cannot write
// a file back where it came from, and its "Сохранить как…" (a download) takes Ctrl+S; it pastes
// from the browser's own paste (Ctrl+V), which alone may read the clipboard. Redo takes
// Ctrl+Shift+Z too, in both shells.
struct TCommandText {
  const char* name;
  const char* menu;
  const char* caption;  // "-": a separator
  const char* desktopKeys;
  const char* pageKeys;
  unsigned shells = shBoth;
};

// clang-format off
inline constexpr TMenuText kSectionTableMenus[] = {
  {"FileMenu", "&Файл"},
  {"EditMenu", "&Правка"},
  {"RowsMenu", "&Строки"},
};

inline constexpr TCommandText kSectionTableCommands[] = {
  {"NewItem",     "FileMenu", "Новая таблица",                        "Ctrl+Alt+N",   "Control+Alt+N"},
  {"OpenItem",    "FileMenu", "Открыть…",                             "Ctrl+O",       "Control+O"},
  {"SaveItem",    "FileMenu", "Сохранить",                            "Ctrl+S",       nullptr,          shDesktop},
  {"SaveAsItem",  "FileMenu", "Сохранить как…",                       "Ctrl+Shift+S", "Control+S"},
  {"CopyItem",    "FileMenu", "Копировать",                           "Ctrl+Shift+C", "Alt+C"},
  {"PrintItem",   "FileMenu", "Печать…",                              "Ctrl+P",       "Control+P"},
  {"FileLine",    "FileMenu", "-",                                    nullptr,        nullptr},
  {"CloseItem",   "FileMenu", "Закрыть",                              "Ctrl+W",       "Alt+W"},
  {"UndoItem",    "EditMenu", "Отменить",                             "Ctrl+Z",       "Control+Z"},
  {"RedoItem",    "EditMenu", "Повторить",                            "Ctrl+Y",       "Control+Y Control+Shift+Z"},
  {"EditLine",    "EditMenu", "-",                                    nullptr,        nullptr,          shDesktop},
  {"PasteItem",   "EditMenu", "Вставить",                             "Ctrl+V",       nullptr,          shDesktop},
  {"ClearItem",   "EditMenu", "Очистить",                             "Del",          "Delete"},
  {"FillItem",    "EditMenu", "Заполнить вниз",                       "Ctrl+D",       "Control+D"},
  {"AddItem",     "RowsMenu", "Добавить строку",                      "Ctrl+N",       "Alt+N"},
  {"AddFedItem",  "RowsMenu", "Добавить строку, питаемую от текущей", "Ctrl+Shift+N", "Alt+Shift+N"},
  {"DeleteItem",  "RowsMenu", "Удалить строку",                       "Ctrl+Del",     "Control+Delete"},
  {"RowsLine1",   "RowsMenu", "-",                                    nullptr,        nullptr},
  {"UpItem",      "RowsMenu", "Переместить вверх",                    "Alt+Up",       "Alt+ArrowUp"},
  {"DownItem",    "RowsMenu", "Переместить вниз",                     "Alt+Down",     "Alt+ArrowDown"},
  {"RowsLine2",   "RowsMenu", "-",                                    nullptr,        nullptr},
  {"ToMainItem",  "RowsMenu", "В главное окно",                       "Ctrl+M",       "Control+M"},
};
// clang-format on

// A caption without its access key mark, wherever the mark stands ("П&рокладка:").
std::string WithoutAccessKey(const char* caption);

// What the page says in place of std::bad_alloc's own text: the module's memory is the
// browser's, and the page's is bounded.
inline constexpr const char* kPageOutOfMemory =
    "Для этого действия странице не хватило памяти браузера: таблица или текст слишком "
    "велики.";

// The texts that only the page shows: its description, the names of its parts for screen
// readers, and its notices.
// clang-format off
inline constexpr TNamedText kPageTexts[] = {
  {"description",     "Расчет падения напряжения в электросетях переменного и постоянного тока"},
  {"menubar",         "Главное меню"},
  {"results",         "Результат"},
  {"calculate",       "Рассчитать"},
  {"close",           "Закрыть"},
  {"noscript",        "Для расчета нужен JavaScript."},
  {"appTitle",        "Расчет падения напряжения"},
  {"moduleRestarted", "Модуль расчета остановился из-за внутренней ошибки и запущен заново. "
                      "Введенные значения сохранены; повторите последнее действие."},
  {"closeTab",        "Вкладку, открытую не страницей, браузер закрывает только сам: "
                      "закройте ее кнопкой вкладки или клавишами Ctrl+W."},
  {"moduleLost",      "Модуль расчета остановился из-за внутренней ошибки и не запускается. "
                      "Перезагрузите страницу."},
  {"filesTaken",      "Взяты файлы: "},
  {"filesLeft",       "Не взяты файлы: "},
  {"filesNamed",      "Файлы настроек называются saveper.kdt, savepost.kdt и apple.kdt; "
                      "из нескольких файлов одного имени берется один."},
  {"linkCopied",      "Ссылка на расчёт скопирована в буфер обмена."},
  {"linkShown",       "Ссылка на расчёт:"},
  {"linkRefused",     "Ссылка на расчёт повреждена; страница открыта как обычно."},
  {"tableNotKept",    "Таблицу участков не удалось сохранить в хранилище браузера: оно "
                      "заполнено или отключено. Сохраните таблицу в файл командой "
                      "«Сохранить как…»."},
  {"tableDamaged",    "Сохранённая таблица участков не читается, и открыта пустая таблица; "
                      "сохранённая копия остаётся в хранилище до первого изменения таблицы."},
  {"tableFile",       "участки.csv"},
  {"tableUnreachable", "Таблицу участков не удалось загрузить: при первом открытии она берется "
                       "с сайта, а он недоступен. Откройте таблицу, когда связь появится."},
  {"tableRestarted",  "Модуль таблицы участков остановился из-за внутренней ошибки и запущен "
                      "заново. Таблица восстановлена такой, какой была до последнего действия; "
                      "проверьте ее и повторите это действие."},
  {"tableElsewhere",  "Таблицу участков изменили в другой вкладке; показана ее таблица."},
  {"tableConflict",   "Таблицу участков изменили в другой вкладке, а в этой вкладке есть свои "
                      "изменения.\rОставить таблицу этой вкладки? «Да» — оставить эту, изменения "
                      "другой вкладки пропадут; «Нет» — показать таблицу другой вкладки, изменения "
                      "этой вкладки пропадут."},
  {"tableOpening",    "Открывается файл "},
  {"tableSteps",      "чтение строк|расчёт участков|вывод таблицы|сохранение в браузере"},
};
// clang-format on

}  // namespace vd::texts

#include "platform/qt/RussianQtDialogs.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cstring>

namespace vd {

namespace {

struct TQtText {
  const char* context;
  const char* source;
  const char* russian;
};

// Qt 6's texts of the dialogs by context, as its sources write them.
// clang-format off
constexpr TQtText kTexts[] = {
  {"QPlatformTheme", "OK", "ОК"},
  {"QPlatformTheme", "Cancel", "Отмена"},
  {"QPlatformTheme", "Open", "Открыть"},
  {"QPlatformTheme", "Save", "Сохранить"},
  {"QFileDialog", "Look in:", "Папка:"},
  {"QFileDialog", "Back", "Назад"},
  {"QFileDialog", "Go back", "Назад"},
  {"QFileDialog", "Forward", "Вперёд"},
  {"QFileDialog", "Go forward", "Вперёд"},
  {"QFileDialog", "Parent Directory", "Родительская папка"},
  {"QFileDialog", "Go to the parent directory", "Перейти в родительскую папку"},
  {"QFileDialog", "Create New Folder", "Создать папку"},
  {"QFileDialog", "Create a New Folder", "Создать новую папку"},
  {"QFileDialog", "List View", "Список"},
  {"QFileDialog", "Change to list view mode", "Показать списком"},
  {"QFileDialog", "Detail View", "Подробно"},
  {"QFileDialog", "Change to detail view mode", "Показать подробно"},
  {"QFileDialog", "Sidebar", "Боковая панель"},
  {"QFileDialog", "List of places and bookmarks", "Места и закладки"},
  {"QFileDialog", "Files", "Файлы"},
  {"QFileDialog", "Files of type:", "Тип файлов:"},
  {"QFileDialog", "File &name:", "&Имя файла:"},
  {"QFileDialog", "&Open", "&Открыть"},
  {"QFileDialog", "&Save", "&Сохранить"},
  {"QFileDialog", "All Files (*)", "Все файлы (*)"},
  {"QFileDialog", "&Rename", "&Переименовать"},
  {"QFileDialog", "&Delete", "&Удалить"},
  {"QFileDialog", "Show &hidden files", "Показать с&крытые файлы"},
  {"QFileDialog", "&New Folder", "&Новая папка"},
  {"QFileDialog", "New Folder", "Новая папка"},
  {"QFileDialog", "Recent Places", "Недавние места"},
  {"QFileDialog", "Directory:", "Папка:"},
  {"QFileDialog", "Open", "Открыть"},
  {"QFileDialog", "Save As", "Сохранить как"},
  {"QFileDialog", "&Choose", "&Выбрать"},
  {"QFileDialog", "%1\nFile not found.\nPlease verify the correct file name was given.",
   "%1\nФайл не найден.\nПроверьте, правильно ли указано имя файла."},
  {"QFileDialog", "%1\nDirectory not found.\nPlease verify the correct directory name was given.",
   "%1\nПапка не найдена.\nПроверьте, правильно ли указано имя папки."},
  {"QFileDialog", "'%1' is write protected.\nDo you want to delete it anyway?",
   "«%1» защищён от записи.\nВсё равно удалить?"},
  {"QFileDialog", "Are you sure you want to delete '%1'?", "Удалить «%1»?"},
  {"QFileDialog", "Could not delete directory.", "Не удалось удалить папку."},
  {"QFileSystemModel", "Computer", "Компьютер"},
  {"QFileSystemModel", "Name", "Имя"},
  {"QFileSystemModel", "Size", "Размер"},
  {"QFileSystemModel", "Type", "Тип"},
  {"QFileSystemModel", "Date Modified", "Изменён"},
  {"QAbstractFileIconProvider", "Drive", "Диск"},
  {"QAbstractFileIconProvider", "Folder", "Папка"},
  {"QAbstractFileIconProvider", "File", "Файл"},
  {"QPrintPreviewDialog", "Print Preview", "Предварительный просмотр"},
  {"QPrintPreviewDialog", "Next page", "Следующая страница"},
  {"QPrintPreviewDialog", "Previous page", "Предыдущая страница"},
  {"QPrintPreviewDialog", "First page", "Первая страница"},
  {"QPrintPreviewDialog", "Last page", "Последняя страница"},
  {"QPrintPreviewDialog", "Fit width", "По ширине"},
  {"QPrintPreviewDialog", "Fit page", "Страница целиком"},
  {"QPrintPreviewDialog", "Zoom in", "Крупнее"},
  {"QPrintPreviewDialog", "Zoom out", "Мельче"},
  {"QPrintPreviewDialog", "Portrait", "Книжная"},
  {"QPrintPreviewDialog", "Landscape", "Альбомная"},
  {"QPrintPreviewDialog", "Show single page", "По одной странице"},
  {"QPrintPreviewDialog", "Show facing pages", "Разворот"},
  {"QPrintPreviewDialog", "Show overview of all pages", "Все страницы"},
  {"QPrintPreviewDialog", "Print", "Печать"},
  {"QPrintPreviewDialog", "Page setup", "Параметры страницы"},
  {"QPrintPreviewDialog", "Page Setup", "Параметры страницы"},
  {"QPrintPreviewDialog", "Export to PDF", "Экспорт в PDF"},
  {"QPrintDialog", "Print", "Печать"},
  {"QPrintDialog", "&Print", "&Печать"},
  {"QPrintDialog", "&Options >>", "&Параметры >>"},
  {"QPrintDialog", "&Options <<", "&Параметры <<"},
  {"QPrintDialog", "Print to File (PDF)", "Печать в файл (PDF)"},
  {"QPrintDialog", "Local file", "Файл на этом компьютере"},
  {"QPrintDialog", "Write PDF file", "Запись файла PDF"},
  {"QPrintDialog", "All Pages", "Все страницы"},
  {"QPrintDialog", "Odd Pages", "Нечётные страницы"},
  {"QPrintDialog", "Even Pages", "Чётные страницы"},
  {"QPrintDialog", "Print To File ...", "Печать в файл…"},
  {"QPrintDialog", "File %1 is not writable.\nPlease choose a different file name.",
   "Файл %1 недоступен для записи.\nВыберите другое имя файла."},
  {"QPrintDialog", "%1 already exists.\nDo you want to overwrite it?",
   "%1 уже существует.\nЗаменить его?"},
  {"QPrintDialog", "The 'From' value cannot be greater than the 'To' value.",
   "Начальная страница не может быть больше конечной."},
  {"QPrintWidget", "Printer", "Принтер"},
  {"QPrintWidget", "&Name:", "&Имя:"},
  {"QPrintWidget", "P&roperties", "&Свойства"},
  {"QPrintWidget", "Location:", "Размещение:"},
  {"QPrintWidget", "Preview", "Просмотр"},
  {"QPrintWidget", "Type:", "Тип:"},
  {"QPrintWidget", "Output &file:", "Выходной &файл:"},
  {"QPrintSettingsOutput", "Print range", "Диапазон печати"},
  {"QPrintSettingsOutput", "Print all", "Все"},
  {"QPrintSettingsOutput", "Pages from", "Страницы с"},
  {"QPrintSettingsOutput", "to", "по"},
  {"QPrintSettingsOutput", "Pages", "Страницы"},
  {"QPrintSettingsOutput",
   "Specify pages or ranges separated by commas. Ranges are specified by two numbers separated "
   "by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9.",
   "Страницы или диапазоны через запятую; диапазон — два числа через дефис. Например, 3,5-7,9 "
   "печатает страницы 3, 5, 6, 7 и 9."},
  {"QPrintSettingsOutput", "Current Page", "Текущая страница"},
  {"QPrintSettingsOutput", "Selection", "Выделенное"},
  {"QPrintSettingsOutput", "Page Set:", "Набор страниц:"},
  {"QPrintSettingsOutput", "Output Settings", "Параметры вывода"},
  {"QPrintSettingsOutput", "Copies:", "Копии:"},
  {"QPrintSettingsOutput", "Collate", "Разобрать по копиям"},
  {"QPrintSettingsOutput", "Reverse", "В обратном порядке"},
  {"QPrintSettingsOutput", "Copies", "Копии"},
  {"QPrintSettingsOutput", "Color Mode", "Цвет"},
  {"QPrintSettingsOutput", "Color", "Цветная"},
  {"QPrintSettingsOutput", "Grayscale", "Оттенки серого"},
  {"QPrintSettingsOutput", "Double Sided Printing", "Двусторонняя печать"},
  {"QPrintSettingsOutput", "Off", "Нет"},
  {"QPrintSettingsOutput", "Long side binding", "Переплёт по длинному краю"},
  {"QPrintSettingsOutput", "Short side binding", "Переплёт по короткому краю"},
  {"QPrintSettingsOutput", "Options", "Параметры"},
  {"QPageSetupWidget", "Paper", "Бумага"},
  {"QPageSetupWidget", "Page size:", "Размер:"},
  {"QPageSetupWidget", "Width:", "Ширина:"},
  {"QPageSetupWidget", "Height:", "Высота:"},
  {"QPageSetupWidget", "Paper source:", "Подача:"},
  {"QPageSetupWidget", "Orientation", "Ориентация"},
  {"QPageSetupWidget", "Portrait", "Книжная"},
  {"QPageSetupWidget", "Landscape", "Альбомная"},
  {"QPageSetupWidget", "Reverse landscape", "Перевёрнутая альбомная"},
  {"QPageSetupWidget", "Reverse portrait", "Перевёрнутая книжная"},
  {"QPageSetupWidget", "Margins", "Поля"},
  {"QPageSetupWidget", "top margin", "верхнее поле"},
  {"QPageSetupWidget", "left margin", "левое поле"},
  {"QPageSetupWidget", "right margin", "правое поле"},
  {"QPageSetupWidget", "bottom margin", "нижнее поле"},
  {"QPageSetupWidget", "Page Layout", "Расположение страниц"},
  {"QPageSetupWidget", "Page order:", "Порядок страниц:"},
  {"QPageSetupWidget", "Pages per sheet:", "Страниц на листе:"},
  {"QPageSetupWidget", "Millimeters (mm)", "Миллиметры (мм)"},
  {"QPageSetupWidget", "Inches (in)", "Дюймы (in)"},
  {"QPageSetupWidget", "Points (pt)", "Пункты (pt)"},
};
// clang-format on

class TTableTranslator : public QTranslator {
 public:
  using QTranslator::QTranslator;

  QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                    int /*n*/) const override {
    if (context == nullptr || source == nullptr) return {};
    for (const TQtText& text : kTexts) {
      if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0) {
        return QString::fromUtf8(text.russian);
      }
    }
    return {};
  }

  bool isEmpty() const override { return false; }
};

}  // namespace

TRussianQtDialogs::TRussianQtDialogs() : translator_(std::make_unique<TTableTranslator>()) {
  QCoreApplication::installTranslator(translator_.get());
}

TRussianQtDialogs::~TRussianQtDialogs() { QCoreApplication::removeTranslator(translator_.get()); }

}  // namespace vd

#pragma once

#include <string_view>

namespace vd {

// A table file by its name, as a file dropped on the table and the program's command line take
// it: a name that ends in ".csv", in any case. The file dialogs offer "Все файлы" besides, for a
// user who chooses a file knowingly.
bool IsTableFileName(std::string_view name) noexcept;

}  // namespace vd

#include "settings/DefaultsEditorFile.h"

#include "settings/SettingsFiles.h"

namespace vd {

void LoadEditorRows(TStringList& list, bool acMode,
                    const std::function<void(int row, const std::string& value)>& setValue) {
  list.LoadFromFile(DefaultsFileName(acMode),
                    TReadLimit{.lines = static_cast<std::size_t>(DefaultsLineCount(acMode))});
  for (int row = 1; row <= DefaultsLineCount(acMode); ++row) setValue(row, list.Get(row - 1));
}

void StoreEditorRows(TStringList& list, bool acMode,
                     const std::function<std::string(int row)>& value) {
  for (int row = 1; row <= DefaultsLineCount(acMode); ++row) list.Add(value(row));
  list.SaveToFile(DefaultsFileName(acMode));
}

}  // namespace vd

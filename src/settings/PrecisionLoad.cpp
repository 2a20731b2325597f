#include "settings/PrecisionLoad.h"

#include "platform/text/Utf8.h"
#include "settings/SettingsFiles.h"

namespace vd {

void LoadPrecision(std::unique_ptr<TStringList>& precisionList, std::string& precisionText) {
  precisionList = std::make_unique<TStringList>();
  // Only the first character of the file is ever used (here, and as the offered answer of the
  // precision command), so the list keeps no more than that.
  precisionList->LoadFromFile(kPrecisionFile, TReadLimit{.lines = 1, .lineChars = 1});
  precisionText = std::string(FirstCharacter(precisionList->GetTextStr()));
}

}  // namespace vd

#include "settings/PrecisionLoad.h"

#include "platform/Utf8.h"
#include "settings/SettingsFiles.h"

namespace vd {

void LoadPrecision(std::unique_ptr<TStringList>& precisionList, std::string& precisionText) {
  precisionList = std::make_unique<TStringList>();
  precisionList->LoadFromFile(kPrecisionFile);
  precisionText = std::string(FirstCharacter(precisionList->GetTextStr()));
}

}  // namespace vd

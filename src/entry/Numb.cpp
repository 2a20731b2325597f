#include "entry/Numb.h"

#include <optional>

#include "platform/number/NumberText.h"

namespace vd {

float ReadNumb(std::string& text, TNumberFormat format) {
  const std::optional<float> value = TextToSingle(text, format);
  if (value) return *value;
  text.clear();
  return 0;
}

}  // namespace vd

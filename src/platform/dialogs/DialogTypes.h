#pragma once

namespace vd {

// Kinds and button sets of the platform's message boxes.
enum class TMsgDlgType { mtWarning, mtError };
enum class TMsgDlgButtons { mbOK, mbYesNo };  // "OK" alone, or "&Yes" with "&No"

}  // namespace vd

#pragma once

namespace vd {

// Kinds and button sets of the platform's message boxes.
enum class TMsgDlgType { mtWarning, mtError };
// "OK" alone, "&Yes" with "&No", or those with "Cancel".
enum class TMsgDlgButtons { mbOK, mbYesNo, mbYesNoCancel };

// What a box says besides its message: the title of each kind and the buttons' captions ('&'
// marks an access key).
struct TBoxWords {
  const char* warningTitle;
  const char* errorTitle;
  const char* ok;
  const char* yes;
  const char* no;
  const char* cancel;
};

// The platform's own words, which the main window's boxes have always shown.
inline constexpr TBoxWords kPlatformBoxWords{"Warning", "Error", "OK", "&Yes", "&No", "Cancel"};

}  // namespace vd

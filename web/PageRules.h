#pragma once

#include <string>

namespace vd {

// What a desktop line edit holds (QLineEdit's own maximum): a longer text is cut as it cuts one,
// and nothing longer crosses into the module.
inline constexpr int kPageTextLimit = 32767;

// The flag that vd_key adds to the key that is left when the key asks for a calculation.
inline constexpr int kKeyRequestsCalculation = 256;

// The figures of the module that the page's script works with, as one JSON object that the
// build writes into the page (the markup writer compiles this beside the module), so that the
// script keeps no copy of them and has them before the module starts: the ids of the controls of
// the form's fields in the order of TInputField and TResultField and of the check view's rows in
// the order of TCheckRow (and those that are inputs: the limit, then the heating inputs in the
// order of THeatingField), the platform's box types and buttons, the text limit, the key outcome's
// calculation flag, the kinds of input of its markup (data-input) by TPageInput, the settings files
// it keeps in the browser's storage and the check's limit and heating files (and how much of a
// heating input the latter keeps), and the defaults editor's rows of each kind.
std::string PageRulesJson();

}  // namespace vd

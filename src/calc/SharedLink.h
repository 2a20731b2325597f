#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calc/MainView.h"

namespace vd {

// A calculation shared by a link: the inputs, kind, connection, material and precision in the
// page address's fragment (which never goes to a host), keyed p, u, l, s, c (the inputs in the
// order of TInputField), k (ac or dc), n (the connection's item), m (the material's) and d (the
// precision).
struct TSharedLink {
  bool Ac = true;
  std::array<std::optional<std::string>, 5> Texts;  // nullopt: the input keeps its text
  TConnection Connection = TConnection::ctSinglePhase;
  int Material = 0;
  // As the link gives it; whether the precision command takes it is the settings' rule.
  std::optional<std::string> Precision;

  friend bool operator==(const TSharedLink&, const TSharedLink&) = default;
};

// Longer than any fragment the page writes with inputs that a desktop line edit holds.
inline constexpr std::size_t kSharedLinkLimit = 2048;

// The fragment (without its '#'), read as a browser reads a query string (URLSearchParams), when
// every value is one that the page could have written: keys it knows, each once, texts that the
// inputs' own key rules let in as they are, a kind, connection and material of their lists.
// nullopt otherwise: a damaged or hostile link opens nothing.
std::optional<TSharedLink> ReadSharedLink(std::string_view fragment);

// The fragment (without its '#') that ReadSharedLink reads back as `link` when `link` is one it
// can give, and as nothing otherwise; written byte for byte as a browser serialises a query
// string (URLSearchParams), as the page's links have always been written: the texts the link
// gives in the order of TInputField, then k, n, m and d, each value in the form encoding. A DC
// link leaves out its connection when it is the first one, which a link without one reads as.
std::string WriteSharedLink(const TSharedLink& link);

// The link of what the main view shows: a DC calculation carries neither a cos φ nor a connection,
// and the precision only when the shell gives one (it gives only one the precision command takes).
TSharedLink MainViewLink(const TViewInputs& inputs, std::optional<std::string> precision);

// The link into the main window: its kind (whose switch loads the defaults), the texts it gives,
// its connection and material. The shell asks for the calculation after it.
void OpenSharedLink(TMainView& view, const TSharedLink& link);

}  // namespace vd

#include "table/TableEditing.h"

#include "calc/CrossSections.h"
#include "table/RowWords.h"
#include "table/TableMessages.h"
#include "texts/WindowTexts.h"

namespace vd {

namespace {

using C = TTableColumn;

constexpr std::string_view kKindWords[] = {"~", "="};
constexpr std::string_view kConnectionWords[] = {"", "1ф", "2ф+N", "3ф"};
constexpr std::string_view kMaterialWords[] = {"медь", "алюминий"};

template <class Read>
int MatchingWord(std::span<const std::string_view> words, std::string_view text, Read read) {
  const auto value = read(text);
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (value ? read(words[i]) == value : words[i] == text) return static_cast<int>(i);
  }
  return -1;
}

template <std::size_t N>
std::vector<std::string_view> Items(const char* const (&items)[N]) {
  return {std::begin(items), std::end(items)};
}

}  // namespace

std::string_view KindWord(bool ac) noexcept { return kKindWords[ac ? 0 : 1]; }

std::string_view ConnectionWord(TConnection connection) noexcept {
  switch (connection) {
    case TConnection::ctSinglePhase:
      return kConnectionWords[1];
    case TConnection::ctTwoPhaseNeutral:
      return kConnectionWords[2];
    case TConnection::ctThreePhase:
      return kConnectionWords[3];
    case TConnection::ctNone:
      break;
  }
  return kConnectionWords[0];
}

std::string_view MaterialWord(int material) noexcept { return kMaterialWords[material == 1]; }

std::vector<std::string_view> ColumnItems(TTableColumn column, bool dcRow) {
  switch (column) {
    case C::tcKind:
      return {std::begin(kKindWords), std::end(kKindWords)};
    case C::tcConnection:
      return {std::begin(kConnectionWords), std::end(kConnectionWords)};
    case C::tcMaterial:
      return {std::begin(kMaterialWords), std::end(kMaterialWords)};
    case C::tcVoltage:
      return dcRow ? Items(texts::kDcVoltages) : Items(texts::kAcVoltages);
    case C::tcSection:
      return {kCrossSections.begin(), kCrossSections.end()};
    case C::tcLimit:
      return Items(texts::kCheckLimitItems);
    default:
      return {};
  }
}

bool IsWordColumn(TTableColumn column) noexcept {
  return column == C::tcKind || column == C::tcConnection || column == C::tcMaterial;
}

int MatchingItem(TTableColumn column, std::string_view text) {
  switch (column) {
    case C::tcKind:
      return MatchingWord(kKindWords, text, ReadKind);
    case C::tcConnection:
      return MatchingWord(kConnectionWords, text, ReadConnection);
    case C::tcMaterial:
      return MatchingWord(kMaterialWords, text, ReadMaterial);
    default: {
      const std::vector<std::string_view> items = ColumnItems(column, false);
      for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i] == text) return static_cast<int>(i);
      }
      return -1;
    }
  }
}

std::vector<std::string> FeederItems(const TSectionTable& table, int row) {
  std::vector<std::string> names{std::string()};
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    const std::string& name = table.Rows[i].Text(C::tcName);
    if (static_cast<int>(i) != row && !name.empty()) names.push_back(name);
  }
  return names;
}

std::string FreeSectionName(const TSectionTable& table) {
  for (int n = 1;; ++n) {
    const std::string name = "Участок " + std::to_string(n);
    bool taken = false;
    for (const TSectionRow& row : table.Rows) taken = taken || row.Text(C::tcName) == name;
    if (!taken) return name;
  }
}

TSectionRow RowFedFrom(TSectionRow row, const TSectionRow& feeder) {
  row.Text(C::tcFedFrom) = feeder.Text(C::tcName);
  const std::optional<bool> ac = ReadKind(feeder.Text(C::tcKind));
  if (!ac || ReadKind(row.Text(C::tcKind)) == ac) return row;
  row.Text(C::tcKind) = std::string(KindWord(*ac));
  row.Text(C::tcVoltage) = feeder.Text(C::tcVoltage);
  for (const C column : {C::tcConnection, C::tcCosPhi}) {
    row.Text(column) = *ac ? feeder.Text(column) : std::string();
  }
  return row;
}

std::optional<std::string> OneCellOfPaste(std::string_view text) {
  for (const std::string_view end : {"\r\n", "\n", "\r"}) {
    if (text.ends_with(end)) {
      text.remove_suffix(end.size());
      break;
    }
  }
  if (text.find_first_of("\t\r\n") != std::string_view::npos) return std::nullopt;
  return std::string(text);
}

std::string DeleteQuestion(const TSectionTable& table, const TTableTree& tree, int row) {
  const std::size_t fed = tree.Children(row).size();
  if (fed == 0) return {};
  const std::string& name = table.Rows[static_cast<std::size_t>(row)].Text(C::tcName);
  return "От участка " + std::string(kQuoteOpen) + name + std::string(kQuoteClose) +
         " питаются другие участки (" + std::to_string(fed) + "). Удалить его?";
}

std::string RowMarkText(const TRowResult& row) {
  switch (row.Status) {
    case TRowStatus::rsError:
      return std::string(ColumnNames(row.ErrorColumn).Russian) + ": " + row.Error;
    case TRowStatus::rsExceeds:
      return std::string(kExceedsLimit) + " допустимую потерю " + row.LimitText + " %";
    case TRowStatus::rsWithin:
      break;
  }
  return {};
}

}  // namespace vd

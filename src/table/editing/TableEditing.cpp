#include "table/editing/TableEditing.h"

#include "calc/CrossSections.h"
#include "sizing/HeatingRule.h"
#include "sizing/HeatingTexts.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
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

// The laying's list: the empty item first (heating not checked), then every laying's Russian name.
std::vector<std::string_view> LayingItems() {
  std::vector<std::string_view> items{std::string_view()};
  for (const TLaying laying : kLayings) items.push_back(LayingNames(laying).Russian);
  return items;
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
    case C::tcLaying:
      return LayingItems();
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
  return column == C::tcKind || column == C::tcConnection || column == C::tcMaterial ||
         column == C::tcLaying;
}

int MatchingItem(TTableColumn column, std::string_view text) {
  switch (column) {
    case C::tcKind:
      return MatchingWord(kKindWords, text, ReadKind);
    case C::tcConnection:
      return MatchingWord(kConnectionWords, text, ReadConnection);
    case C::tcMaterial:
      return MatchingWord(kMaterialWords, text, ReadMaterial);
    case C::tcLaying: {
      const std::vector<std::string_view> items = LayingItems();
      return MatchingWord(std::span<const std::string_view>(items), text, ReadLaying);
    }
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

namespace {

constexpr std::string_view kNewSectionName = "Участок ";

// n of a name "Участок n" written as FreeSectionName writes it, or 0.
std::size_t NewSectionNumber(std::string_view name) noexcept {
  if (name.substr(0, kNewSectionName.size()) != kNewSectionName) return 0;
  const std::string_view digits = name.substr(kNewSectionName.size());
  if (digits.empty() || digits.size() > 9 || digits[0] == '0') return 0;
  std::size_t number = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + static_cast<std::size_t>(c - '0');
  }
  return number;
}

}  // namespace

// Of n rows, at most n bear the numbers 1 to n, so one of 1 to n + 1 is free: one pass marks
// them.
std::string FreeSectionName(const TSectionTable& table) {
  std::vector<char> taken(table.Rows.size() + 2, 0);
  for (const TSectionRow& row : table.Rows) {
    const std::size_t number = NewSectionNumber(row.Text(C::tcName));
    if (number < taken.size()) taken[number] = 1;
  }
  std::size_t free = 1;
  while (taken[free]) ++free;
  return std::string(kNewSectionName) + std::to_string(free);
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

namespace {

// A figure of copper table 1.3.6 for a four-core cable says that its factor is taken by analogy,
// unless the text says so already.
std::string WithAnalogyNote(std::string text, const TRowResult& row) {
  const std::optional<TNormCurrent>& norm = row.Heating.Check.Norm;
  if (!row.Heating.Checked() || !norm) return text;
  const std::string note = AnalogyNoteText(*norm, kTableNumberFormat);
  if (note.empty() || text.find(note) != std::string::npos) return text;
  return text + (text.empty() ? "допустимый ток" : "; допустимый ток") + note;
}

}  // namespace

std::string RowMarkText(const TRowResult& row) {
  switch (row.Status) {
    case TRowStatus::rsError:
      return std::string(ColumnNames(row.ErrorColumn).Russian) + ": " + row.Error;
    case TRowStatus::rsExceeds: {
      std::string text;
      if (!row.DropWithin)
        text = std::string(kExceedsLimit) + " допустимую потерю " + row.LimitText + " %";
      if (row.Heating.Exceeds()) {
        if (!text.empty()) text += "; ";
        text += "нагрев: " + row.Heating.Check.Reason;
      }
      return WithAnalogyNote(std::move(text), row);
    }
    case TRowStatus::rsWithin:
      break;
  }
  return WithAnalogyNote({}, row);
}

TAddedRow RowToAdd(const TSectionTable& table, int current, bool fedFromCurrent,
                   const TMainInputs& inputs, char32_t separator) {
  const int count = static_cast<int>(table.Rows.size());
  const bool hasCurrent = current >= 0 && current < count;
  TAddedRow added{hasCurrent ? current + 1 : count, RowOfMainInputs(inputs, separator)};
  if (fedFromCurrent && hasCurrent) {
    added.Row = RowFedFrom(std::move(added.Row), table.Rows[static_cast<std::size_t>(current)]);
  }
  added.Row.Text(TTableColumn::tcName) = FreeSectionName(table);
  return added;
}

}  // namespace vd

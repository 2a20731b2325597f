#include "table/editing/RowInMainWindow.h"

#include <array>

#include "calc/CrossSections.h"
#include "platform/text/Utf8.h"
#include "table/TableMessages.h"
#include "table/compute/RangeOfRow.h"
#include "table/compute/TableLimit.h"

namespace vd {

namespace {

using C = TTableColumn;

// The table writes its numbers with the comma.
std::string WithSeparator(std::string text, char32_t separator) {
  std::string target;
  AppendUtf8(target, separator);
  std::string written;
  for (const char c : text) {
    if (c == ',') {
      written += target;
    } else {
      written += c;
    }
  }
  return written;
}

int CountRowsBelow(const TTableResult& result, int row) {
  const int rows = static_cast<int>(result.Rows.size());
  int below = 0;
  for (int i = 0; i < rows; ++i) {
    // A chain of feeders is at most as long as the table; a loop has no parent.
    int up = result.Rows[static_cast<std::size_t>(i)].Parent;
    for (int steps = 0; up >= 0 && up != row && steps < rows; ++steps) {
      up = result.Rows[static_cast<std::size_t>(up)].Parent;
    }
    if (up == row) ++below;
  }
  return below;
}

}  // namespace

TSectionRow RowAsComputed(const TSectionRow& row, const TRowResult& result) {
  TSectionRow computed = row;
  if (result.DerivedPower && row.Text(C::tcPower).empty()) {
    computed.Text(C::tcPower) = result.DesignText;
  }
  return computed;
}

TRowInMainWindow RowInMainWindow(const TSectionTable& table, const TTableResult& result, int row,
                                 char32_t separator) {
  const TSectionRow& source = table.Rows.at(static_cast<std::size_t>(row));
  TRowInMainWindow held;
  held.Result = result.Rows.at(static_cast<std::size_t>(row));
  held.Inputs = MainInputsOfRow(RowAsComputed(source, held.Result), separator);
  held.Name = source.Text(C::tcName);
  held.FedFrom = source.Text(C::tcFedFrom);
  if (held.Result.HasSum) held.Limit = ReadTableLimit(held.Result.LimitText);
  held.LimitText = WithSeparator(held.Result.LimitText, separator);
  held.OwnLimit = !source.Text(C::tcLimit).empty();
  held.SmallestText = WithSeparator(held.Result.SmallestText, separator);
  const auto section = [separator](std::optional<std::size_t> index) {
    return WithSeparator(std::string(index ? kCrossSections[*index] : kNoSection), separator);
  };
  held.ByDropText = section(held.Result.Heating.ByDrop);
  held.ByHeatingText = section(held.Result.Heating.ByHeating);
  held.RowsBelow = CountRowsBelow(result, row);
  if (held.Result.HasSum) {
    const int parent = held.Result.Parent;
    if (parent >= 0) held.Above = result.Rows.at(static_cast<std::size_t>(parent)).SumFraction;
    held.Below = RangeOfRow(result, row);
  }
  return held;
}

bool IsRequestOfRow(const TRowInMainWindow& row, const TCheckedRequest& request) {
  const TMainInputs& put = row.Inputs;
  if (request.Inputs.AcMode != put.Ac) return false;
  const std::array<const std::string*, 4> texts = {&request.PowerText, &request.VoltageText,
                                                   &request.LengthText, &request.SectionText};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (*texts[i] != put.Texts[i]) return false;
  }
  if (put.Material >= 0 && request.Inputs.MaterialIndex != put.Material) return false;
  if (!put.Ac) return true;
  if (request.CosPhiText != put.Texts[4]) return false;
  return put.Connection == TConnection::ctNone || request.Inputs.Connection == put.Connection;
}

std::optional<TRowInMainWindow> SameRowIn(const TRowInMainWindow& row, const TSectionTable& table,
                                          const TTableResult& result, char32_t separator) {
  for (std::size_t i = 0; i < table.Rows.size(); ++i) {
    if (table.Rows[i].Text(C::tcName) != row.Name) continue;
    try {
      TRowInMainWindow now = RowInMainWindow(table, result, static_cast<int>(i), separator);
      now.TableName = row.TableName;
      const TMainInputs& a = now.Inputs;
      const TMainInputs& b = row.Inputs;
      if (a.Ac != b.Ac || a.Texts != b.Texts || a.Material != b.Material ||
          a.Connection != b.Connection) {
        return std::nullopt;
      }
      return now;
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace vd

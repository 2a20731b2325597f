#include "table/editing/MainInputs.h"

#include <stdexcept>

#include "platform/text/Utf8.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
#include "table/editing/TableEditing.h"

namespace vd {

namespace {

using C = TTableColumn;

constexpr std::array<C, 5> kFieldColumns = {C::tcPower, C::tcVoltage, C::tcLength, C::tcSection,
                                            C::tcCosPhi};

// The main window writes numbers with the user's separator, the table with the comma.
std::string WithSeparator(std::string text, char32_t from, char32_t to) {
  std::string source;
  AppendUtf8(source, from);
  std::string target;
  AppendUtf8(target, to);
  if (source == target) return text;
  for (std::size_t at = text.find(source); at != std::string::npos;
       at = text.find(source, at + target.size())) {
    text.replace(at, source.size(), target);
  }
  return text;
}

}  // namespace

TSectionRow RowOfMainInputs(const TMainInputs& inputs, char32_t separator) {
  TSectionRow row;
  const std::size_t fields = inputs.Ac ? kFieldColumns.size() : kFieldColumns.size() - 1;
  for (std::size_t i = 0; i < fields; ++i) {
    row.Text(kFieldColumns[i]) = WithSeparator(inputs.Texts[i], separator, U',');
  }
  row.Text(C::tcKind) = std::string(KindWord(inputs.Ac));
  row.Text(C::tcMaterial) = std::string(MaterialWord(inputs.Material == 1 ? 1 : 0));
  if (inputs.Ac) row.Text(C::tcConnection) = std::string(ConnectionWord(inputs.Connection));
  return row;
}

TMainInputs MainInputsOfRow(const TSectionRow& row, char32_t separator) {
  const std::optional<bool> ac = ReadKind(row.Text(C::tcKind));
  if (!ac) throw std::runtime_error(std::string(kUnknownKind));
  TMainInputs inputs;
  inputs.Ac = *ac;
  for (std::size_t i = 0; i < kFieldColumns.size(); ++i) {
    inputs.Texts[i] = WithSeparator(row.Text(kFieldColumns[i]), U',', separator);
  }
  inputs.Material = ReadMaterial(row.Text(C::tcMaterial)).value_or(-1);
  inputs.Connection = *ac ? ReadConnection(row.Text(C::tcConnection)).value_or(TConnection::ctNone)
                          : TConnection::ctNone;
  return inputs;
}

}  // namespace vd

#include "table/TableComputation.h"

#include <string_view>

#include "platform/number/FloatMath.h"
#include "platform/number/PlatformError.h"
#include "table/DropSum.h"
#include "table/RowWords.h"
#include "table/SectionCount.h"
#include "table/SmallestSection.h"
#include "table/TableLimit.h"
#include "table/TableMessages.h"
#include "table/TableTree.h"

namespace vd {

namespace {

using C = TTableColumn;

std::string Quoted(std::string_view prefix, std::string_view name) {
  std::string text(prefix);
  ((text += ' ') += kQuoteOpen) += name;
  return text += kQuoteClose;
}

TTableColumn ColumnOf(std::optional<TInputField> field) {
  if (!field) return C::tcName;
  switch (*field) {
    case TInputField::ifPower:
      return C::tcPower;
    case TInputField::ifVoltage:
      return C::tcVoltage;
    case TInputField::ifLength:
      return C::tcLength;
    case TInputField::ifSection:
      return C::tcSection;
    case TInputField::ifCosPhi:
      return C::tcCosPhi;
  }
  return C::tcName;
}

class TableComputation final : public TRowsBelow {
 public:
  TableComputation(const TSectionTable& table, const TTableTree& tree,
                   const TTableSettings& settings)
      : table_(table),
        settings_(settings),
        tree_(tree),
        rows_(table.Rows.size()),
        limits_(table.Rows.size()),
        cause_(table.Rows.size(), -1) {}

  TTableResult Run() {
    for (std::size_t i = 0; i < rows_.size(); ++i) TakeTree(i);
    for (std::size_t i = 0; i < rows_.size(); ++i) RunOwnRequest(i);
    for (const int i : tree_.Order()) AddSum(static_cast<std::size_t>(i));
    const std::vector<TSumRange> below = RangesBelow(*this, tree_.Order());
    for (std::size_t i = 0; i < rows_.size(); ++i) FindSmallest(i, below[i]);
    return Summary();
  }

 private:
  void Fail(std::size_t i, TTableColumn column, std::string message) {
    TRowResult& row = rows_[i];
    if (Failed(i)) return;
    if (cause_[i] < 0) cause_[i] = static_cast<int>(i);
    row.Status = TRowStatus::rsError;
    row.ErrorColumn = column;
    row.Error = std::move(message);
  }
  bool Failed(std::size_t i) const { return !rows_[i].Error.empty(); }

  const std::string& Text(std::size_t i, TTableColumn column) const {
    return table_.Rows[i].Text(column);
  }

  void TakeTree(std::size_t i) {
    const TTreeNode& node = tree_.Node(static_cast<int>(i));
    TRowResult& row = rows_[i];
    row.Parent = node.Parent;
    row.Rooted = node.Rooted;
    row.Depth = node.Depth;
    switch (node.Fault) {
      case TTreeFault::tfNone:
        break;
      case TTreeFault::tfEmptyName:
        Fail(i, C::tcName, std::string(kEmptyName));
        break;
      case TTreeFault::tfNameLineBreak:
        Fail(i, C::tcName, std::string(kNameLineBreak));
        break;
      case TTreeFault::tfRepeatedName:
        Fail(i, C::tcName, std::string(kRepeatedName));
        break;
      case TTreeFault::tfLookAlikeName:
        Fail(i, C::tcName, LookAlikeText(i, static_cast<std::size_t>(node.Other)));
        break;
      case TTreeFault::tfFeederLineBreak:
        Fail(i, C::tcFedFrom, std::string(kFeederLineBreak));
        break;
      case TTreeFault::tfUnknownFeeder:
        Fail(i, C::tcFedFrom, UnknownFeederText(i, node.Other));
        break;
      case TTreeFault::tfLoop:
        Fail(i, C::tcFedFrom, LoopText(static_cast<int>(i)));
        break;
    }
  }

  // "Имя «ЩР-А» похоже на «ЩР-A» (строка 7): …", naming the other row by its line.
  std::string LookAlikeText(std::size_t i, std::size_t other) const {
    return Quoted(kLookAlikeName, Text(i, C::tcName)) + ' ' +
           Quoted(kLooksLike, Text(other, C::tcName)) + " (строка " +
           std::to_string(table_.Rows[other].Line) + "): " + std::string(kLookAlikeReason);
  }

  // "Нет участка «щр-А»; есть «ЩР-А»" when a name looks the same.
  std::string UnknownFeederText(std::size_t i, int alike) const {
    std::string text = Quoted(kUnknownFeeder, Text(i, C::tcFedFrom));
    if (alike >= 0) {
      text += "; " + Quoted(kAlikeFeeder, Text(static_cast<std::size_t>(alike), C::tcName));
    }
    return text;
  }

  // "Питание по кругу: B → A → B"; a long loop with its length, every row's text short.
  std::string LoopText(int row) const {
    const int length = tree_.LoopLength(row);
    std::string text(kFeedLoop);
    if (length > TTableTree::kPathHead + TTableTree::kPathTail) {
      text += ' ' + OutOfSectionsText(length);
    }
    return text + ": " + tree_.LoopText(row);
  }

  // The words first, then the kind against the feeding row's, then the main window's request.
  void RunOwnRequest(std::size_t i) {
    if (Failed(i)) return;
    TRowRequest request;
    const std::optional<bool> ac = ReadKind(Text(i, C::tcKind));
    if (!ac) return Fail(i, C::tcKind, std::string(kUnknownKind));
    request.AcMode = *ac;
    if (*ac) {
      const std::optional<TConnection> connection = ReadConnection(Text(i, C::tcConnection));
      if (!connection) return Fail(i, C::tcConnection, std::string(kUnknownConnection));
      request.Connection = *connection;
    }
    const std::optional<int> material = ReadMaterial(Text(i, C::tcMaterial));
    if (!material) return Fail(i, C::tcMaterial, std::string(kUnknownMaterial));
    request.MaterialIndex = *material;
    if (!ReadLimit(i)) return Fail(i, C::tcLimit, std::string(kBadLimit));
    if (const int parent = rows_[i].Parent; parent >= 0) {
      const std::optional<bool> feederAc =
          ReadKind(Text(static_cast<std::size_t>(parent), C::tcKind));
      if (feederAc && *feederAc != *ac) {
        return Fail(i, C::tcKind, std::string(*ac ? kAcFromDc : kDcFromAc));
      }
    }
    request.Inputs = {Text(i, C::tcPower), Text(i, C::tcVoltage), Text(i, C::tcLength),
                      Text(i, C::tcSection), Text(i, C::tcCosPhi)};
    request.PrecisionText = settings_.PrecisionText;
    request.Format = settings_.Format;
    rows_[i].Own = RunRowRequest(request);
    const TRowOutcome& own = rows_[i].Own;
    if (own.Computed) return;
    if (own.ArithmeticError) return Fail(i, BlamedColumn(request), ArithmeticText(own));
    Fail(i, ColumnOf(own.ErrorField), own.Error);
  }

  // The input whose value causes an arithmetic error: the first that, given a plain 1 instead,
  // lets the request complete; the name when none does alone.
  static TTableColumn BlamedColumn(const TRowRequest& request) {
    using F = TInputField;
    for (const F field : {F::ifPower, F::ifVoltage, F::ifLength, F::ifSection, F::ifCosPhi}) {
      if (field == F::ifCosPhi && !request.AcMode) break;
      TRowRequest trial = request;
      trial.Inputs[static_cast<std::size_t>(field)] = "1";
      if (RunRowRequest(trial).Computed) return ColumnOf(field);
    }
    return C::tcName;
  }

  static std::string ArithmeticText(const TRowOutcome& own) {
    if (own.InRounding) return std::string(kRoundingFault);
    switch (*own.ArithmeticError) {
      case TErrorKind::ekZeroDivide:
        return std::string(kZeroDivideFault);
      case TErrorKind::ekInvalidOp:
        return std::string(kInvalidOpFault);
      case TErrorKind::ekOverflow:
        return std::string(kOverflowFault);
      default:
        return own.Error;
    }
  }

  bool ReadLimit(std::size_t i) {
    const std::string& text = Text(i, C::tcLimit);
    if (text.empty()) return true;
    limits_[i] = ReadTableLimit(text);
    return limits_[i].has_value();
  }

  const TDropLimit& LimitOf(std::size_t i) const {
    return limits_[i] ? *limits_[i] : settings_.Limit;
  }

  void AddSum(std::size_t i) {
    TRowResult& row = rows_[i];
    if (Failed(i)) return;
    double above = 0;
    if (row.Parent >= 0) {
      const auto parent = static_cast<std::size_t>(row.Parent);
      if (!rows_[parent].HasSum) {
        cause_[i] = cause_[parent];
        const auto cause = static_cast<std::size_t>(cause_[i]);
        return Fail(i, C::tcFedFrom, Quoted(kFailingFeeder, Text(cause, C::tcName)));
      }
      above = rows_[parent].SumFraction;
    }
    try {
      row.SumFraction = AddDrop(above, row.Own.Results.DropFraction);
    } catch (const EPlatformError&) {
      return Fail(i, C::tcFedFrom, std::string(kSumOverflow));
    }
    row.HasSum = true;
    const TDropLimit& limit = LimitOf(i);
    row.LimitText = limit.Text(settings_.Format);
    row.Status = limit.Admits(row.SumFraction) ? TRowStatus::rsWithin : TRowStatus::rsExceeds;
    row.SumText = PercentText(row.SumFraction, settings_.PrecisionText, settings_.Format);
  }

  void FindSmallest(std::size_t i, const TSumRange& below) {
    if (!rows_[i].HasSum) return;
    const int parent = rows_[i].Parent;
    const double above = parent >= 0 ? rows_[static_cast<std::size_t>(parent)].SumFraction : 0;
    rows_[i].SmallestText = SmallestSectionText(*this, static_cast<int>(i), rows_[i].Own.Inputs,
                                                above, below, settings_.Format);
  }

  std::span<const int> Children(int row) const override { return tree_.Children(row); }
  const double* Fraction(int row) const override {
    const TRowResult& result = rows_[static_cast<std::size_t>(row)];
    return result.HasSum ? &result.Own.Results.DropFraction : nullptr;
  }
  const TDropLimit& Limit(int row) const override { return LimitOf(static_cast<std::size_t>(row)); }

  TTableResult Summary() {
    TTableResult result;
    for (TRowResult& row : rows_) {
      switch (row.Status) {
        case TRowStatus::rsWithin:
          ++result.Within;
          break;
        case TRowStatus::rsExceeds:
          ++result.Exceeds;
          break;
        case TRowStatus::rsError:
          ++result.Failed;
          break;
      }
    }
    result.Rows = std::move(rows_);
    return result;
  }

  const TSectionTable& table_;
  const TTableSettings& settings_;
  const TTableTree& tree_;
  std::vector<TRowResult> rows_;
  std::vector<std::optional<TDropLimit>> limits_;  // a row's own allowed drop
  std::vector<int> cause_;  // the row whose fault a failing row carries: itself or one above
};

}  // namespace

TTableResult ComputeTable(const TSectionTable& table, const TTableTree& tree,
                          const TTableSettings& settings) {
  return TableComputation(table, tree, settings).Run();
}

}  // namespace vd

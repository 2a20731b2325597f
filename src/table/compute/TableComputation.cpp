#include "table/compute/TableComputation.h"

#include <algorithm>
#include <limits>
#include <string_view>

#include "calc/CalculationRequest.h"
#include "calc/CrossSections.h"
#include "platform/number/FloatMath.h"
#include "platform/number/NumberText.h"
#include "platform/number/PlatformError.h"
#include "sizing/HeatingTexts.h"
#include "table/TableMessages.h"
#include "table/compute/DerivedPower.h"
#include "table/compute/DropSum.h"
#include "table/compute/RowHeating.h"
#include "table/compute/RowWords.h"
#include "table/compute/SmallestSection.h"
#include "table/compute/TableLimit.h"
#include "table/compute/TableTree.h"
#include "table/output/SectionCount.h"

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

// How a row of a change is computed: kept as it was but for its smallest section; computed
// afresh; or keeping its own request and adding its drop from the source again, for a row below a
// feeder whose derived power changed.
enum class TRowPass : char { rpKept, rpFresh, rpSum };

class TableComputation final : public TRowsBelow {
 public:
  // Every row, when base is null; else the rows given, each marked how it is computed.
  TableComputation(const TSectionTable& table, const TTableTree& tree,
                   const TTableSettings& settings, const TTableState* base)
      : table_(table), settings_(settings), tree_(tree), base_(base), slot_(table.Rows.size(), -1) {
    // A list text that the format cannot read holds no row's section (NaN equals nothing).
    for (std::size_t k = 0; k < kCrossSections.size(); ++k) {
      Extended value = 0;
      listSections_[k] = TryStrToFloat(kCrossSections[k], value, settings.Format)
                             ? StoreDouble(value)
                             : std::numeric_limits<double>::quiet_NaN();
    }
  }

  // rows: each after the row that feeds it.
  TTableChange Run(std::vector<int> rows, std::vector<TRowPass> passes) {
    Begin(std::move(rows), std::move(passes));
    Advance(std::numeric_limits<std::size_t>::max());
    return std::move(change_);
  }

  void Begin(std::vector<int> rows, std::vector<TRowPass> passes) {
    Take(std::move(rows), std::move(passes));
    phase_ = TPhase::phRequests;
    next_ = 0;
  }

  // The phases of the computation, row by row, up to `budget` rows in all: true when every phase
  // is done. Stopping between two rows changes nothing of what each row computes.
  bool Advance(std::size_t budget) {
    const std::size_t count = change_.Rows.size();
    for (; phase_ != TPhase::phDone; phase_ = static_cast<TPhase>(static_cast<int>(phase_) + 1)) {
      for (; next_ < count; ++next_) {
        if (budget-- == 0) return false;
        RunPhaseAt(next_, count);
      }
      next_ = 0;
    }
    return true;
  }

  TTableChange TakeChange() { return std::move(change_); }

 private:
  // Up the order for the requests and the ranges, each row after the rows it feeds (a feeder's
  // power may be their sum); down it for the drops from the source and the smallest sections.
  enum class TPhase : char { phRequests, phSums, phRanges, phSmallest, phDone };

  void RunPhaseAt(std::size_t step, std::size_t count) {
    const std::vector<int>& order = change_.Rows;
    const std::size_t up = count - 1 - step;
    switch (phase_) {
      case TPhase::phRequests:
        return RunRequestAt(up);
      case TPhase::phSums:
        if (passes_[step] != TRowPass::rpKept) AddSum(static_cast<std::size_t>(order[step]));
        return;
      case TPhase::phRanges:
        return FindRangeAt(up);
      case TPhase::phSmallest:
        return FindSmallest(static_cast<std::size_t>(order[step]));
      case TPhase::phDone:
        return;
    }
  }

  // A range reads the rows below alone: their drops, whether they have a sum, their limits and
  // their ranges. A row that only added its drop again, whose fed rows are all as they were in
  // these, keeps its range.
  void FindRangeAt(std::size_t k) {
    const int row = change_.Rows[k];
    if (passes_[k] == TRowPass::rpSum && SameBelow(row)) {
      sameRange_[k] = 1;
      change_.Ranges[k] = base_->Ranges[static_cast<std::size_t>(row)];
      return;
    }
    if (!finder_) finder_.emplace(*this);
    change_.Ranges[k] =
        finder_->RangeOf(row, [this](int below) -> const TSumRange& { return RangeAt(below); });
  }

  // Each fed row kept as it was, or one that only added its drop again, has a sum as it had,
  // and kept its range.
  bool SameBelow(int row) const {
    for (const int child : Children(row)) {
      const int slot = slot_[static_cast<std::size_t>(child)];
      if (slot < 0) continue;
      const auto k = static_cast<std::size_t>(slot);
      if (!sameRange_[k] ||
          change_.Results[k].HasSum != base_->Result.Rows[static_cast<std::size_t>(child)].HasSum) {
        return false;
      }
    }
    return true;
  }

  void RunRequestAt(std::size_t k) {
    const auto i = static_cast<std::size_t>(change_.Rows[k]);
    FindInstalled(i);
    if (passes_[k] == TRowPass::rpSum) ClearSum(i);
    if (passes_[k] != TRowPass::rpFresh) return;
    TakeTree(i);
    RunOwnRequest(i);
  }

 private:
  void Take(std::vector<int> rows, std::vector<TRowPass> passes) {
    const std::size_t count = rows.size();
    change_.Rows = std::move(rows);
    passes_ = std::move(passes);
    change_.Results.resize(count);
    change_.Limits.resize(count);
    change_.Causes.assign(count, -1);
    change_.Ranges.resize(count);
    sameRange_.assign(count, 0);
    for (std::size_t k = 0; k < count; ++k) {
      const auto i = static_cast<std::size_t>(change_.Rows[k]);
      slot_[i] = static_cast<int>(k);
      if (passes_[k] == TRowPass::rpFresh) continue;
      change_.Results[k] = base_->Result.Rows[i];
      change_.Limits[k] = base_->Limits[i];
      change_.Causes[k] = base_->Causes[i];
    }
  }

  // A row whose own request stands, as it was before its drop from the source was added: a row
  // that computed has no fault of its own (each fault found before the sum leaves its request
  // uncomputed) but a current no device of the series takes, so whatever other fault it carries
  // came from above.
  void ClearSum(std::size_t i) {
    TRowResult& row = Computed(i);
    row.HasSum = false;
    row.SumFraction = 0;
    row.SumText.clear();
    row.LimitText.clear();
    row.SmallestText.clear();
    row.DropWithin = false;
    row.Heating.ByDrop.reset();
    row.Heating.ByHeating.reset();
    row.Heating.DecidedText.clear();
    const bool heatingFault =
        row.Heating.Checked() && row.Heating.Check.Verdict == THeatingVerdict::hvFault;
    if (!row.Own.Computed || heatingFault) return;
    row.Status = TRowStatus::rsError;
    row.Error.clear();
    row.ErrorColumn = C::tcName;
    Cause(i) = -1;
  }

  // A row being computed, and any row as it stands.
  TRowResult& Computed(std::size_t i) {
    return change_.Results[static_cast<std::size_t>(slot_[i])];
  }
  const TRowResult& Row(std::size_t i) const {
    const int slot = slot_[i];
    return slot >= 0 ? change_.Results[static_cast<std::size_t>(slot)] : base_->Result.Rows[i];
  }
  int& Cause(std::size_t i) { return change_.Causes[static_cast<std::size_t>(slot_[i])]; }
  int CauseOf(std::size_t i) const {
    const int slot = slot_[i];
    return slot >= 0 ? change_.Causes[static_cast<std::size_t>(slot)] : base_->Causes[i];
  }
  const std::optional<TDropLimit>& OwnLimit(std::size_t i) const {
    const int slot = slot_[i];
    return slot >= 0 ? change_.Limits[static_cast<std::size_t>(slot)] : base_->Limits[i];
  }
  const TSumRange& RangeAt(int row) const {
    const int slot = slot_[static_cast<std::size_t>(row)];
    return slot >= 0 ? change_.Ranges[static_cast<std::size_t>(slot)]
                     : base_->Ranges[static_cast<std::size_t>(row)];
  }

  void Fail(std::size_t i, TTableColumn column, std::string message) {
    TRowResult& row = Computed(i);
    if (Failed(i)) return;
    if (Cause(i) < 0) Cause(i) = static_cast<int>(i);
    row.Status = TRowStatus::rsError;
    row.ErrorColumn = column;
    row.Error = std::move(message);
  }
  bool Failed(std::size_t i) const { return !Row(i).Error.empty(); }

  const std::string& Text(std::size_t i, TTableColumn column) const {
    return table_.Rows[i].Text(column);
  }

  void TakeTree(std::size_t i) {
    const TTreeNode& node = tree_.Node(static_cast<int>(i));
    TRowResult& row = Computed(i);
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
    const std::optional<float> factor = ReadDemandFactor(Text(i, C::tcDemandFactor));
    if (!factor) return Fail(i, C::tcDemandFactor, std::string(kBadDemandFactor));
    if (!Text(i, C::tcDemandFactor).empty()) {
      if (!Text(i, C::tcPower).empty()) {
        return Fail(i, C::tcDemandFactor, std::string(kDemandWithTypedPower));
      }
      if (Children(static_cast<int>(i)).empty()) {
        return Fail(i, C::tcDemandFactor, std::string(kDemandOnFinalCircuit));
      }
    }
    const TRowHeatingTexts heating = ReadRowHeating(
        table_.Rows[i],
        *material == 1 ? TConductorMaterial::cmAluminium : TConductorMaterial::cmCopper,
        settings_.DefaultLaying, settings_.DefaultAmbientC, settings_.Format);
    if (heating.FaultColumn) return Fail(i, *heating.FaultColumn, heating.Fault);
    Computed(i).Heating.Conditions = heating.Conditions;
    if (const int parent = Row(i).Parent; parent >= 0) {
      const std::optional<bool> feederAc =
          ReadKind(Text(static_cast<std::size_t>(parent), C::tcKind));
      if (feederAc && *feederAc != *ac) {
        return Fail(i, C::tcKind, std::string(*ac ? kAcFromDc : kDcFromAc));
      }
    }
    std::string power = Text(i, C::tcPower);
    if (power.empty() && !Children(static_cast<int>(i)).empty()) {
      if (!DerivePower(i, *factor, power)) return;
    }
    request.Inputs = {power, Text(i, C::tcVoltage), Text(i, C::tcLength), Text(i, C::tcSection),
                      Text(i, C::tcCosPhi)};
    request.PrecisionText = settings_.PrecisionText;
    request.Format = settings_.Format;
    Computed(i).Own = RunRowRequest(request);
    const TRowOutcome& own = Row(i).Own;
    if (own.Computed) {
      Computed(i).DesignText = std::move(request.Inputs[0]);
      Computed(i).Design = own.Inputs.Power;
      return CheckOwnHeating(i);
    }
    if (own.ArithmeticError) return Fail(i, BlamedColumn(request), ArithmeticText(own));
    Fail(i, ColumnOf(own.ErrorField), own.Error);
  }

  // The row's own section, with its own current: the figure, the device and the verdict. A
  // section that is no item of the list has no figure in the norm, as one past the list.
  void CheckOwnHeating(std::size_t i) {
    TRowResult& row = Computed(i);
    TRowHeating& heating = row.Heating;
    if (!heating.Checked()) return;
    const double current = row.Own.Results.LineCurrent;
    heating.SectionIndex = ListIndex(row.Own.Inputs.Section);
    heating.Check = CheckOwnSection(current, heating.SectionIndex, Text(i, C::tcSection),
                                    *heating.Conditions, settings_.PrecisionText, settings_.Format);
    if (heating.Check.Verdict == THeatingVerdict::hvFault) {
      return Fail(i, C::tcDevice, std::string(kNoDeviceRating));
    }
    if (heating.Check.Norm) {
      heating.PermissibleText =
          AmperesText(heating.Check.PermissibleAmperes, settings_.PrecisionText, settings_.Format);
    }
    heating.DeviceText = DeviceText(heating.Check.Device, settings_.Format);
  }

  // The item of the cross-section list that holds the section as the request stored it;
  // the list's size for none.
  std::size_t ListIndex(double section) const {
    for (std::size_t k = 0; k < kCrossSections.size(); ++k) {
      if (listSections_[k] == section) return k;
    }
    return kCrossSections.size();
  }

  // The powers of the rows a row feeds, as their requests stored them; the first row that has
  // none, or -1.
  int FedPowers(std::size_t i) {
    powers_.clear();
    for (const int child : Children(static_cast<int>(i))) {
      const TRowOutcome& own = Row(static_cast<std::size_t>(child)).Own;
      if (!own.Computed) return child;
      powers_.push_back(own.Inputs.Power);
    }
    return -1;
  }

  // The plain sum of what a row feeds, found again for every row an edit reaches, whatever its
  // own power: rows of a loop, whose order among themselves is none, have none.
  void FindInstalled(std::size_t i) {
    TRowResult& row = Computed(i);
    row.InstalledText.clear();
    row.Installed.reset();
    if (tree_.Node(static_cast<int>(i)).InLoop || Children(static_cast<int>(i)).empty()) return;
    if (FedPowers(i) >= 0) return;
    try {
      row.Installed = InstalledPower(powers_);
    } catch (const EPlatformError&) {
      return;
    }
    row.InstalledText = PowerText(*row.Installed, settings_.Format);
  }

  // The power of a feeder whose cell is empty: Кс × the sum of what it feeds. A fed row without
  // a power stops the sum, as a failing feeder stops the drop's, and is named, or the row whose
  // fault it carries.
  bool DerivePower(std::size_t i, float factor, std::string& power) {
    if (const int missing = FedPowers(i); missing >= 0) {
      const int cause = CauseOf(static_cast<std::size_t>(missing));
      Cause(i) = cause >= 0 ? cause : missing;
      Fail(i, C::tcPower,
           Quoted(kFailingFedRow, Text(static_cast<std::size_t>(Cause(i)), C::tcName)));
      return false;
    }
    TRowResult& row = Computed(i);
    try {
      row.Design = DesignPower(InstalledPower(powers_), factor);
    } catch (const EPlatformError&) {
      Fail(i, C::tcPower, std::string(kPowerSumOverflow));
      return false;
    }
    power = PowerText(*row.Design, settings_.Format);
    row.DerivedPower = true;
    row.DesignText = power;
    return true;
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
    std::optional<TDropLimit>& limit = change_.Limits[static_cast<std::size_t>(slot_[i])];
    limit = ReadTableLimit(text);
    return limit.has_value();
  }

  const TDropLimit& LimitOf(std::size_t i) const {
    const std::optional<TDropLimit>& own = OwnLimit(i);
    return own ? *own : settings_.Limit;
  }

  void AddSum(std::size_t i) {
    TRowResult& row = Computed(i);
    if (Failed(i)) return;
    double above = 0;
    if (row.Parent >= 0) {
      const auto parent = static_cast<std::size_t>(row.Parent);
      if (!Row(parent).HasSum) {
        Cause(i) = CauseOf(parent);
        const auto cause = static_cast<std::size_t>(Cause(i));
        return Fail(i, C::tcFedFrom, Quoted(kFailingFeeder, Text(cause, C::tcName)));
      }
      above = Row(parent).SumFraction;
    }
    try {
      row.SumFraction = AddDrop(above, row.Own.Results.DropFraction);
    } catch (const EPlatformError&) {
      return Fail(i, C::tcFedFrom, std::string(kSumOverflow));
    }
    row.HasSum = true;
    const TDropLimit& limit = LimitOf(i);
    row.LimitText = limit.Text(settings_.Format);
    row.DropWithin = limit.Admits(row.SumFraction);
    row.Status =
        row.DropWithin && !row.Heating.Exceeds() ? TRowStatus::rsWithin : TRowStatus::rsExceeds;
    row.SumText = PercentText(row.SumFraction, settings_.PrecisionText, settings_.Format);
  }

  // The first section of the list by the drops alone, by heating alone and by both at once; the
  // later of the first two decides. Where heating is not checked, the drops alone.
  void FindSmallest(std::size_t i) {
    if (!Row(i).HasSum) return;
    const int parent = Row(i).Parent;
    const double above = parent >= 0 ? Row(static_cast<std::size_t>(parent)).SumFraction : 0;
    const int row = static_cast<int>(i);
    TRowResult& result = Computed(i);
    TSectionTrials trials(result.Own.Inputs, settings_.Format);
    const TSumRange& below = RangeAt(row);
    const std::optional<std::size_t> byDrop =
        SmallestSectionByDrop(*this, row, trials, above, below);
    result.Heating.ByDrop = byDrop;
    const std::optional<THeatingConditions>& conditions = result.Heating.Conditions;
    if (!conditions) {
      result.SmallestText = SectionCell(byDrop);
      result.Heating.DecidedText = std::string(kDropAloneCriterionText);
      return;
    }
    const auto currentAt = [&trials](std::size_t k) -> std::optional<double> {
      const TTrial& trial = trials.At(k);
      if (trial.Verdict == TVerdict::vdFailed) return std::nullopt;
      return trial.Results.LineCurrent;
    };
    const std::optional<std::size_t> byHeating = SmallestSectionByHeating(currentAt, *conditions);
    std::optional<std::size_t> both;
    for (std::size_t k = std::max(byDrop.value_or(0), byHeating.value_or(0));
         byDrop && byHeating && k < kCrossSections.size(); ++k) {
      if (KeepsDropsWithin(*this, row, trials, k, above, below) &&
          HeatingAdmits(*currentAt(k), k, *conditions)) {
        both = k;
        break;
      }
    }
    result.SmallestText = SectionCell(both);
    result.Heating.ByHeating = byHeating;
    result.Heating.DecidedText =
        std::string(DecidingCriterionText(DecidingCriterion(byDrop, byHeating)));
  }

  static std::string SectionCell(std::optional<std::size_t> index) {
    return std::string(index ? kCrossSections[*index] : kNoSection);
  }

  std::span<const int> Children(int row) const override { return tree_.Children(row); }
  const double* Fraction(int row) const override {
    const TRowResult& result = Row(static_cast<std::size_t>(row));
    return result.HasSum ? &result.Own.Results.DropFraction : nullptr;
  }
  const TDropLimit& Limit(int row) const override { return LimitOf(static_cast<std::size_t>(row)); }

  const TSectionTable& table_;
  const TTableSettings& settings_;
  const TTableTree& tree_;
  const TTableState* base_;
  std::vector<int> slot_;  // by row: its place in change_, or -1 for a row kept as it is
  TTableChange change_;
  std::vector<TRowPass> passes_;  // by place in change_
  std::vector<float> powers_;     // the fed rows' powers of the row at hand
  TPhase phase_ = TPhase::phRequests;
  std::size_t next_ = 0;                // the step of the phase at hand
  std::optional<TRangeFinder> finder_;  // of the ranges' phase
  std::vector<char> sameRange_;         // by place in change_: its range kept as it was
  // The list's sections as the request stores a cross-section text.
  std::array<double, kCrossSections.size()> listSections_{};
};

void Count(TTableResult& result, const TRowResult& row, long step) {
  if (row.Status != TRowStatus::rsError && !row.Heating.Checked()) result.HeatingUnchecked += step;
  switch (row.Status) {
    case TRowStatus::rsWithin:
      result.Within += step;
      break;
    case TRowStatus::rsExceeds:
      result.Exceeds += step;
      break;
    case TRowStatus::rsError:
      result.Failed += step;
      break;
  }
}

// Each row after the row that feeds it: by its place in the tree's order.
void SortByOrder(std::vector<int>& rows, const TTableTree& tree) {
  std::vector<int> place(tree.Order().size());
  for (std::size_t k = 0; k < place.size(); ++k) {
    place[static_cast<std::size_t>(tree.Order()[k])] = static_cast<int>(k);
  }
  std::sort(rows.begin(), rows.end(), [&](int a, int b) {
    return place[static_cast<std::size_t>(a)] < place[static_cast<std::size_t>(b)];
  });
}

// The feeders above a row whose powers are derived one from the other, from the lowest up.
std::vector<int> DerivedFeeders(const TSectionTable& table, const TTableTree& tree, int row) {
  std::vector<int> feeders;
  while (row >= 0 && !tree.Node(row).InLoop &&
         table.Rows[static_cast<std::size_t>(row)].Text(TTableColumn::tcPower).empty()) {
    feeders.push_back(row);
    row = tree.Node(row).Parent;
  }
  return feeders;
}

}  // namespace

void TTableChange::SwapInto(TTableState& state) noexcept {
  for (std::size_t k = 0; k < Rows.size(); ++k) {
    const auto i = static_cast<std::size_t>(Rows[k]);
    Count(state.Result, state.Result.Rows[i], -1);
    Count(state.Result, Results[k], 1);
    std::swap(state.Result.Rows[i], Results[k]);
    std::swap(state.Limits[i], Limits[k]);
    std::swap(state.Causes[i], Causes[k]);
    std::swap(state.Ranges[i], Ranges[k]);
  }
}

TTableResult ComputeTable(const TSectionTable& table, const TTableTree& tree,
                          const TTableSettings& settings) {
  return ComputeTableState(table, tree, settings).Result;
}

namespace {

// Every row starts as a default result, a failure, and takes its own from the change.
TTableState StateOf(TTableChange& change, std::size_t count) {
  TTableState state;
  state.Result.Rows.resize(count);
  state.Result.Failed = static_cast<long>(count);
  state.Limits.resize(count);
  state.Causes.assign(count, -1);
  state.Ranges.resize(count);
  change.SwapInto(state);
  return state;
}

}  // namespace

TTableState ComputeTableState(const TSectionTable& table, const TTableTree& tree,
                              const TTableSettings& settings) {
  const std::vector<int>& order = tree.Order();
  TTableChange change = TableComputation(table, tree, settings, nullptr)
                            .Run(order, std::vector<TRowPass>(order.size(), TRowPass::rpFresh));
  return StateOf(change, table.Rows.size());
}

struct TTableStateInSteps::TImpl {
  TImpl(const TSectionTable& table, const TTableTree& tree, const TTableSettings& settings)
      : Computation(table, tree, settings, nullptr), Count(table.Rows.size()) {
    const std::vector<int>& order = tree.Order();
    Computation.Begin(order, std::vector<TRowPass>(order.size(), TRowPass::rpFresh));
  }
  TableComputation Computation;
  std::size_t Count;
};

TTableStateInSteps::TTableStateInSteps(const TSectionTable& table, const TTableTree& tree,
                                       const TTableSettings& settings)
    : impl_(std::make_unique<TImpl>(table, tree, settings)) {}

TTableStateInSteps::~TTableStateInSteps() = default;

bool TTableStateInSteps::Advance(std::size_t rows) { return impl_->Computation.Advance(rows); }

TTableState TTableStateInSteps::Take() {
  TTableChange change = impl_->Computation.TakeChange();
  return StateOf(change, impl_->Count);
}

TTableChange ComputeTableChange(const TSectionTable& table, const TTableTree& tree,
                                const TTableSettings& settings, const TTableState& state,
                                std::span<const int> edited, std::span<const int> feedersBefore,
                                TEditReach reach) {
  // By row: 0 for a row not in the change, else how it is computed.
  constexpr char kFresh = 1;
  constexpr char kDerived = 2;  // afresh: a derived feeder above an edited row
  constexpr char kSum = 3;
  constexpr char kAbove = 4;
  std::vector<char> marked(table.Rows.size(), 0);
  std::vector<int> rows;
  const auto mark = [&](int row, char how) {
    marked[static_cast<std::size_t>(row)] = how;
    rows.push_back(row);
  };
  // The rows below a row not yet marked, depth first with a stack of its own; a row of a loop is
  // a top row, below none. A row marked already holds the rows below it marked too, but for a
  // derived feeder below the highest: the rows below that one are looked through.
  std::vector<int> pending;
  const auto markBelow = [&](int row, char how) {
    pending.push_back(row);
    while (!pending.empty()) {
      const int at = pending.back();
      pending.pop_back();
      for (const int child : tree.Children(at)) {
        if (tree.Node(child).InLoop) continue;
        if (marked[static_cast<std::size_t>(child)]) {
          if (how == kSum && marked[static_cast<std::size_t>(child)] == kDerived) {
            pending.push_back(child);
          }
          continue;
        }
        mark(child, how);
        pending.push_back(child);
      }
    }
  };
  // The edited rows afresh, all of them before the rows below them, which an edited row may be;
  // the rows below afresh, or adding their drops again when their requests read nothing edited.
  for (const int row : edited) {
    if (!marked[static_cast<std::size_t>(row)]) mark(row, kFresh);
  }
  const char below = reach == TEditReach::erSumsBelow ? kSum : kFresh;
  for (const int row : edited) markBelow(row, below);
  // The feeders whose derived powers follow an edited row's, directly or through other derived
  // ones, and those that fed one before (what they feed changed), afresh; the other rows below
  // the highest of them keep their requests, and their drops from the source follow its own.
  std::vector<int> tops;
  const auto markDerived = [&](int row) {
    const std::vector<int> feeders = DerivedFeeders(table, tree, row);
    for (const int feeder : feeders) {
      char& how = marked[static_cast<std::size_t>(feeder)];
      if (!how) {
        mark(feeder, kDerived);
      } else if (how == kSum) {
        how = kDerived;  // below an edited row, above another: its derived power changes
      }
    }
    if (!feeders.empty()) tops.push_back(feeders.back());
  };
  for (const int row : edited) markDerived(tree.Node(row).Parent);
  for (const int row : feedersBefore) markDerived(row);
  for (const int top : tops) markBelow(top, kSum);
  // Their paths to the source, and the paths they left.
  const auto markPath = [&](int row) {
    while (row >= 0 && !marked[static_cast<std::size_t>(row)]) {
      mark(row, kAbove);
      row = tree.Node(row).Parent;
    }
  };
  for (const int row : edited) markPath(tree.Node(row).Parent);
  for (const int row : tops) markPath(tree.Node(row).Parent);
  for (const int row : feedersBefore) markPath(row);
  SortByOrder(rows, tree);
  std::vector<TRowPass> passes(rows.size());
  for (std::size_t k = 0; k < rows.size(); ++k) {
    switch (marked[static_cast<std::size_t>(rows[k])]) {
      case kFresh:
      case kDerived:
        passes[k] = TRowPass::rpFresh;
        break;
      case kSum:
        passes[k] = TRowPass::rpSum;
        break;
      default:
        passes[k] = TRowPass::rpKept;
    }
  }
  return TableComputation(table, tree, settings, &state).Run(std::move(rows), std::move(passes));
}

}  // namespace vd

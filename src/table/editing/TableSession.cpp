#include "TableSession.h"

#include <utility>

#include "calc/DropLimit.h"
#include "platform/number/PlatformError.h"
#include "table/compute/RowWords.h"
#include "table/compute/TableLimit.h"
#include "table/editing/TableHeatingDefaults.h"
#include "table/file/TableFile.h"
#include "table/file/TableFileError.h"
#include "table/file/TableFileFaults.h"
#include "table/file/TableReader.h"
#include "table/output/TableFormats.h"

namespace vd {

namespace {

// The table that `read` gives, or the message of the fault that kept it from being read.
template <class Read>
TOpenedTable Opened(Read read, std::string_view name) {
  try {
    return {read(), {}};
  } catch (const ETableFileError& error) {
    return {std::nullopt, FileFaultText(name, error.Line(), error.what())};
  } catch (const EPlatformError& error) {
    return {std::nullopt, error.Message()};
  }
}

TDropLimit KeptLimit(const TSectionTableSettings& kept) {
  if (kept.LimitText) {
    if (std::optional<TDropLimit> limit = ReadTableLimit(*kept.LimitText)) return *limit;
  }
  return *ReadTableLimit(kDefaultDropLimit);
}

// The settings that `kept` holds; a line that is no value (damaged, or of another version) is
// taken as empty.
TTableSettings KeptSettings(const TSectionTableSettings& kept, std::string precisionText) {
  TTableSettings settings{KeptLimit(kept), std::move(precisionText)};
  if (kept.LayingText) settings.DefaultLaying = ReadLaying(*kept.LayingText);
  if (kept.AmbientText) settings.DefaultAmbientC = ReadDefaultAmbient(*kept.AmbientText).DegreesC;
  return settings;
}

}  // namespace

TOpenedTable OpenTableFile(const std::string& path, std::string_view name) {
  return Opened([&path] { return LoadSectionTable(path); }, name);
}

TOpenedTable OpenTableBytes(std::string_view bytes, std::string_view name) {
  return Opened([bytes] { return ReadSectionTable(bytes); }, name);
}

std::string TableFileBytes(const TSectionTableDocument& document) {
  return TableCsv(document.Table(), document.Result(), document.Tree());
}

std::optional<std::string> DeleteQuestion(const TSectionTableDocument& document, int row) {
  std::string question = DeleteQuestion(document.Table(), document.Tree(), row);
  if (question.empty()) return std::nullopt;
  return question;
}

TTableSession::TTableSession(const TSectionTableSettings& kept, std::string precisionText)
    : document_(KeptSettings(kept, std::move(precisionText))) {}

void TTableSession::Take(TSectionTable table, std::string fileName) {
  document_.SetTable(std::move(table));
  fileName_ = std::move(fileName);
}

void TTableSession::Take(TTableOpening& opening, std::string fileName) {
  opening.TakeInto(document_);
  fileName_ = std::move(fileName);
}

void TTableSession::TakeKept(TSectionTable table, std::string fileName, bool modified) {
  Take(std::move(table), std::move(fileName));
  if (modified) document_.MarkModified();
}

void TTableSession::New() { Take(TSectionTable{}, {}); }

std::string TTableSession::FileBytes() const { return TableFileBytes(document_); }

void TTableSession::SavedAs(std::string fileName) {
  document_.MarkSaved();
  fileName_ = std::move(fileName);
}

TSectionTableSettings TTableSession::SettingsToKeep() const {
  return {LimitText(), fileName_.empty() ? std::nullopt : std::optional(fileName_),
          DefaultLayingText(DefaultLaying()), DefaultAmbientText()};
}

TTableSession::TLimitChange TTableSession::SetLimit(std::string_view text) {
  if (text == LimitText()) return TLimitChange::lcSame;
  const std::optional<TDropLimit> limit = ReadTableLimit(text);
  if (!limit) return TLimitChange::lcRefused;
  TTableSettings settings = document_.Settings();
  settings.Limit = *limit;
  document_.SetSettings(std::move(settings));
  return TLimitChange::lcTaken;
}

bool TTableSession::SetDefaultLaying(std::optional<TLaying> laying) {
  if (laying == DefaultLaying()) return false;
  TTableSettings settings = document_.Settings();
  settings.DefaultLaying = laying;
  document_.SetSettings(std::move(settings));
  return true;
}

TTableSession::TLimitChange TTableSession::SetDefaultAmbient(std::string_view text) {
  if (text == DefaultAmbientText()) return TLimitChange::lcSame;
  const TDefaultAmbient ambient = ReadDefaultAmbient(text);
  if (!ambient.Taken) return TLimitChange::lcRefused;
  if (ambient.DegreesC == document_.Settings().DefaultAmbientC) return TLimitChange::lcSame;
  TTableSettings settings = document_.Settings();
  settings.DefaultAmbientC = ambient.DegreesC;
  document_.SetSettings(std::move(settings));
  return TLimitChange::lcTaken;
}

std::string TTableSession::DefaultAmbientText() const {
  return vd::DefaultAmbientText(document_.Settings().DefaultAmbientC);
}

std::string TTableSession::LimitText() const {
  return document_.Settings().Limit.Text(document_.Settings().Format);
}

void TTableSession::SetPrecision(std::string precisionText) {
  if (precisionText == document_.Settings().PrecisionText) return;
  TTableSettings settings = document_.Settings();
  settings.PrecisionText = std::move(precisionText);
  document_.SetSettings(std::move(settings));
}

TAddedRow TTableSession::RowToAdd(int current, bool fedFromCurrent, const TMainInputs& inputs,
                                  char32_t separator) const {
  return vd::RowToAdd(document_.Table(), current, fedFromCurrent, inputs, separator);
}

int TTableSession::AddRow(int current, bool fedFromCurrent, const TMainInputs& inputs,
                          char32_t separator) {
  TAddedRow added = RowToAdd(current, fedFromCurrent, inputs, separator);
  document_.Insert(added.At, std::move(added.Row));
  return added.At;
}

std::optional<std::string> TTableSession::DeleteQuestion(int row) const {
  return vd::DeleteQuestion(document_, row);
}

}  // namespace vd

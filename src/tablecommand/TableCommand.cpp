#include "tablecommand/TableCommand.h"

#include <exception>
#include <new>
#include <optional>

#include "platform/files/FileBytes.h"
#include "sizing/HeatingInputs.h"
#include "table/TableMessages.h"
#include "table/compute/RowWords.h"
#include "table/compute/TableComputation.h"
#include "table/compute/TableLimit.h"
#include "table/file/TableFile.h"
#include "table/file/TableFileError.h"
#include "table/file/TableFileFaults.h"
#include "table/file/TableReader.h"
#include "table/output/TableFormats.h"
#include "table/output/TableTexts.h"
#include "table/output/VisibleText.h"
#include "tablecommand/CommandLine.h"
#include "tablecommand/CommandTexts.h"

namespace vd {

namespace {

std::string ProgramPrefix() { return std::string(kProgramName) + ": "; }

// The layings by their English names, which a shell's arguments carry best.
std::string LayingUsage() {
  std::string text(kBadLaying);
  for (const TLaying laying : kLayings) {
    text += laying == kLayings.front() ? " " : ", ";
    ((text += kQuoteOpen) += LayingNames(laying).English) += kQuoteClose;
  }
  return (text += ' ') += kLayingRussianName;
}

// "--limit: " and why its value cannot be used.
std::string OptionFault(std::string_view option, std::string_view why) {
  return ((std::string(option) += ": ") += why);
}

// The user gave the command something it cannot use: nothing is written. The user's own text
// in the message is shown as a terminal may show it.
int UsageError(const TCommandStreams& streams, const std::string& message) {
  streams.Err(ProgramPrefix() + VisibleText(message) + "\n" + std::string(kUsage));
  return 2;
}

// Exactly one ASCII digit: "7" passes, while "", "10" and "-1" do not.
bool IsDigitText(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

std::string Location(const std::string& name, long line) {
  return FileLocation(VisibleText(name), line);
}

// The input's bytes, refused past the bound before they are all held. A pipe or a device named
// as the file ("<(...)", /dev/stdin) is read as standard input is.
std::optional<std::string> ReadInput(const TCommandLine& line, const TCommandStreams& streams,
                                     const std::string& name) {
  try {
    if (line.Input != "-") return ReadTableBytes(line.Input, TReadable::rdStream);
    std::string bytes;
    const TFileProblem problem = streams.ReadInput(bytes, kMaxTableBytes);
    if (!problem.Failed()) return bytes;
    streams.Err(Location(name, 0) + ReadFaultText(problem) + "\n");
  } catch (const ETableFileError& error) {
    streams.Err(Location(name, error.Line()) + error.what() + "\n");
  }
  return std::nullopt;
}

// Standard output takes the whole text and closes cleanly, or the reason is on standard error.
bool WriteStandardOutput(const TCommandStreams& streams, std::string_view text) {
  TFileProblem problem = streams.Out(text);
  if (!problem.Failed()) problem = streams.CloseOut();
  if (!problem.Failed()) return true;
  streams.Err(ProgramPrefix() + std::string(kStandardOutputFailed) + ": " +
              WriteFaultReason(problem) + "\n");
  return false;
}

// The output, whole, to the -o file (or nothing at all) or to standard output.
bool WriteOutput(const TCommandLine& line, const TCommandStreams& streams,
                 const std::string& output) {
  if (!line.Output) return WriteStandardOutput(streams, output);
  try {
    SaveTableBytes(*line.Output, output);
  } catch (const ETableFileError& error) {
    streams.Err(Location(*line.Output, 0) + error.what() + "\n");
    return false;
  }
  return true;
}

std::string Format(const TCommandLine& line, const TSectionTable& table, const TTableResult& result,
                   const TTableTree& tree) {
  switch (line.Format) {
    case TOutputFormat::ofCsv:
      return TableCsv(table, result, tree);
    case TOutputFormat::ofJson:
      return TableJson(table, result, tree);
    case TOutputFormat::ofText:
      break;
  }
  return TableText(table, result, tree);
}

int Run(const TCommandLine& line, const TTableSettings& settings, const TCommandStreams& streams) {
  const std::string name = line.Input == "-" ? "<stdin>" : line.Input;
  const std::optional<std::string> bytes = ReadInput(line, streams, name);
  if (!bytes) return 2;
  TSectionTable table;
  try {
    table = ReadSectionTable(*bytes);
  } catch (const ETableFileError& error) {
    streams.Err(Location(name, error.Line()) + VisibleText(error.what()) + "\n");
    return 2;
  }
  const TTableTree tree(table);
  const TTableResult result = ComputeTable(table, tree, settings);
  if (!WriteOutput(line, streams, Format(line, table, result, tree))) return 2;
  for (const TRowProblem& problem : RowProblems(table, result)) {
    streams.Err(ProblemLine(name, problem));
  }
  return TableExitStatus(result);
}

int RunCommandLine(const std::vector<std::string>& args, const TCommandStreams& streams) {
  std::string error;
  const std::optional<TCommandLine> line = ParseCommandLine(args, error);
  if (!line) return UsageError(streams, error);
  if (line->Help) {
    return WriteStandardOutput(streams, (std::string(kUsage) += '\n') += kHelp) ? 0 : 2;
  }
  if (line->Version) {
    return WriteStandardOutput(streams, "voltdrop-table " VOLTDROP_VERSION "\n") ? 0 : 2;
  }
  std::optional<TDropLimit> limit = ReadTableLimit(line->Limit);
  if (!limit) return UsageError(streams, OptionFault("--limit", kBadLimit));
  if (!IsDigitText(line->Precision)) {
    return UsageError(streams, OptionFault("--precision", kBadPrecision));
  }
  TTableSettings settings{std::move(*limit), line->Precision};
  if (line->Laying) {
    settings.DefaultLaying = ReadLaying(*line->Laying);
    if (!settings.DefaultLaying) return UsageError(streams, OptionFault("--laying", LayingUsage()));
  }
  if (line->Ambient) {
    settings.DefaultAmbientC = ReadAmbientC(*line->Ambient);
    if (!settings.DefaultAmbientC) {
      return UsageError(streams, OptionFault("--ambient", kBadAmbient));
    }
  }
  return Run(*line, settings, streams);
}

// "voltdrop-table: message: detail", piece by piece: nothing is allocated.
void FixedError(const TCommandStreams& streams, std::string_view message,
                std::string_view detail = {}) {
  streams.Err(kProgramName);
  streams.Err(": ");
  streams.Err(message);
  if (!detail.empty()) {
    streams.Err(": ");
    streams.Err(detail);
  }
  streams.Err("\n");
}

}  // namespace

// The messages are fixed texts: after a failed allocation the next one may fail too.
int RunTableCommand(const std::vector<std::string>& args, const TCommandStreams& streams) {
  try {
    return RunCommandLine(args, streams);
  } catch (const std::bad_alloc&) {
    FixedError(streams, kOutOfMemory);
  } catch (const std::exception& error) {
    FixedError(streams, kInternalError, error.what());
  } catch (...) {
    FixedError(streams, kInternalError);
  }
  return 2;
}

}  // namespace vd

/*
 * Takes the command from its arguments to an exit status. The arguments are parsed and their
 * values checked before any input is touched; then the table is read within a byte bound,
 * computed, formatted in memory as one string and written out. Row faults go to the error stream
 * only after that output has been delivered. Each failure on the way ends the run with status 2
 * and a message.
 */
#include "tablecommand/TableCommand.h"

#include <optional>

#include "platform/files/FileBytes.h"
#include "platform/number/PlatformError.h"
#include "table/TableComputation.h"
#include "table/TableFileError.h"
#include "table/TableFormats.h"
#include "table/TableLimit.h"
#include "table/TableMessages.h"
#include "table/TableReader.h"
#include "table/TableTexts.h"
#include "tablecommand/CommandLine.h"

namespace vd {

namespace {

constexpr std::string_view kHelp =
    "Checks the voltage drop of every section of a supply line, added up from the source.\n"
    "\n"
    "  --limit PERCENT    allowed drop of a section that gives none (default 5)\n"
    "  --precision N      decimals of the results, 0 to 9 (default 2)\n"
    "  --format F         text (default), csv or json\n"
    "  -o OUT             write OUT whole, or leave it as it was\n"
    "  --help, --version  show this text or the version and exit\n"
    "\n"
    "FILE is a CSV table (UTF-8 or Windows-1251, ';', ',' or tab between fields); - reads\n"
    "standard input. Exit status: 0 every section within its limit, 1 some section exceeds it,\n"
    "2 some section is in error or the table cannot be read. See voltdrop-table(1).\n";

// The user gave the command something it cannot use: nothing is written.
int UsageError(const TCommandStreams& streams, const std::string& message) {
  streams.Err("voltdrop-table: " + message + "\n" + kUsage);
  return 2;
}

// Exactly one ASCII digit: "7" passes, while "", "10" and "-1" do not.
bool IsDigitText(const std::string& text) {
  return text.size() == 1 && text[0] >= '0' && text[0] <= '9';
}

// The file's bytes, refused past the bound before they are all held.
std::optional<std::string> ReadInput(const TCommandLine& line, const TCommandStreams& streams,
                                     const std::string& name) {
  std::string bytes;
  try {
    if (line.Input == "-") {
      if (!streams.ReadInput(bytes, kMaxTableBytes)) throw FileOpenError(name);
    } else {
      ReadFileChunks(line.Input, [&bytes](std::string_view chunk) {
        // Keeps at most one byte past the bound, as the sign that the input goes on. With a bound
        // of 10 and 8 bytes held, a chunk of 6 gives 3, making 11, and the lambda returns false.
        // The size never exceeds the bound plus one, so the subtraction cannot wrap.
        bytes.append(chunk.substr(0, kMaxTableBytes + 1 - bytes.size()));
        return bytes.size() <= kMaxTableBytes;
      });
    }
  } catch (const EPlatformError& error) {
    streams.Err(error.Message() + "\n");
    return std::nullopt;
  }
  return bytes;
}

// A line of 0 or less means the fault has no line of its own: "t.csv:7: " against "t.csv: ".
std::string Location(const std::string& name, long line) {
  return line > 0 ? name + ':' + std::to_string(line) + ": " : name + ": ";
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
    // Only the reading is guarded here; the table is declared outside the try because the tree,
    // the result and the row messages below all need it.
    table = ReadSectionTable(*bytes);
  } catch (const ETableFileError& error) {
    streams.Err(Location(name, error.Line()) + error.what() + "\n");
    return 2;
  }
  const TTableTree tree(table);
  const TTableResult result = ComputeTable(table, tree, settings);
  const std::string output = Format(line, table, result, tree);
  if (line.Output) {
    try {
      ReplaceFileBytes(*line.Output, output);
    } catch (const EPlatformError& error) {
      // Returns before the row faults are listed, so a failed write reports only itself.
      streams.Err(error.Message() + "\n");
      return 2;
    }
  } else {
    streams.Out(output);
  }
  for (const TRowProblem& problem : RowProblems(table, result)) {
    streams.Err(Location(name, problem.Line) + std::string(ColumnNames(problem.Column).Russian) +
                ": " + problem.Message + "\n");
  }
  return TableExitStatus(result);
}

}  // namespace

int RunTableCommand(const std::vector<std::string>& args, const TCommandStreams& streams) {
  std::string error;
  const std::optional<TCommandLine> line = ParseCommandLine(args, error);
  if (!line) return UsageError(streams, error);
  // Help and version are answered before the limit and precision values are checked, so a bad
  // value there does not hide them.
  if (line->Help) {
    streams.Out(std::string(kUsage) + "\n" + std::string(kHelp));
    return 0;
  }
  if (line->Version) {
    // The literals are joined at compile time, so VOLTDROP_VERSION must be a quoted string.
    streams.Out("voltdrop-table " VOLTDROP_VERSION "\n");
    return 0;
  }
  std::optional<TDropLimit> limit = ReadTableLimit(line->Limit);
  if (!limit) return UsageError(streams, "--limit needs a number greater than 0 and below 100");
  if (!IsDigitText(line->Precision))
    return UsageError(streams, "--precision needs a digit, 0 to 9");
  // The precision stays text, already known to be a single digit.
  return Run(*line, TTableSettings{std::move(*limit), line->Precision}, streams);
}

}  // namespace vd

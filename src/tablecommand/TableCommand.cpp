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

namespace vd {

namespace {

constexpr std::string_view kHelp =
    "Checks the voltage drop of every section of a supply line, added up from the source, and\n"
    "where a laying is given the conductor's heating and its protective device.\n"
    "\n"
    "  --limit PERCENT    allowed drop of a section that gives none (default 5)\n"
    "  --precision N      decimals of the results, 0 to 9 (default 2)\n"
    "  --laying WORD      laying of a section that gives none, such as \"3 in pipe\" or\n"
    "                     \"3 провода в трубе\" (default none: heating is not checked)\n"
    "  --ambient N        medium temperature of a section that gives none, -5 to 50 °C\n"
    "                     (default the norm's: +25 in air, +15 in the ground)\n"
    "  --format F         text (default), csv or json\n"
    "  -o OUT             write OUT whole, or leave it as it was (- standard output)\n"
    "  --help, --version  show this text or the version and exit\n"
    "\n"
    "FILE is a CSV table (UTF-8 or Windows-1251, ';', ',' or tab between fields); - reads\n"
    "standard input, and a pipe or device given as FILE is read the same way. Exit status: 0\n"
    "every section within its limit and, where checked, its heating, 1 some section exceeds\n"
    "either, 2 some section is in error, the table cannot be read or the output cannot be\n"
    "written. See voltdrop-table(1).\n";

// The layings by their English names, which a shell's arguments carry best.
std::string LayingUsage() {
  std::string text = "--laying needs one of";
  for (const TLaying laying : kLayings) {
    ((text += laying == kLayings.front() ? " \"" : ", \"") += LayingNames(laying).English) += '"';
  }
  return text + ", or its Russian name";
}

// The user gave the command something it cannot use: nothing is written.
int UsageError(const TCommandStreams& streams, const std::string& message) {
  streams.Err("voltdrop-table: " + message + "\n" + kUsage);
  return 2;
}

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
  streams.Err(
      "voltdrop-table: Не удалось записать стандартный вывод: " + WriteFaultReason(problem) + "\n");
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
    return WriteStandardOutput(streams, std::string(kUsage) + "\n" + std::string(kHelp)) ? 0 : 2;
  }
  if (line->Version) {
    return WriteStandardOutput(streams, "voltdrop-table " VOLTDROP_VERSION "\n") ? 0 : 2;
  }
  std::optional<TDropLimit> limit = ReadTableLimit(line->Limit);
  if (!limit) return UsageError(streams, "--limit needs a number greater than 0 and below 100");
  if (!IsDigitText(line->Precision))
    return UsageError(streams, "--precision needs a digit, 0 to 9");
  TTableSettings settings{std::move(*limit), line->Precision};
  if (line->Laying) {
    settings.DefaultLaying = ReadLaying(*line->Laying);
    if (!settings.DefaultLaying) return UsageError(streams, LayingUsage());
  }
  if (line->Ambient) {
    settings.DefaultAmbientC = ReadAmbientC(*line->Ambient);
    if (!settings.DefaultAmbientC) {
      return UsageError(streams, "--ambient needs a whole number of degrees, -5 to 50");
    }
  }
  return Run(*line, settings, streams);
}

}  // namespace

// The messages are fixed texts: after a failed allocation the next one may fail too.
int RunTableCommand(const std::vector<std::string>& args, const TCommandStreams& streams) {
  try {
    return RunCommandLine(args, streams);
  } catch (const std::bad_alloc&) {
    streams.Err("voltdrop-table: Не хватает памяти для этой таблицы\n");
  } catch (const std::exception& error) {
    streams.Err("voltdrop-table: Внутренняя ошибка: ");
    streams.Err(error.what());
    streams.Err("\n");
  } catch (...) {
    streams.Err("voltdrop-table: Внутренняя ошибка\n");
  }
  return 2;
}

}  // namespace vd

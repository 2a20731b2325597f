#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vd {

enum class TOutputFormat { ofText, ofCsv, ofJson };

struct TCommandLine {
  std::string Limit = "5";
  std::string Precision = "2";
  // The laying and the medium's temperature of rows that give none, as typed.
  std::optional<std::string> Laying;
  std::optional<std::string> Ambient;
  TOutputFormat Format = TOutputFormat::ofText;
  std::optional<std::string> Output;  // -o: the file to write instead of standard output (not -o -)
  std::string Input;                  // a file name, or "-" for standard input
  bool Help = false;
  bool Version = false;
};

// The arguments after the program's name. nullopt with a message in error (CommandTexts.h) when
// they cannot be used; the values of --limit, --precision, --laying and --ambient are checked by
// the command.
std::optional<TCommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                             std::string& error);

}  // namespace vd

#include "tablecommand/CommandLine.h"

#include <string_view>

#include "tablecommand/CommandTexts.h"

namespace vd {

namespace {

// "Неизвестный параметр --bogus".
std::string Naming(std::string_view text, std::string_view name) {
  return (std::string(text) += ' ') += name;
}

std::optional<TOutputFormat> ReadFormat(std::string_view text) {
  if (text == "text") return TOutputFormat::ofText;
  if (text == "csv") return TOutputFormat::ofCsv;
  if (text == "json") return TOutputFormat::ofJson;
  return std::nullopt;
}

// Walks the arguments; an option's value follows it or comes after "=".
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string>& args) : args_(args) {}

  std::optional<TCommandLine> Read(std::string& error) {
    TCommandLine line;
    bool inputSeen = false;
    bool optionsEnded = false;
    for (next_ = 0; next_ < args_.size();) {
      const std::string arg = args_[next_++];
      const bool option = !optionsEnded && arg.size() > 1 && arg[0] == '-';
      if (!option) {
        if (inputSeen) return Fail(error, kSecondInput);
        line.Input = arg;
        inputSeen = true;
        continue;
      }
      if (arg == "--") {
        optionsEnded = true;
      } else if (arg == "--help" || arg == "-h") {
        line.Help = true;
      } else if (arg == "--version") {
        line.Version = true;
      } else if (!ReadValued(arg, line, error)) {
        return std::nullopt;
      }
    }
    if (line.Help || line.Version) return line;
    if (!inputSeen) return Fail(error, kNoInput);
    return line;
  }

 private:
  bool ReadValued(const std::string& arg, TCommandLine& line, std::string& error) {
    const std::size_t equals = arg.find('=');
    const std::string name = arg.substr(0, equals);
    if (name != "--limit" && name != "--precision" && name != "--format" && name != "-o" &&
        name != "--output" && name != "--laying" && name != "--ambient") {
      Fail(error, Naming(kUnknownOption, name));
      return false;
    }
    std::string value;
    if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (next_ < args_.size()) {
      value = args_[next_++];
    } else {
      Fail(error, Naming(kOptionNeedsValue, name));
      return false;
    }
    if (name == "--limit") {
      line.Limit = value;
    } else if (name == "--precision") {
      line.Precision = value;
    } else if (name == "--laying") {
      line.Laying = value;
    } else if (name == "--ambient") {
      // Its value may start with a minus: it is taken as the value, not as an option.
      line.Ambient = value;
    } else if (name == "--format") {
      const std::optional<TOutputFormat> format = ReadFormat(value);
      if (!format) {
        Fail(error, Naming(kUnknownFormat, value) + " (" + std::string(kFormats) + ")");
        return false;
      }
      line.Format = *format;
    } else {
      // "-" is standard output, as it is standard input for the file read.
      line.Output = value == "-" ? std::nullopt : std::optional<std::string>(value);
    }
    return true;
  }

  static std::nullopt_t Fail(std::string& error, std::string_view message) {
    error = message;
    return std::nullopt;
  }

  const std::vector<std::string>& args_;
  std::size_t next_ = 0;
};

}  // namespace

std::optional<TCommandLine> ParseCommandLine(const std::vector<std::string>& args,
                                             std::string& error) {
  return ArgumentReader(args).Read(error);
}

}  // namespace vd

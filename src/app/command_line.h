#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/options.h"

namespace CLI {
class App;
}

namespace tuppence {

// Reads the options that the game and its tools share.
class CommandLine {
 public:
  // `options` must outlive the call of Parse, as must each added number.
  CommandLine(const std::string& program, const std::string& description, Options& options);
  ~CommandLine();

  void AddNumber(const std::string& name, std::uint32_t& value, const std::string& help);

  // The exit code, when the program should end here: after --help, --version or a reported mistake.
  std::optional<int> Parse(int argc, const char* const* argv);

 private:
  std::unique_ptr<CLI::App> parser_;
};

}  // namespace tuppence

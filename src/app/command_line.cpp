/*
 * Binds each option to a field of the caller's Options, so that parsing writes straight into them
 * and an option not given leaves its field as it was. Sizes are checked here and a bad one is
 * thrown as the parser's own kind of error, so it ends in Parse like other mistakes and becomes an
 * exit code.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/version.h"
#include "engine/core/parse.h"

namespace tuppence {
namespace {

constexpr int kShortestSide = 64;
constexpr int kLongestSide = 8192;
constexpr int kUsageError = 2;

int ParseSide(std::string_view text) {
  // When no number is read, 0 stands in for it; that is below the shortest side, so it meets the
  // same error as a side out of range.
  const int side = ParseNumber<int>(text).value_or(0);
  if (side >= kShortestSide && side <= kLongestSide) return side;
  throw CLI::ValidationError("--size", "expected WxH, such as 540x960, with each side from " +
                                           std::to_string(kShortestSide) + " to " +
                                           std::to_string(kLongestSide));
}

Vec2i ParseSize(std::string_view text) {
  const auto cross = text.find('x');
  // For 540x960 the cross is at 3, which gives the sides 540 and 960. Only the first x splits the
  // text.
  return {ParseSide(text.substr(0, cross)), ParseSide(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace

CommandLine::CommandLine(const std::string& program, const std::string& description, Options& options)
    : parser_(std::make_unique<CLI::App>(description, program)) {
  ContentOptions& content = options.content;
  // Runs only when the option is given, so otherwise the size stays empty and screenSize() picks
  // its default.
  const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };

  parser_->get_formatter()->column_width(32);
  parser_->set_version_flag("--version", program + ' ' + kVersion);
  parser_->add_option_function<std::string>("--size", setSize, "The window's size")->type_name("WxH");
  parser_->add_option("--data-dir", options.dataDir, "Where progress is kept")->type_name("DIR");
  parser_->add_option("--remote-config", content.remoteConfig, "A JSON object of remote values")
      ->type_name("FILE_OR_URL");
  parser_->add_option("--time-url", content.timeUrl, "The time service (default: the device's clock)")
      ->type_name("URL");
  parser_->add_flag("--debug", content.debug, "Offer the developer tools");
  parser_->add_flag("--editor", content.editor, "Open the level editor");
  parser_
      ->add_option("--levels-dir", content.levelsDir, "Where the editor saves, loads and play-tests levels")
      ->type_name("DIR");
}

// Defined here because the unique_ptr needs the complete CLI::App to delete it, and the header
// only declares that class.
CommandLine::~CommandLine() = default;

void CommandLine::AddNumber(const std::string& name, std::uint32_t& value, const std::string& help) {
  parser_->add_option(name, value, help)->type_name("N");
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) {
  try {
    parser_->parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    // The parser throws for --help and --version too. For those, exit prints the text and returns
    // 0; its various codes for mistakes all become 2.
    return parser_->exit(error) == 0 ? 0 : kUsageError;
  }
}

}  // namespace tuppence

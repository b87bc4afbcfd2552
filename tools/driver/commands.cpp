/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON. Execute
 * wraps the line in a Call, Run finds the command by its first word, and the command takes its
 * arguments from the Call and may add fields to the answer. Errors travel as exceptions and become
 * the answer in Execute. The same table serves for the help text, so a new command needs just one
 * entry.
 */
#include "driver/commands.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "driver/arguments.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace tuppence {
namespace {

// Keeps the calendar within what its clock can count.
constexpr double kMostSeconds = 1e9;

// One command being carried out: the words not yet taken, the driver and the answer so far. The
// words are views into the line, which must outlive it. The answer keeps its fields in the order
// they were added, with "ok" in front.
struct Call : Arguments {
  Call(Driver& driver, std::string_view line) : Arguments(line), driver(driver) {}

  double Seconds() {
    const auto seconds = Number<double>();
    if (seconds < 0 || seconds > kMostSeconds) throw Mistake("the time is out of range");
    return seconds;
  }
  // Braces evaluate from left to right, so X is taken from the line before Y; a call in
  // parentheses would not promise that.
  Vec2 Point() { return {Number<float>(), Number<float>()}; }

  Driver& driver;
  nlohmann::ordered_json answer = {{"ok", true}};
};

Prefs::Value ParsePref(std::string_view text) {
  // Text that is not JSON becomes null and falls through to the error, as do true and lists. 5 is
  // stored as an integer, 5.0 as a fraction and "5" in quotes as a string, while 3000000000 does
  // not fit an int and is refused.
  const nlohmann::json value = ParseJson(text).value_or(nullptr);
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return value.get<float>();
  if (const auto number = ParseNumber<int>(text)) return *number;
  throw Arguments::Mistake("the value must be a 32-bit integer, a fraction or a quoted string");
}

void Pref(Call& call) {
  const std::string_view key = call.Word();
  if (!call.empty()) {
    // Rest keeps the quotes, which tell a string from a number; Word would strip them.
    Prefs::Set(key, ParsePref(call.Rest()));
    return Prefs::Commit();
  }
  // Naming the field creates it as null, which is the answer for a key that is not stored.
  auto& answer = call.answer["value"];
  if (const auto stored = Prefs::Get(key)) std::visit([&](const auto& value) { answer = value; }, *stored);
}

void Start(Call& call) {
  if (call.empty()) return call.driver.Start();
  if (call.Rest() != "editor") throw Arguments::Mistake("there is no such way to start");
  call.driver.StartEditor();
}

void Aim(Call& call) {
  auto& answer = call.answer["at"];
  // Stays null when a tap on that cell has no point to press; otherwise it holds x and y in whole
  // pixels.
  if (const auto point = call.driver.Aim(call.Number<int>()))
    answer = {std::lround(point->x), std::lround(point->y)};
}

void Sounds(Call& call) {
  // Takes the recording and leaves an empty one, so the next call reports only what came after
  // this one.
  const Recording recording = std::exchange(call.driver.recording, {});
  call.answer["sounds"] = recording.sounds;
  call.answer["vibrations"] = recording.vibrations.size();
}

struct Command {
  std::string_view usage;
  std::string_view effect;
  void (*run)(Call&);

  // For a usage without a blank, such as "settle", find gives npos and the whole text is the name.
  std::string_view name() const { return usage.substr(0, usage.find(' ')); }
};

// clang-format off
constexpr Command kCommands[] = {
    {"pref KEY [VALUE]", "store a preference (5, 1.5 or \"text\"), or read it", Pref},
    {"start [editor]", "launch, or relaunch, from the first scene", Start},
    {"level PATH", "play that level file", [](Call& c) { c.driver.PlayLevelFile(c.Rest()); }},
    {"wait SECONDS", "run frames for that long", [](Call& c) { c.driver.Wait(c.Seconds()); }},
    {"settle", "run frames until nothing is under way", [](Call& c) { c.driver.Settle(); }},
    {"clock SECONDS", "move the clocks on", [](Call& c) { c.driver.AdvanceClock(c.Seconds()); }},
    {"tap CELL", "tap that pile", [](Call& c) { c.driver.Tap(c.Number<int>()); }},
    {"aim CELL", "where that tap would press", Aim},
    {"click NAME", "click that control", [](Call& c) { c.driver.Click(c.Rest()); }},
    {"press X Y", "press, in pixels from the top left", [](Call& c) { c.driver.Press(c.Point()); }},
    {"move X Y", "move the pointer", [](Call& c) { c.driver.Move(c.Point()); }},
    {"release", "release the pointer", [](Call& c) { c.driver.Release(); }},
    {"wheel NOTCHES", "turn the wheel", [](Call& c) { c.driver.TurnWheel(c.Number<float>()); }},
    {"key NAME", "press a key", [](Call& c) { c.driver.Key(c.Rest()); }},
    {"text STRING", "type", [](Call& c) { c.driver.Type(c.Rest()); }},
    {"pause", "go to the background", [](Call& c) { c.driver.SetPaused(true); }},
    {"resume", "come back from it", [](Call& c) { c.driver.SetPaused(false); }},
    {"quit", "end the game in the ordinary way", [](Call& c) { c.driver.Quit(); }},
    {"screenshot PATH", "draw the frame into a PNG", [](Call& c) { c.driver.Screenshot(c.Rest()); }},
    {"sounds", "what was heard and felt since the last time", Sounds},
    {"state", "the scene, popups, controls and board", [](Call& c) { c.answer.update(c.driver.State()); }},
};
// clang-format on

void Run(Call& call) {
  // An empty line gives an empty name, which matches no command and is reported as unknown.
  const std::string_view name = call.empty() ? "" : call.Word();
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw std::runtime_error(fmt::format("unknown command '{}'", name));
  try {
    command->run(call);
  } catch (const Arguments::Mistake& mistake) {
    throw std::runtime_error(fmt::format("{} (usage: {})", mistake.what(), command->usage));
  }
}

}  // namespace

std::string Execute(Driver& driver, std::string_view line) {
  Call call(driver, line);
  try {
    Run(call);
  } catch (const std::exception& error) {
    // Replaces the whole answer, so fields added before the error are dropped.
    call.answer = {{"ok", false}, {"error", error.what()}};
  }
  // Without indentation, and with line breaks in strings escaped, the answer stays on one line.
  // Invalid UTF-8, as in a file name, is replaced; by default dump would throw, and here nothing
  // would catch it.
  return call.answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  // The longest usage has 16 characters, so a column of 18 leaves at least two blanks before the
  // effect.
  for (const Command& command : kCommands) text += fmt::format("  {:<18}{}\n", command.usage, command.effect);
  return text;
}

}  // namespace tuppence

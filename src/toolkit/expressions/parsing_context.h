#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/expressions/number_nodes.h"
#include "toolkit/expressions/value_provider.h"

namespace Orrin::Expressions {

class Parser;

// Gives a meaning to text in braces.
class ICommandParser {
 public:
  virtual ~ICommandParser() = default;
  // True when it understood the command and set the result.
  virtual bool Parse(Parser& parser, std::string_view command, std::shared_ptr<ValueProvider>& result) = 0;
};

// The functions and commands that a parser knows, and everything that it has replaced by a token:
// "$B3;" stands for the fourth text taken out of round brackets, "$C0;" for the first command.
class ParsingContext {
 public:
  explicit ParsingContext(bool addMathMethods = true);
  virtual ~ParsingContext() = default;

  // Asked in order; the first that understands a command gives its value.
  std::vector<std::shared_ptr<ICommandParser>> commandParsers;

  void AddMathFunctions();
  // Replaces any function of that name.
  void AddFunction(std::string name, Function function);
  // Null when there is none.
  const Function* GetFunction(std::string_view name) const;

  // A command that nobody understands reads as 0 and false.
  virtual std::shared_ptr<ValueProvider> ParseCommand(Parser& parser, std::string_view command);
  // Trims the text and replaces its commands, and then its outermost brackets, by tokens.
  virtual void Preprocess(Parser& parser, std::string& expression);

  // These replace the one pair that opens at the index.
  void SubstitudeBracket(std::string& expression, int index);
  void SubstitudeCommand(Parser& parser, std::string& expression, int index);
  // -1 when the pair is not closed.
  static int FindClosingBracket(std::string_view text, int start, char open, char close);

  // These look at the first token anywhere in the text.
  static bool ParseToken(std::string_view expression, char& tokenType, int& index);
  std::optional<std::string> GetBracket(std::string_view expression) const;
  std::shared_ptr<ValueProvider> GetCommand(std::string_view expression) const;

 private:
  std::vector<std::string> bracketHeap_;
  std::vector<std::shared_ptr<ValueProvider>> commands_;
  std::map<std::string, Function, std::less<>> functions_;
};

}  // namespace Orrin::Expressions

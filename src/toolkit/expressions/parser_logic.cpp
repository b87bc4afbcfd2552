/*
 * Builds the logic half of the tree by recursive descent. A text is tried as a combination, a
 * comparison and a negation, then as a constant, bracket, command or variable, and last as a
 * number. The parts of a combination are parsed as logic again, but the sides of a comparison as
 * numbers.
 */
#include "toolkit/expressions/logic_nodes.h"
#include "toolkit/expressions/parser.h"
#include "toolkit/expressions/text.h"

namespace Orrin::Expressions {
namespace {

template <class Node, class... Inputs>
LogicNode Make(Inputs... inputs) {
  return std::make_shared<Node>(std::move(inputs)...);
}

template <class... Inputs>
struct Operator {
  std::string_view sign;
  LogicNode (*make)(Inputs...);
};

// Both lists are in the order in which they are tried.
constexpr Operator<std::vector<LogicNode>> kCombinations[] = {
    {" or ", Make<CombineOr>}, {"||", Make<CombineOr>},     {" xor ", Make<CombineXor>},
    {"^", Make<CombineXor>},   {" and ", Make<CombineAnd>}, {"&&", Make<CombineAnd>},
};
// A two-character sign must come before the one-character sign it begins with; otherwise "a >= 1"
// would split at ">" and leave "= 1".
constexpr Operator<NumberNode, NumberNode> kComparisons[] = {
    {"==", Make<CompareEqual>},  {"!=", Make<CompareNotEqual>},     {">=", Make<CompareGreaterOrEqual>},
    {">", Make<CompareGreater>}, {"<=", Make<CompareLowerOrEqual>}, {"<", Make<CompareLower>},
};

}  // namespace

LogicNode Parser::ParseLogicResult(std::string_view expression, int maxRecursion) {
  const Level level(*this, expression, maxRecursion);
  const std::string_view text = level.text();
  const int budget = level.budget();

  if (auto combination = ParseCombination(text, budget)) return combination;
  if (auto comparison = ParseComparison(text, budget)) return comparison;
  if (auto negation = ParseNegation(text, budget)) return negation;
  if (text == "true" || text == "false") return Make<ConstantBool>(text == "true");
  if (const auto bracket = parsingContext_->GetBracket(text)) return ParseLogicResult(*bracket, budget);
  if (auto command = parsingContext_->GetCommand(text)) return command;
  if (ValidIdentifier(text)) return context_->GetVariable(text);
  // Text of neither kind would pass between the two parsers without end. Each level lowers the
  // budget by one, from 20 at the top, and this throws once it is used up.
  level.RequireBudget();
  return Make<NumberToBool>(ParseNumber(text, budget));
}

LogicNode Parser::ParseCombination(std::string_view text, int budget) {
  for (const auto& [sign, make] : kCombinations) {
    // The first listed sign that occurs splits the text, so "a or b and c" becomes a or (b and c).
    if (!Text::Contains(text, sign)) continue;
    std::vector<LogicNode> inputs;
    for (const auto part : Text::FilledParts(text, sign)) inputs.push_back(ParseLogicResult(part, budget));
    // One part needs no combination, so its own node is returned.
    return inputs.size() == 1 ? inputs.front() : make(std::move(inputs));
  }
  return nullptr;
}

LogicNode Parser::ParseComparison(std::string_view text, int budget) {
  for (const auto& [sign, make] : kComparisons) {
    if (!Text::Contains(text, sign)) continue;
    Text::Parts sides = Text::SplitAt(text, sign);
    std::erase(sides, "");
    // A chain such as "a < b < c" has three sides and throws, as does a comparison with a side
    // missing.
    if (sides.size() != 2)
      throw ParseException(std::string(sign) + " operator needs an expression on either side");
    const std::vector<NumberNode> operands = ParseNumbers(sides, budget);
    return make(operands[0], operands[1]);
  }
  return nullptr;
}

// Tried after the comparisons, so "not a > b" compares (not a) with b.
LogicNode Parser::ParseNegation(std::string_view text, int budget) {
  for (const std::string_view sign : {"not ", "!"}) {
    if (text.starts_with(sign)) return Make<CombineNot>(ParseLogicResult(text.substr(sign.size()), budget));
  }
  return nullptr;
}

}  // namespace Orrin::Expressions

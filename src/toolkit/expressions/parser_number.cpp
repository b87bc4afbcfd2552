#include <algorithm>
#include <charconv>
#include <limits>

#include "toolkit/expressions/parser.h"
#include "toolkit/expressions/text.h"

namespace Orrin::Expressions {
namespace {

template <class Node>
NumberNode OneOr(const std::vector<NumberNode>& nodes) {
  return nodes.size() == 1 ? nodes.front() : std::make_shared<Node>(nodes);
}

// The power of ten of a literal's first significant digit: 2 for "123.4", -3 for "0.0012" and 5 for "1e5".
// Only its sign is asked for, so a huge exponent may saturate.
long long DecimalMagnitude(std::string_view literal) {
  const auto e = std::min(literal.find_first_of("eE"), literal.size());
  long long exponent = 0;
  if (e < literal.size()) {
    const std::string_view digits = literal.substr(e + 1);
    if (std::from_chars(digits.data(), digits.data() + digits.size(), exponent).ec != std::errc()) {
      exponent = digits.starts_with('-') ? -(1LL << 62) : 1LL << 62;
    }
  }
  const std::string_view mantissa = literal.substr(0, e);
  const auto first = static_cast<long long>(mantissa.find_first_not_of("0."));
  const auto point = static_cast<long long>(std::min(mantissa.find('.'), mantissa.size()));
  return (first < point ? point - first - 1 : point - first) + exponent;
}

// Always with a point, whatever the locale. Words such as "inf" and "NaN" are left to be variables, as a
// host may name one so. A literal beyond a double's range reads as infinity or 0, as arithmetic would give.
std::optional<double> ReadLiteral(std::string_view text) {
  if (Parser::ValidIdentifier(text)) return std::nullopt;
  double value = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (stop != text.data() + text.size()) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    return DecimalMagnitude(text) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return error == std::errc() ? std::optional(value) : std::nullopt;
}

}  // namespace

NumberNode Parser::ParseNumber(std::string_view expression, int maxRecursion) {
  const Level level(*this, expression, maxRecursion);
  const std::string_view text = level.text();
  const int budget = level.budget();

  if (auto arithmetic = ParseArithmetic(text, budget)) return arithmetic;
  if (auto call = ParseCall(text, budget)) return call;
  if (const auto bracket = parsingContext_->GetBracket(text)) return ParseNumber(*bracket, budget);
  if (auto command = parsingContext_->GetCommand(text)) return command;
  if (const auto literal = ReadLiteral(text)) return std::make_shared<ConstantNumber>(*literal);
  if (ValidIdentifier(text)) return context_->GetVariable(text);
  level.RequireBudget();
  return std::make_shared<BoolToNumber>(ParseLogicResult(text, budget));
}

NumberNode Parser::ParseArithmetic(std::string_view text, int budget) {
  using namespace Text;
  if (Contains(text, ",")) return OneOr<ParameterList>(ParseNumbers(FilledParts(text, ","), budget));
  if (const Parts terms = SplitAtSign(text, '+'); terms.size() > 1) {
    return OneOr<OperationAdd>(ParseNumbers(FilledParts(terms), budget));
  }
  if (const Parts terms = SplitAtSign(text, '-'); terms.size() > 1) {
    return OneOr<OperationAdd>(ParseSignedTerms(terms, budget));
  }
  if (Contains(text, "*")) return OneOr<OperationProduct>(ParseNumbers(SplitAt(text, "*"), budget));
  if (Contains(text, "/")) {
    std::vector<NumberNode> factors = ParseNumbers(FilledParts(text, "/"), budget);
    for (std::size_t i = 1; i < factors.size(); ++i)
      factors[i] = std::make_shared<OperationReciprocal>(factors[i]);
    return OneOr<OperationProduct>(factors);
  }
  if (const auto caret = text.find('^'); caret != text.npos) {
    const auto operands = ParseNumbers({text.substr(0, caret), text.substr(caret + 1)}, budget);
    return std::make_shared<OperationPower>(operands[0], operands[1]);
  }
  return nullptr;
}

NumberNode Parser::ParseCall(std::string_view text, int budget) {
  const auto token = text.find("$B");
  if (token == 0 || token == text.npos) return nullptr;
  const Function* function = parsingContext_->GetFunction(Text::Trimmed(text.substr(0, token)));
  const auto bracket = function ? parsingContext_->GetBracket(text.substr(token)) : std::nullopt;
  if (!bracket) return nullptr;

  const NumberNode inside = ParseNumber(*bracket, budget);
  const auto* list = dynamic_cast<const ParameterList*>(inside.get());
  return std::make_shared<CustomFunction>(*function, list ? *list : ParameterList(inside));
}

std::vector<NumberNode> Parser::ParseNumbers(const Text::Parts& texts, int budget) {
  std::vector<NumberNode> nodes;
  for (const std::string_view text : texts) nodes.push_back(ParseNumber(text, budget));
  return nodes;
}

// Every minus sign since the last term flips the sign of the next, so "2 - -3" is 5 as anyone would
// reckon it, where dropping the second sign would make it -1.
std::vector<NumberNode> Parser::ParseSignedTerms(const Text::Parts& parts, int budget) {
  std::vector<NumberNode> terms;
  bool negative = false;
  for (const std::string_view part : parts) {
    if (!Text::Trimmed(part).empty()) {
      const NumberNode term = ParseNumber(part, budget);
      terms.push_back(negative ? std::make_shared<OperationNegate>(term) : term);
      negative = false;
    }
    negative = !negative;
  }
  return terms;
}

}  // namespace Orrin::Expressions

#pragma once

#include <string>
#include <string_view>

#include "toolkit/expressions/expression.h"
#include "toolkit/expressions/parse_exception.h"
#include "toolkit/expressions/parsing_context.h"

namespace Orrin::Expressions {

// Turns text such as "health > 10 and not dead" or "lerp(a, b, 0.5) * 2" into a tree, by splitting it at its
// loosest operator. From loose to tight, logic has: or ||, xor ^, and &&, the comparisons, not !; and numbers
// have: the comma, + - * / ^, calls. So a sign after an operator needs brackets, as in "2 * (-3)".
// Any text gives a tree or a ParseException.
class Parser {
 public:
  explicit Parser(std::shared_ptr<ParsingContext> parsingContext = std::make_shared<ParsingContext>())
      : parsingContext_(std::move(parsingContext)) {}

  const std::shared_ptr<ParsingContext>& parsingContext() const { return parsingContext_; }
  void SetParsingContext(std::shared_ptr<ParsingContext> context) { parsingContext_ = std::move(context); }
  const std::shared_ptr<ExpressionContext>& expressionContext() const { return context_; }
  void SetExpressionContext(std::shared_ptr<ExpressionContext> context) { context_ = std::move(context); }

  // Variables are looked up in the given context, or else in the parser's own.
  LogicExpression Parse(std::string_view expression, std::shared_ptr<ExpressionContext> context = nullptr);
  NumberExpression ParseNumber(std::string_view expression,
                               std::shared_ptr<ExpressionContext> context = nullptr);

  // Text of one kind is tried as the other kind only within `maxRecursion` levels of the top.
  LogicNode ParseLogicResult(std::string_view expression, int maxRecursion);
  NumberNode ParseNumber(std::string_view expression, int maxRecursion);

  static bool ValidIdentifier(std::string_view expression);

 private:
  // One level of the recursion. It fails the parse before the stack or the patience of the caller runs out.
  class Level {
   public:
    Level(Parser& parser, std::string_view expression, int maxRecursion);
    ~Level() { --parser_.depth_; }

    std::string_view text() const;
    int budget() const { return budget_; }  // for the levels below
    void RequireBudget() const;

   private:
    Parser& parser_;
    std::string text_;
    int budget_;
  };

  // Each gives null for a text that is not of its form.
  LogicNode ParseCombination(std::string_view text, int budget);
  LogicNode ParseComparison(std::string_view text, int budget);
  LogicNode ParseNegation(std::string_view text, int budget);
  NumberNode ParseArithmetic(std::string_view text, int budget);
  NumberNode ParseCall(std::string_view text, int budget);

  std::vector<NumberNode> ParseNumbers(const std::vector<std::string_view>& texts, int budget);
  std::vector<NumberNode> ParseSignedTerms(const std::vector<std::string_view>& parts, int budget);

  std::shared_ptr<ParsingContext> parsingContext_;
  std::shared_ptr<ExpressionContext> context_ = std::make_shared<ExpressionContext>();
  int depth_ = 0;
  std::size_t charactersRead_ = 0;
};

}  // namespace Orrin::Expressions

#include "toolkit/expressions/parser.h"

#include <algorithm>
#include <utility>

#include "toolkit/expressions/text.h"

namespace Orrin::Expressions {
namespace {

constexpr int kStartingBudget = 20;
constexpr int kDeepestLevel = 256;
// Over all levels of one parse. Hand-written tokens can name each other so that a short, shallow text
// doubles with every bracket; this is what stops them.
constexpr std::size_t kMostCharactersRead = 1 << 20;

[[noreturn]] void FailAsUnexpected() { throw ParseException("Unexpected end / expression"); }

// Puts a context, if there is one, in place of the parser's own for as long as it lives.
class ContextLoan {
 public:
  ContextLoan(Parser& parser, std::shared_ptr<ExpressionContext> context)
      : parser_(parser), own_(parser.expressionContext()) {
    if (context) parser.SetExpressionContext(std::move(context));
  }
  ~ContextLoan() { parser_.SetExpressionContext(std::move(own_)); }

 private:
  Parser& parser_;
  std::shared_ptr<ExpressionContext> own_;
};

}  // namespace

Parser::Level::Level(Parser& parser, std::string_view expression, int maxRecursion)
    : parser_(parser), text_(expression), budget_(std::max(maxRecursion, 1) - 1) {
  if (parser.depth_ == 0) parser.charactersRead_ = 0;
  parser.charactersRead_ += expression.size() + 1;
  if (parser.depth_ >= kDeepestLevel || parser.charactersRead_ > kMostCharactersRead) FailAsUnexpected();

  // Counted first, because a command may parse text of its own.
  ++parser.depth_;
  try {
    parser.parsingContext_->Preprocess(parser, text_);
  } catch (...) {
    --parser.depth_;
    throw;
  }
}

std::string_view Parser::Level::text() const { return Text::Trimmed(text_); }

void Parser::Level::RequireBudget() const {
  if (budget_ < 1) FailAsUnexpected();
}

LogicExpression Parser::Parse(std::string_view expression, std::shared_ptr<ExpressionContext> context) {
  const ContextLoan loan(*this, std::move(context));
  return {ParseLogicResult(expression, kStartingBudget), context_};
}

NumberExpression Parser::ParseNumber(std::string_view expression,
                                     std::shared_ptr<ExpressionContext> context) {
  const ContextLoan loan(*this, std::move(context));
  return {ParseNumber(expression, kStartingBudget), context_};
}

bool Parser::ValidIdentifier(std::string_view expression) {
  const std::string_view name = Text::Trimmed(expression);
  if (name.empty() || Text::Contains(name, " ")) return false;
  const char first = name.front();
  return first == '_' || (first >= 'a' && first <= 'z') || (first >= 'A' && first <= 'Z');
}

}  // namespace Orrin::Expressions

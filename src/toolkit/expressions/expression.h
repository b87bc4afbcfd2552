/*
 * Pairs a parsed tree with its variable context and passes evaluation on to the tree. A host can
 * set variables through operator[] and evaluate again without parsing anew, and the shared
 * pointers keep both alive as long as the expression.
 */
#pragma once

#include "toolkit/expressions/expression_context.h"

namespace Orrin::Expressions {

// A parsed tree with the context whose variables it reads. Evaluating it allocates nothing.
template <class Result>
class Expression : public Result {
 public:
  Expression(std::shared_ptr<const Result> tree, std::shared_ptr<ExpressionContext> context)
      : expressionTree_(std::move(tree)), context_(std::move(context)) {}

  const std::shared_ptr<ExpressionContext>& context() const { return context_; }
  // The default context creates a name it does not know, so a misspelt one gives a new variable
  // and not an error.
  ExpressionVariable& operator[](std::string_view name) const { return (*context_)[name]; }

 protected:
  const Result& expressionTree() const { return *expressionTree_; }

 private:
  std::shared_ptr<const Result> expressionTree_;
  std::shared_ptr<ExpressionContext> context_;
};

class LogicExpression final : public Expression<ILogicResult> {
 public:
  using Expression::Expression;
  bool GetResult() const override { return expressionTree().GetResult(); }
};

class NumberExpression final : public Expression<INumberProvider> {
 public:
  using Expression::Expression;
  double GetNumber() const override { return expressionTree().GetNumber(); }
};

}  // namespace Orrin::Expressions

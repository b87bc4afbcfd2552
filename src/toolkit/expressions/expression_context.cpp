/*
 * Stores variables by name and hands out shared pointers, so nodes that ask for one name share one
 * object.
 */
#include "toolkit/expressions/expression_context.h"

#include <numbers>

namespace Orrin::Expressions {

ExpressionContext::ExpressionContext(bool addDefaultConstants) {
  if (addDefaultConstants) AddMathConstants();
}

// Overwrites whatever the four names held before. Multiplying by r2d turns radians into degrees:
// pi * r2d is 180.
void ExpressionContext::AddMathConstants() {
  GetVariable("e")->Set(std::numbers::e);
  GetVariable("pi")->Set(std::numbers::pi);
  GetVariable("r2d")->Set(180 / std::numbers::pi);
  GetVariable("d2r")->Set(std::numbers::pi / 180);
}

std::shared_ptr<ExpressionVariable> ExpressionContext::FindVariable(std::string_view name) const {
  const auto found = variables_.find(name);
  return found == variables_.end() ? nullptr : found->second;
}

std::shared_ptr<ExpressionVariable> ExpressionContext::GetVariable(std::string_view name) {
  // Asks the virtual FindVariable first, so variables that an override knows are found before a
  // new one is made here.
  if (auto known = FindVariable(name)) return known;
  auto variable = std::make_shared<ExpressionVariable>(std::string(name));
  return variables_[variable->name()] = variable;
}

}  // namespace Orrin::Expressions

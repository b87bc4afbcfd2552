#pragma once

#include <map>
#include <string_view>

#include "toolkit/expressions/value_provider.h"

namespace Orrin::Expressions {

// The variables that expressions read, by case-sensitive name.
class ExpressionContext {
 public:
  using Variables = std::map<std::string, std::shared_ptr<ExpressionVariable>, std::less<>>;

  explicit ExpressionContext(bool addDefaultConstants = true);
  virtual ~ExpressionContext() = default;

  // e, pi, r2d and d2r, as ordinary variables.
  void AddMathConstants();

  const Variables& variables() const { return variables_; }
  // Null when there is none of that name.
  virtual std::shared_ptr<ExpressionVariable> FindVariable(std::string_view name) const;
  // These two create the variable on first use.
  virtual std::shared_ptr<ExpressionVariable> GetVariable(std::string_view name);
  virtual ExpressionVariable& operator[](std::string_view name) { return *GetVariable(name); }

 private:
  Variables variables_;
};

}  // namespace Orrin::Expressions

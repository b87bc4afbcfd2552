#pragma once

#include <concepts>
#include <functional>
#include <string>

#include "toolkit/expressions/results.h"

namespace Orrin::Expressions {

// A value that reads as either kind, whichever it was set to; until it is set, as 0 and false.
// Setting another value of the same kind reuses the holder of the last.
class ValueProvider : public ILogicResult, public INumberProvider {
 public:
  double GetNumber() const override;
  bool GetResult() const override;

  virtual void Set(bool value);
  virtual void Set(double value);
  virtual void Set(std::function<bool()> callback);
  virtual void Set(std::function<double()> callback);

  // A whole number or a lambda would otherwise fit several of the above.
  void Set(std::integral auto value) { Set(static_cast<double>(value)); }
  template <std::invocable Callback>
  void Set(Callback callback) {
    using Kind = std::conditional_t<std::same_as<std::invoke_result_t<Callback>, bool>, bool, double>;
    Set(std::function<Kind()>(std::move(callback)));
  }

 private:
  // At most one is set.
  std::unique_ptr<ILogicResult> boolVal_;
  std::unique_ptr<INumberProvider> numberVal_;
};

class ExpressionVariable final : public ValueProvider {
 public:
  explicit ExpressionVariable(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace Orrin::Expressions

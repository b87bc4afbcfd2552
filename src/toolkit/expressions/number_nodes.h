/*
 * Nodes of a number tree, which compute on demand and cache nothing. There is no node for
 * subtraction or division: a - b is a sum with a negated term, and a / b a product with a
 * reciprocal. Functions receive their parameters as nodes, not as values.
 */
#pragma once

#include <functional>
#include <vector>

#include "toolkit/expressions/results.h"

namespace Orrin::Expressions {

// Takes over the terms of any sum among its inputs.
struct OperationAdd final : INumberProvider {
  explicit OperationAdd(const std::vector<NumberNode>& terms);
  double GetNumber() const override;
  std::vector<NumberNode> inputs;
};

// Takes over the factors of any product among its inputs.
struct OperationProduct final : INumberProvider {
  explicit OperationProduct(const std::vector<NumberNode>& factors);
  double GetNumber() const override;
  std::vector<NumberNode> inputs;
};

struct OperationNegate final : INumberProvider {
  explicit OperationNegate(NumberNode input) : input(std::move(input)) {}
  double GetNumber() const override { return -input->GetNumber(); }
  NumberNode input;
};

// 6 / 4 becomes 6 * (1 / 4), which is 1.5. In IEEE arithmetic an input of 0 gives infinity, not an
// exception.
struct OperationReciprocal final : INumberProvider {
  explicit OperationReciprocal(NumberNode input) : input(std::move(input)) {}
  double GetNumber() const override { return 1 / input->GetNumber(); }
  NumberNode input;
};

struct OperationPower final : INumberProvider {
  OperationPower(NumberNode value, NumberNode power) : value(std::move(value)), power(std::move(power)) {}
  double GetNumber() const override;
  NumberNode value;
  NumberNode power;
};

// A parameter is evaluated each time it is read, and one that is missing reads as 0.
struct ParameterList final : INumberProvider {
  explicit ParameterList(std::vector<NumberNode> inputs = {}) : inputs(std::move(inputs)) {}
  explicit ParameterList(NumberNode first) : inputs{std::move(first)} {}
  // As a plain number the list is its first parameter: (4, 5) reads as 4, and an empty list as 0.
  double GetNumber() const override { return (*this)[0]; }
  double operator[](int index) const { return Exists(index) ? inputs[index]->GetNumber() : 0; }
  bool Exists(int index) const { return index >= 0 && index < std::ssize(inputs); }
  std::vector<NumberNode> inputs;
};

using Function = std::function<double(const ParameterList&)>;

// Passes the list unevaluated, so func decides which parameters are read and how often: callbacks
// in one it skips do not run, and those in one it reads twice run twice.
struct CustomFunction final : INumberProvider {
  CustomFunction(Function func, ParameterList params) : func(std::move(func)), params(std::move(params)) {}
  double GetNumber() const override { return func(params); }
  Function func;
  ParameterList params;
};

struct ConstantNumber final : INumberProvider {
  explicit ConstantNumber(double value) : constantValue(value) {}
  double GetNumber() const override { return constantValue; }
  double constantValue;
};

struct DelegateNumber final : INumberProvider {
  explicit DelegateNumber(std::function<double()> callback) : callback(std::move(callback)) {}
  double GetNumber() const override { return callback(); }
  std::function<double()> callback;
};

// Lets a condition take part in arithmetic: (a > b) * 5 is 5 when a is greater and 0 otherwise.
struct BoolToNumber final : INumberProvider {
  explicit BoolToNumber(LogicNode val) : val(std::move(val)) {}
  double GetNumber() const override { return val->GetResult() ? 1 : 0; }
  LogicNode val;
};

}  // namespace Orrin::Expressions

/*
 * Nodes of a logic tree, each working out its result anew when asked, so a changed variable or
 * callback shows at the next evaluation. Number trees join in through the comparisons and the
 * conversion from a number.
 */
#pragma once

#include <functional>
#include <vector>

#include "toolkit/expressions/results.h"

namespace Orrin::Expressions {

// With no inputs, "and" is true, while "or" and "xor" are false.
struct Combination : ILogicResult {
  explicit Combination(std::vector<LogicNode> inputs = {}) : inputs(std::move(inputs)) {}
  std::vector<LogicNode> inputs;
};

// Stops at the first false input.
struct CombineAnd final : Combination {
  using Combination::Combination;
  bool GetResult() const override;
};

// Stops at the first true input.
struct CombineOr final : Combination {
  using Combination::Combination;
  bool GetResult() const override;
};

// True when an odd number of the inputs is.
struct CombineXor final : Combination {
  using Combination::Combination;
  bool GetResult() const override;
};

struct CombineNot final : ILogicResult {
  explicit CombineNot(LogicNode input) : input(std::move(input)) {}
  bool GetResult() const override { return !input->GetResult(); }
  LogicNode input;
};

// Fixes the order of evaluation, op1 before op2, for every comparison; a derived type supplies
// only the relation between the two values.
struct CompareStatement : ILogicResult {
  CompareStatement(NumberNode op1, NumberNode op2) : op1(std::move(op1)), op2(std::move(op2)) {}
  bool GetResult() const final;
  virtual bool Compare(double first, double second) const = 0;
  NumberNode op1;
  NumberNode op2;
};

// Compares doubles exactly, without a tolerance: 0.1 + 0.2 == 0.3 is false. With NaN on either
// side, only != is true.
template <class Relation>
struct CompareBy final : CompareStatement {
  using CompareStatement::CompareStatement;
  bool Compare(double first, double second) const override { return Relation()(first, second); }
};

using CompareEqual = CompareBy<std::equal_to<>>;
using CompareNotEqual = CompareBy<std::not_equal_to<>>;
using CompareGreater = CompareBy<std::greater<>>;
using CompareGreaterOrEqual = CompareBy<std::greater_equal<>>;
using CompareLower = CompareBy<std::less<>>;
using CompareLowerOrEqual = CompareBy<std::less_equal<>>;

struct ConstantBool final : ILogicResult {
  explicit ConstantBool(bool value) : constantValue(value) {}
  bool GetResult() const override { return constantValue; }
  bool constantValue;
};

struct DelegateBool final : ILogicResult {
  explicit DelegateBool(std::function<bool()> callback) : callback(std::move(callback)) {}
  bool GetResult() const override { return callback(); }
  std::function<bool()> callback;
};

// Only a number above 0 is true: 0.5 is, while 0, -1 and NaN are not.
struct NumberToBool final : ILogicResult {
  explicit NumberToBool(NumberNode val) : val(std::move(val)) {}
  bool GetResult() const override { return val->GetNumber() > 0; }
  NumberNode val;
};

}  // namespace Orrin::Expressions

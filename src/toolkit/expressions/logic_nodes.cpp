#include "toolkit/expressions/logic_nodes.h"

#include <algorithm>

namespace Orrin::Expressions {
namespace {

bool IsTrue(const LogicNode& node) { return node->GetResult(); }

}  // namespace

bool CombineAnd::GetResult() const { return std::ranges::all_of(inputs, IsTrue); }

bool CombineOr::GetResult() const { return std::ranges::any_of(inputs, IsTrue); }

bool CombineXor::GetResult() const { return std::ranges::count_if(inputs, IsTrue) % 2 == 1; }

bool CompareStatement::GetResult() const {
  const double first = op1->GetNumber();  // a statement of its own, since callbacks can tell the order
  return Compare(first, op2->GetNumber());
}

}  // namespace Orrin::Expressions

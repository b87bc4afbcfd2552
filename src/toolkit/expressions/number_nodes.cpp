/*
 * Evaluates the arithmetic nodes, and merges nested sums and products as they are built.
 */
#include "toolkit/expressions/number_nodes.h"

#include <cmath>

namespace Orrin::Expressions {
namespace {

// One level is enough, as a nested node flattened its own inputs when it was built: the sum of a
// and (b + c) holds a, b and c.
template <class Operation>
std::vector<NumberNode> Flattened(const std::vector<NumberNode>& nodes) {
  std::vector<NumberNode> flat;
  for (const NumberNode& node : nodes) {
    if (const auto* same = dynamic_cast<const Operation*>(node.get())) {
      flat.insert(flat.end(), same->inputs.begin(), same->inputs.end());
    } else {
      flat.push_back(node);
    }
  }
  return flat;
}

}  // namespace

OperationAdd::OperationAdd(const std::vector<NumberNode>& terms) : inputs(Flattened<OperationAdd>(terms)) {}

double OperationAdd::GetNumber() const {
  double sum = 0;
  for (const NumberNode& term : inputs) sum += term->GetNumber();
  return sum;
}

OperationProduct::OperationProduct(const std::vector<NumberNode>& factors)
    : inputs(Flattened<OperationProduct>(factors)) {}

double OperationProduct::GetNumber() const {
  double product = 1;
  for (const NumberNode& factor : inputs) product *= factor->GetNumber();
  return product;
}

double OperationPower::GetNumber() const {
  // Read in a statement of its own, so that the base's callbacks run before the power's.
  const double base = value->GetNumber();
  return std::pow(base, power->GetNumber());
}

}  // namespace Orrin::Expressions

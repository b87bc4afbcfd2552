#pragma once

#include <memory>

namespace Orrin::Expressions {

class ILogicResult {
 public:
  virtual ~ILogicResult() = default;
  virtual bool GetResult() const = 0;
};

class INumberProvider {
 public:
  virtual ~INumberProvider() = default;
  virtual double GetNumber() const = 0;
};

// Trees share their variables and commands with the contexts, and keep them alive.
using LogicNode = std::shared_ptr<const ILogicResult>;
using NumberNode = std::shared_ptr<const INumberProvider>;

}  // namespace Orrin::Expressions

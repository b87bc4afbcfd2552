#include "toolkit/expressions/value_provider.h"

#include "toolkit/expressions/logic_nodes.h"
#include "toolkit/expressions/number_nodes.h"

namespace Orrin::Expressions {
namespace {

template <class Holder, class Source>
void Store(Holder holder, std::unique_ptr<Source>& source) {
  if (auto* current = dynamic_cast<Holder*>(source.get())) {
    *current = std::move(holder);
  } else {
    source = std::make_unique<Holder>(std::move(holder));
  }
}

}  // namespace

double ValueProvider::GetNumber() const {
  if (numberVal_) return numberVal_->GetNumber();
  return boolVal_ && boolVal_->GetResult() ? 1 : 0;
}

bool ValueProvider::GetResult() const {
  if (boolVal_) return boolVal_->GetResult();
  return numberVal_ && numberVal_->GetNumber() > 0;
}

void ValueProvider::Set(bool value) {
  Store(ConstantBool(value), boolVal_);
  numberVal_.reset();
}

void ValueProvider::Set(double value) {
  Store(ConstantNumber(value), numberVal_);
  boolVal_.reset();
}

void ValueProvider::Set(std::function<bool()> callback) {
  Store(DelegateBool(std::move(callback)), boolVal_);
  numberVal_.reset();
}

void ValueProvider::Set(std::function<double()> callback) {
  Store(DelegateNumber(std::move(callback)), numberVal_);
  boolVal_.reset();
}

}  // namespace Orrin::Expressions

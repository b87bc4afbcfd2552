#pragma once

#include "sdk/conversion_value/conversion_value_service.h"

namespace Cardell::Vantry::ConversionValue {

// For a machine without install attribution: it only remembers the value.
class EditorConversionValueService : public ConversionValueService {
 public:
  using ConversionValueService::ConversionValueService;
  using ConversionValueService::UpdateConversionValue;

  int conversionValue = 0;
  std::string coarseConversionValue;

  std::string platform() const override { return "ios"; }

 protected:
  void UpdateConversionValue(int value, const std::string& coarse, TimePoint) override {
    conversionValue = value;
    coarseConversionValue = coarse;
  }
};

}  // namespace Cardell::Vantry::ConversionValue

#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "sdk/conversion_value/att_service.h"
#include "sdk/conversion_value/conversion_value_messages.h"

namespace Cardell::Vantry::ConversionValue {

using TimePoint = std::chrono::system_clock::time_point;

struct ConversionValueServiceConfig {
  TimePoint appInstallTime;
  std::string url;
  std::string country;
  bool isFirstSession = false;
};

// Asks an endpoint which conversion value the installation should report, and hands the answer to a hook of
// the platform. The game does not create one; it is here for a host that does.
class ConversionValueService : public tuppence::Object {
 public:
  // Empty when every attempt has failed.
  using Answer = std::optional<ConversionValueResponse>;
  using Callback = std::function<void(const Answer&)>;

  // The service constructed last.
  static inline tuppence::Handle<ConversionValueService> Instance;
  static void StaticReload() { Instance = nullptr; }

  ConversionValueService(std::shared_ptr<const IAttService> attService, ConversionValueServiceConfig config);

  // In a first session, applies a value from the installation's date until an answer comes.
  void Init();
  int GetConversionValueFromInstallDate() const;

  // Calls back exactly once, on a later frame, provided that the service is still there.
  void SendConversionValueRequest(float ltv, Callback callback);
  // The same for a routine to await; `answer` is a local of that routine.
  tuppence::Routine SendConversionValueRequestAsync(float ltv, Answer& answer);

  void UpdateConversionValue(const ConversionValueResponse& response, TimePoint requestTime);

  virtual std::string platform() const = 0;

 protected:
  virtual void UpdateConversionValue(int conversionValue, const std::string& conversionValueCoarse,
                                     TimePoint requestTime) = 0;

 private:
  ConversionValueRequest MakeRequest(float ltv, TimePoint requestTime) const;
  tuppence::Routine Send(std::string json, TimePoint requestTime, Callback callback);

  std::shared_ptr<const IAttService> attService_;
  ConversionValueServiceConfig config_;
};

}  // namespace Cardell::Vantry::ConversionValue

#pragma once

#include "services/journal.h"
#include "services/social/social_service.h"

namespace tuppence::services {

// Keeps everything in social.jsonl in the data folder. It has no screens.
class LocalSocialService final : public ISocialService {
 public:
  void Initialize(Object& owner, std::function<void()> done) override;
  bool isInitialized() const override { return initialized_; }

  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const Fields& parameters) override;

 private:
  Journal journal_{"social.jsonl"};
  bool initialized_ = false;
};

}  // namespace tuppence::services

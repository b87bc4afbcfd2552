/*
 * Supplies the tracking flag that each conversion value request carries; it starts as false and
 * then holds whatever was last set.
 */
#pragma once

namespace Cardell::Vantry::ConversionValue {

class IAttService {
 public:
  virtual ~IAttService() = default;
  virtual bool isUserTrackingLimited() const = 0;
};

class AttService : public IAttService {
 public:
  bool isUserTrackingLimited() const override { return limited_; }
  void SetIsUserTrackingLimited(bool limited) { limited_ = limited; }

 private:
  bool limited_ = false;
};

}  // namespace Cardell::Vantry::ConversionValue

/*
 * Turns mediation notices into analytics events. Describe builds the parameters that ad_revenue
 * and ad_click share, while a failure has its own shorter set. An impression goes on to the
 * ImpressionSuccess subscribers, which is how its revenue reaches the running total in AdLtv.
 */
#include "sdk/ads/ad_reports.h"

#include "engine/core/time.h"
#include "sdk/core/mosk_core.h"
#include "services/analytics/analytics_service.h"
#include "toolkit/extensions/time_extensions.h"

namespace tuppence::mosk::AdReports {
namespace {

constexpr const char* kCurrency = "USD";

// The impression id comes from the UTC time of this call, in seconds, and not from the notice. The
// time parameter is the total play time instead.
MoskParams Describe(const services::AdInfo& info) {
  return {{"ad_type", info.adFormat},
          {"placement", info.placement},
          {"revenue", info.revenue},
          {"network", info.networkName},
          {"ad_unit_id", info.adUnitIdentifier},
          {"currency", kCurrency},
          {"ad_impression_id", std::to_string(TimeExtensions::TotalSeconds(Time::utcNow()))},
          {"time", MoskCore::Instance->totalPlayTime()}};
}

}  // namespace

void SendImpressionEvent(const services::AdNotice& notice, const AdEvents& events) {
  // The return comes before all three recipients, so they count the same impressions.
  if (!notice.info) return;
  const services::AdInfo& info = *notice.info;
  auto& analytics = services::Service<services::IAnalyticsService>();
  // This service gets its own parameter names: the revenue is "value" here and "revenue" in
  // Describe.
  analytics.LogEvent("ad_impression", {{"ad_platform", "AppLovin"},
                                       {"ad_source", info.networkName},
                                       {"ad_unit_name", info.adUnitIdentifier},
                                       {"ad_format", info.adFormat},
                                       {"currency", kCurrency},
                                       {"value", info.revenue}});
  MoskCore::analyticsManager().LogEvent("ad_revenue", Describe(info));
  // Raised last, so the tier events that AdLtv may send follow the events of the impression that
  // caused them.
  events.ImpressionSuccess.Raise({AdRevenueSource::AppLovinMAX, info.revenue, kCurrency, info.networkName,
                                  notice.adUnitId, info.placement});
}

void SendClickEvent(const services::AdNotice& notice) {
  if (notice.info) MoskCore::analyticsManager().LogEvent("ad_click", Describe(*notice.info));
}

void SendFailEvent(services::AdFormat format, const services::AdNotice& notice) {
  // Needs no advert information: the format comes from the caller and the reason from the notice,
  // so there is no check as in the other two.
  MoskCore::analyticsManager().LogEvent("ad_fail", {{"ad_type", NameOf(format)},
                                                    {"reason", notice.failure},
                                                    {"time", MoskCore::Instance->totalPlayTime()}});
}

}  // namespace tuppence::mosk::AdReports

#pragma once

#include "sdk/common/adverts.h"
#include "services/mediation/mediation_service.h"

// The analytics events that are the same for every advert format. A notice without advert information is not
// reported as an impression or a click.
namespace tuppence::mosk::AdReports {

// Tells the analytics service, then the analytics manager, then the subscribers of ImpressionSuccess.
void SendImpressionEvent(const services::AdNotice& notice, const AdEvents& events);
void SendClickEvent(const services::AdNotice& notice);
void SendFailEvent(services::AdFormat format, const services::AdNotice& notice);

}  // namespace tuppence::mosk::AdReports

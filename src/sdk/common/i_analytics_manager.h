#pragma once

#include "sdk/common/i_manager.h"
#include "sdk/common/mosk_analytics_event.h"

namespace tuppence::mosk {

// Where every analytics event of the game and of the SDK goes.
class IAnalyticsManager : public IManager, public IEventSink {};

}  // namespace tuppence::mosk

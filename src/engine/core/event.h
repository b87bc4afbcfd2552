#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/handle.h"

namespace tuppence {

// Handlers run in the order they subscribed, and a subscription ends with its owner. While the event is
// being raised, handlers may subscribe (they hear the next one), unsubscribe, or destroy the event.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(Object& owner, Handler handler) {
    std::erase_if(subscriptions_, [](const auto& subscription) { return !subscription->owner; });
    subscriptions_.push_back(std::make_shared<Subscription>(owner, std::move(handler)));
  }

  template <class Owner>
  void Subscribe(Owner& owner, void (Owner::*method)(Args...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Ends every subscription of that owner.
  void Unsubscribe(const Object& owner) {
    for (const auto& subscription : subscriptions_) {
      if (subscription->owner.id() == owner.id()) subscription->owner = nullptr;
    }
  }

  void Raise(Args... args) const {
    const auto snapshot = subscriptions_;
    for (const auto& subscription : snapshot) {
      if (subscription->owner) Guarded("an event handler", [&] { subscription->handler(args...); });
    }
  }

 private:
  struct Subscription {
    Handle<Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions_;
};

}  // namespace tuppence

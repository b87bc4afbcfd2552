#pragma once

#include <memory>
#include <utility>

// State that lasts for one run of the application. The engine ends all of it when it is destroyed, the
// youngest first, so that a second engine in the same process starts as a relaunch would. Main thread only.
namespace tuppence {

namespace detail {
template <class T>
inline T* global = nullptr;

void AtEndOfRun(void (*end)());
}  // namespace detail

// The run's T, or null when nobody has provided one.
template <class T>
T* FindGlobal() {
  return detail::global<T>;
}

// Makes `value` the run's T, in place of any earlier one. T may be an interface: Provide<IStore>(...).
template <class T>
T& Provide(std::unique_ptr<T> value) {
  const std::unique_ptr<T> earlier(std::exchange(detail::global<T>, value.release()));
  if (!earlier) detail::AtEndOfRun([] { delete std::exchange(detail::global<T>, nullptr); });
  return *detail::global<T>;
}

// The run's T, default-constructed on first use.
template <class T>
T& Global() {
  return detail::global<T> ? *detail::global<T> : Provide(std::make_unique<T>());
}

void EndGlobals();

}  // namespace tuppence

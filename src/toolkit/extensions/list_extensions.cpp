#include "toolkit/extensions/list_extensions.h"

#include <limits>
#include <numeric>
#include <random>

#include "engine/core/global.h"
#include "engine/core/platform.h"

namespace tuppence::ListExtensions {
namespace {

struct Source {
  std::mt19937_64 generator{Global<Platform>().seed};
};

}  // namespace

std::size_t detail::Draw(std::size_t most) {
  return std::uniform_int_distribution<std::size_t>(0, most)(Global<Source>().generator);
}

std::vector<std::size_t> detail::RandomOrder(std::size_t count) {
  std::vector<std::size_t> keys(count);
  std::ranges::generate(keys, [] { return Draw(std::numeric_limits<std::size_t>::max()); });
  std::vector<std::size_t> order(count);
  std::iota(order.begin(), order.end(), 0);
  std::ranges::sort(order, {}, [&keys](std::size_t index) { return keys[index]; });
  return order;
}

}  // namespace tuppence::ListExtensions

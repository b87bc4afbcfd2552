/*
 * Replaces the global allocation operators with counting ones, then checks that setting known
 * variables and evaluating a parsed rule leave the count unchanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "toolkit/expressions/parser.h"

namespace {

// Counted per thread, so other threads cannot disturb the comparison.
thread_local long allocations = 0;

}  // namespace

// These replace the library's own throughout this test program.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  ++allocations;
  return std::malloc(size);
}
void* operator new(std::size_t size) {
  // Goes through the form above, which counts the allocation once.
  void* memory = operator new(size, std::nothrow);
  return memory ? memory : throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace Orrin::Expressions {
namespace {

TEST(ExpressionAllocation, NoneToSetVariablesAgainAndEvaluate) {
  const LogicExpression rule = Parser().Parse("clamp(x * 2 - rand(1), 0, 9) > 4 and not frozen");
  rule["x"].Set(0);
  rule["frozen"].Set(true);
  const long before = allocations;
  // Shows that the counting operators are really in use; otherwise the comparison below would pass
  // without proof.
  ASSERT_GT(before, 0);

  rule["x"].Set(3);
  rule["frozen"].Set(false);
  // Kept in a local so that the count is compared before the result is. With x at 3 the clamp gets
  // 6 less at most 1, which is above 4.
  const bool result = rule.GetResult();
  EXPECT_EQ(allocations, before);
  EXPECT_TRUE(result);
}

}  // namespace
}  // namespace Orrin::Expressions

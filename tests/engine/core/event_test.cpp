/*
 * Checks that a handle does not mistake a new object for the old one in its slot, and that an
 * event copes with handlers that change its subscriptions, throw or destroy it while it is being
 * raised.
 */
#include "engine/core/event.h"

#include "support/engine_test.h"

namespace tuppence {
namespace {

using HandleTest = EngineTest;

TEST_F(HandleTest, StaysAbsentWhenAnotherObjectTakesItsSlot) {
  std::optional<Object> object(std::in_place);
  const Handle<Object> stale = *object;
  object.emplace();
  // The test means something only if the slot really was reused.
  ASSERT_EQ(object->id().index, stale.id().index);

  EXPECT_FALSE(stale);
  EXPECT_EQ(stale, nullptr);
  EXPECT_NE(stale, Handle<Object>(*object));
  EXPECT_THROW(stale->id(), AbsentHandle);
}

class EventTest : public EngineTest {
 protected:
  void Listen(Object& owner, char mark) {
    event->Subscribe(owner, [this, mark] { heard += mark; });
  }

  std::optional<Event<>> event{std::in_place};
  Object first, second;
  std::string heard;
};

TEST_F(EventTest, HandlersMayChangeTheSubscriptionsWhileItIsRaised) {
  std::optional<Object> mortal(std::in_place);
  Object late;
  // The handler goes on using its captures after it has unsubscribed itself, so they must outlive
  // the subscription. The two it removes are not called in this raise, and the one it adds waits
  // for the next.
  event->Subscribe(first, [&] {
    event->Unsubscribe(first);
    event->Unsubscribe(second);
    mortal.reset();
    Listen(late, 'L');
    heard += '1';
  });
  Listen(second, '2');
  Listen(*mortal, 'M');

  event->Raise();
  EXPECT_EQ(heard, "1");
  event->Raise();
  EXPECT_EQ(heard, "1L");
}

TEST_F(EventTest, LaterHandlersStillHearWhenOneFailsOrDestroysTheEvent) {
  // Throws AbsentHandle, which accounts for the one expected error.
  event->Subscribe(first, [] { Handle<Object>()->id(); });
  event->Subscribe(first, [&] { event.reset(); });
  Listen(second, '2');

  event->Raise();

  EXPECT_EQ(heard, "2");
  expectedErrors = 1;
}

}  // namespace
}  // namespace tuppence

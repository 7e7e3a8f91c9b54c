#include "engine/alerts/alert_queue.h"

#include "support/runtime_test.h"

namespace {

using namespace hfi::core::alerts;
using AlertQueueTest = RuntimeTest;

struct Notice : Alert {
  explicit Notice(const char* message) : Alert(message, "generic.ok") {}
};

TEST_F(AlertQueueTest, HandsOutTheOldestAndCountsOnlyRealChanges) {
  auto& queue = Spawn<AlertQueue>();
  queue.Enqueue(std::make_shared<Notice>("first"));
  queue.Enqueue(std::make_shared<Notice>("second"));
  const auto version = queue.Version();

  EXPECT_EQ(queue.Peek()->Message().Key(), "first");
  EXPECT_EQ(queue.Version(), version);
  EXPECT_EQ(queue.Dequeue()->Message().Key(), "first");
  EXPECT_NE(queue.Version(), version);
  EXPECT_EQ(queue.Dequeue()->Message().Key(), "second");
  EXPECT_THROW(queue.Dequeue(), InvalidOperationException);
}

}  // namespace

#include "engine/app/ref_counted.h"

#include "support/runtime_test.h"

namespace hfi::core::util {
namespace {

using RefCountedTest = RuntimeTest;

struct Loan : RefCounted {
  Loan() : RefCounted([this](RefCounted&) { ++cleanups; }) {}
  int cleanups = 0;
};

TEST_F(RefCountedTest, CleansUpExactlyAtZeroAndReportsOtherCounts) {
  Loan loan;
  loan.IncrementRefCount();
  loan.DecrementAndCleanup();
  EXPECT_EQ(loan.cleanups, 0);
  loan.ValidateRefCounts();
  EXPECT_THAT(log.TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("Loan, but it still has outstanding")));

  loan.DecrementAndCleanup();
  loan.ValidateRefCounts();
  loan.DecrementAndCleanup();
  loan.ValidateRefCounts();
  EXPECT_EQ(loan.cleanups, 1);
  EXPECT_THAT(log.Lines(runtime::LogType::Warning), testing::SizeIs(1));
}

}  // namespace
}  // namespace hfi::core::util

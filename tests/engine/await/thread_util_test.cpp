/*
 * Checks that unhandled exceptions are logged while handling is added, both when reported directly
 * and when they escape a thread and end the process.
 */
#include "engine/await/thread_util.h"

#include <cstdio>
#include <thread>

#include "runtime/core/unhandled_exceptions.h"
#include "support/runtime_test.h"

namespace hfi::core::util::ThreadUtil {
namespace {

using testing::SizeIs;

using ThreadUtilTest = RuntimeTest;

TEST_F(ThreadUtilTest, EachAdditionLogsOnceUntilRemoved) {
  const auto error = std::make_exception_ptr(FormatException("bad"));
  AddUnhandledExceptionHandling();
  AddUnhandledExceptionHandling();
  runtime::UnhandledExceptions::Report(error);
  EXPECT_THAT(log.TakeErrors(), SizeIs(2));
  // One removal undoes one of the two additions, so the next report is still logged once.
  RemoveUnhandledExceptionHandling();
  runtime::UnhandledExceptions::Report(error);
  EXPECT_THAT(log.TakeErrors(), SizeIs(1));
}

TEST_F(ThreadUtilTest, AnExceptionThatEscapesAThreadIsLoggedBeforeTheEnd) {
  AddUnhandledExceptionHandling();
  // EXPECT_DEATH runs its statement in a child process and matches what that writes to stderr, so
  // log entries are echoed there.
  const auto echo = runtime::Log::Listen(
      [](const runtime::LogEntry& entry) { std::fprintf(stderr, "logged %s\n", entry.text.c_str()); });
  EXPECT_DEATH(std::thread([] { throw FormatException("escaped"); }).join(),
               "logged FormatException: escaped");
}

}  // namespace
}  // namespace hfi::core::util::ThreadUtil

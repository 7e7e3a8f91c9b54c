#include "engine/app/exception_util.h"

#include "engine/app/socket_error.h"
#include "runtime/device/files.h"
#include "support/runtime_test.h"

namespace hfi::core::util::ExceptionUtil {
namespace {

using kestServer::SocketError;
using runtime::IOException;
using std::make_exception_ptr;
using testing::ElementsAre;
using testing::EndsWith;

using ExceptionUtilTest = RuntimeTest;

std::exception_ptr Socket(SocketError error) {
  return make_exception_ptr(kestServer::SocketException(error, "down"));
}

std::exception_ptr Aggregate(const std::vector<std::exception_ptr>& failures) {
  return make_exception_ptr(runtime::AggregateException(failures));
}

TEST_F(ExceptionUtilTest, OnlyAFullDiskCountsAsOne) {
  EXPECT_TRUE(IsOutOfDiskError(make_exception_ptr(IOException("", 39))));
  EXPECT_TRUE(IsOutOfDiskError(make_exception_ptr(IOException("", static_cast<int>(0x80070070)))));
  EXPECT_FALSE(IsOutOfDiskError(make_exception_ptr(FormatException(""))));
  // The system's own number for this error happens to be 39.
  EXPECT_THAT([] { runtime::ThrowFileError(std::make_error_code(std::errc::directory_not_empty), "x"); },
              testing::Throws<IOException>(testing::Truly(
                  [](const IOException& error) { return !IsOutOfDiskError(make_exception_ptr(error)); })));
}

TEST_F(ExceptionUtilTest, ExpectedSocketFailuresAreWarnings) {
  LogNetworkException(Aggregate({Aggregate({Socket(SocketError::Interrupted)})}), false);
  LogNetworkException(make_exception_ptr(runtime::Exception("outer", Socket(SocketError::TimedOut))), true);
  EXPECT_THAT(log.Lines(runtime::LogType::Warning),
              ElementsAre("SocketException: down\nCode:Interrupted", EndsWith("Code:TimedOut")));

  LogNetworkException(Socket(SocketError::TimedOut), false);
  LogNetworkException(Socket(SocketError::ConnectionReset), true);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(EndsWith("TimedOut"), EndsWith("ConnectionReset")));
}

TEST_F(ExceptionUtilTest, TheUseOfAClosedConnectionIsIgnoredOnlyWhenItComesFirst) {
  const auto disposed = make_exception_ptr(ObjectDisposedException("closed"));
  const auto other = make_exception_ptr(FormatException("bad", make_exception_ptr(ArgumentException("why"))));
  LogNetworkException(disposed, false);
  LogNetworkException(Aggregate({disposed, other}), false);
  LogNetworkException(Aggregate({other, disposed}), false);
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre("AggregateException: One or more errors occurred.\n\nFormatException: bad"
                          "\n\nArgumentException: why\n\nObjectDisposedException: closed"));
}

}  // namespace
}  // namespace hfi::core::util::ExceptionUtil

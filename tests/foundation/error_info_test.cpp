/*
 * Pins down how an error made of a code and an exception is judged, printed and compared. Code 0
 * without an exception is success, while an exception means failure whatever the code. An error
 * built from an exception alone takes the code from it if it offers one, and -1 otherwise.
 */
#include "foundation/error_info.h"

#include <gmock/gmock.h>

#include "runtime/core/exceptions.h"

namespace hfi::core {
namespace {

class CodedException : public runtime::Exception, public IHasErrorCode {
 public:
  explicit CodedException(int code) : Exception("coded"), code(code) {}
  int ErrorCode() const override { return code; }

 private:
  int code;
};

// Each call makes a new exception object, so two calls with the same message give pointers that
// compare unequal.
std::exception_ptr thrown(const std::string& message) {
  return std::make_exception_ptr(runtime::InvalidOperationException(message));
}

TEST(ErrorInfoTest, AnyExceptionFailsAndTheTextShowsIt) {
  const std::exception_ptr cause = thrown("boom");
  const std::vector<std::tuple<std::string, ErrorInfo, bool, std::string>> cases{
      {"default", ErrorInfo(), true, "[ErrorInfo: Code=0]"},
      {"code", ErrorInfo(404), false, "[ErrorInfo: Code=404]"},
      {"code 0 with an exception", ErrorInfo(0, cause), false,
       "[ErrorInfo: Code=0, Exception=InvalidOperationException: boom]"},
      {"converted exception", ErrorInfo(cause), false,
       "[ErrorInfo: Code=-1, Exception=InvalidOperationException: boom]"},
      {"empty exception", ErrorInfo(std::exception_ptr()), false, "[ErrorInfo: Code=-1]"}};

  // The last case shows that converting a null pointer is still a failure with code -1; only the
  // exception part of the text is left out.
  for (const auto& [name, error, succeeded, text] : cases) {
    EXPECT_EQ(error.Succeeded(), succeeded) << name;
    EXPECT_EQ(error.Failed(), !succeeded) << name;
    EXPECT_EQ(error.ToString(), text) << name;
  }
  EXPECT_EQ(ErrorInfo(), ErrorInfo::NONE);
}

TEST(ErrorInfoTest, ExceptionsAreComparedByIdentityAndACodedOneKeepsItsCode) {
  const std::exception_ptr one = thrown("same"), other = thrown("same");
  EXPECT_EQ(ErrorInfo(one), ErrorInfo(one));
  EXPECT_NE(ErrorInfo(one), ErrorInfo(other));

  const std::exception_ptr coded = std::make_exception_ptr(CodedException(104));
  const ErrorInfo error(coded);
  // The exception's own 104 replaces the usual -1, and the exception itself is kept beside it.
  EXPECT_EQ(error.Code, 104);
  EXPECT_EQ(error.Exception, coded);
}

}  // namespace
}  // namespace hfi::core

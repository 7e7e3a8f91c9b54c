/*
 * Checks the parsing of status lines, the status code of a transfer and the building of query
 * strings. Transfers start when constructed and progress as frames run.
 */
#include "engine/files/www_util.h"

#include "runtime/net/http.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

namespace hfi::core::util::WWWUtil {
namespace {

using runtime::HttpTransfer;
using testing::StrEq;
using testing::ThrowsMessage;

using WWWUtilTest = RuntimeTest;

TEST_F(WWWUtilTest, AStatusLineNeedsNoReason) {
  EXPECT_EQ(ParseStatusCode("HTTP/1.1 404 Not Found"), 404);
  EXPECT_EQ(ParseStatusCode("HTTP/1.1 404"), 404);
  // These lack the version, have a second space, hold a character that is no digit, or overflow an
  // int.
  for (const char* line : {"", "404", "HTTP/1.1  404", "HTTP/1.1 40x", "HTTP/1.1 99999999999"}) {
    EXPECT_EQ(ParseStatusCode(line), std::nullopt) << line;
  }
}

TEST_F(WWWUtilTest, ARequestHasACodeOrAReasonWhyNot) {
  const TestPeer peer;
  const HttpTransfer answered({.url = peer.Url("/missing")});
  const HttpTransfer refused({.url = "http://" + kRefusingHost});
  // No frame has run yet, so the transfer is unfinished whatever its outcome will be.
  EXPECT_THAT([&] { GetStatusCode(refused); },
              ThrowsMessage<InvalidOperationException>(StrEq("EngineWebRequest not done")));

  ASSERT_TRUE(RunUntil([&] { return answered.IsDone() && refused.IsDone(); }));
  // An error status is still an answer and is returned; only a failed connection throws.
  EXPECT_EQ(GetStatusCode(answered), 404);
  EXPECT_THAT([&] { GetStatusCode(refused); },
              ThrowsMessage<InvalidOperationException>(StrEq("EngineWebRequest could not connect.")));
}

TEST_F(WWWUtilTest, QueryValuesAreEscapedAndKeysMustNotNeedIt) {
  EXPECT_EQ(BuildGetQueryURL("http://host/path", {}), "http://host/path");
  // An unescaped ampersand would start another parameter. An empty value keeps its equals sign.
  EXPECT_EQ(BuildGetQueryURL("http://host/path", {{"q", "a b&c"}, {"n", ""}}),
            "http://host/path?q=a+b%26c&n=");
  EXPECT_THAT([] { BuildGetQueryURL("http://host", {{"a b", ""}}); },
              ThrowsMessage<ArgumentException>(StrEq("URL Query param is not escaped correctly: a b")));
}

}  // namespace
}  // namespace hfi::core::util::WWWUtil

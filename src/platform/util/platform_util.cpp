/*
 * Offers small helpers around the sign-in: a completeness check for tokens, the current time,
 * names without their friend code, and the token passed on the command line. That token is stored
 * encoded and decoded anew at each request, so a bad value is logged each time.
 */
#include "platform/util/platform_util.h"

#include "foundation/logging/debug.h"
#include "foundation/util/unix_time_util.h"
#include "platform/util/json_helper.h"
#include "runtime/crypto/encoding.h"
#include "runtime/device/application.h"
#include "runtime/vocabulary.h"

bool hfi::core::platform::authentication::IsValid(const std::optional<PlatformToken>& token) {
  // The optional is tested before its members. `IsTokenOf` relies on a true result when it
  // dereferences the account ID.
  return token && token->accountID && token->username && token->signature;
}

namespace hfi::core::platform::util::PlatformUtil {
namespace {

struct CommandLine {
  std::string token;
};

/// The parser's own message is left out, because it quotes the text, which is a credential.
void LogBadToken(const std::string& reason) {
  Logging::Debug::LogException(
      std::make_exception_ptr(FormatException("The token on the command line " + reason + ".")), nullptr);
}

}  // namespace

std::int64_t GetUtcTime() { return UnixTimeUtil::ToUnixTimeMilliseconds(Time::UtcNow()); }

std::string StripFriendCode(std::string_view screenName) {
  // Cuts at the last plus sign, so "A+B+0001" gives "A+B". Without one, `rfind` returns `npos` and
  // the whole name is kept.
  return std::string(screenName.substr(0, screenName.rfind('+')));
}

void SetCommandLineToken(std::string encoded) { Static<CommandLine>().token = std::move(encoded); }

std::optional<authentication::PlatformToken> GetPlatformTokenFromCommandLine() {
  const std::string& encoded = Static<CommandLine>().token;
  if (encoded.empty() || runtime::Application::IsMobilePlatform()) return std::nullopt;

  const std::optional<std::string> text = runtime::crypto::FromBase64(encoded);
  if (!text) {
    LogBadToken("is not Base64");
    return std::nullopt;
  }
  try {
    return json::JsonHelper::Deserialize<authentication::PlatformToken>(*text);
  } catch (const runtime::JsonError&) {
    LogBadToken("cannot be read");
    return std::nullopt;
  }
}

}  // namespace hfi::core::platform::util::PlatformUtil

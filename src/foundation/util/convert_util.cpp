/*
 * Recognizes the written forms of a GUID and encodes text as Base64 in a chosen character
 * encoding.
 */
#include "foundation/util/convert_util.h"

#include <regex>

#include "foundation/util/string_util.h"
#include "runtime/crypto/encoding.h"

namespace ConvertUtil {

bool IsGuid(std::string_view text) {
  // Built on the first call and kept, as constructing a regex is costly.
  static const std::regex kForms(R"([A-Fa-f0-9]{32})"
                                 R"(|[{(]?[A-Fa-f0-9]{8}-([A-Fa-f0-9]{4}-){3}[A-Fa-f0-9]{12}[})]?)"
                                 R"(|\{?[0xA-Fa-f0-9]{3,10}(, ?[0xA-Fa-f0-9]{3,6}){2}, ?)"
                                 R"(\{([0xA-Fa-f0-9]{3,4}, ?){7}[0xA-Fa-f0-9]{3,4}\}\})");
  return std::regex_match(text.begin(), text.end(), kForms);
}

std::string ToBase64(std::string_view text, Encoding encoding) {
  // The encoding changes the result: "A" gives "QQA=" from the bytes 41 00, but "QQ==" from UTF-8.
  if (encoding == Encoding::UTF16) return runtime::crypto::ToBase64(Utils::StringUtil::GetBytes(text));
  return runtime::crypto::ToBase64(text);
}

}  // namespace ConvertUtil

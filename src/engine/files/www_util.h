#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {
class HttpTransfer;
}

namespace hfi::core::util::WWWUtil {

/// The code of a status line such as "HTTP/1.1 404 Not Found"; the reason may be missing.
std::optional<int> ParseStatusCode(std::string_view status);

std::optional<int> TryGetStatusCode(const runtime::HttpTransfer& request);
/// Throws an InvalidOperationException that says why there is none.
int GetStatusCode(const runtime::HttpTransfer& request);

/// Escapes the values. Throws ArgumentException for a key that would need escaping.
std::string BuildGetQueryURL(std::string baseURL,
                             const std::vector<std::pair<std::string, std::string>>& getQueryParams);

}  // namespace hfi::core::util::WWWUtil

/*
 * Serves expansion files by name from the data folder, with the MD5 digest of the file's bytes in
 * a header.
 */
#include <fmt/format.h>
#include <openssl/evp.h>

#include <array>

#include "services/endpoints/endpoints.h"
#include "services/server/files.h"

namespace services {
namespace {

std::string Md5Text(const std::string& bytes) {
  std::array<unsigned char, 16> digest{};
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available.");
  }
  // Two digits a byte, with a leading zero where needed: 10 becomes "0a", and the 16 bytes give 32
  // characters.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace

void AddExpansionFiles(const Host& host) {
  host.routes.Get("/obb/{name}", [&host](const Request& request) {
    const std::string& name = request.parameters.at("name");
    std::optional<std::string> bytes = ReadFileUnder(host.dataFolder / "obb", name);
    // The store does not reveal which files it lacks.
    if (!bytes) return TextResponse("Access denied.", 403);

    // Taken first, since the next line moves the bytes away.
    const std::string digest = Md5Text(*bytes);
    Response response = FileResponse(request, name, std::move(*bytes));
    response.headers.emplace_back("x-amz-meta-s3cmd-attrs", "md5:" + digest);
    return response;
  });
}

}  // namespace services

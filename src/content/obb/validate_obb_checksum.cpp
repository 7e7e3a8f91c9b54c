/*
 * Decides whether the local file has the digest that the server lists. For() splits the attributes
 * header at its commas, and execute() picks out the digest, hashes the file in the background and
 * sets the verdict. The worker reports its progress through a shared atomic, which Progress() can
 * read at any time.
 */
#include "content/obb/validate_obb_checksum.h"

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>

#include <array>
#include <fstream>

#include "content/obb/obb.h"
#include "runtime/core/format.h"
#include "runtime/core/task.h"
#include "runtime/core/unicode.h"
#include "runtime/crypto/digest.h"
#include "runtime/crypto/encoding.h"
#include "runtime/device/files.h"

namespace boardgames::obb {
namespace {

constexpr std::string_view kAttributesHeader = "x-amz-meta-s3cmd-attrs";
constexpr std::string_view kDigestMark = "md5:";
// An MD5 digest has 16 bytes, which makes 32 hexadecimal digits.
constexpr std::size_t kDigestLength = 32;
constexpr std::size_t kBlockSize = 4096;

/// The last one listed. Throws FormatException for one that is cut short.
std::optional<std::string> ServerDigest(const std::vector<std::string>& attributes) {
  std::optional<std::string> digest;
  for (const std::string& attribute : attributes) {
    // Finds "MD5:" as well, and puts the digest in lower case, which matters because execute()
    // compares the two strings exactly.
    const std::string lowered = runtime::unicode::ToLower(attribute);
    const std::size_t mark = lowered.find(kDigestMark);
    if (mark == std::string::npos) continue;
    // Takes the 32 characters after the mark, wherever it stands in the attribute, and ignores
    // what follows them. substr() returns fewer at the end of the text, hence the length check.
    digest = lowered.substr(mark + kDigestMark.size(), kDigestLength);
    if (digest->size() < kDigestLength)
      throw FormatException("The server's digest is cut short: " + attribute);
  }
  return digest;
}

std::string LocalDigest(const std::filesystem::path& path, std::atomic<int>& percent,
                        const std::stop_token& stop) {
  // At least 1, so that an empty or missing file does not cause a division by zero below.
  const std::int64_t length = std::max<std::int64_t>(Obb::LocalLength(path), 1);
  std::ifstream file(path, std::ios::binary);
  runtime::crypto::Hasher hasher(runtime::crypto::Hash::Md5);
  std::array<char, kBlockSize> block{};
  // A file of 10000 bytes is read as 4096, 4096 and 1808. The short last read sets the end-of-file
  // and fail bits, which ends the loop after its bytes were hashed. The percentage goes 0, 40, 81
  // and finally 100.
  for (std::int64_t position = 0; file; position += file.gcount()) {
    if (stop.stop_requested()) throw runtime::TaskCanceledException();
    percent = static_cast<int>(position * 100 / length);
    file.read(block.data(), block.size());
    hasher.Add({block.data(), static_cast<std::size_t>(file.gcount())});
  }
  // A file that did not open, or that failed midway, stops without the end-of-file bit. Throwing
  // keeps the digest of a mere part from being taken for a mismatch.
  if (!file.eof()) throw runtime::IOException("Could not read " + path.string());
  percent = 100;
  return runtime::crypto::ToHex(hasher.Finish());
}

}  // namespace

ValidateObbChecksum::ValidateObbChecksum(std::vector<std::string> s3Attributes,
                                         std::filesystem::path filePath)
    : s3Attributes(std::move(s3Attributes)), filePath(std::move(filePath)) {}

std::shared_ptr<ValidateObbChecksum> ValidateObbChecksum::For(const ObbFile& file,
                                                              const runtime::HttpHeaders& headers) {
  const std::optional<std::string> header = headers.Find(kAttributesHeader);
  if (!file.validateChecksum || !header) return nullptr;
  std::vector<std::string> attributes;
  boost::split(attributes, *header, boost::is_any_of(","));
  return Make<ValidateObbChecksum>(std::move(attributes), file.outPath);
}

Routine ValidateObbChecksum::execute() {
  std::optional<std::string> expected;
  // A digest that is cut short is logged and leaves `expected` empty, so the file passes as if
  // none had been listed.
  runtime::RunLogged([&] { expected = ServerDigest(s3Attributes); });
  if (!expected) {
    verdict = ErrorInfo::NONE;
    co_return;
  }

  const auto digest =
      runtime::RunInBackground([path = filePath, percent = percent](const std::stop_token& stop) {
        return LocalDigest(path, *percent, stop);
      });
  co_yield digest;

  if (digest.IsFaulted()) {
    Log::Exception(digest.Error());
    // Differs from a mismatch in its effect: DownloadObbCommand tries again after this code, but
    // stops after LOCAL_OBB_CHECKSUM_MISMATCH.
    verdict = ErrorInfo(CoreErrors::UNEXPECTED_EXCEPTION, digest.Error());
  } else if (digest.Result() != *expected) {
    Log::Error(runtime::Format("ValidateObbChecksum: S3 Checksum {0} does not match local checksum {1}!",
                               *expected, digest.Result()));
    verdict = DownloadObbErrorCodes::LOCAL_OBB_CHECKSUM_MISMATCH;
  } else {
    verdict = ErrorInfo::NONE;
  }
}

}  // namespace boardgames::obb

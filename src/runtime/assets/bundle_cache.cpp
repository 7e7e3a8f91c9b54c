/*
 * Keeps downloaded bundles in the temporary cache, in a folder for each address with a file named
 * after the version. Both `Load` and `Store` open the bytes through `ContentBundle::FromBytes`, so
 * the same checks apply on the way in and on the way out.
 */
#include "runtime/assets/content_bundle.h"
#include "runtime/crypto/digest.h"
#include "runtime/crypto/encoding.h"
#include "runtime/device/application.h"
#include "runtime/device/files.h"

namespace runtime::BundleCache {
namespace {

namespace fs = std::filesystem;

fs::path Root() { return Application::TemporaryCachePath() / "Bundles"; }

/// Addresses and versions come from servers, so only their digests become file names.
std::string NameFor(std::string_view text) {
  return crypto::ToHex(crypto::Digest(crypto::Hash::Sha256, text));
}

fs::path FileOf(std::string_view url, std::string_view version) {
  return Root() / NameFor(url) / NameFor(version);
}

}  // namespace

bool Contains(std::string_view url, std::string_view version) {
  std::error_code ignored;
  // A file that can't be examined counts as absent.
  return fs::is_regular_file(FileOf(url, version), ignored);
}

BundleResult Load(std::string_view url, std::string_view version, std::uint32_t crc) {
  const fs::path file = FileOf(url, version);
  const auto zip = TryReadFile(file);
  if (!zip) return {.error = "The bundle is not in the cache."};

  BundleResult result = ContentBundle::FromBytes(*zip, crc);
  // A `crc` that does not match ends here too, so the file goes and `Contains` then asks for a new
  // download.
  if (!result.bundle) {
    std::error_code ignored;
    fs::remove(file, ignored);
  }
  return result;
}

BundleResult Store(std::string_view url, std::string_view version, std::string_view zip, std::uint32_t crc) {
  BundleResult result = ContentBundle::FromBytes(zip, crc);
  if (result.bundle) {
    // A failed write is logged and does not spoil the result: the bundle is already open in
    // memory.
    RunLogged([&] {
      const fs::path file = FileOf(url, version);
      // The folder holds the address's earlier version, which goes with it.
      fs::remove_all(file.parent_path());
      fs::create_directories(file.parent_path());
      ReplaceFile(file, zip);
    });
  }
  return result;
}

void Clear() {
  std::error_code ignored;
  fs::remove_all(Root(), ignored);
}

}  // namespace runtime::BundleCache

#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "content/web/web_request_command.h"
#include "runtime/assets/content_bundle.h"

namespace hfi::core::bundlemanager {

/// Opens one version of a bundle: from the cache if it is there, or else from its address, and then keeps it
/// in the cache. Of local files, only those below the assets folder are read. It sets no time limit.
class BundleDownload : public Command {
 public:
  /// A `crc` of 0 is not checked.
  BundleDownload(std::string url, std::uint32_t version, std::uint32_t crc)
      : url(std::move(url)), version(version), crc(crc) {}

  static bool IsCached(const std::string& url, std::uint32_t version);

  float Progress() const;
  /// Once it has completed, either the bundle or an error text.
  const runtime::BundleResult& Result() const { return result; }
  /// The code under which a failure is reported.
  int ErrorCode() const;

 private:
  Routine execute() override;

  runtime::BundleResult readPackaged(const std::filesystem::path& relative) const;
  runtime::BundleResult store(std::string_view zip) const;

  std::string url;
  std::uint32_t version;
  std::uint32_t crc;
  std::shared_ptr<networking::commands::HfiWebRequestCommand> transfer;
  runtime::BundleResult result;
};

}  // namespace hfi::core::bundlemanager

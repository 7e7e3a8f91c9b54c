#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/files/config_file.h"
#include "foundation/versioned_model.h"

namespace hfi::core::settings::config {

class IVersionedConfig : public virtual Tessel::utils::IVersionedModel {
 public:
  /// Nothing for a key that is missing or has an empty value.
  virtual std::optional<std::string> Get(std::string_view key) const = 0;
};

/// A parsed configuration file. A missing file is an empty configuration.
class VersionedConfig : public Tessel::utils::VersionedModel, public IVersionedConfig {
 public:
  /// The file is read at the first `Get`.
  VersionedConfig(const std::filesystem::path& folder, const std::string& filename)
      : filepath(folder / filename) {}
  explicit VersionedConfig(std::string_view contents) : config(ConfigFile::FromFileContents(contents)) {}

  std::optional<std::string> Get(std::string_view key) const override;

  /// Makes the next `Get` read the file again.
  void handleFileChange() { markDirty(); }

 private:
  /// Reads the file again when it has changed since it was read.
  void updateConfig() const;

  std::optional<std::filesystem::path> filepath;
  mutable std::uint64_t cachedVersion = 0;
  mutable ConfigFile config;
};

}  // namespace hfi::core::settings::config

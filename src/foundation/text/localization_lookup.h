/*
 * An ILocalizer that needs no loading: it is initialized from the start, its changes apply at
 * once, and its transactions therefore have nothing to open or commit.
 */
#pragma once

#include "foundation/text/localizer.h"

namespace Tessel::utils::localization {

/// A localizer held in memory. An empty one serves until the localization database has been loaded.
class LocalizationLookup : public VersionedModel, public ILocalizer {
 public:
  // Returns a copy, so a later SetChecksums does not alter what the caller holds.
  Checksums GetChecksums() override { return checksums; }
  void SetChecksums(const TextPairs& pairs) override;

  bool BeginTransaction() override { return true; }
  void EndTransaction() override {}

  void SetPairs(const TextPairs& pairs) override;
  void RemoveKeys(const std::vector<std::string>& keys) override;
  void Clear() override;

  std::string Localize(std::string_view key, FormatArguments arguments) override;
  bool Has(std::string_view key) override;
  bool GetKeysWithPrefix(std::string_view prefix, std::vector<std::string>& keys) override;

  bool Disabled() const override { return disabled; }
  void SetDisabled(bool value) override;
  bool Initialized() const override { return true; }

 private:
  static std::string formatKey(std::string_view key);

  Checksums checksums;
  // Holds the keys in the case they were given, whereas lookups use the result of formatKey.
  runtime::OrderedMap<std::string, std::string> lookup;
  bool disabled = false;
};

}  // namespace Tessel::utils::localization

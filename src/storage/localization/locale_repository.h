#pragma once

#include <memory>
#include <string>

#include "foundation/vocabulary.h"
#include "serialization/messages/localization.h"
#include "storage/localization/localization_db.h"

namespace Tessel::utils::localization::service {

/// By release name.
using LocalizationReleases = OrderedMap<std::string, LocalizationRelease>;

/// Where the releases that the server sends are kept.
class ILocaleRepository {
 public:
  virtual ~ILocaleRepository() = default;

  virtual ErrorInfo Write(const LocalizationReleases& releases) = 0;
  virtual Checksums GetChecksums(ErrorInfo& error) = 0;
  Checksums GetChecksums();
  /// Forgets the checksums; the texts stay.
  virtual void Clear() = 0;
};

/// Keeps releases in a `LocalizationDB`, which it leaves to its user to open or to replace.
class SqliteLocaleRepository : public Component, public ILocaleRepository {
 public:
  using LocalizationDB = hfi::core::sqlite::localization::LocalizationDB;

  /// Null until the component is awake.
  const std::shared_ptr<LocalizationDB>& LocaleDB() const { return *localeDB; }
  void SetLocaleDB(std::shared_ptr<LocalizationDB> db) { *localeDB = std::move(db); }

  /// Stores the checksums only after all texts, so that a failed release is asked for again.
  ErrorInfo Write(const LocalizationReleases& releases) override;
  using ILocaleRepository::GetChecksums;
  Checksums GetChecksums(ErrorInfo& error) override;
  ErrorInfo SetChecksums(const TextPairs& checksums);
  void Clear() override { database().Clear(); }

 private:
  void Awake() override;
  void OnDestroy() override;

  LocalizationDB& database() const;
  ErrorInfo writeTexts(const LocalizationReleases& releases);

  Transient<std::shared_ptr<LocalizationDB>> localeDB;
};

}  // namespace Tessel::utils::localization::service

#pragma once

#include <memory>

#include "data/subscriptions/data_provider.h"
#include "foundation/vocabulary.h"
#include "serialization/session/async_data.h"
#include "storage/account/account_component.h"

namespace hfi::core::session {
class SessionProvider;
}

namespace hfi::core::account {

class IAccountFactory {
 public:
  virtual ~IAccountFactory() = default;
  /// The result keeps the composition that it belongs to alive.
  virtual std::shared_ptr<AccountComponent> Create(const SerializableAccount& account) = 0;
};

/// Makes the account together with its server settings.
class AmberAccountProvider : public IAccountFactory {
 public:
  std::shared_ptr<AccountComponent> Create(const SerializableAccount& account) override;
};

class IAccountSource {
 public:
  virtual ~IAccountSource() = default;
  virtual void Request() = 0;
};

/// The signed-in account, for the whole app. Its version moves when the account is replaced or cleared, not
/// when the account's own data changes.
class AccountProvider : public DataProvider, public data::IAsyncData<std::shared_ptr<AccountComponent>> {
 public:
  static AccountProvider& Find() { return Finder::Find<AccountProvider>(); }

  void SetFactory(std::shared_ptr<IAccountFactory> value) { factory = std::move(value); }
  void SetSource(std::shared_ptr<IAccountSource> value) { source = std::move(value); }

  /// Throws unless `Initialized`.
  const std::shared_ptr<AccountComponent>& Account() const;
  void SetAccount(std::shared_ptr<AccountComponent> value);

  /// Signs the account in, in place of any other.
  void Initialize(const SerializableAccount& signedIn);
  void Clear();

  bool Initialized() const override { return DataProvider::Initialized(); }
  std::shared_ptr<AccountComponent> Data() const override { return Account(); }
  void Request() override;

 private:
  std::shared_ptr<IAccountFactory> factory = std::make_shared<AmberAccountProvider>();
  std::shared_ptr<IAccountSource> source;
  std::shared_ptr<AccountComponent> account;
};

}  // namespace hfi::core::account

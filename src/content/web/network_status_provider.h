#pragma once

#include <memory>

#include "foundation/versioned_model.h"
#include "runtime/vocabulary.h"

namespace hfi::core::networking {

enum class NetworkHealth { Good = 0, Warning = 1, Error = 2, Disconnected = 3 };

/// A connection that measures itself.
class INetworkStatusSource : public virtual Tessel::utils::IVersionedModel {
 public:
  virtual NetworkHealth Health() const = 0;
  /// In milliseconds.
  virtual int LantecyAverage() const = 0;
  virtual bool Initialized() const = 0;
};

/// Publishes the health and latency of the connection to the servers, once something measures them.
class NetworkStatusProvider : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  /// Throws for null, and when a source is already set.
  void SetSource(std::shared_ptr<INetworkStatusSource> value);

  bool Initialized() const { return source && source->Initialized(); }
  /// Throws InvalidOperationException unless `Initialized`.
  NetworkHealth Health() const;
  /// -1 when unknown.
  int LatencyAverage() const { return Initialized() ? source->LantecyAverage() : -1; }
  /// Throws InvalidOperationException without a source.
  std::uint64_t Version() const override;

 private:
  std::shared_ptr<INetworkStatusSource> source;
};

}  // namespace hfi::core::networking

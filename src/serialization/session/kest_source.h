#pragma once

#include "serialization/session/session_provider.h"

namespace hfi::core::data {

/// The base of the data sources that a server session feeds. Its owner calls Initialize once.
class KestSource : public Object {
 public:
  virtual void Initialize() = 0;

 protected:
  explicit KestSource(Ref<session::SessionProvider> sessionProvider) : sessionProvider(sessionProvider) {}

  Ref<session::SessionProvider> sessionProvider;
};

}  // namespace hfi::core::data

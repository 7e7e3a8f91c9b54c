#pragma once

#include "foundation/versioned_model.h"
#include "runtime/scene/component.h"
#include "serialization/session/async_data.h"

namespace hfi::core::cheats {

/// The source of cheat definitions for an app that has none: it never becomes ready.
class AllCheatDefinitions : public runtime::Component,
                            public data::IAsyncDataBase,
                            public virtual Tessel::utils::IVersionedModel {
 public:
  bool Initialized() const override { return false; }
  void Request() override {}
  std::uint64_t Version() const override { return 0; }
};

}  // namespace hfi::core::cheats

#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/lookup/finder.h"
#include "foundation/versioned_model.h"
#include "runtime/vocabulary.h"

namespace hfi::core::data::providers {

/// A model that lives in the scene, where the service lookup finds it. Its counter starts at 1 and moves on
/// the first read after a change.
class DataProvider : public Component, public virtual Tessel::utils::IVersionedModel {
 public:
  /// Throws when the scene has none.
  template <class T>
  static T& Get() {
    return Finder::FindOrThrow<T>();
  }
  template <class T>
  static Ref<T> TryGet() {
    return Finder::TryFind<T>();
  }

  std::uint64_t Version() const override;

  /// Whether the content is ready. Changing it counts as a change of the model.
  virtual bool Initialized() const { return initialized; }
  virtual void SetInitialized(bool value);

 protected:
  void markDirty() const { dirty = true; }

  /// The complaints of `throwMisused`: {0} is the provider's class and {1} its object.
  static constexpr std::string_view NOT_INITIALIZED = "{0}:{1} not initialized.";
  static constexpr std::string_view ALREADY_INITIALIZED = "{0}:{1} already initialized.";

  /// Throws an InvalidOperationException with `complaint` filled in as above.
  [[noreturn]] void throwMisused(std::string_view complaint) const;

 private:
  mutable std::uint64_t version = 1;
  mutable bool dirty = false;
  bool initialized = false;
};

}  // namespace hfi::core::data::providers

using hfi::core::data::providers::DataProvider;

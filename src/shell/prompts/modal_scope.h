#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "runtime/vocabulary.h"

namespace hfi::core::ui::prompt::prompts {

/// The address of a prompter. Scopes are told apart by identity.
class IPromptScope {
 public:
  virtual ~IPromptScope() = default;

  /// Below, at or above zero as this scope lies under, level with or over the other, which may be null.
  virtual int CompareTo(const IPromptScope* other) const = 0;
  virtual std::string ToString() const = 0;
};

class ModalScope;
using ScopePtr = std::shared_ptr<const ModalScope>;

/// One layer of a scene's prompts, such as its menus or its pop-ups.
class ModalScope : public IPromptScope {
 public:
  /// Addresses the prompter that allows no scope.
  static constexpr std::nullptr_t None = nullptr;

  ModalScope(std::string name, int layer) : name(std::move(name)), layer(layer) {}

  const std::string& Name() const { return name; }
  /// The input layer of its prompts.
  int Layer() const { return layer; }

  int CompareTo(const IPromptScope* other) const override;
  std::string ToString() const override { return name; }

 private:
  std::string name;
  int layer;
};

/// Lets a scene hand a scope to code that looks for one on an object.
class ModalScopeReference : public Component {
 public:
  ScopePtr scope;
};

}  // namespace hfi::core::ui::prompt::prompts

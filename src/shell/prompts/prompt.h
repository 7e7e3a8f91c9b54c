#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/core/object.h"

namespace hfi::core::data::composition {
class DataComposition;
}

namespace hfi::core::ui::prompt::prompts {

using Flavors = std::vector<std::string>;

/// One modal question or notice. It holds its own answer and knows nothing of what shows it.
class IPrompt {
 public:
  virtual ~IPrompt() = default;

  /// The prompter closes the prompt when this turns true. It turns back only for a new display.
  virtual bool Resolved() const = 0;
  virtual std::string ToString() const = 0;
};

using PromptPtr = std::shared_ptr<IPrompt>;

class IDismissablePrompt : public virtual IPrompt {
 public:
  /// Ends the prompt without an answer.
  virtual void Dismiss() = 0;
};

/// Asked, while it is on top, about each prompt that is waiting. Any other kind makes them all wait.
class IYieldablePrompt : public virtual IPrompt {
 public:
  /// Whether the other prompt may open over this one.
  virtual bool YieldsTo(const IPrompt& otherPrompt) const = 0;
  /// Whether any newcomer dismisses this prompt, even one that it does not yield to.
  virtual bool DismissOnYield() const = 0;
};

/// Where "no answer" is itself an answer, T is an optional.
template <class T>
class IResolvablePrompt : public virtual IPrompt {
 public:
  virtual const T& Result() const = 0;
  virtual void Resolve(T result) = 0;
};

template <class T>
class IChoicePrompt : public virtual IResolvablePrompt<T> {
 public:
  /// The answers that a template may offer.
  virtual const std::vector<T>& ValidChoices() const = 0;
};

class IPromptWithData : public virtual IPrompt {
 public:
  /// Published to the subscribers in the prompt's template, unless it is null.
  virtual std::shared_ptr<core::data::composition::DataComposition> PromptData() const = 0;
};

class IPrefabPrompt : public virtual IPrompt {
 public:
  /// With the short name of the prompt's class, these choose its template.
  virtual Flavors PrefabLookupTags() const = 0;
};

/// A prompt that is told when it has finished opening.
class IFreshRidePrompt {
 public:
  virtual ~IFreshRidePrompt() = default;

  virtual bool TheySeenMe() const = 0;
  virtual void SetTheySeenMe(bool value) = 0;
};

class IDynamicBackPrompt : public virtual IPrompt {
 public:
  /// Whether a back button is on offer now.
  virtual bool CanBack() const = 0;
};

class IReturnablePrompt : public virtual IPrompt {
 public:
  /// The prompt to show when the player comes back to this one.
  virtual std::shared_ptr<IReturnablePrompt> Return() = 0;
};

/// While such a prompt is on top, the 3D scene behind it takes no input.
class IBlockWorldSpacePrompt {
 public:
  virtual ~IBlockWorldSpacePrompt() = default;
};

/// What every prompt class derives from, before its interfaces. Prompts are made with `std::make_shared`.
class PromptBase : public runtime::Object, public virtual IPrompt {
 public:
  bool Resolved() const override { return resolved; }
  /// The full name of the class.
  std::string ToString() const override;

 protected:
  void markResolved() { resolved = true; }
  /// For a returnable prompt that is about to be shown again.
  void markUnresolved() { resolved = false; }

 private:
  bool resolved = false;
};

template <class T>
class ResolvablePrompt : public PromptBase, public virtual IResolvablePrompt<T> {
 public:
  const T& Result() const override { return result; }
  void Resolve(T answer) override { resolve(std::move(answer)); }

 protected:
  virtual void resolve(T answer) {
    result = std::move(answer);
    markResolved();
  }

 private:
  T result{};
};

/// The answer is not checked against the choices.
template <class T>
class ChoicePrompt : public ResolvablePrompt<T>, public IChoicePrompt<T> {
 public:
  explicit ChoicePrompt(std::vector<T> validChoices) : validChoices(std::move(validChoices)) {}

  const std::vector<T>& ValidChoices() const override { return validChoices; }

 private:
  std::vector<T> validChoices;
};

class DismissablePrompt : public PromptBase, public virtual IDismissablePrompt {
 public:
  void Dismiss() override { markResolved(); }
};

/// A menu that any newcomer dismisses. Only another menu opens while it is still closing.
class TopLevelMenuPrompt : public DismissablePrompt, public virtual IYieldablePrompt {
 public:
  bool YieldsTo(const IPrompt& otherPrompt) const override;
  bool DismissOnYield() const override { return true; }

 protected:
  TopLevelMenuPrompt() = default;
};

/// The base of prompts that bring their own answers, and call `markResolved` themselves.
class SimpleFlavoredPrompt : public PromptBase, public virtual IPrefabPrompt {
 public:
  /// An entry may list several flavours, as in "Harvest, Tides".
  void AddFlavors(const Flavors& entries);
  Flavors PrefabLookupTags() const override { return instanceFlavors; }

 protected:
  SimpleFlavoredPrompt() = default;

 private:
  Flavors instanceFlavors;
};

/// The flavours that several modules share.
namespace PromptFlavors {
inline constexpr const char* WaitingForServer = "WaitingForServer";
inline constexpr const char* GenericPrompt = "GenericPrompt";
inline constexpr const char* SaveIcon = "SaveIcon";
inline constexpr const char* FadeOutIn = "FadeOutIn";
inline constexpr const char* Demo = "Demo";
inline constexpr const char* Playmat = "Playmat";
inline constexpr const char* Frontend = "Frontend";
inline constexpr const char* Desktop = "Desktop";
inline constexpr const char* Mobile = "Mobile";
inline constexpr const char* Leaderboard = "Leaderboard";
inline constexpr const char* Hideable = "Hideable";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Confirm = "Confirm";
inline constexpr const char* ConfirmOrCancel = "ConfirmOrCancel";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* Narrow = "Narrow";
}  // namespace PromptFlavors

}  // namespace hfi::core::ui::prompt::prompts

#pragma once

#include <memory>

#include "companions/framework/vocabulary.h"

// What Zephyr's prompts are put together from. A prompt's flavours are its player count's if it has one, its
// class's, and then the caller's.
namespace zephyr {

/// `Dismiss` is also how a behaviour resolves its prompt.
class ZephyrPrompt : public SimpleFlavoredPrompt, public virtual IDismissablePrompt {
 public:
  void Dismiss() override { markResolved(); }

 protected:
  ZephyrPrompt(const Flavors& classFlavors, const Flavors& additionalFlavors) {
    AddFlavors(classFlavors);
    AddFlavors(additionalFlavors);
  }
};

/// Any newer prompt of its scope replaces it.
class Replaceable : public virtual IYieldablePrompt {
 public:
  bool YieldsTo(const IPrompt& /*otherPrompt*/) const override { return true; }
  bool DismissOnYield() const override { return true; }
};

/// Its behaviour decides when there is a way back.
class DynamicBack : public virtual IDynamicBackPrompt {
 public:
  bool CanBack() const override { return canBack; }

  bool canBack = true;
};

/// A prompt that can be shown again from the back stack, with all that it holds.
class ReturnableZephyrPrompt : public ZephyrPrompt,
                               public virtual IReturnablePrompt,
                               public std::enable_shared_from_this<ReturnableZephyrPrompt> {
 public:
  std::shared_ptr<IReturnablePrompt> Return() override {
    markUnresolved();
    return shared_from_this();
  }

 protected:
  using ZephyrPrompt::ZephyrPrompt;
};

/// Marks the screens of the set-up, behind which the table takes no input.
class IZephyrSetupPrompt : public IBlockWorldSpacePrompt {};

/// A step of the set-up.
class ZephyrSetupPrompt : public ZephyrPrompt, public Replaceable, public IZephyrSetupPrompt {
 protected:
  using ZephyrPrompt::ZephyrPrompt;
};

}  // namespace zephyr

#pragma once

#include <string>

#include "shell/vocabulary.h"

// The prompts that every companion shows. Each has its class's flavours first, and then the caller's.
namespace companions {

/// Any newer prompt of its scope replaces it.
class AboutPrompt : public SimpleFlavoredPrompt,
                    public virtual IDismissablePrompt,
                    public virtual IYieldablePrompt {
 public:
  explicit AboutPrompt(const Flavors& additionalFlavors = {});

  void Dismiss() override { markResolved(); }
  bool YieldsTo(const IPrompt& /*otherPrompt*/) const override { return true; }
  bool DismissOnYield() const override { return true; }
};

/// A notice with one button.
class ConfirmPrompt : public SimpleFlavoredPrompt, public virtual IDismissablePrompt {
 public:
  ConfirmPrompt(std::string titleKey, std::string bodyKey, std::string confirmKey,
                const Flavors& additionalFlavors = {});

  void Dismiss() override { markResolved(); }

  const std::string TitleKey;
  const std::string BodyKey;
  const std::string ConfirmKey;
};

/// A question. Dismissing it answers no.
class ConfirmOrCancelPrompt : public SimpleFlavoredPrompt,
                              public virtual IDismissablePrompt,
                              public virtual hfi::core::ui::prompt::prompts::IResolvablePrompt<bool> {
 public:
  ConfirmOrCancelPrompt(std::string titleKey, std::string bodyKey, std::string confirmKey,
                        std::string cancelKey, const Flavors& additionalFlavors = {});

  const bool& Result() const override { return result; }
  void Resolve(bool answer) override;
  void Dismiss() override { Resolve(false); }

  const std::string TitleKey;
  const std::string BodyKey;
  const std::string ConfirmKey;
  const std::string CancelKey;

 private:
  bool result = false;
};

class SettingsPrompt : public SimpleFlavoredPrompt, public virtual IDismissablePrompt {
 public:
  explicit SettingsPrompt(bool showLandingOptions, const Flavors& additionalFlavors = {});

  void Dismiss() override { markResolved(); }

  /// Whether to offer what may be changed only between games.
  const bool ShowLandingOptions;
};

namespace LodgePromptFlavors {
/// "3Player"
std::string PlayerCountFlavor(int count);
/// "Player3"
std::string PlayerIndexFlavor(int index);
}  // namespace LodgePromptFlavors

}  // namespace companions

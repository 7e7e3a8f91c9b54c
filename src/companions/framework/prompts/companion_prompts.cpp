/*
 * Sets up the flavours and texts of the shared prompts, and records the answer to a question. The
 * texts are moved into const members and so stay fixed for the prompt's life.
 */
#include "companions/framework/prompts/companion_prompts.h"

#include <fmt/format.h>

namespace companions {

AboutPrompt::AboutPrompt(const Flavors& additionalFlavors) {
  AddFlavors({PromptFlavors::Frontend, "About"});
  AddFlavors(additionalFlavors);
}

ConfirmPrompt::ConfirmPrompt(std::string titleKey, std::string bodyKey, std::string confirmKey,
                             const Flavors& additionalFlavors)
    : TitleKey(std::move(titleKey)), BodyKey(std::move(bodyKey)), ConfirmKey(std::move(confirmKey)) {
  AddFlavors({PromptFlavors::Confirm});
  AddFlavors(additionalFlavors);
}

ConfirmOrCancelPrompt::ConfirmOrCancelPrompt(std::string titleKey, std::string bodyKey,
                                             std::string confirmKey, std::string cancelKey,
                                             const Flavors& additionalFlavors)
    : TitleKey(std::move(titleKey)),
      BodyKey(std::move(bodyKey)),
      ConfirmKey(std::move(confirmKey)),
      CancelKey(std::move(cancelKey)) {
  AddFlavors({PromptFlavors::ConfirmOrCancel});
  AddFlavors(additionalFlavors);
}

void ConfirmOrCancelPrompt::Resolve(bool answer) {
  // The answer is stored before the prompt is marked resolved, so that whoever reacts to that
  // already reads the right Result.
  result = answer;
  markResolved();
}

SettingsPrompt::SettingsPrompt(bool showLandingOptions, const Flavors& additionalFlavors)
    : ShowLandingOptions(showLandingOptions) {
  AddFlavors({PromptFlavors::Settings});
  AddFlavors(additionalFlavors);
}

// The number is written as given, without padding or a range check, so 12 gives "12Player".
std::string LodgePromptFlavors::PlayerCountFlavor(int count) { return fmt::format("{}Player", count); }

// The index is not shifted: a caller that counts from 0 gets "Player0" for its first player.
std::string LodgePromptFlavors::PlayerIndexFlavor(int index) { return fmt::format("Player{}", index); }

}  // namespace companions

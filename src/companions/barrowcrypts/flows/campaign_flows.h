#pragma once

#include <vector>

#include "companions/framework/vocabulary.h"

// From the landing screen to the start of a chapter. Each flow shows its screens in the menus scope, and
// ends by starting the next flow or by showing the landing again.
namespace crypts {

class CryptsCampaignDataController;
class CryptsScreenController;

/// The four scopes, which the wizards hand to their screens.
struct CryptsScopes {
  ScopePtr menus;
  ScopePtr settings;
  ScopePtr popup;
  ScopePtr curtain;

  static CryptsScopes Of(const CryptsScreenController& screen);
};

/// Opens a campaign, or names a new one.
class CryptsCampaignSaveFlow : public Command {
 protected:
  Routine execute() override;
};

/// The player's colour, the rival's, the rival's rules and the difficulty.
class BarrowCryptsCampaignStartFlow : public Command {
 public:
  void setScopes(CryptsScopes scopes) { this->scopes = std::move(scopes); }

 protected:
  Routine execute() override;

 private:
  Routine runStep(int index);

  CryptsScopes scopes;
  Ref<CryptsCampaignDataController> data;
  int lastResult = 0;
};

class CryptsCampaignReadyFlow : public Command {
 protected:
  Routine execute() override;
};

class CryptsChangeDifficultyFlow : public Command {
 protected:
  Routine execute() override;
};

/// Nothing in the companion starts it.
class CryptsModeSelectFlow : public Command {
 protected:
  Routine execute() override;
};

/// Runs a flow as a routine of the screen controller, so that it ends with the companion's scene.
void RunFlow(std::shared_ptr<Command> flow);

}  // namespace crypts

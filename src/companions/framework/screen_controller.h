#pragma once

#include <memory>
#include <string>
#include <vector>

#include "companions/framework/views/ui_manager.h"
#include "shell/vocabulary.h"

namespace companions {

class CompanionsSection;

/// Shows a companion's screens, keeps the device awake, follows the audio switch and leads back to the shelf.
/// Nothing that it shows is waited for: to read an answer, `co_yield Display(PopupScope(), prompt)`.
class ScreenController : public UIManager {
 public:
  /// The one on this object.
  Ref<CompanionsSection> Section();

  const ScopePtr& MenusScope() const { return menusScope; }
  const ScopePtr& SettingsScope() const { return settingsScope; }
  const ScopePtr& PopupScope() const { return popupScope; }
  const ScopePtr& CurtainScope() const { return curtainScope; }

  void GameReady() const { onGameReady.Invoke(); }
  void OpenSettings(bool showLandingOptions);
  void OpenAbout();
  void Confirm(std::string titleKey, std::string bodyKey, std::string confirmKey);
  void ConfirmOrCancel(std::string titleKey, std::string bodyKey, std::string confirmKey,
                       std::string cancelKey);
  void GotoToLodgeApp();

  /// False while the top prompt of any scope is an `IBlockWorldSpacePrompt`.
  bool IsWorldSpaceInteractable() const;

  Ref<UIView> landingScreenTemplate;
  Ref<barrow::HomeButtonView> homeButton;
  ScopePtr menusScope;
  ScopePtr settingsScope;
  ScopePtr popupScope;
  ScopePtr curtainScope;
  std::vector<Ref<hfi::core::ui::prompt::ScopedPrompter>> prompters;
  Event<> onGameReady;

 protected:
  /// Runs when the component starts. An override begins with `co_yield ScreenController::startUp()`.
  virtual Routine startUp();
  void Update() override;

 private:
  void Start() final { StartRoutine(startUp()); }
  void applyAudio(bool isOn);

  Ref<CompanionsSection> section;
  bool cachedAudio = false;
};

/// A screen controller whose screens can return to the ones before them.
class BackStackScreenController : public ScreenController {
 public:
  void AddPreviousPrompt(std::shared_ptr<IReturnablePrompt> prompt);
  bool HasPreviousPrompt() const { return !previousPrompts.empty(); }
  void ClearPreviousPrompts() { previousPrompts.clear(); }
  /// Shows the newest one again, without a scope. Null entries are dropped on the way.
  void ReturnToPreviousPrompt();

 private:
  std::vector<std::shared_ptr<IReturnablePrompt>> previousPrompts;
};

}  // namespace companions

/*
 * Passes achievement progress to the device's game service and shows a button for its achievements
 * where they are offered. The provider accepts reports once initialized and remembers what the
 * service has confirmed, so that it is not sent again. The button looks for the provider once,
 * then polls it each frame until it is initialized.
 */
#include "platform/social/social_service.h"

#include <algorithm>

#include "foundation/vocabulary.h"
#include "runtime/device/application.h"
#include "runtime/device/device.h"

namespace hfi::core::social {

Routine SocialServiceProvider::Initialize() {
  initialized = true;
  co_return;
}

void SocialServiceProvider::Reinitialize() {
  initialized = false;
  StartRoutine(Initialize());
}

void SocialServiceProvider::ReportProgress(const std::string& id, double progress) {
  if (!initialized || IsCompleted(id)) return;
  // The answer may arrive after the provider is gone, so the callback tests this reference before
  // it touches the set.
  const Ref<SocialServiceProvider> self = *this;
  runtime::Device::Current().ReportAchievement(id, progress, [self, id, progress](bool succeeded) {
    if (self && succeeded && progress >= COMPLETED_PROGRESS) {
      self->completedAchievements.insert(id);
    }
  });
}

void SocialServiceProvider::ShowAchievementUI() { runtime::Device::Current().ShowAchievements(); }

void AchievementsButton::Event_ViewAchievements() {
  Finder::FindOrThrow<SocialServiceProvider>().ShowAchievementUI();
}

void AchievementsButton::Awake() {
  provider = Finder::TryFind<SocialServiceProvider>();
  check();
}

void AchievementsButton::Update() {
  if (!socialFound) {
    check();
  }
}

void AchievementsButton::check() {
  socialFound = provider && provider->Initialized();
  const bool offeredHere = std::ranges::find(platforms, runtime::Application::Platform()) != platforms.end();
  // `socialFound` comes first because it implies a provider, which the last operand dereferences.
  enabledObject->SetActive(socialFound && offeredHere && provider->UserLoggedIn);
}

}  // namespace hfi::core::social

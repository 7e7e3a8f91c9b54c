/*
 * Keeps the first woken manager as the shared instance, and changes section by executing a scene
 * change to the scene that the section names.
 */
#include "companions/framework/companions_manager.h"

#include "shell/scenes/change_scene.h"

namespace companions {

Routine CompanionsSection::Init() { co_return; }

Ref<CompanionsManager>& CompanionsManager::Instance() {
  struct Live {
    Ref<CompanionsManager> manager;
  };
  return Static<Live>().manager;
}

void CompanionsManager::Awake() {
  if (Instance()) return;
  Instance() = this;
}

void CompanionsManager::ChangeSection(const Ref<CompanionsSection>& section) const {
  CommandUtil::Execute(Make<ChangeScene>(section->SceneName()));
}

}  // namespace companions

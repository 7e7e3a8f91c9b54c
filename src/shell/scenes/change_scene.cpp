/*
 * Carries out a change of scene: ask the endorser, release the old scene, load the new one, then
 * free memory and report. Progress is shared through the SceneChangeModel, whose names and history
 * are updated along the way. From approval until the new scene is loaded, the command is itself
 * subscribed to the endorser and answers requests with a denial.
 */
#include "shell/scenes/change_scene.h"

#include "content/analytics/analytics_manager.h"
#include "content/analytics/app_events.h"
#include "content/analytics/performance_metrics.h"
#include "engine/app/memory_watchdog.h"
#include "engine/pooling/pool_manager.h"
#include "runtime/scene/scenes.h"
#include "shell/scenes/scene_names.h"
#include "shell/status/spinner.h"

using namespace qiv::analytics;

namespace {

Routine freeMemory() { return Make<FreeMemoryCommand>(FreeMemoryCommand::UnloadUnusedResources); }

}  // namespace

ChangeScene::ChangeScene(std::string scene, bool forced) : ChangeScene(std::move(scene), nullptr, forced) {
  if (model->IsInMatch()) {
    state = std::make_shared<PreviousSceneState>(model->CurrentScene);
  }
}

ChangeScene::ChangeScene(std::string scene, std::shared_ptr<IPreviousSceneState> state, bool forced)
    : scene(std::move(scene)),
      forced(forced),
      state(std::move(state)),
      model(DataProvider::Get<SceneChangeModel>()) {}

Routine ChangeScene::Handle(std::shared_ptr<SceneChangeRequest> request) {
  request->Deny();
  co_return;
}

Routine ChangeScene::execute() {
  const Ref<SceneChangeEndorser> endorser = Finder::FindOrThrow<SceneChangeEndorser>();
  if (!forced) {
    const auto request = std::make_shared<SceneChangeRequest>(scene);
    // Asked before subscribing, or the command would deny its own request.
    co_yield endorser->Endorse(request);
    if (request->Denied()) co_return;
  }

  const auto start = std::make_shared<AnalyticsSceneChangeStart>(runtime::Scenes::ActiveName(), scene);
  const Ref<PerformanceMetrics> metrics = Finder::TryFind<PerformanceMetrics>();
  {
    endorser->Subscribe(this);
    // Also runs when a step throws, so a failed change does not go on blocking others.
    // LoadingScene is cleared just when it still names this scene.
    const ScopeExit admitOthers([&] {
      if (endorser) {
        endorser->Unsubscribe(this);
      }
      if (model && model->LoadingScene == scene) {
        model->LoadingScene.clear();
      }
    });

    AnalyticsManager::LogAnalyticsMessage(start);
    if (metrics) {
      metrics->UpdateScenePreUnloadMemory();
    }
    co_yield StepThrough(releaseOldScene());
    if (metrics) {
      metrics->UpdateScenePostUnloadMemory();
      metrics->UpdateNextScenePreLoadMemory();
    }
    co_yield StepThrough(load(scene));
    // load has already set CurrentScene, so this asks about the new scene. Entering a match
    // forgets the places to return to.
    if (model->IsInMatch()) {
      model->ClearStateHistory();
    }
  }

  // Outside the block, so other changes are admitted again while memory is freed.
  co_yield CommandUtil::Execute(freeMemory());
  if (metrics) {
    metrics->UpdateScenePostLoadMemory();
    metrics->SendSceneChangeAnalytics(model->previousScene, scene, start);
  }
}

Routine ChangeScene::releaseOldScene() {
  // Done after the endorsement, so a denied change adds no history.
  if (state) {
    model->AddPreviousSceneState(state);
  }
  model->LoadingScene = scene;
  // Taken before load overwrites CurrentScene. With the stop at Loading, previousScene still names
  // the scene that the change set out from.
  model->previousScene = model->CurrentScene;

  Finder::FindOrThrow<amber::PoolManager>().DespawnAll();
  co_yield CommandUtil::Execute(freeMemory());

  if (!Finder::FindOrThrow<MemoryWatchdog>().isMemoryMinSpecDevice()) co_return;
  Log::Info("Unloading assets in empty scene to relieve memory pressure.");
  co_yield StepThrough(load(SceneNames::Loading));
  using qiv::src::menus::QivSpinner;
  co_yield CommandUtil::Execute(WithSpinner(freeMemory(), QivSpinner::Type::Blocking));
}

Routine ChangeScene::load(std::string name) {
  const auto loading = runtime::Scenes::LoadAsync(name);
  model->LoadingScene.clear();
  model->CurrentScene = std::move(name);
  co_yield loading;
}

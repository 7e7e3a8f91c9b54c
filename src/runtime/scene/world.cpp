/*
 * Runs the life cycle of components: waking, enabling, starting, frame hooks and change notices.
 * Operations collect the components they concern at the end of `gathered`, call them and cut the
 * list back to its old size, so it works as a stack when a hook sets off another operation. A
 * component goes through `Awake`, `OnEnable` and then `Start`, and joins the lists that `RunHook`
 * walks just before `Start`.
 */
#include "runtime/scene/world.h"

#include "runtime/core/frame.h"
#include "runtime/core/log.h"
#include "runtime/core/scope_exit.h"

namespace runtime {
namespace {

// In the order of `detail::FrameHook`, whose values index this array.
constexpr std::array<void (Component::*)(), detail::kFrameHookCount> kFrameHooks{
    &Component::FixedUpdate, &Component::Update, &Component::LateUpdate};

void call(Component& component, void (Component::*hook)()) {
  RunLogged([&] { (component.*hook)(); }, &component);
}

}  // namespace

World::World() : templateRoot(makeRoot("Templates", false)) {
  AddSceneRoot("Persistent");
  AddSceneRoot("Untitled");
}

World::~World() { Clear(); }

std::unique_ptr<SceneObject> World::makeRoot(std::string name, bool active) {
  std::unique_ptr<SceneObject> root(new SceneObject(std::move(name)));
  root->isHiddenRoot = true;
  root->activeSelf = root->activeInHierarchy = active;
  // `own` does without `World::Get()`, which `attach` would call while the constructor is still
  // making its roots.
  root->own(std::make_unique<Transform>(), detail::kTraitsOf<Transform>);
  return root;
}

SceneObject& World::AddSceneRoot(std::string name) {
  return *sceneRoots.emplace_back(makeRoot(std::move(name), true));
}

void World::Assemble(const std::function<void()>& build) {
  {
    ++assembling;
    // Counts down on an exception too; otherwise later components would stay asleep.
    const ScopeExit assembled([this] { --assembling; });
    build();
  }
  if (assembling > 0) return;

  const std::size_t first = gathered.size();
  for (const Ref<Component>& component : asleep) {
    if (component) gathered.push_back(component.Get());
  }
  // Cleared before the refresh, as an `Awake` may assemble more and fill it again.
  asleep.clear();
  refreshGathered(first);
}

void World::gatherOwn(SceneObject& object) {
  for (const auto& component : object.components) {
    gathered.push_back(component.get());
  }
}

void World::gatherTree(SceneObject& object) {
  gatherOwn(object);
  for (const auto& child : object.children) {
    gatherTree(*child);
  }
}

void World::Refresh(Component& component) {
  gathered.push_back(&component);
  refreshGathered(gathered.size() - 1);
}

void World::RefreshActivity(SceneObject& object) {
  const std::size_t first = gathered.size();
  spreadActivity(object);
  refreshGathered(first);
}

void World::spreadActivity(SceneObject& object) {
  const bool active =
      object.activeSelf && !object.destroyed && (!object.parent || object.parent->activeInHierarchy);
  // Stops where nothing changes, since descendants depend on what lies above through this flag
  // alone. It is set before the children read it.
  if (!SetVisibleProperty(object.activeInHierarchy, active)) return;
  gatherOwn(object);
  for (const auto& child : object.children) {
    spreadActivity(*child);
  }
}

void World::refreshGathered(std::size_t first) {
  // Two passes, so that the batch has been through `Awake` before its first `OnEnable`.
  forGathered(first, [this](Component& component) { wake(component); });
  forGathered(first, [this](Component& component) { updateLiveness(component); });
  gathered.resize(first);
}

void World::wake(Component& component) {
  if (component.awoken || component.destroyed || !component.attachedTo->activeInHierarchy) return;
  if (assembling > 0) {
    asleep.emplace_back(component);
    return;
  }
  // Set before the call, so that a refresh set off by `Awake` does not wake it twice.
  component.awoken = true;
  call(component, &Component::Awake);
}

void World::updateLiveness(Component& component) {
  const auto isActive = [&] { return component.attachedTo->activeInHierarchy && !component.destroyed; };
  // Switching off `enabled` alone does not stop the routines here.
  if (!isActive()) component.routines.StopAll();

  const bool live = isActive() && component.awoken && component.enabled;
  if (!SetVisibleProperty(component.live, live)) return;
  if (!live) {
    unlist(component);
    call(component, &Component::OnDisable);
    return;
  }

  // Frame hooks wait for `Start`: a new component queues for it, while one that has started
  // rejoins the lists at once.
  if (component.startCalled) {
    list(component);
  } else {
    unstarted.emplace_back(component);
  }
  call(component, &Component::OnEnable);
}

void World::list(Component& component) {
  for (int hook = 0; hook < detail::kFrameHookCount; ++hook) {
    if (!component.classTraits->hasHook[hook]) continue;
    component.hookPositions[hook] = static_cast<int>(hooked[hook].size());
    hooked[hook].push_back(&component);
  }
}

void World::unlist(Component& component) {
  for (int hook = 0; hook < detail::kFrameHookCount; ++hook) {
    const int position = std::exchange(component.hookPositions[hook], -1);
    // Cleared, not erased, since `RunHook` may be walking the list and other components remember
    // their positions.
    if (position >= 0) hooked[hook][position] = nullptr;
  }
}

void World::NotifyParentChanged(SceneObject& object) {
  const std::size_t first = gathered.size();
  gatherTree(object);
  forGathered(first, [](Component& component) {
    if (component.awoken && !component.destroyed) call(component, &Component::OnParentChanged);
  });
  gathered.resize(first);
}

void World::NotifyChildrenChanged(SceneObject& object) {
  if (object.activeInHierarchy) InvalidatePicture();
  const std::size_t first = gathered.size();
  gatherOwn(object);
  forGathered(first, [](Component& component) {
    if (component.awoken && !component.destroyed) call(component, &Component::OnChildrenChanged);
  });
  gathered.resize(first);
}

void World::Broadcast(const std::function<void(Component&)>& hook) {
  const std::size_t first = gathered.size();
  for (const auto& root : sceneRoots) {
    gatherTree(*root);
  }
  forGathered(first, [&](Component& component) {
    if (!component.awoken || component.destroyed || !component.attachedTo->activeInHierarchy) return;
    RunLogged([&] { hook(component); }, &component);
  });
  gathered.resize(first);
}

void World::RunStarts() {
  // What these starts create waits for the next frame.
  starting.swap(unstarted);
  for (const Ref<Component>& component : starting) {
    // An entry may have died, been disabled, or been queued twice by switching off and on. A
    // disabled one is not lost, as enabling it queues it again.
    if (!component || !component->live || component->startCalled) continue;
    component->startCalled = true;
    // Listed first, so that a `Start` that disables its component takes it off again.
    list(*component);
    call(*component, &Component::Start);
  }
  starting.clear();
}

void World::RunHook(detail::FrameHook hook) {
  std::vector<Component*>& components = hooked[hook];
  std::size_t kept = 0;
  // Closes the gaps left by `unlist`: [A, null, C] becomes [A, C], and C's position goes from 2 to
  // 1.
  for (Component* component : components) {
    if (!component) continue;
    component->hookPositions[hook] = static_cast<int>(kept);
    components[kept++] = component;
  }
  components.resize(kept);

  // Goes by index up to the size at the start: hooks may append, which can move the vector's
  // storage, and newcomers wait for the next run. One unlisted meanwhile reads as null.
  for (std::size_t index = 0; index < kept; ++index) {
    if (components[index]) call(*components[index], kFrameHooks[hook]);
  }
}

void Assemble(const std::function<void()>& build) { World::Get().Assemble(build); }

}  // namespace runtime

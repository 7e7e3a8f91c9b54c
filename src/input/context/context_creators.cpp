/*
 * Ties an input context to the life of a component: enabling starts a routine that pushes the
 * context a frame later, and disabling stops that routine and takes the context off. `pushed`
 * holds the context together with the manager it went to, so the removal goes to the same manager.
 * Subtree creators gather their selectables from the scene and compare a sum of parent versions in
 * each update to learn when to gather again.
 */
#include "input/context/context_creators.h"

#include "runtime/scene/camera.h"
#include "runtime/ui/canvas_group.h"

namespace hfi::core::input::context {
namespace {

// Selectables on `parent` itself are not collected. Those on a child with the terminator still
// are; only what lies below that child is left out.
void collectBelow(const SceneObject& parent, Selectables& found) {
  for (const Ref<SceneObject>& child : parent.Children()) {
    for (const Ref<Selectable>& selectable : child->GetComponents<Selectable>()) {
      found.push_back(selectable);
    }
    if (!child->GetComponent<TerminateHeirarchicalContextTree>()) collectBelow(*child, found);
  }
}

}  // namespace

void CreateInputContext::UpdateContextLayer(int newLayer, bool combineLayers) {
  layer = combineLayers ? layer + newLayer : newLayer;
  // While inactive, only the number is stored, and the next enable builds its context with it.
  if (!IsActiveAndEnabled()) return;
  removeContext();
  createContext(nullptr);
}

void CreateInputContext::OnEnable() {
  if (!contextCamera) {
    contextCamera = FindOn<runtime::Camera>(runtime::FindObjectWithTag(contextCameraTag));
  }
  createContext(contextCamera);
}

void CreateInputContext::OnDisable() { removeContext(); }

void CreateInputContext::createContext(const Ref<runtime::Camera>& camera) {
  // Read in every frame in which the keys or the pad have nothing to move from, so it is lent, not copied.
  const auto priority = [self = Ref(this)] {
    // The context may be held elsewhere after this component is gone, so the reference is tested
    // at each call.
    return self ? std::span<const Ref<Selectable>>(self->initialSelectionPriority)
                : std::span<const Ref<Selectable>>{};
  };
  StartRoutine(pushNextFrame(std::make_shared<InputContext>(availableSelectables(), priority, inputActions,
                                                            suppressGlobalInput, layer, camera)));
}

Routine CreateInputContext::pushNextFrame(InputContextPtr context) {
  co_yield NextFrame{};
  *pushed = {context, GetOnEventSystem<InputContextManager>()};
  pushed->manager->AddContext(context);
  // The selectables were gathered when the routine was started, a frame ago. Subtree creators
  // gather again here and so pick up objects made in between.
  dirtyUpdate();
  co_yield NextFrame{};
  OnContextCreated.Invoke();
}

void CreateInputContext::removeContext() {
  // Cancels a push that still waits for its frame; otherwise the context would reach the stack
  // after its removal.
  StopAllRoutines();
  // Emptying the record makes a second call harmless, as when a destroy follows a disable.
  const auto [context, manager] = std::exchange(*pushed, {});
  if (context && manager) manager->RemoveContext(context);
}

void CreateSubtreeInputContext::OnEnable() {
  findDynamicParents();
  CreateInputContext::OnEnable();
}

void CreateSubtreeInputContext::Update() {
  if (version() != cachedVersion) dirtyUpdate();
}

Selectables CreateSubtreeInputContext::availableSelectables() const {
  Selectables found;
  for (const Ref<Transform>& top : tops()) {
    if (top) collectBelow(top->sceneObject(), found);
  }
  return found;
}

void CreateSubtreeInputContext::dirtyUpdate() {
  // The parents are searched before their versions are summed, so the cached sum belongs to the
  // new list and does not look like another change in the next update.
  findDynamicParents();
  if (createdContext()) createdContext()->UpdateAvailableSelectables(availableSelectables());
  cachedVersion = version();
}

void CreateSubtreeInputContext::findDynamicParents() {
  dynamicParentTransforms.clear();
  for (const Ref<Transform>& top : tops()) {
    if (!top) continue;
    for (const auto& parent : top->GetComponentsInChildren<VersionedParentTransform>(Inactive::Include)) {
      dynamicParentTransforms.push_back(parent);
    }
  }
}

std::uint64_t CreateSubtreeInputContext::version() const {
  // Versions 3 and 5 give 8; if one goes up by one, the sum is 9 and no longer matches the cache.
  std::uint64_t sum = 0;
  for (const Ref<VersionedParentTransform>& parent : dynamicParentTransforms) {
    // One that is gone must not cancel out the change of its own parent.
    if (!parent) return ~cachedVersion;
    sum += parent->Version();
  }
  return sum;
}

}  // namespace hfi::core::input::context

namespace hfi::core::input {

void StartKeysAt(const SceneObject& object, const Ref<Selectable>& control) {
  const Ref<context::CreateInputContext> context = object.GetComponentInParent<context::CreateInputContext>();
  if (!context || !control) return;
  Selectables& start = context->initialSelectionPriority;
  // Keeps the control listed once: A, B, C with C given becomes C, A, B. A live context reads this
  // list through its source, so it needs no new push.
  std::erase(start, control);
  start.insert(start.begin(), control);
}

}  // namespace hfi::core::input

namespace qiv::pomelo::ui {

void CreateBlockingInputContextForCanvasGroup::Update() {
  const bool blocks = SceneObjectUtil::GetComponentOrThrow<runtime::CanvasGroup>(*this).BlocksRaycasts();
  // The empty state equals neither true nor false, so the first update after a disable acts on
  // whatever the group says.
  if (std::exchange(*cachedState, blocks) == blocks) return;
  if (blocks) {
    CreateInputContext::OnEnable();
  } else {
    CreateInputContext::OnDisable();
  }
}

}  // namespace qiv::pomelo::ui

/*
 * Takes each prompt through one coroutine: it waits for its turn, joins the list of shown prompts,
 * gets an instance of its template, opens it, polls until the prompt is resolved, and closes it.
 * The steps share `currentPrompts`, whose last entry is the prompt on top; waiting coroutines
 * check it once a frame to learn when they may begin. `pendingPrompts` only tells a closing prompt
 * whether another follows. A display that ends early goes through `takeDown` instead.
 */
#include "shell/prompts/generic_prompter.h"

#include <algorithm>

#include "content/prefabs/prefab_loader.h"
#include "data/subscriptions/subscription_provider.h"
#include "foundation/commands/wait_commands.h"
#include "foundation/vocabulary.h"
#include "input/context/context_creators.h"
#include "input/context/with_blocking_input_context.h"
#include "input/widgets/fade_canvas_group.h"
#include "runtime/animation/animator.h"
#include "runtime/device/application.h"
#include "runtime/ui/canvas_group.h"
#include "shell/prompts/prompt_animation.h"
#include "shell/prompts/standard_prompts.h"

namespace hfi::core::ui::prompt {

using namespace prompts;
using behaviours::PromptAnims, behaviours::VisibilityPromptAnimator;
using input::FadeCanvasGroup;

namespace {

StepThrough withInstanceScopedInputBlock(Routine transition) {
  return StepThrough(transition ? Make<core::commands::WithBlockingInputContext>(std::move(transition))
                                : nullptr);
}

/// The template's own opening or closing, or null when its top object has neither kind of animator.
Routine transitionOf(const SceneObject& instance, bool opening) {
  // `PromptAnims` wins when both are there. Its own `AnimateOpen` returns a routine even if the
  // animation is missing, so such a template opens at once, without the fallback wait.
  if (const auto anims = instance.GetComponent<PromptAnims>()) {
    return opening ? anims->AnimateOpen() : anims->AnimateClose();
  }
  if (const auto visibility = instance.GetComponent<VisibilityPromptAnimator>()) {
    return opening ? visibility->AnimateOpen() : visibility->AnimateClose();
  }
  return nullptr;
}

prefabLookup::PrefabFlavorContext flavorsOf(const IPrompt& prompt) {
  const prefabLookup::PrefabFlavorContext byClass({TypeOf(prompt).ShortName()});
  const auto* flavored = dynamic_cast<const IPrefabPrompt*>(&prompt);
  return flavored ? byClass.WithFlavors(flavored->PrefabLookupTags()) : byClass;
}

void dismissIfPossible(IPrompt& prompt) {
  if (auto* dismissable = dynamic_cast<IDismissablePrompt*>(&prompt)) {
    dismissable->Dismiss();
  }
}

}  // namespace

PromptPtr GenericPrompter::CurrentPrompt() const {
  return currentPrompts->empty() ? nullptr : currentPrompts->back().prompt;
}

Routine GenericPrompter::Prompt(PromptPtr prompt, ScopedPromptDisplayData displayData) {
  if (!prompt) throw ArgumentException("There is no prompt to show.");
  co_yield StepThrough(waitForTurn(prompt));

  const Shown shown{prompt, displayData};
  Ref<SceneObject> instance;
  // Runs when the routine is destroyed or throws from here on. It is set up before `begin`, so no
  // entry can be left behind in the list.
  ScopeExit cutShort([&] { runtime::RunLogged([&] { takeDown(instance, prompt); }, this); });
  begin(shown);

  instance = getPromptInstance(*prompt);
  if (!instance) {
    cutShort.Dismiss();
    Log::Error("Prefab lookup failed for prompt " + prompt->ToString(), this);
    removeCurrent(prompt);
    restoreModalBackground();
    co_return;
  }
  connect(*instance, shown);
  placeModalBackground();

  co_yield StepThrough(open(instance, prompt));
  co_yield StepThrough(waitUntilResolved(shown));
  co_yield StepThrough(close(instance, prompt));

  cutShort.Dismiss();
  // At once, because `placeModalBackground` counts the children and the closed instance must no
  // longer be among them.
  DestroyImmediate(instance);
  placeModalBackground();
}

Routine GenericPrompter::waitForTurn(PromptPtr prompt) {
  pendingPrompts->push_back(prompt);
  // Also leaves the list when the display is stopped while waiting; a stale entry would make
  // `close` fade for a successor that never comes.
  const ScopeExit leave(
      [this, &prompt] { pendingPrompts->erase(std::ranges::find(*pendingPrompts, prompt)); });
  while (!canBeginPrompting(*prompt)) {
    co_yield NextFrame();
  }
}

// More than a query: each waiting prompt calls it every frame, and it may dismiss the one on top.
// Over a `TopLevelMenuPrompt`, a second menu gets true in the same call and opens while the first
// closes; a prompt that is no menu gets false and waits until `close` has taken the first off the
// list.
bool GenericPrompter::canBeginPrompting(const IPrompt& prompt) const {
  if (const auto animator = GetComponent<runtime::Animator>(); animator && !animator->IsInitialized()) {
    return false;
  }
  if (currentPrompts->empty()) return true;

  const auto current = std::dynamic_pointer_cast<IYieldablePrompt>(CurrentPrompt());
  if (!current) return false;
  if (current->DismissOnYield()) {
    dismissIfPossible(*current);
  }
  return current->YieldsTo(prompt);
}

void GenericPrompter::begin(const Shown& shown) {
  onShowModalBG.Invoke(shown.displayData.ShowModalBG);
  // Has to be asked before the entry is added, or the list would never be empty here.
  if (currentPrompts->empty()) {
    onNewPromptingStarted.Invoke();
  }
  currentPrompts->push_back(shown);
}

Ref<SceneObject> GenericPrompter::getPromptInstance(const IPrompt& prompt) const {
  const prefabLookup::PrefabFlavorContext wanted = flavorsOf(prompt);
  for (const auto& preloaded : preloadedPrompts) {
    if (wanted.Match(preloaded->GetMetadata())) return Instantiate(preloaded->sceneObject(), sceneObject());
  }

  const auto loader = GetComponent<prefabLookup::PrefabByFlavorLoader>();
  const auto loaded = loader ? loader->GetAndInstantiatePrefab(wanted, sceneObject()) : nullptr;
  return loaded ? &loaded->sceneObject() : nullptr;
}

void GenericPrompter::connect(SceneObject& instance, const Shown& shown) const {
  if (shown.displayData.SyncInputLayerToScope) {
    // The first scope decides; without one, or when it is null, the layer is 0.
    const int layer = scopes.empty() || !scopes.front() ? 0 : scopes.front()->Layer();
    for (const auto& creator :
         instance.GetComponentsInChildren<input::context::CreateInputContext>(Inactive::Include)) {
      creator->UpdateContextLayer(layer, true);
    }
  }

  const auto* withData = dynamic_cast<const IPromptWithData*>(shown.prompt.get());
  if (auto data = withData ? withData->PromptData() : nullptr) {
    instance.GetOrAddComponent<SubscriptionProvider>().SetData(std::move(data));
  }

  for (const auto& behaviour : instance.GetComponentsInChildren<behaviours::PromptBehaviourBase>()) {
    behaviour->Initialize(shown.prompt);
  }
}

Routine GenericPrompter::open(Ref<SceneObject> instance, PromptPtr prompt) {
  const Routine animation = transitionOf(*instance, true);
  co_yield withInstanceScopedInputBlock(animation ? animation
                                                  : Make<core::commands::Wait>(fallbackFadeTimeSecs));
  if (auto* fresh = dynamic_cast<IFreshRidePrompt*>(prompt.get())) {
    fresh->SetTheySeenMe(true);
  }
}

Routine GenericPrompter::waitUntilResolved(Shown shown) {
  bool wasCovered = false;
  while (!shown.prompt->Resolved()) {
    const bool isCovered = CurrentPrompt() != shown.prompt;
    // `exchange` gives the state of the frame before, so this fires once, when the cover goes. Say
    // A wants the background and B, opened over it, does not: `begin` sent false for B, and A
    // sends true again once B is off the list.
    if (std::exchange(wasCovered, isCovered) && !isCovered) {
      onShowModalBG.Invoke(shown.displayData.ShowModalBG);
    }
    co_yield NextFrame();
  }
}

Routine GenericPrompter::close(Ref<SceneObject> instance, PromptPtr prompt) {
  const Ref<runtime::CanvasGroup> group = instance->GetOrAddComponent<runtime::CanvasGroup>();
  group->SetInteractable(false);
  co_yield withInstanceScopedInputBlock(transitionOf(*instance, false));

  // Kept in the list until its own closing has ended, so that prompts it does not yield to go on
  // waiting. It leaves before the fade, so the next one can begin meanwhile.
  removeCurrent(prompt);
  if (!currentPrompts->empty() || !pendingPrompts->empty()) {
    co_yield withInstanceScopedInputBlock(
        Make<FadeCanvasGroup>(group, FadeCanvasGroup::FadeTypes::OpaqueToTransparent, fallbackFadeTimeSecs));
  } else if (blockingCloseAnim) {
    co_yield withInstanceScopedInputBlock(blockingCloseAnim->TriggerAndBlock());
  }
}

// A component's routines end after it has been disabled, and before its OnDestroy.
void GenericPrompter::takeDown(const Ref<SceneObject>& instance, const PromptPtr& prompt) {
  // A display that is merely stopped leaves the prompter enabled, which tells the two cases apart.
  const bool isBeingDestroyed = !IsActiveAndEnabled();
  if (!prompt->Resolved()) {
    const bool isSpinner = dynamic_cast<const Spinner*>(prompt.get()) != nullptr;
    if (isBeingDestroyed && runtime::Application::IsEditor() && !isSpinner && !suppressErrorOnSceneChange) {
      Log::Error("GenericPrompter destroyed while prompt is unresolved: " + prompt->ToString(), this);
    }
    dismissIfPossible(*prompt);
  }

  removeCurrent(prompt);
  Destroy(instance);
  if (!isBeingDestroyed) {
    restoreModalBackground();
  }
}

void GenericPrompter::removeCurrent(const PromptPtr& prompt) {
  // Finding no entry is normal: `close` has already removed it when a display is cut short during
  // the final fade.
  const auto entry = std::ranges::find(*currentPrompts, prompt, &Shown::prompt);
  if (entry != currentPrompts->end()) {
    currentPrompts->erase(entry);
  }
}

void GenericPrompter::restoreModalBackground() {
  onShowModalBG.Invoke(!currentPrompts->empty() && currentPrompts->back().displayData.ShowModalBG);
}

void GenericPrompter::placeModalBackground() const {
  if (!modalBackground) return;
  // The newest instance is last, so the place just behind it is the count less 2: children
  // [background, A, B] give 1, hence [A, background, B]. A lone child would give -1, which is
  // raised to 0.
  modalBackground->SetSiblingIndex(std::max(sceneObject().ChildCount() - 2, 0));
}

}  // namespace hfi::core::ui::prompt

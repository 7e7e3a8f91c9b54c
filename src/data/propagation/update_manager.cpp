/*
 * Runs the passes that wake observers. Two kinds of request feed a pass: changed objects, whose
 * registered observers are looked up, and observers queued directly. Each round handles the
 * changed objects first and the queue second, and rounds repeat while waking adds more. The set
 * updatedObjects is shared by both steps and lasts for the whole pass, so an observer reached both
 * ways runs once.
 */
#include "data/propagation/update_manager.h"

#include "data/composition/data_composition.h"
#include "foundation/logging/debug.h"
#include "runtime/core/format.h"

namespace amber {

using runtime::Format, runtime::ObjectId;

namespace {

// Exceptions are logged and not passed on, so one failing observer does not keep the rest of the
// pass from running.
void Wake(const Ref<IAmDirty>& observer) {
  if (!observer) return;
  try {
    observer->DirtyUpdate();
  } catch (...) {
    if (const Ref<Component> context = observer.As<Component>()) {
      Logging::Debug::LogException(std::current_exception(), context.Get());
    } else {
      Logging::Debug::LogException(std::current_exception());
    }
  }
}

std::string TextOf(const Object* object) {
  if (!object) return "null";
  const auto* component = dynamic_cast<const DataComponent*>(object);
  return component ? component->ToString() : TypeOf(*object).FullName();
}

}  // namespace

void UpdateManager::Add(const Object& changed) {
  if (state->announced.insert(changed.Id()).second) {
    state->objects.push_back(changed.Id());
  }
}

void UpdateManager::MarkDirty(IAmDirty& observer) {
  if (observer.dirtyNode->queue == Id()) return;
  state->dirtyObjects.emplace_back(observer);
  *observer.dirtyNode = {Id(), state->dirtyObjects.size() - 1};
}

void UpdateManager::RemoveDirty(IAmDirty& observer) {
  if (observer.dirtyNode->queue != Id()) return;
  // The place is emptied, not erased, because the other queued observers remember their positions
  // by index.
  state->updatedObjects.erase(std::exchange(state->dirtyObjects[observer.dirtyNode->position], nullptr).Id());
  *observer.dirtyNode = {};
}

void UpdateManager::UpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed, ChainObserver chain) {
  const Ref<IAmDirty> added = observer;
  std::vector<DirtyObserver>& registered = state->dirtyObservers[observed.Id()];
  if (std::ranges::none_of(registered, [&](const DirtyObserver& entry) { return entry.observer == added; })) {
    registered.push_back({added, chain});
  }
}

void UpdateManager::DontUpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed) {
  const auto found = state->dirtyObservers.find(observed.Id());
  if (found == state->dirtyObservers.end()) return;
  // Entries whose observer no longer exists are dropped along the way.
  std::erase_if(found->second,
                [&](const DirtyObserver& entry) { return !entry.observer || entry.observer == &observer; });
  if (found->second.empty()) {
    state->dirtyObservers.erase(found);
  }
}

std::string UpdateManager::GetStatistics() const {
  const auto queued =
      std::ranges::count_if(state->dirtyObjects, [](const auto& entry) { return bool(entry); });
  return Format("IAmDirty Objects:{0}\nObjects:{1}\nObservers:{2}\n", queued, state->objects.size(),
                state->dirtyObservers.size());
}

std::string UpdateManager::OutputDirtyObservers() const {
  std::string text;
  for (const auto& [observed, registered] : state->dirtyObservers) {
    text += Format("object:{0}\n", TextOf(runtime::FindObject(observed)));
    for (std::size_t index = 0; index < registered.size(); ++index) {
      text += Format("Observer {0}:   \n", index);
    }
  }
  return text;
}

void UpdateManager::runPass() {
  // A pass requested from inside a DirtyUpdate returns here, before the scope guard exists, so it
  // cannot clear the state of the running pass.
  if (std::exchange(state->inPass, true)) return;
  const ScopeExit endPass([this] {
    state->inPass = false;
    if (!state->updatedObjects.empty()) {
      state->updatedObjects.clear();
    }
  });
  while (!state->objects.empty() || !state->dirtyObjects.empty()) {
    wakeObserversOfChanged();
    wakeQueued();
  }
}

void UpdateManager::wakeObserversOfChanged() {
  std::vector<Ref<IAmDirty>> normalizedObservers;
  for (const ObjectId changed : state->objects) {
    collectObservers(changed, normalizedObservers);
  }
  // Cleared before anyone is woken, so that changes announced by the woken observers stay listed
  // for the next round. Collecting first also lets them alter registrations without disturbing the
  // iteration.
  state->objects.clear();
  state->announced.clear();
  std::ranges::for_each(normalizedObservers, Wake);
}

void UpdateManager::collectObservers(ObjectId observed, std::vector<Ref<IAmDirty>>& normalizedObservers) {
  const auto found = state->dirtyObservers.find(observed);
  if (found == state->dirtyObservers.end()) return;
  for (const auto& [observer, chainObserver] : found->second) {
    // Marking the observer before following its chain ends cycles: if A and B observe each other
    // with chaining, a change of A collects B, then A, and then finds B already marked.
    if (!observer || !state->updatedObjects.insert(observer.Id()).second) continue;
    normalizedObservers.push_back(observer);
    if (chainObserver == ChainObserver::Yes) {
      collectObservers(observer.Id(), normalizedObservers);
    }
  }
}

void UpdateManager::wakeQueued() {
  // By position, because waking an observer may queue more.
  for (std::size_t position = 0; position < state->dirtyObjects.size(); ++position) {
    // Held as a copy, since queueing during the wake may reallocate the vector.
    const Ref<IAmDirty> observer = state->dirtyObjects[position];
    if (observer && !state->updatedObjects.contains(observer.Id())) {
      Wake(observer);
      state->updatedObjects.insert(observer.Id());
    }
  }
  // The nodes are reset only after the whole loop. Until then a woken observer still counts as
  // queued, so marking it dirty again adds nothing.
  for (const Ref<IAmDirty>& observer : state->dirtyObjects) {
    if (observer) {
      *observer->dirtyNode = {};
    }
  }
  state->dirtyObjects.clear();
}

}  // namespace amber

#include "data/propagation/update_manager.h"

#include "data/composition/data_composition.h"
#include "foundation/logging/debug.h"
#include "runtime/core/format.h"

namespace amber {

using runtime::Format, runtime::ObjectId;

namespace {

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
    state->changed.push_back(changed.Id());
  }
}

void UpdateManager::MarkDirty(IAmDirty& observer) {
  if (observer.dirtyNode->queue == Id()) return;
  state->queue.emplace_back(observer);
  *observer.dirtyNode = {Id(), state->queue.size() - 1};
}

void UpdateManager::RemoveDirty(IAmDirty& observer) {
  if (observer.dirtyNode->queue != Id()) return;
  state->updated.erase(std::exchange(state->queue[observer.dirtyNode->position], nullptr).Id());
  *observer.dirtyNode = {};
}

void UpdateManager::UpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed, ChainObserver chain) {
  const Ref<IAmDirty> added = observer;
  std::vector<DirtyObserver>& registered = state->observers[observed.Id()];
  if (std::ranges::none_of(registered, [&](const DirtyObserver& entry) { return entry.observer == added; })) {
    registered.push_back({added, chain});
  }
}

void UpdateManager::DontUpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed) {
  const auto found = state->observers.find(observed.Id());
  if (found == state->observers.end()) return;
  std::erase_if(found->second,
                [&](const DirtyObserver& entry) { return !entry.observer || entry.observer == &observer; });
  if (found->second.empty()) {
    state->observers.erase(found);
  }
}

std::string UpdateManager::GetStatistics() const {
  const auto queued = std::ranges::count_if(state->queue, [](const auto& entry) { return bool(entry); });
  return Format("IAmDirty Objects:{0}\nObjects:{1}\nObservers:{2}\n", queued, state->changed.size(),
                state->observers.size());
}

std::string UpdateManager::OutputDirtyObservers() const {
  std::string text;
  for (const auto& [observed, registered] : state->observers) {
    text += Format("object:{0}\n", TextOf(runtime::FindObject(observed)));
    for (std::size_t index = 0; index < registered.size(); ++index) {
      text += Format("Observer {0}:   \n", index);
    }
  }
  return text;
}

void UpdateManager::runPass() {
  if (std::exchange(state->inPass, true)) return;
  const ScopeExit endPass([this] {
    state->inPass = false;
    if (!state->updated.empty()) {
      state->updated.clear();
    }
  });
  while (!state->changed.empty() || !state->queue.empty()) {
    wakeObserversOfChanged();
    wakeQueued();
  }
}

void UpdateManager::wakeObserversOfChanged() {
  std::vector<Ref<IAmDirty>> toWake;
  for (const ObjectId changed : state->changed) {
    collectObservers(changed, toWake);
  }
  state->changed.clear();
  state->announced.clear();
  std::ranges::for_each(toWake, Wake);
}

void UpdateManager::collectObservers(ObjectId observed, std::vector<Ref<IAmDirty>>& toWake) {
  const auto found = state->observers.find(observed);
  if (found == state->observers.end()) return;
  for (const auto& [observer, chain] : found->second) {
    if (!observer || !state->updated.insert(observer.Id()).second) continue;
    toWake.push_back(observer);
    if (chain == ChainObserver::Yes) {
      collectObservers(observer.Id(), toWake);
    }
  }
}

void UpdateManager::wakeQueued() {
  // By position, because waking an observer may queue more.
  for (std::size_t position = 0; position < state->queue.size(); ++position) {
    const Ref<IAmDirty> observer = state->queue[position];
    if (observer && !state->updated.contains(observer.Id())) {
      Wake(observer);
      state->updated.insert(observer.Id());
    }
  }
  for (const Ref<IAmDirty>& observer : state->queue) {
    if (observer) {
      *observer->dirtyNode = {};
    }
  }
  state->queue.clear();
}

}  // namespace amber

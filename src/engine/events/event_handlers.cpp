/*
 * Keeps one list of handlers for each event class and walks from an event's own class up through
 * its bases to call them. Lists are copied on write, while the entries in them are shared. A
 * running dispatch therefore iterates a stable list, yet sees at once which handlers were removed.
 */
#include "engine/events/event_handlers.h"

#include <algorithm>
#include <ranges>

#include "foundation/commands/command_util.h"
#include "runtime/core/format.h"
#include "runtime/core/log.h"

namespace hfi::core::events {
namespace {

// Gives a list that may be changed: a new one for an empty slot, a copy if a dispatch also holds
// it, otherwise the list itself. The copy shares its entries with the old list.
template <class List>
List& writable(std::shared_ptr<List>& list) {
  if (!list) {
    list = std::make_shared<List>();
  } else if (list.use_count() > 1) {
    list = std::make_shared<List>(*list);
  }
  return *list;
}

}  // namespace

void EventHandlers::AddHandler(WeakDelegate handler) {
  Entries& entries = writable(typeDelegates[&handler.EventType()]);
  if (std::ranges::any_of(entries, [&](const auto& entry) { return entry->handler.Equals(handler); })) return;
  entries.push_back(std::make_shared<Entry>(Entry{.handler = std::move(handler)}));
}

int EventHandlers::RemoveHandler(const WeakDelegate& handler) {
  return removeWhere([&](const WeakDelegate& listed) {
    return listed.EventType() == handler.EventType() && listed.Equals(handler);
  });
}

int EventHandlers::RemoveHandlersOf(const runtime::Object& receiver) {
  return removeWhere([&](const WeakDelegate& listed) { return listed.GetStrongRef().Id() == receiver.Id(); });
}

void EventHandlers::Clear() {
  removeWhere([](const WeakDelegate&) { return true; });
}

bool EventHandlers::DispatchEvent(HFIEvent& event) const {
  bool handled = false;
  for (const runtime::TypeInfo* type = &runtime::TypeOf(event); type; type = type->Base()) {
    const auto found = typeDelegates.find(type);
    if (found == typeDelegates.end()) continue;
    handled = true;
    // Holding a second reference makes any change during the calls go to a copy, so this iteration
    // stays valid.
    const std::shared_ptr<const Entries> snapshot = found->second;
    for (const auto& entry : std::views::reverse(*snapshot)) {
      if (entry->removed) continue;
      runtime::RunLogged([&] { entry->handler.Invoke(event); });
    }
  }
  return handled;
}

bool EventHandlers::Cleanup(bool logCleanedTypes) {
  const int typesLeft = removeWhere([&](const WeakDelegate& handler) {
    // A free function is always alive, so the handlers that get past this line have a receiver
    // class to name in the warning.
    if (handler.IsAlive()) return false;
    if (logCleanedTypes) {
      runtime::Log::Warning(
          runtime::Format("Event listener ({0}) of type {1} was not removed!",
                          ::commands::util::CommandUtil::GetTypeTree(*handler.DeclaringClass()),
                          handler.EventType().ShortName()));
    }
    return true;
  });
  return typesLeft == 0;
}

int EventHandlers::removeWhere(const std::function<bool(const WeakDelegate&)>& unwanted) {
  for (auto type = typeDelegates.begin(); type != typeDelegates.end();) {
    Entries& entries = writable(type->second);
    for (const auto& entry : std::views::reverse(entries)) {
      // The flag is set before the entry is erased, because a running dispatch may still hold the
      // old list and skips only flagged entries.
      entry->removed = unwanted(entry->handler);
    }
    std::erase_if(entries, [](const auto& entry) { return entry->removed; });
    type = entries.empty() ? typeDelegates.erase(type) : std::next(type);
  }
  return static_cast<int>(typeDelegates.size());
}

}  // namespace hfi::core::events

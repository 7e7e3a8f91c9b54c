#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

#include "runtime/vocabulary.h"

namespace amber {

class UpdateManager;

/// An `Object` that the `UpdateManager` can wake.
class IAmDirty {
 public:
  virtual ~IAmDirty() = default;
  /// Called at most once in a pass.
  virtual void DirtyUpdate() = 0;

 private:
  friend class UpdateManager;

  /// Where this object waits, so that queueing and unqueueing need no search.
  struct DirtyNode {
    runtime::ObjectId queue;
    std::size_t position = 0;
  };
  Transient<DirtyNode> dirtyNode;
};

/// The usual base of observer components.
class DirtyBehaviour : public Component, public IAmDirty {
 public:
  void DirtyUpdate() override {}
};

/// Whether waking an observer also counts as a change of the observer, for those that observe it in turn.
enum class ChainObserver { No, Yes };

/// Wakes the observers of changed objects, in one pass during the frame's updates and one after them.
/// A pass goes on until nothing is left, but wakes no observer twice: a request for one that has already run
/// is dropped, which is what makes the pass end. Observers and objects are held weakly.
class UpdateManager : public Component {
 public:
  /// Announces that `changed` has changed.
  void Add(const Object& changed);

  /// Queues the observer itself; one that is queued already keeps its place.
  void MarkDirty(IAmDirty& observer);
  /// Takes a queued observer off the queue, and lets it run again in the current pass.
  void RemoveDirty(IAmDirty& observer);

  /// Registering again changes nothing, not even `chain`.
  void UpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed,
                               ChainObserver chain = ChainObserver::No);
  void DontUpdateMeWhenThisIsDirty(IAmDirty& observer, const Object& observed);

  /// Runs an extra pass now.
  void LateRoutineUpdate() { runPass(); }

  std::string GetStatistics() const;
  std::string OutputDirtyObservers() const;

 private:
  struct DirtyObserver {
    Ref<IAmDirty> observer;
    ChainObserver chainObserver;
  };

  struct State {
    /// An observer that was taken off leaves an empty place.
    std::vector<Ref<IAmDirty>> dirtyObjects;
    /// In the order of announcing, with the set to keep out repeats.
    std::vector<runtime::ObjectId> objects;
    std::unordered_set<runtime::ObjectId> announced;
    std::unordered_set<runtime::ObjectId> updatedObjects;
    OrderedMap<runtime::ObjectId, std::vector<DirtyObserver>> dirtyObservers;
    bool inPass = false;
  };

  void Update() override { runPass(); }
  void LateUpdate() override { runPass(); }

  void runPass();
  void wakeObserversOfChanged();
  void collectObservers(runtime::ObjectId observed, std::vector<Ref<IAmDirty>>& normalizedObservers);
  void wakeQueued();

  Transient<State> state;
};

}  // namespace amber

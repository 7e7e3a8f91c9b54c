#pragma once

#include "foundation/application_quit_handler.h"
#include "runtime/vocabulary.h"

/// Marks a component that the `GameManagers` on its object registers.
class IGameManager {
 public:
  virtual ~IGameManager() = default;
};

/// The managers on one persistent object, by type. None is handed out once the app is quitting.
class GameManagers : public Component, public hfi::core::client::IApplicationQuitHandler {
 public:
  static bool Exists();
  /// Throws when no instance is alive, and so do the two lookups that go through it.
  static GameManagers& Get();

  /// Empty while quitting; otherwise throws when there is no such manager.
  template <class T>
  static Ref<T> GetMgr() {
    GameManagers& managers = Get();
    return managers.shuttingDown ? nullptr : &managers.GetManager<T>();
  }

  template <class T>
  static Ref<T> TryGetMgr() {
    return Get().TryGetManager<T>();
  }

  template <class T>
  T& GetManager() {
    const Ref<T> manager = TryGetManager<T>();
    if (!manager)
      throw InvalidOperationException("Could not find GameManager of type " + TypeOf<T>().ShortName());
    return *manager;
  }

  /// T may be a base class or an interface.
  template <class T>
  Ref<T> TryGetManager() {
    return find(TypeOf<T>()).template As<T>();
  }

  /// Throws for a second manager of the same class.
  void RegisterManager(IGameManager& manager);

  void HandleApplicationQuit() override { shuttingDown = true; }

 private:
  void Awake() override;

  Ref<IGameManager> find(const TypeInfo& type);

  Transient<OrderedMap<const TypeInfo*, Ref<IGameManager>>> registry;
  bool shuttingDown = false;
};

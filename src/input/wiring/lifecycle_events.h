#pragma once

#include "runtime/vocabulary.h"

// Each turns one of its own hooks into an event for a builder to bind.
namespace hfi::core::input {

class EventsOnAwake : public Component {
 public:
  Event<> OnAwakeEvent;

 private:
  void Awake() override { OnAwakeEvent.Invoke(); }
};

class EventsOnEnable : public Component {
 public:
  Event<> OnEnableEvent;

 private:
  void OnEnable() override { OnEnableEvent.Invoke(); }
};

class EventsOnStart : public Component {
 public:
  Event<> OnStartEvent;

 private:
  void Start() override { OnStartEvent.Invoke(); }
};

class EventsOnDisable : public Component {
 public:
  Event<> OnDisableEvent;

 private:
  void OnDisable() override { OnDisableEvent.Invoke(); }
};

class EventsOnDestroy : public Component {
 public:
  Event<> OnDestroyEvent;

 private:
  void OnDestroy() override { OnDestroyEvent.Invoke(); }
};

}  // namespace hfi::core::input

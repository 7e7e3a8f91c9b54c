#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "input/presses/input_manager.h"

namespace hfi::core::input {

/// Recognises something in the presses that go down on one transform.
class IPressProcessor {
 public:
  virtual ~IPressProcessor() = default;

  /// It may have been destroyed.
  virtual const Ref<runtime::Transform>& Transform() const = 0;
  /// Whether it holds no state worth keeping.
  virtual bool ReadyForCleanUp() const = 0;
  virtual void Process(const PressEvent& event) = 0;
  virtual void Update(double unscaledTime) = 0;
};

/// The usual processor: it sets `readyForCleanup` when it updates.
class PressProcessor : public IPressProcessor {
 public:
  const Ref<runtime::Transform>& Transform() const final { return transform; }
  bool ReadyForCleanUp() const final { return readyForCleanup; }
  /// Throws ArgumentException for a press that did not go down on the transform.
  void Process(const PressEvent& event) final;

 protected:
  explicit PressProcessor(Ref<runtime::Transform> transform) : transform(std::move(transform)) {}

  virtual void pressStarted(const PressPtr& press) = 0;
  virtual void pressEnded(const PressPtr& press) = 0;

  bool readyForCleanup = false;

 private:
  Ref<runtime::Transform> transform;
};

/// Keeps a processor for each transform from the first press on it until the processor is idle. The end of a
/// press goes where its start went, wherever the pointer is by then.
class PressProcessors : public Object {
 public:
  using Factory = std::function<std::unique_ptr<IPressProcessor>(const Ref<Transform>&)>;

  explicit PressProcessors(Factory factory) : factory(std::move(factory)) {}
  PressProcessors(const PressProcessors&) = delete;

  void Process(const PressEvent& event);
  void Update(double unscaledTime);
  std::size_t Count() const { return map.size(); }

 private:
  Factory factory;
  OrderedMap<Ref<Transform>, std::unique_ptr<IPressProcessor>> map;
  std::vector<IPressProcessor*> updating;
};

/// A component that feeds the `InputManager`'s presses to processors, and updates them in every frame.
class PressDispatcher : public Component {
 protected:
  /// For `Start`.
  void addProcessors(PressProcessors::Factory factory);

 private:
  void Update() final;
  void OnDestroy() final;

  Ref<InputManager> input;
  Transient<std::vector<std::unique_ptr<PressProcessors>>> processors;
};

}  // namespace hfi::core::input

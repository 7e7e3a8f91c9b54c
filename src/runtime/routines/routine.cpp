/*
 * Runs coroutines step by step behind the Sequence interface. MoveNext resumes the frame, or first
 * steps the child that it waits on, and the promise publishes each yield into the Coroutine's own
 * `current`, where it outlives the frame. A routine with an owner also hangs in that object's
 * list, through which AbandonRoutines ends it. Abandon during a step leaves the frame alone, and
 * MoveNext destroys it once the step is over.
 */
#include "runtime/routines/routine.h"

#include "runtime/core/exceptions.h"
#include "runtime/core/type_info.h"

namespace runtime {
namespace detail {

/// A coroutine frame as a Sequence. The frame goes as soon as it ends, is dropped, or its owner dies, but
/// never while it is running.
class Coroutine final : public Sequence {
 public:
  explicit Coroutine(Promise& promise)
      : frame(std::coroutine_handle<Promise>::from_promise(promise)),
        owner(const_cast<Object*>(promise.owner)) {
    promise.current = &current;
    if (!owner) return;
    promise.ownerId = owner->Id();
    next = std::exchange(owner->routines, this);
    if (next) next->previous = this;
  }

  ~Coroutine() override { Abandon(); }

  bool MoveNext() override {
    if (!frame) return false;
    if (stepping) throw InvalidOperationException("A routine cannot step itself.");

    stepping = true;
    step();
    stepping = false;

    if (!frame.done() && !abandoned) return true;
    // Copied out first, since Abandon destroys the promise along with the frame.
    const std::exception_ptr failure = frame.promise().failure;
    Abandon();
    if (failure) std::rethrow_exception(failure);
    return false;
  }

  const Yield& Current() override { return current; }

  std::string ToString() const override {
    return owner ? "Routine of " + TypeOf(*owner).ShortName() : "Routine";
  }

  void Abandon() override {
    abandoned = true;
    leaveOwner();
    if (!frame || stepping) return;
    // Clearing `frame` first makes a nested Abandon, called by a destructor in the dying frame,
    // return early instead of destroying it twice.
    const auto ending = std::exchange(frame, nullptr);
    ending.promise().steppedChild.Abandon();
    ending.destroy();
  }

 private:
  void step() noexcept {
    Promise& promise = frame.promise();
    while (!abandoned) {
      // A child that yields twice fills two steps of this routine; the third finds it ended and
      // resumes the frame in that same step. The loop goes round again when the frame then yields
      // another child.
      if (promise.steppedChild && stepChild(promise)) return;
      if (abandoned) return;
      frame.resume();
      if (frame.done() || !promise.steppedChild) return;
    }
  }

  static bool stepChild(Promise& promise) {
    try {
      if (promise.steppedChild.MoveNext()) {
        promise.publish(promise.steppedChild.Current());
        return true;
      }
    } catch (...) {
      // Kept for await_resume, which throws it inside the routine at its co_yield when the frame
      // resumes.
      promise.failure = std::current_exception();
    }
    promise.steppedChild = nullptr;
    return false;
  }

  void leaveOwner() {
    if (!owner) return;
    (previous ? previous->next : owner->routines) = next;
    if (next) next->previous = previous;
    owner = nullptr;
  }

  std::coroutine_handle<Promise> frame;
  Yield current;
  bool stepping = false;
  bool abandoned = false;

  // The owner's list of its member routines.
  Object* owner;
  Coroutine* previous = nullptr;
  Coroutine* next = nullptr;
};

Routine Promise::get_return_object() { return std::make_shared<Coroutine>(*this); }

std::suspend_always Promise::yield_value(Yield value) {
  publish(std::move(value));
  return {};
}

Promise::StepThroughAwaiter Promise::yield_value(StepThrough step) {
  steppedChild = std::move(step.child);
  return {*this};
}

void Promise::StepThroughAwaiter::await_resume() const {
  // Taken out as it is thrown: were it left, MoveNext would throw it again at the end even though
  // the routine had caught it.
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

void Promise::publish(Yield value) {
  if (!value.origin) value.origin = ownerId;
  *current = std::move(value);
}

}  // namespace detail

void Object::AbandonRoutines() {
  // Abandon unlinks the head even while that routine is running, so the loop moves on and ends.
  while (routines) {
    routines->Abandon();
  }
}

bool Routine::MoveNext() const {
  if (!sequence) throw MissingReferenceException("An empty routine cannot be stepped.");
  // The step may drop every other reference to the sequence, this handle included.
  const std::shared_ptr<Sequence> held = sequence;
  return held->MoveNext();
}

const Yield& Routine::Current() const {
  if (!sequence) throw MissingReferenceException("An empty routine yields nothing.");
  return sequence->Current();
}

std::string Routine::ToString() const { return sequence ? sequence->ToString() : ""; }

void Routine::Abandon() const {
  // Destructors run by Abandon may drop this handle, so a copy keeps the sequence alive.
  if (const std::shared_ptr<Sequence> held = sequence) held->Abandon();
}

Yield::Yield(Routine child) {
  if (child) what = std::move(child);
}

Yield::Yield(std::shared_ptr<const Waitable> work) {
  // Null leaves NextFrame in place, so ToString can dereference the work it finds.
  if (work) what = std::move(work);
}

std::string Yield::ToString() const {
  if (IsNextFrame()) return "";
  if (const auto* child = GetIf<Routine>()) return child->ToString();
  if (const auto* work = GetIf<std::shared_ptr<const Waitable>>()) return TypeOf(**work).ShortName();
  return std::visit([](const auto& wait) { return TypeOf(wait).ShortName(); }, what);
}

}  // namespace runtime

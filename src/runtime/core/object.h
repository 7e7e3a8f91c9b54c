#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace runtime {

class Object;

/// Names one object for ever: a slot is used again, but never with the same generation.
struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  explicit operator bool() const { return slot != 0; }
  auto operator<=>(const ObjectId&) const = default;
};

namespace detail {

class Coroutine;

struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};

// Slots lie in blocks that never move, so following a reference takes no lock.
inline constexpr std::uint32_t kSlotsPerBlock = 4096;
inline constexpr std::uint32_t kMaxSlotBlocks = 4096;
extern ObjectSlot* objectSlotBlocks[kMaxSlotBlocks];

inline ObjectSlot& SlotOf(ObjectId id) {
  return objectSlotBlocks[id.slot / kSlotsPerBlock][id.slot % kSlotsPerBlock];
}

}  // namespace detail

/// The object with that id, or null once it is gone.
inline Object* FindObject(ObjectId id) {
  if (!id) return nullptr;
  const detail::ObjectSlot& slot = detail::SlotOf(id);
  return slot.generation == id.generation ? slot.object : nullptr;
}

/// Anything that others may refer to weakly (`Ref`), and so anything that can listen to an `Event`:
/// scene objects and components, but also commands, prompts and models, whoever owns them.
///
/// A routine that is a member function of an Object ends when that object dies, whoever is running it.
class Object {
 public:
  Object() = default;
  /// A copy is another object.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  ObjectId Id() const { return id ? id : acquireId(); }

  /// Makes every reference to this object dead now, ahead of its destructor.
  void Retire();

  /// Ends this object's member routines. Owners call it before the destructor, so that the routines' scope
  /// guards still find the object whole.
  void AbandonRoutines();

 private:
  friend class CloneMap;
  friend class detail::Coroutine;

  ObjectId acquireId() const;

  mutable ObjectId id;
  detail::Coroutine* routines = nullptr;
};

}  // namespace runtime

template <>
struct std::hash<runtime::ObjectId> {
  std::size_t operator()(runtime::ObjectId id) const noexcept {
    return (std::size_t{id.generation} << 32) | id.slot;
  }
};

namespace runtime {

/// While one exists, copying a `Ref` to an original gives a `Ref` to its copy. That is how a clone's
/// references, those in vectors and lambdas included, come to point into the clone.
class CloneMap {
 public:
  CloneMap();
  CloneMap(const CloneMap&) = delete;
  ~CloneMap();

  /// Sets an id aside for the copy, so that references to it can be made before it exists.
  void Reserve(const Object& original);
  void Assign(const Object& original, Object& copy);

  static bool IsCloning() { return current != nullptr; }
  static ObjectId Retarget(ObjectId id) { return current ? current->lookUp(id) : id; }

 private:
  ObjectId lookUp(ObjectId id) const;

  static inline thread_local constinit CloneMap* current = nullptr;
  CloneMap* outer;
  std::unordered_map<ObjectId, ObjectId> copies;
};

}  // namespace runtime

#include "runtime/core/object.h"

#include <mutex>
#include <utility>

#include "runtime/core/exceptions.h"

namespace runtime {

detail::ObjectSlot* detail::objectSlotBlocks[kMaxSlotBlocks];

namespace {

class SlotAllocator {
 public:
  ObjectId Acquire(Object* object) {
    const std::scoped_lock lock(mutex);
    ObjectId id{.slot = takeSlot()};
    detail::ObjectSlot& slot = detail::SlotOf(id);
    slot.object = object;
    id.generation = slot.generation;
    return id;
  }

  void Release(ObjectId id) {
    const std::scoped_lock lock(mutex);
    detail::ObjectSlot& slot = detail::SlotOf(id);
    if (slot.generation != id.generation) return;
    slot = {.generation = id.generation + 1};
    freeSlots.push_back(id.slot);
  }

 private:
  std::uint32_t takeSlot() {
    if (!freeSlots.empty()) {
      const std::uint32_t slot = freeSlots.back();
      freeSlots.pop_back();
      return slot;
    }
    const std::uint32_t block = nextSlot / detail::kSlotsPerBlock;
    if (block == detail::kMaxSlotBlocks) throw InvalidOperationException("Too many live objects.");
    if (!detail::objectSlotBlocks[block]) {
      detail::objectSlotBlocks[block] = new detail::ObjectSlot[detail::kSlotsPerBlock];
    }
    return nextSlot++;
  }

  std::mutex mutex;
  std::vector<std::uint32_t> freeSlots;
  std::uint32_t nextSlot = 1;
};

SlotAllocator& slots() {
  // Never destroyed: references stay safe to test until the process is gone.
  static auto& allocator = *new SlotAllocator();
  return allocator;
}

}  // namespace

Object::~Object() {
  AbandonRoutines();
  if (id) slots().Release(id);
}

void Object::Retire() { slots().Release(Id()); }

ObjectId Object::acquireId() const { return id = slots().Acquire(const_cast<Object*>(this)); }

CloneMap::CloneMap() : outer(std::exchange(current, this)) {}

CloneMap::~CloneMap() {
  current = outer;
  for (const auto& [original, copy] : copies) {
    if (!FindObject(copy)) slots().Release(copy);
  }
}

void CloneMap::Reserve(const Object& original) { copies.emplace(original.Id(), slots().Acquire(nullptr)); }

void CloneMap::Assign(const Object& original, Object& copy) {
  if (copy.id) throw InvalidOperationException("A copy constructor must not refer to the new object.");
  copy.id = copies.at(original.Id());
  detail::SlotOf(copy.id).object = &copy;
}

ObjectId CloneMap::lookUp(ObjectId id) const {
  const auto found = copies.find(id);
  return found == copies.end() ? id : found->second;
}

}  // namespace runtime

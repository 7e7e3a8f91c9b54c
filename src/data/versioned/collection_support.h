#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

namespace Tessel::utils::detail {

[[noreturn]] void ThrowReadOnly();
[[noreturn]] void ThrowDuplicateKey();
[[noreturn]] void ThrowModifiedDuringWalk();
/// Throws unless `count` elements from `index` on lie within a collection of `size`.
void CheckRange(int index, int count, std::size_t size);

/// The counters of a collection: the version that watchers poll, and the edits that end a running walk.
class ChangeCounter {
 public:
  std::uint64_t Version() {
    if (std::exchange(dirty, false)) ++version;
    return version;
  }
  const std::uint64_t& Edits() const { return edits; }

  void RecordEdit() {
    dirty = true;
    ++edits;
  }
  void Bump() { ++version; }

 private:
  std::uint64_t version = 1;
  std::uint64_t edits = 0;
  bool dirty = false;
};

/// Keeps its container alive, and throws instead of going astray once the container has been changed.
/// A plain container has no edit counter, so only a change of its size is noticed.
template <class Container>
class CheckedIterator {
 public:
  using iterator_category = std::forward_iterator_tag;
  using value_type = typename Container::value_type;
  using difference_type = std::ptrdiff_t;
  using reference = std::iter_reference_t<typename Container::const_iterator>;
  using pointer = const value_type*;

  CheckedIterator() = default;
  CheckedIterator(std::shared_ptr<const Container> container, typename Container::const_iterator position,
                  const std::uint64_t* edits = nullptr)
      : container(std::move(container)), position(position), edits(edits), expectedStamp(stamp()) {}

  reference operator*() const {
    check();
    return *position;
  }
  pointer operator->() const { return std::addressof(**this); }

  CheckedIterator& operator++() {
    check();
    ++position;
    return *this;
  }
  CheckedIterator operator++(int) {
    CheckedIterator before = *this;
    ++*this;
    return before;
  }

  bool operator==(const CheckedIterator& other) const { return position == other.position; }

 private:
  std::uint64_t stamp() const { return edits ? *edits : container->size(); }
  void check() const {
    if (stamp() != expectedStamp) ThrowModifiedDuringWalk();
  }

  std::shared_ptr<const Container> container;
  typename Container::const_iterator position;
  const std::uint64_t* edits = nullptr;
  std::uint64_t expectedStamp = 0;
};

/// What a versioned collection shares with its read-only views.
template <class Container>
struct VersionedContents {
  Container items;
  ChangeCounter counter;
};

template <class Contents, class Position>
auto CheckedAt(const std::shared_ptr<Contents>& contents, Position position) {
  return CheckedIterator<decltype(contents->items)>({contents, &contents->items}, position,
                                                    &contents->counter.Edits());
}

}  // namespace Tessel::utils::detail

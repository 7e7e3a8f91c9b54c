#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "runtime/core/log.h"

/// Small operations on values that may be absent: pointers, `Ref`s and optionals.
namespace hfi::core::util::HFIEnumerable {

namespace detail {

template <class T>
bool IsPresent(const T& value) {
  if constexpr (requires { *value; }) {
    return static_cast<bool>(value);
  } else {
    return true;
  }
}

template <class Node, class Selector>
void AppendPostOrder(std::vector<Node>& nodes, const Node& node, Selector& descendantsSelector) {
  for (const auto& child : std::invoke(descendantsSelector, node)) {
    AppendPostOrder<Node>(nodes, child, descendantsSelector);
  }
  nodes.push_back(node);
}

}  // namespace detail

/// The given elements without the absent ones.
template <class T, class... More>
std::vector<T> Only(T first, More... more) {
  std::vector<T> elements{std::move(first), T(std::move(more))...};
  std::erase_if(elements, [](const T& element) { return !detail::IsPresent(element); });
  return elements;
}

/// Calls `action` with the target when that is a T, and tells whether it was.
template <class T, class Pointer, class Action>
bool As(const Pointer& object, Action action) {
  T* const match = object ? dynamic_cast<T*>(std::addressof(*object)) : nullptr;
  if (match) {
    action(*match);
  }
  return match != nullptr;
}

/// The function's result for the input, or a default one when the input is absent.
template <class In, class Function>
auto AndAnd(const In& in, Function function) {
  using Out = std::remove_cvref_t<std::invoke_result_t<Function&, const In&>>;
  return in ? Out(std::invoke(function, in)) : Out();
}

/// Logs the text that `message` makes of the input, and passes the input on.
template <class T, class Message>
T Log(T in, Message message, bool logging = true) {
  if (logging) {
    runtime::Log::Info(message(in));
  }
  return in;
}

/// Every node after its children, the top one last.
template <class Node, class Selector>
std::vector<Node> PostOrderTraversal(const Node& top, Selector descendantsSelector) {
  std::vector<Node> nodes;
  detail::AppendPostOrder(nodes, top, descendantsSelector);
  return nodes;
}

}  // namespace hfi::core::util::HFIEnumerable

#pragma once

#include <concepts>
#include <memory>

#include "runtime/core/ref.h"

namespace runtime {
class Component;
}

namespace hfi::core::data {

namespace detail {

template <class T>
struct ModelHandleOf {
  using Type =
      std::conditional_t<std::derived_from<T, runtime::Component>, runtime::Ref<T>, std::shared_ptr<T>>;
};

template <class T>
  requires requires { typename T::ModelHandle; }
struct ModelHandleOf<T> {
  using Type = typename T::ModelHandle;
};

}  // namespace detail

/// How a view holds a T: a `Ref` to a component, an optional read-only view of a collection, and a
/// `shared_ptr` to anything else.
template <class T>
using ModelHandle = typename detail::ModelHandleOf<T>::Type;

/// Something that is handed a model to show.
template <class T, class Handle = ModelHandle<T>>
class IView {
 public:
  virtual ~IView() = default;
  virtual const Handle& Model() const = 0;
  virtual void SetModel(Handle model) = 0;
};

}  // namespace hfi::core::data

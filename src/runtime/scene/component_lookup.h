#pragma once

#include <vector>

#include "runtime/core/ref.h"

namespace runtime {

class Component;
class SceneObject;

/// Whether a search enters objects that are switched off. The object where it starts is always searched.
enum class Inactive { Skip, Include };

namespace detail {

enum class Reach { Self, Children, Parents, Scenes };

/// Called for each component in hierarchy order; true ends the search.
using ComponentVisitor = bool (*)(Component& component, void* result);
void VisitComponents(const SceneObject* start, Reach reach, Inactive inactive, ComponentVisitor visit,
                     void* result);

template <class T>
Ref<T> FindFirst(const SceneObject* start, Reach reach, Inactive inactive) {
  T* found = nullptr;
  const ComponentVisitor take = [](auto& component, void* result) {
    return (*static_cast<T**>(result) = dynamic_cast<T*>(&component)) != nullptr;
  };
  VisitComponents(start, reach, inactive, take, &found);
  return found;
}

template <class T>
std::vector<Ref<T>> FindAll(const SceneObject* start, Reach reach, Inactive inactive) {
  std::vector<Ref<T>> found;
  const ComponentVisitor collect = [](auto& component, void* result) {
    if (T* match = dynamic_cast<T*>(&component)) static_cast<std::vector<Ref<T>>*>(result)->push_back(match);
    return false;
  };
  VisitComponents(start, reach, inactive, collect, &found);
  return found;
}

}  // namespace detail

/// The searches that scene objects and components share. T may be a base class or an interface; disabled
/// components are found too. Searches of children and of parents begin with the object itself.
template <class Self>
class ComponentLookup {
 public:
  template <class T>
  Ref<T> GetComponent() const {
    return detail::FindFirst<T>(start(), detail::Reach::Self, Inactive::Include);
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    return detail::FindAll<T>(start(), detail::Reach::Self, Inactive::Include);
  }

  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindFirst<T>(start(), detail::Reach::Children, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
    return detail::FindAll<T>(start(), detail::Reach::Children, inactive);
  }

  template <class T>
  Ref<T> GetComponentInParent(Inactive inactive = Inactive::Include) const {
    return detail::FindFirst<T>(start(), detail::Reach::Parents, inactive);
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInParent(Inactive inactive = Inactive::Include) const {
    return detail::FindAll<T>(start(), detail::Reach::Parents, inactive);
  }

 private:
  const SceneObject* start() const { return &static_cast<const Self*>(this)->sceneObject(); }
};

/// Searches every loaded scene and the objects kept across scenes, but no templates.
template <class T>
Ref<T> FindComponentOfType(Inactive inactive = Inactive::Skip) {
  return detail::FindFirst<T>(nullptr, detail::Reach::Scenes, inactive);
}

template <class T>
std::vector<Ref<T>> FindComponentsOfType(Inactive inactive = Inactive::Skip) {
  return detail::FindAll<T>(nullptr, detail::Reach::Scenes, inactive);
}

}  // namespace runtime

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/scope_exit.h"
#include "runtime/scene/component.h"
#include "runtime/scene/transform.h"

namespace runtime {

/// What stays the same when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

inline constexpr std::string_view kUntagged = "Untagged";

namespace detail {

/// The class whose constructor `AddComponent` is running, if any.
inline constinit thread_local const std::type_info* componentUnderConstruction = nullptr;

template <class T, class... Arguments>
std::unique_ptr<T> Construct(Arguments&&... arguments) {
  const ScopeExit restore([outer = componentUnderConstruction] { componentUnderConstruction = outer; });
  componentUnderConstruction = &typeid(T);
  return std::make_unique<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace detail

/// A node of a scene: a name, a transform, components and children. Its parent owns it. A plain reference
/// or pointer to it is good until the end of the frame; keep a `Ref` for longer.
class SceneObject final : public Object, public ComponentLookup<SceneObject> {
 public:
  /// A new object at the top of the active scene.
  template <std::derived_from<Transform> TransformType = Transform>
  static SceneObject& Create(std::string name) {
    return activeSceneRoot().CreateChild<TransformType>(std::move(name));
  }

  /// A new last child, on this object's layer.
  template <std::derived_from<Transform> TransformType = Transform>
  SceneObject& CreateChild(std::string name) {
    return createChild(std::move(name), std::make_unique<TransformType>(), detail::kTraitsOf<TransformType>);
  }

  /// On an active object, and outside `Assemble`, the component is woken before this returns.
  template <std::derived_from<Component> T, class... Arguments>
  T& AddComponent(Arguments&&... arguments) {
    static_assert(std::is_copy_constructible_v<T>, "Components are cloned: keep this state in a Transient.");
    auto component = detail::Construct<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    attach(std::move(component), detail::kTraitsOf<T>);
    return added;
  }

  template <std::derived_from<Component> T>
  T& GetOrAddComponent() {
    const Ref<T> existing = GetComponent<T>();
    return existing ? *existing : AddComponent<T>();
  }

  SceneObject(const SceneObject&) = delete;
  ~SceneObject() override;

  SceneObject& sceneObject() const { return const_cast<SceneObject&>(*this); }
  Transform& transform() const { return *pose; }
  int ComponentCount() const { return static_cast<int>(components.size()); }
  Component& ComponentAt(int index) const { return *components.at(index); }

  const std::string& Name() const { return name; }
  void SetName(std::string value) { name = std::move(value); }
  /// The names from the top of the scene down to this object, joined by "/".
  std::string Path() const;
  const std::string& Tag() const { return tag; }
  void SetTag(std::string_view value);
  int Layer() const { return layer; }
  void SetLayer(int value);

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);
  /// Whether `Destroy` was called for it or an ancestor.
  bool IsDoomed() const;

  /// Empty at the top of a scene.
  Ref<SceneObject> Parent() const;
  /// The ancestor at the top of the scene, or this object.
  SceneObject& Root() const;
  /// Makes this the last child of `newParent`; an empty one means the top of the object's scene.
  void SetParent(const Ref<SceneObject>& newParent, Keep keep);
  /// True for the object itself too.
  bool IsChildOf(const SceneObject& ancestor) const;
  /// Moves this object to the top, where it outlives scene changes.
  void KeepAcrossScenes();

  /// Counts doomed children until the end of the frame.
  int ChildCount() const { return static_cast<int>(children.size()); }
  SceneObject& Child(int index) const;
  /// A snapshot without the doomed children, safe to walk while changing the tree.
  std::vector<Ref<SceneObject>> Children() const;
  /// The descendant at a path such as "Panel/Title", active or not.
  Ref<SceneObject> Find(std::string_view path) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

 private:
  friend class World;

  explicit SceneObject(std::string name) : name(std::move(name)) {}

  static SceneObject& activeSceneRoot();
  SceneObject& createChild(std::string childName, std::unique_ptr<Transform> childPose,
                           const detail::ComponentTraits& traits);
  void attach(std::unique_ptr<Component> component, const detail::ComponentTraits& traits);
  Component& own(std::unique_ptr<Component> component, const detail::ComponentTraits& traits);
  SceneObject& adopt(std::unique_ptr<SceneObject> child);
  std::unique_ptr<SceneObject> leaveParent();
  void moveUnder(SceneObject& newParent, Keep keep);

  std::string name;
  std::string tag{kUntagged};
  int layer = 0;
  /// Null for the hidden roots that hold a scene's or the templates' top objects, and once destroyed.
  SceneObject* parent = nullptr;
  Transform* pose = nullptr;
  std::vector<std::unique_ptr<Component>> components;
  std::vector<std::unique_ptr<SceneObject>> children;
  bool isHiddenRoot = false;
  bool activeSelf = true;
  bool activeInHierarchy = false;
  bool doomed = false;
  bool destroyed = false;
};

/// Runs `build` with `Awake` held back, so that what it creates is configured before any of it wakes.
/// Scene and template builders already run this way.
void Assemble(const std::function<void()>& build);

/// A deep copy, live or of a template, awake by the time it is returned. It is placed under `parent`, or
/// at the top of the active scene.
SceneObject& Instantiate(const SceneObject& original, const Ref<SceneObject>& parent = nullptr,
                         Keep keep = Keep::LocalPose);

namespace detail {
Component& InstantiateComponent(const Component& original, const Ref<SceneObject>& parent, Keep keep);
}

/// Copies the component's whole object, and returns the copy's matching component.
template <std::derived_from<Component> T>
T& Instantiate(const T& original, const Ref<SceneObject>& parent = nullptr, Keep keep = Keep::LocalPose) {
  return static_cast<T&>(detail::InstantiateComponent(original, parent, keep));
}

/// Destroys a scene object or a component at the end of the frame. Does nothing for an empty or dead one.
void Destroy(const Ref<Object>& target);
/// The same, once `seconds` of scaled time have passed.
void Destroy(const Ref<Object>& target, float seconds);
/// References go dead now. The memory stays until the end of the frame, so a caller up the stack is safe.
void DestroyImmediate(const Ref<Object>& target);

/// Every object with a tag, in the order of tagging; inactive ones and templates are among them.
const std::vector<SceneObject*>& TaggedObjects();
/// The first active object with this tag.
Ref<SceneObject> FindObjectWithTag(std::string_view tag);
std::vector<Ref<SceneObject>> FindObjectsWithTag(std::string_view tag);
/// The first active object, anywhere in the loaded scenes, at which `path` ends; "/" in front means the top.
Ref<SceneObject> FindObjectByPath(std::string_view path);

}  // namespace runtime

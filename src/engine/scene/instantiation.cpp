/*
 * Turns resource paths into copies in the scene, loading the template first and then copying it. A
 * missing resource is logged or thrown, depending on the function. InstantiateResourceAt also
 * poses the copy, and InstantiateResourceAs builds on it to return a component.
 */
#include "engine/scene/instantiation.h"

#include "runtime/assets/resources.h"
#include "runtime/core/format.h"

namespace SceneObjectUtil {
namespace {

using runtime::Exception;
using runtime::Format;
using runtime::Resources::LoadTemplate;

constexpr std::string_view kNoSuchResource = "Resource does not exist: {0}";

}  // namespace

Ref<SceneObject> InstantiateResource(std::string_view path) {
  const Ref<SceneObject> prototype = LoadTemplate(path);
  if (!prototype) {
    Log::Error(Format(kNoSuchResource, path));
  }
  // This overload accepts an empty prototype and returns an empty Ref, so a missing resource ends
  // in a log entry and no exception.
  return Instantiate(prototype);
}

SceneObject& InstantiateResourceOrThrow(std::string_view path) {
  const Ref<SceneObject> prototype = LoadTemplate(path);
  if (!prototype) throw Exception(Format(kNoSuchResource, path));
  return runtime::Instantiate(*prototype);
}

SceneObject& detail::InstantiateResourceAt(std::string_view path, Vector3 position,
                                           const Quaternion& rotation) {
  const Ref<SceneObject> prototype = LoadTemplate(path);
  if (!prototype) throw Exception(Format("Unable to load referenced resource '{0}'", path));

  Ref<SceneObject> copy;
  Assemble([&] {
    copy = runtime::Instantiate(*prototype);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(rotation);
  });
  if (!copy) throw Exception(Format("Unable to instantiate an object from resource '{0}'", path));
  return *copy;
}

void detail::ThrowResourceLacks(std::string_view path, const TypeInfo& type) {
  // The lookup's exception travels along as the cause; outside a handler, current_exception would
  // give null.
  throw Exception(Format("Resource '{0}' has no attached component of type {1}", path, type.FullName()),
                  std::current_exception());
}

}  // namespace SceneObjectUtil

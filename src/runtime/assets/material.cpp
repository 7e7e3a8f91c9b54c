/*
 * Keeps a material's look as a map from property name to one of four value types, beside a shared
 * table of global floats. Property writes pass through SetVisibleProperty, while a global write
 * invalidates the picture itself, and only if the old value had been read. The two meet in
 * TextureShift, where a panning material reads the pan clock.
 */
#include "runtime/assets/material.h"

#include "runtime/core/frame.h"
#include "runtime/core/statics.h"

namespace runtime {

namespace {

struct GlobalValue {
  float value = 0;
  bool wasRead = false;
};

// Looks up by view, so a string is built only for a new name. A new entry starts as zero: float 0
// for a global, and float 0 as the variant's first alternative for a property.
template <class Value>
Value& Entry(std::map<std::string, Value, std::less<>>& map, std::string_view name) {
  const auto found = map.find(name);
  return found != map.end() ? found->second : map[std::string(name)];
}

GlobalValue& Global(std::string_view name) {
  return Entry(Static<std::map<std::string, GlobalValue, std::less<>>>(), name);
}

MaterialPtr Painted(Material material, Color color, std::shared_ptr<Texture> texture) {
  material.SetColor(Material::kColor, color);
  material.SetTexture(Material::kTexture, std::move(texture));
  return std::make_shared<Material>(std::move(material));
}

}  // namespace

MaterialPtr Material::Lit(Color color, std::shared_ptr<Texture> texture) {
  return Painted(Material(), color, std::move(texture));
}

MaterialPtr Material::Unlit(Color color, std::shared_ptr<Texture> texture) {
  return Painted(Material(Shading::Unlit, Blending::Transparent), color, std::move(texture));
}

// A value stored under another type also gives the fallback: GetFloat on a name set with SetColor
// does not convert.
template <class T>
T Material::get(std::string_view name, T fallback) const {
  const auto found = properties.find(name);
  const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Material::set(std::string_view name, Value value) {
  SetVisibleProperty(Entry(properties, name), std::move(value));
}

float Material::GetFloat(std::string_view name, float fallback) const { return get(name, fallback); }

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const { return get(name, fallback); }

Color Material::GetColor(std::string_view name, Color fallback) const { return get(name, fallback); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return get<std::shared_ptr<Texture>>(name, nullptr);
}

Vector2 Material::TextureShift() const {
  const Vector4 offset = GetVector(kTextureOffset);
  const Vector2 speed(offset.x, offset.y);
  const Vector2 start(offset.z, offset.w);
  // A texture at rest must not read the clock, or each tick would redraw the screen. With offset
  // (0.5, 0, 0.25, 0) and a pan time of 2, the shift is (1.25, 0).
  return speed == Vector2(0) ? start : start + speed * GlobalFloat(kPanTime);
}

float Material::GlobalFloat(std::string_view name) {
  GlobalValue& global = Global(name);
  global.wasRead = true;
  return global.value;
}

void Material::SetGlobalFloat(std::string_view name, float value) {
  GlobalValue& global = Global(name);
  if (global.value == value) return;
  if (global.wasRead) {
    InvalidatePicture();
  }
  // Replacing the whole entry also clears wasRead, so further changes invalidate nothing until the
  // value is read again.
  global = {.value = value};
}

}  // namespace runtime

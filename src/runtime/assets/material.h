#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/maths/color.h"
#include "runtime/maths/vector.h"

namespace runtime {

class Material;
class Texture;

using MaterialPtr = std::shared_ptr<Material>;

/// What a surface looks like, as named properties. Materials are shared: copy one to change it for one user.
/// A property that was never set reads as its `fallback`.
class Material {
 public:
  /// The properties that meshes are drawn by. The colour multiplies the texture; the emission is added.
  static constexpr std::string_view kColor = "_color";
  static constexpr std::string_view kTexture = "_texture";
  static constexpr std::string_view kEmission = "_emission";
  /// The strength of highlights, from 0 (matt) to 1.
  static constexpr std::string_view kGloss = "_gloss";
  /// In x and y, how often the texture repeats.
  static constexpr std::string_view kTiling = "_tiling";
  /// In z and w, where the texture starts; in x and y, how far it pans per unit of the global `kPanTime`.
  static constexpr std::string_view kTextureOffset = "_textureOffset";
  static constexpr std::string_view kPanTime = "_SafeTime";

  enum class Shading { Lit, Unlit };
  /// A transparent surface shows what is behind it as far as its alpha says.
  enum class Blending { Opaque, Transparent };

  explicit Material(Shading shading = Shading::Lit, Blending blending = Blending::Opaque)
      : shading(shading), blending(blending) {}

  static MaterialPtr Lit(Color color, std::shared_ptr<Texture> texture = nullptr);
  /// Ignores the lights, and is transparent.
  static MaterialPtr Unlit(Color color, std::shared_ptr<Texture> texture = nullptr);

  bool IsLit() const { return shading == Shading::Lit; }
  bool IsTransparent() const { return blending == Blending::Transparent; }

  bool HasProperty(std::string_view name) const { return properties.contains(name); }
  float GetFloat(std::string_view name, float fallback = 0) const;
  Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;
  Color GetColor(std::string_view name, Color fallback = Color::White()) const;
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;

  void SetFloat(std::string_view name, float value) { set(name, value); }
  void SetVector(std::string_view name, Vector4 value) { set(name, value); }
  void SetColor(std::string_view name, Color value) { set(name, value); }
  void SetTexture(std::string_view name, std::shared_ptr<Texture> value) { set(name, std::move(value)); }

  /// Where the texture starts at this moment, panning included.
  Vector2 TextureShift() const;

  /// Values that all materials see. Changing one redraws the screen only if it was read since the last
  /// change, so a clock that nothing shows costs nothing.
  static float GlobalFloat(std::string_view name);
  static void SetGlobalFloat(std::string_view name, float value);

 private:
  using Value = std::variant<float, Vector4, Color, std::shared_ptr<Texture>>;

  template <class T>
  T get(std::string_view name, T fallback) const;
  void set(std::string_view name, Value value);

  Shading shading;
  Blending blending;
  std::map<std::string, Value, std::less<>> properties;
};

}  // namespace runtime

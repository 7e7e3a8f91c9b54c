#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace runtime::gl {

/// Owns one object of the current OpenGL context, which must outlive it.
class Handle {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Sampler, Framebuffer, Renderbuffer, Program };

  explicit Handle(Kind kind);
  Handle(Handle&& other) noexcept : kind(other.kind), name(std::exchange(other.name, 0)) {}
  ~Handle();

  unsigned Name() const { return name; }

 private:
  Kind kind;
  unsigned name = 0;
};

class Program {
 public:
  /// The sources start after the version line; `definitions` go in front of both. Throws
  /// NotSupportedException when the driver refuses them.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view definitions = {});

  void Use() const;
  /// -1 for a name that the program does not use. An array is found by its name alone.
  int Uniform(std::string_view name) const;

 private:
  Handle program{Handle::Kind::Program};
  /// Asking the driver for a place by name costs more than setting the value, and a draw sets a dozen.
  std::vector<std::pair<std::string, int>> uniforms;
};

/// Vertices and the indices of their triangles, in the driver's memory.
class Geometry {
 public:
  struct Attribute {
    int floats;
    std::size_t offset;
  };

  /// The attributes take the shader locations from 0 up.
  Geometry(std::size_t vertexBytes, std::initializer_list<Attribute> attributes);

  enum class Usage { DrawnOnce, Kept };
  void Upload(std::span<const std::byte> vertexData, std::span<const std::uint32_t> indexData, Usage usage);
  void Draw(std::size_t firstIndex, std::size_t indexCount) const;

 private:
  Handle layout{Handle::Kind::VertexArray};
  Handle vertices{Handle::Kind::Buffer};
  Handle indices{Handle::Kind::Buffer};
};

/// A colour and a depth buffer to draw into.
class Framebuffer {
 public:
  /// With `samples` above 0, edges are smoothed when the picture is copied out.
  Framebuffer(int width, int height, int samples);

  unsigned Name() const { return framebuffer.Name(); }
  bool HasSize(int otherWidth, int otherHeight) const { return width == otherWidth && height == otherHeight; }
  /// Copies the colours, and leaves `destination` bound for drawing. The window is framebuffer 0.
  void CopyTo(unsigned destination) const;

 private:
  int width;
  int height;
  Handle framebuffer{Handle::Kind::Framebuffer};
  Handle color{Handle::Kind::Renderbuffer};
  Handle depth{Handle::Kind::Renderbuffer};
};

/// The driver's copies of textures or meshes, by the original's id. The originals do not say when they are
/// gone, so a copy is dropped once it has not been drawn for a while.
template <class Copy>
class CopyCache {
 public:
  template <class... Arguments>
  Copy& Get(std::uint64_t id, const Arguments&... arguments) {
    auto found = entries.find(id);
    if (found == entries.end()) {
      found = entries.emplace(id, Entry{Copy(arguments...)}).first;
    }
    found->second.idlePictures = 0;
    return found->second.copy;
  }

  void EndPicture() {
    for (auto entry = entries.begin(); entry != entries.end();) {
      entry = ++entry->second.idlePictures > kMaxIdlePictures ? entries.erase(entry) : std::next(entry);
    }
  }

 private:
  static constexpr int kMaxIdlePictures = 300;

  struct Entry {
    Copy copy;
    int idlePictures = 0;
  };

  std::unordered_map<std::uint64_t, Entry> entries;
};

}  // namespace runtime::gl

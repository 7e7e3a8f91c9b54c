/*
 * Brings the driver's copy of a texture up to date at the moment it is bound. Binding compares
 * revisions, sends only the rows changed since the copy was last filled, and makes mipmaps only
 * for sampling that reads them. The upload writes to whichever texture is bound, so it must follow
 * the bind. Samplers are separate objects, so one copy can be drawn in several ways.
 */
#include "runtime/render/gl/texture_cache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace runtime::gl {

namespace {

Handle MakeSampler(GLint reduction, GLint wrapping) {
  Handle sampler(Handle::Kind::Sampler);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MIN_FILTER, reduction);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_S, wrapping);
  glSamplerParameteri(sampler.Name(), GL_TEXTURE_WRAP_T, wrapping);
  return sampler;
}

// Adding 127 rounds to the nearest value: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
// division would give 1.
void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a == 255) continue;
    pixel.r = (pixel.r * pixel.a + 127) / 255;
    pixel.g = (pixel.g * pixel.a + 127) / 255;
    pixel.b = (pixel.b * pixel.a + 127) / 255;
  }
}

}  // namespace

TextureCache::TextureCache() {
  // In the order of `Sampling`.
  samplers.push_back(MakeSampler(GL_LINEAR, GL_CLAMP_TO_EDGE));
  samplers.push_back(MakeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_CLAMP_TO_EDGE));
  samplers.push_back(MakeSampler(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT));
}

void TextureCache::Bind(const Texture& texture, Sampling sampling) {
  Copy& copy = copies.Get(texture.Id());
  glBindTexture(GL_TEXTURE_2D, copy.texture.Name());
  glBindSampler(0, samplers[static_cast<std::size_t>(sampling)].Name());
  if (copy.revision != texture.Revision()) {
    // Records the new revision and passes on the old one, from which the changed rows are worked
    // out.
    upload(texture, std::exchange(copy.revision, texture.Revision()));
  }
  // Mipmaps have a revision of their own: after a Direct draw at revision 5 they stay behind, and
  // the next Reduced draw makes them without another upload.
  if (sampling != Sampling::Direct && copy.mipmapRevision != copy.revision) {
    glGenerateMipmap(GL_TEXTURE_2D);
    copy.mipmapRevision = copy.revision;
  }
}

void TextureCache::upload(const Texture& texture, std::uint64_t seenRevision) {
  const Texture::RowRange rows = texture.RowsChangedSince(seenRevision);
  const auto width = static_cast<std::size_t>(texture.Width());
  const std::span<const Pixel> changed = texture.Pixels().subspan(rows.first * width, rows.count * width);
  // Most pictures have no see-through pixel, and go as they are: a copy of a screen-sized one costs more
  // than sending it.
  std::vector<Pixel> premultiplied;
  if (!std::ranges::all_of(changed, [](const Pixel& pixel) { return pixel.a == 255; })) {
    premultiplied.assign(changed.begin(), changed.end());
    Premultiply(premultiplied);
  }
  // Empty means that nothing needed multiplying, so the texture's own pixels are sent.
  const void* sent = premultiplied.empty() ? changed.data() : premultiplied.data();
  if (seenRevision == 0 && rows.count == texture.Height()) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sent);
    return;
  }
  // Revision 0 marks a copy without storage, which must exist before rows can be written into it.
  if (seenRevision == 0) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 nullptr);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, texture.Width(), rows.count, GL_RGBA, GL_UNSIGNED_BYTE,
                  sent);
}

}  // namespace runtime::gl

/*
 * Chooses a mouse pointer by name and hands its picture to the system. Waking turns the record
 * list into a lookup table, SetCursor picks an entry from it, and apply compares what should show
 * with what was last shown. Since apply also runs on each update, direct writes to Current or Hide
 * take effect without a further call.
 */
#include "engine/screen/cursor_manager.h"

#include "runtime/core/format.h"
#include "runtime/device/screen.h"

namespace {

// The casts drop fractions: a hot spot of (7.9, 3.2) becomes (7, 3).
runtime::CursorImage ImageOf(const runtime::Texture& picture, Vector2 hotSpot) {
  runtime::CursorImage image{.width = picture.Width(),
                             .height = picture.Height(),
                             .pixels = {},
                             .hotSpotX = static_cast<int>(hotSpot.x),
                             .hotSpotY = static_cast<int>(hotSpot.y)};
  for (const runtime::Pixel& pixel : picture.Pixels()) {
    image.pixels.insert(image.pixels.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
  }
  return image;
}

}  // namespace

void CursorManager::Awake() {
  for (const CursorRecord& record : Cursors) {
    cursorMap[record.Name] = record.Cursor;
  }
}

bool CursorManager::GetCursor(const std::string& name, Ref<CursorDefinition>& cursor) const {
  const auto found = cursorMap.find(name);
  if (found == cursorMap.end()) return false;
  cursor = found->second;
  return true;
}

Ref<CursorDefinition> CursorManager::GetCursor(const std::string& name) const {
  if (!HasCursor(name)) throw KeyNotFoundException(name);
  return cursorMap.at(name);
}

void CursorManager::SetCursor(const std::optional<std::string>& name) {
  // Checked before Current is touched, since at() would throw for a name that the map lacks.
  if (name && !HasCursor(*name)) {
    Log::Warning(runtime::Format("Attempted to set cursor {0}, but that cursor isn't known.", *name));
    return;
  }
  Current = name ? cursorMap.at(*name) : nullptr;
  apply();
}

void CursorManager::apply() {
  // A null Current, a set Hide and a definition without a texture all lead to the system's
  // pointer.
  const Look look = Current && !Hide ? Look{Current->Texture, Current->HotSpot} : Look{};
  // The system makes a new pointer for each call, so it is told only of changes.
  if (std::exchange(*applied, look) == look) return;

  if (look.picture) {
    const runtime::CursorImage image = ImageOf(*look.picture, look.hotSpot);
    runtime::Screen::SetCursor(&image);
  } else {
    runtime::Screen::SetCursor(nullptr);
  }
}

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/vocabulary.h"
#include "runtime/assets/texture.h"

class CursorDefinition : public Component {
 public:
  runtime::TexturePtr Texture;
  /// The pixel that points, from the top left.
  Vector2 HotSpot{};
};

struct CursorRecord {
  std::string Name;
  Ref<CursorDefinition> Cursor;
};

/// Changes the mouse pointer's picture by name.
class CursorManager : public Component {
 public:
  static CursorManager& Find() { return Finder::FindOrThrow<CursorManager>(); }

  bool HasCursor(const std::string& name) const { return cursorMap.contains(name); }
  /// Leaves `cursor` as it was for an unknown name.
  bool GetCursor(const std::string& name, Ref<CursorDefinition>& cursor) const;
  /// Throws KeyNotFoundException for an unknown name.
  Ref<CursorDefinition> GetCursor(const std::string& name) const;
  /// No name brings the system's pointer back; an unknown one is warned of, and changes nothing.
  void SetCursor(const std::optional<std::string>& name);

  /// Read on waking. Of two records with one name, the later counts.
  std::vector<CursorRecord> Cursors;
  Ref<CursorDefinition> Current;
  /// Shows the system's pointer, whatever `Current` is.
  bool Hide = false;

 private:
  struct Look {
    bool operator==(const Look&) const = default;

    runtime::TexturePtr picture;
    Vector2 hotSpot{};
  };

  void Awake() override;
  void Update() override { apply(); }
  void apply();

  std::map<std::string, Ref<CursorDefinition>> cursorMap;
  Transient<std::optional<Look>> applied;
};

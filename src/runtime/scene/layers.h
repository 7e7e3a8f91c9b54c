#pragma once

namespace runtime {

/// One bit for each of the 32 layers of scene objects.
using LayerMask = int;

inline constexpr int kIgnoreRaycastLayer = 2;

constexpr LayerMask MaskOfLayer(int layer) { return static_cast<LayerMask>(1U << layer); }
constexpr bool HasLayer(LayerMask mask, int layer) { return (mask & MaskOfLayer(layer)) != 0; }

inline constexpr LayerMask kAllLayers = ~0;
inline constexpr LayerMask kDefaultRaycastLayers = ~MaskOfLayer(kIgnoreRaycastLayer);

}  // namespace runtime

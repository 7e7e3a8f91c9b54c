#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// Services of a native desktop plug-in. No platform that the app runs on has one, so these have no effect,
/// and the cursor calls report failure.
namespace OSUtils {

/// The plug-in's own entry points, which the operations below call.
inline void InitializePlugin() {}
inline void ShutdownPlugin() {}
inline bool LoadMouseCursor(std::string_view /*fileName*/, std::string_view /*identifier*/) { return false; }
inline bool SetMouseCursor(std::string_view /*identifier*/) { return false; }
inline void MinimizeWindow() {}
inline void PrintSavedImage(std::string_view /*path*/) {}
/// The pixels must stay where they are until it returns.
inline void PrintStreamedImage(const std::uint8_t* /*image*/, int /*width*/, int /*height*/) {}

inline void Initialize() { InitializePlugin(); }
inline void Shutdown() { ShutdownPlugin(); }

inline bool LoadCursor(std::string_view fileName, std::string_view identifier) {
  return LoadMouseCursor(fileName, identifier);
}
inline bool SetCursor(std::string_view identifier) { return SetMouseCursor(identifier); }

inline void Minimize() { MinimizeWindow(); }
inline void PrintImage(std::string_view path) { PrintSavedImage(path); }
inline void PrintImage(std::span<const std::uint8_t> imageData, int width, int height) {
  PrintStreamedImage(imageData.data(), width, height);
}
inline void SetNoBackupFlag(std::string_view /*path*/) {}

}  // namespace OSUtils

#pragma once

#include <string_view>

/// Services of a native desktop plug-in. No platform that the app runs on has one, so these have no effect,
/// and the cursor calls report failure.
namespace OSUtils {

inline void Initialize() {}
inline void Shutdown() {}

inline bool LoadCursor(std::string_view /*fileName*/, std::string_view /*identifier*/) { return false; }
inline bool SetCursor(std::string_view /*identifier*/) { return false; }

inline void Minimize() {}
inline void PrintImage(std::string_view /*path*/) {}
inline void PrintImage(std::string_view /*imageData*/, int /*width*/, int /*height*/) {}
inline void SetNoBackupFlag(std::string_view /*path*/) {}

}  // namespace OSUtils

#pragma once

namespace LodgeClientVersion {

/// Major, minor and hotfix, and then the build number.
inline constexpr char Version[] = "1.8.3.987";

}  // namespace LodgeClientVersion

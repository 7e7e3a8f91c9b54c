#pragma once

/// Where the documentation of each topic lies, from the top of the checkout.
namespace CoreDocs {

inline constexpr const char* WIKI = "README.md";
inline constexpr const char* LIFECYCLE = "src/runtime/scene/component.h";
inline constexpr const char* CIRCUITS = "src/input/wiring/circuits.h";
inline constexpr const char* SUBPROVIDER = "src/data/subscriptions/subscription_provider.h";
inline constexpr const char* COLLECTIONS = "src/content/prefabs/provider_instantiator.h";
inline constexpr const char* TOOLTIPS = "src/engine/tooltips/tooltip_activator.h";
inline constexpr const char* PROMPTS = "docs/screens.md#prompts";
inline constexpr const char* ANIMPARAMS = "docs/architecture.md#animation";

}  // namespace CoreDocs

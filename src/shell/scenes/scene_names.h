#pragma once

#include <string>

/// The scenes that the shell and the match client refer to. The three functions give names that the app may
/// change at start-up: `SceneNames::Menus() = "Shelf"`.
struct SceneNames {
  static std::string& Menus();
  static std::string& Playmat();
  static std::string& Playmat_Solo();

  static constexpr char Menus_Phone[] = "Menus_Phone";
  static constexpr char Playmat_Phone[] = "Playmat_Phone";
  static constexpr char Playmat_Solo_Phone[] = "Playmat_Solo_Phone";
  static constexpr char Loading[] = "Loading";
  static constexpr char EmptyScene[] = "EmptyScene";
  static constexpr char Main[] = "Main";
  static constexpr char PhoneExtension[] = "_Phone";

  static std::string SceneNameWithPhoneExtension(const std::string& name) { return name + PhoneExtension; }
};

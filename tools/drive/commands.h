#pragma once

#include <nlohmann/json.hpp>

#include <span>
#include <string_view>

#include "drive/user.h"

namespace drive {

/// The language of `lodge-drive`: a word, and the rest of the line as its argument.
class Commands {
 public:
  /// Counts the allocations that the calling thread has made so far. Only a program that replaces the
  /// allocator can, and one that cannot passes none: then `allocations` answers that it is not available.
  using AllocationCount = std::size_t (*)();

  explicit Commands(DrivenApp& app, AllocationCount countAllocations = nullptr)
      : app(app), user(app), countAllocations(countAllocations) {}

  /// The reply holds "ok", what the command has to report or else an "error", and the "errors" that the app
  /// logged meanwhile, if any.
  nlohmann::ordered_json Execute(std::string_view line);

 private:
  struct Entry {
    std::string_view name;
    std::string_view usage;
    void (Commands::*run)(const std::string& argument);
  };

  static std::span<const Entry> table();

  void wait(const std::string& target);
  void gone(const std::string& target);
  void click(const std::string& target);
  void press(const std::string& point);
  void hover(const std::string& target);
  void drag(const std::string& points);
  void wheel(const std::string& notches);
  void touch(const std::string& state);
  void type(const std::string& text);
  void key(const std::string& name);
  void advance(const std::string& seconds);
  void texts(const std::string& /*none*/);
  void controls(const std::string& search);
  void tree(const std::string& /*none*/);
  void screens(const std::string& /*none*/);
  void screen(const std::string& name);
  void inspect(const std::string& /*none*/);
  void shot(const std::string& file);
  void draw(const std::string& none);
  void redraw(const std::string& pictures);
  void allocations(const std::string& frames);
  void opened(const std::string& /*none*/);
  void focus(const std::string& state);
  void link(const std::string& url);
  void quit(const std::string& /*none*/);
  void ended(const std::string& /*none*/);
  void help(const std::string& /*none*/);

  enum class Aim { Anything, Usable };
  runtime::Vector2 reach(const std::string& target, Aim aim);
  [[noreturn]] void failShowingScreen(const std::string& message);

  DrivenApp& app;
  User user;
  AllocationCount countAllocations;
  nlohmann::ordered_json reply;
};

}  // namespace drive

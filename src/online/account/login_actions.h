#pragma once

#include <concepts>
#include <functional>
#include <vector>

#include "runtime/vocabulary.h"

namespace qiv::src::menus {

/// Something to do when a sign-in ends: a function, or `{this, &Chat::onSignedIn}`. The second form holds its
/// receiver weakly, and is the same action however often it is given.
class LoginAction {
 public:
  template <std::invocable Function>
  LoginAction(Function function) : call(std::move(function)) {}

  template <std::derived_from<Object> Receiver, class Member>
  LoginAction(Receiver* target, Member handler)
      : receiver(*target),
        member(runtime::detail::MemberKey::Of(handler)),
        call([alive = Ref<Receiver>(*target), handler] {
          if (alive) std::invoke(handler, *alive);
        }) {}

  void Run() const { call(); }
  bool IsSameAs(const LoginAction& other) const {
    return receiver && receiver == other.receiver && member == other.member;
  }

 private:
  Ref<Object> receiver;
  runtime::detail::MemberKey member;
  std::function<void()> call;
};

/// The actions for one outcome of a sign-in, in the order in which they were added.
class LoginActions {
 public:
  void Add(LoginAction action, bool isOneShot);

  /// What an action adds or drops counts from the next run on. An exception ends the run.
  void Run() const;
  void RunAndDropOneShots();
  void DropOneShots();

 private:
  struct Entry {
    LoginAction action;
    bool isOneShot;
  };

  std::vector<Entry> entries;
};

}  // namespace qiv::src::menus

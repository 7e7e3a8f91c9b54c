#pragma once

#include <source_location>
#include <thread>

#include "foundation/commands/command_executor.h"
#include "platform/vocabulary.h"
#include "support/runtime_test.h"
#include "support/test_peer.h"

/// The provider and an executor, as the scene "Main" has them.
class PlatformTest : public RuntimeTest {
 protected:
  PlatformTest() { SpawnService<hfi::core::commands::CommandExecutor>(); }

  /// Valid to the app, though no service would accept it.
  static PlatformToken MadeUpToken() {
    PlatformToken token;
    token.accountID = "me";
    token.username = "me@example.test";
    token.signature = "signed";
    return token;
  }

  /// Runs frames until the condition holds, and ends the test if it never does. Unlike `RunUntil` it gives
  /// the peer real time to make its move, which the app cannot know to be on its way.
  void Await(const std::function<bool()>& condition,
             std::source_location where = std::source_location::current()) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!RunUntil(condition, kFrameSeconds * 6)) {
      if (std::chrono::steady_clock::now() > deadline) {
        throw std::runtime_error("Waited in vain in line " + std::to_string(where.line()));
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  template <class T, class... Arguments>
  std::shared_ptr<T> Run(Arguments&&... arguments) {
    auto command = Make<T>(std::forward<Arguments>(arguments)...);
    RunToEnd(command);
    return command;
  }

  Ref<PlatformProvider> provider = SpawnService<PlatformProvider>();
};

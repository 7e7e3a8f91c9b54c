#pragma once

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

  template <class T, class... Arguments>
  std::shared_ptr<T> Run(Arguments&&... arguments) {
    auto command = Make<T>(std::forward<Arguments>(arguments)...);
    RunToEnd(command);
    return command;
  }

  Ref<PlatformProvider> provider = SpawnService<PlatformProvider>();
};

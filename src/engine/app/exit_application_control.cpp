/*
 * Holds back a wish to quit until the app has agreed and finished its work. A vetoed wish starts
 * requestQuit, which asks the endorser and, unless denied, starts safeQuit. That waits for the
 * blocking handlers, tells the others, approves the quit and asks for it again, this time without
 * a veto. ForceQuit joins at safeQuit.
 */
#include "engine/app/exit_application_control.h"

#include <vector>

#include "foundation/commands/composites.h"
#include "foundation/vocabulary.h"

namespace hfi::core::client {

namespace Application = runtime::Application;

void ExitApplicationControl::GlobalForceQuit() {
  Log::Info("ExitApplicationControl.GlobalForceQuit");
  if (const auto control = Finder::TryFind<ExitApplicationControl>()) {
    control->ForceQuit();
  } else {
    Application::Quit();
  }
}

void ExitApplicationControl::RequestQuit() {
  Log::Info("ExitApplicationControl.RequestQuit");
  quitting = true;
  StartRoutine(requestQuit());
}

void ExitApplicationControl::ForceQuit() {
  Log::Info("ExitApplicationControl.ForceQuit");
  StartRoutine(safeQuit());
}

void ExitApplicationControl::OnEnable() {
  Application::WantsToQuit().AddListener(this, &ExitApplicationControl::wantsToQuit);
}

void ExitApplicationControl::OnDisable() {
  Application::WantsToQuit().RemoveListener(this, &ExitApplicationControl::wantsToQuit);
}

void ExitApplicationControl::wantsToQuit(Application::QuitRequest& request) {
  // A wish that arrives while a sequence is under way is still vetoed below, but starts no second
  // sequence.
  if (!quitApproved && !quitting && !quitImmediately) {
    RequestQuit();
  }
  if (!quitApproved && !quitImmediately) {
    request.Veto();
  }
}

Routine ExitApplicationControl::requestQuit() {
  Log::Info("ExitApplicationControl.requestQuit");
  // Without an endorser nobody can deny, and the quit goes on.
  if (const auto endorser = Finder::TryFind<endorsement::IEndorser<ExitApplicationRequest>>()) {
    const auto request = std::make_shared<ExitApplicationRequest>();
    co_yield endorser->Endorse(request);
    if (request->Denied()) {
      // Lets a later wish start a new sequence. If this stayed set, wantsToQuit would go on
      // vetoing without asking anyone.
      quitting = false;
      co_return;
    }
  }
  StartRoutine(safeQuit());
}

Routine ExitApplicationControl::safeQuit() {
  Log::Info("ExitApplicationControl.safeQuit");
  // ForceQuit comes here without passing RequestQuit, so the flag is set again to keep wantsToQuit
  // from starting an endorsement meanwhile.
  quitting = true;
  co_yield dispatchBlockingQuit();
  dispatchQuit();
  // Must come before Quit(), because wantsToQuit vetoes as long as this is false.
  quitApproved = true;
  Application::Quit();
}

Routine ExitApplicationControl::dispatchBlockingQuit() {
  std::vector<Routine> work;
  for (const auto& handler : runtime::FindComponentsOfType<IBlockingApplicationQuitHandler>()) {
    runtime::RunLogged([&] {
      // A handler may return null when it has nothing to wait for.
      if (auto command = handler ? handler->HandleBlockingApplicationQuit() : nullptr) {
        work.emplace_back(std::move(command));
      }
    });
  }
  if (!work.empty()) {
    co_yield Make<commands::ExecuteParallel>(std::move(work));
  }
}

void ExitApplicationControl::dispatchQuit() {
  // A forced quit may have overtaken this one, and the handlers are told only once.
  if (quitApproved) return;
  for (const auto& handler : runtime::FindComponentsOfType<IApplicationQuitHandler>()) {
    if (handler) {
      runtime::RunLogged([&] { handler->HandleApplicationQuit(); });
    }
  }
}

}  // namespace hfi::core::client

/*
 * Reads commands from standard input, one on each line, and answers each with a line of JSON,
 * until the input ends or the app quits.
 */
#include <cstdlib>
#include <iostream>

#include "drive/commands.h"
#include "runtime/device/application.h"

#ifdef LODGE_COUNTS_ALLOCATIONS
#include "allocation_count/allocation_count.h"
#endif

namespace {

#ifdef LODGE_COUNTS_ALLOCATIONS
constexpr drive::Commands::AllocationCount kCountAllocations = allocation_count::OnThisThread;
#else
constexpr drive::Commands::AllocationCount kCountAllocations = nullptr;
#endif

/// Returns whether every command succeeded.
bool Drive(const app::Options& options) {
  drive::DrivenApp app(options, drive::DrivenApp::Drawing::Ahead);
  drive::Commands commands(app, kCountAllocations);
  bool allSucceeded = true;
  // The quit is checked first, so that after a quitting command the loop does not block on another
  // line.
  for (std::string line; !runtime::Application::HasQuit() && std::getline(std::cin, line);) {
    if (line.empty()) continue;
    const nlohmann::ordered_json reply = commands.Execute(line);
    allSucceeded = allSucceeded && reply.at("ok").get<bool>();
    // Unindented, the reply stays on one line. Invalid UTF-8 is replaced, where the default would
    // throw, and the flush lets a waiting reader see the reply at once.
    std::cout << reply.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n' << std::flush;
  }
  return allSucceeded;
}

}  // namespace

int main(int count, char** arguments) {
  try {
    const auto parsed = app::ParseCommandLine(app::Program::Drive, count, arguments);
    // A status in place of options means that there is nothing to run.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    return Drive(std::get<app::Options>(parsed)) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << "lodge-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}

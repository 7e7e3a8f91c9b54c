/*
 * Starts the script as a child process, learns its port from the first line it prints, and then
 * trades one word for one line of JSON per order.
 */
#include "support/faulty_link.h"

#include <stdexcept>

FaultyLink::FaultyLink(int servicesPort, unsigned seed)
    : process({LODGE_SOURCE_DIR "/tests/support/faulty_link.py", "--upstream", std::to_string(servicesPort),
               "--seed", std::to_string(seed)}) {
  // "127.0.0.1:PORT"
  const std::optional<std::string> greeting = process.ReadLine();
  const std::size_t colon = greeting ? greeting->rfind(':') : std::string::npos;
  if (colon == std::string::npos) throw std::runtime_error("The faulty link did not start.");
  port = std::stoi(greeting->substr(colon + 1));
}

nlohmann::json FaultyLink::command(const std::string& word) {
  process.WriteLine(word);
  const std::optional<std::string> reply = process.ReadLine();
  if (!reply) throw std::runtime_error("The faulty link ended.");
  nlohmann::json parsed = nlohmann::json::parse(*reply);
  // A refused order throws the script's own message.
  if (!parsed.at("ok").get<bool>()) throw std::runtime_error(parsed.at("error").get<std::string>());
  return parsed;
}

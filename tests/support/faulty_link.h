#pragma once

#include <nlohmann/json.hpp>

#include "support/child_process.h"

/// `faulty_link.py` between the app and its services: a loopback port whose connections are failed, stalled,
/// answered with garbage or dropped at random, WebSockets included. It starts stormy.
class FaultyLink {
 public:
  /// The same seed makes the same choices for connections that arrive in the same order.
  FaultyLink(int servicesPort, unsigned seed);

  int Port() const { return port; }
  /// Lets everything through until `Storm`.
  void Calm() { command("calm"); }
  void Storm() { command("storm"); }
  /// How many connections met each fault, and how many passed, such as {"request stall": 3}.
  nlohmann::json Counts() { return command("counts").at("counts"); }

 private:
  nlohmann::json command(const std::string& word);

  ChildProcess process;
  int port = 0;
};

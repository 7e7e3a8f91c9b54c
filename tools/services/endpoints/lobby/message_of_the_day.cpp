/*
 * Answers a lobby member's request for the message of the day from a content file.
 */
#include "services/endpoints/endpoints.h"

namespace services {

void AddMessageOfTheDay(const Host& host) {
  host.lobby.On("GetMotd", [&host](const lobby::Member& member, const Json&) {
    const Response file = ContentResponse(host, {.method = "GET", .target = "/"}, "motd/motd.json");
    // With exceptions off, a body that is not JSON becomes a discarded value, which contains
    // nothing and so leads to the same answer as a missing message.
    const Json motd = Json::parse(file.body, nullptr, /*allow_exceptions=*/false);
    if (file.status != 200 || !motd.contains("message")) {
      member.Send("NoMotdSet", Json::object());
      return;
    }
    member.Send("Motd", {{"id", 1},
                         {"title", {{"bundle", motd.value("title", Json::object())}}},
                         {"text", {{"bundle", motd.at("message")}}}});
  });
}

}  // namespace services

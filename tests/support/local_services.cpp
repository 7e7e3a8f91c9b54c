/*
 * Runs the services as a child process and steers them over HTTP. Start learns the port, Url
 * builds addresses from it, and Fetch carries both ordinary requests and the orders that control
 * sends below "/control/". An order that is not answered with status 200 throws. The port and the
 * data folder outlive the process, so the services can stop and start again in the middle of a
 * test.
 */
#include "support/local_services.h"

#include <curl/curl.h>

#include <fstream>
#include <memory>
#include <stdexcept>

using services::Json;
using services::Request;
using services::Response;

namespace {

// The curl write callback. The unnamed size is always 1, so count is in bytes. A body may come in
// several pieces, hence the append; returning less than count would abort the transfer.
std::size_t AppendTo(char* bytes, std::size_t, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

}  // namespace

Response Fetch(const Request& request) {
  // "Expect:" without a value keeps curl from announcing a larger body and waiting for leave to
  // send it. It also gives the list a head, so the appends below need not keep their result.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                      curl_slist_free_all);
  for (const auto& [name, value] : request.headers) {
    curl_slist_append(headers.get(), (name + ": " + value).c_str());
  }

  // The status stays 0 unless the transfer succeeds, though the body may by then hold the part
  // that arrived.
  Response response{.status = 0};
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owned(curl_easy_init(), curl_easy_cleanup);
  CURL* easy = owned.get();
  curl_easy_setopt(easy, CURLOPT_URL, request.target.c_str());
  // Otherwise curl would resolve "/../" in the path before sending it.
  curl_easy_setopt(easy, CURLOPT_PATH_AS_IS, 1L);
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(ChildProcess::kPatience.count()));
  // Replaces only the method's name; whether a body goes along is settled by the POSTFIELDS
  // options below.
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &AppendTo);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response.body);
  if (!request.body.empty()) {
    // With the size given, the body may contain zero bytes. Curl does not copy it, so the request
    // has to live until the transfer is over.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  if (curl_easy_perform(easy) != CURLE_OK) return response;

  long status = 0;
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  response.status = static_cast<int>(status);
  // The index -1 picks the last response. Each step needs the header before it, and starts from
  // null.
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy, CURLH_HEADER, -1, header));) {
    response.headers.emplace_back(header->name, header->value);
  }
  return response;
}

std::string LocalServices::Program() { return LODGE_SERVICES_PROGRAM; }

std::string LocalServices::Url(const std::string& target) const {
  return "http://127.0.0.1:" + std::to_string(port) + target;
}

std::string LocalServices::SocketUrl(const std::string& target) const {
  return "ws://127.0.0.1:" + std::to_string(port) + target;
}

void LocalServices::Publish(const std::string& name, const std::string& bytes) const {
  const std::filesystem::path file = DataFolder() / name;
  // The name may have folders in it, as "content/motd/motd.json" does. An existing file is
  // replaced, and the new one is closed by the end of the next statement.
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

TestPlayer LocalServices::Register(const std::string& screenName) const {
  const std::string email = screenName + "@example.test";
  const std::string password = "Abcdefg1";
  const Json form{{"username", email}, {"password", password}, {"ScreenName", screenName}};
  const Response response =
      Fetch({.method = "POST", .target = Url("/prod/account/v2/createaccount"), .body = form.dump()});
  if (response.status != 200) {
    throw std::runtime_error("The services did not register " + screenName + ": " + response.body);
  }
  const Json token = Json::parse(response.body);
  // The code completes the username: "Ann" with the code "0001" becomes "Ann+0001".
  const std::string friendCode = token["attributes"]["client"]["ScreenNameID"];
  return {email, password, token["accountID"], screenName + "+" + friendCode, token};
}

void LocalServices::Befriend(const TestPlayer& one, const TestPlayer& other) const {
  control("POST", "friends", Json::array({one.accountID, other.accountID}));
}

std::string LocalServices::Notify(const TestPlayer& player, const std::string& name,
                                  const Json& value) const {
  return control("POST", "notifications", {{"account", player.accountID}, {"name", name}, {"value", value}});
}

// Only the process goes. The port and the folder stay for the next Start.
void LocalServices::Stop() { process.reset(); }

void LocalServices::Start() {
  // The port is 0 the first time, which asks for any free one. Later it is the number from before,
  // so addresses handed out earlier hold again.
  process.emplace(std::vector<std::string>{Program(), "--port", std::to_string(port), "--data-dir",
                                           DataFolder(), "--test-control"});
  const std::optional<std::string> greeting = process->ReadLine();
  if (!greeting) {
    throw std::runtime_error(Program() + " did not start.");
  }
  // The port is what follows the last colon: a greeting that ends in ":5000" gives 5000.
  port = std::stoi(greeting->substr(greeting->rfind(':') + 1));
}

std::vector<Request> LocalServices::Requests(const std::string& path) const {
  std::vector<Request> requests;
  // The services give the whole list, and the filter is applied here by prefix: "/prod" also takes
  // "/prod/account".
  for (const Json& entry : Json::parse(control("GET", "requests", nullptr))) {
    Request request{.method = entry["method"],
                    .target = entry["target"],
                    .headers = entry["headers"],
                    .body = entry["body"]};
    if (request.target.starts_with(path)) {
      requests.push_back(std::move(request));
    }
  }
  return requests;
}

void LocalServices::ForgetRequests() const { control("DELETE", "requests", nullptr); }

void LocalServices::Answer(const std::string& path, const Response& response, int times) const {
  // The fault stays with the services until it is used up or Recover deletes it; kAlways goes out
  // as -1.
  control("POST", "faults",
          {{"path", path},
           {"action", "answer"},
           {"times", times},
           {"status", response.status},
           {"headers", response.headers},
           {"body", response.body}});
}

void LocalServices::Fail(const std::string& path, int status, int times) const {
  Answer(path, {.status = status}, times);
}

void LocalServices::Stall(const std::string& path, int times) const {
  control("POST", "faults", {{"path", path}, {"action", "stall"}, {"times", times}});
}

void LocalServices::Drop(const std::string& path, int times) const {
  control("POST", "faults", {{"path", path}, {"action", "drop"}, {"times", times}});
}

void LocalServices::Recover() const { control("DELETE", "faults", nullptr); }

void LocalServices::PushToSockets(const std::string& path, const std::string& text) const {
  control("POST", "sockets", {{"path", path}, {"send", text}});
}

void LocalServices::CloseSockets(const std::string& path, int code) const {
  control("POST", "sockets", {{"path", path}, {"close", code}});
}

void LocalServices::DropSockets(const std::string& path) const {
  // With neither "send" nor "close" in it, the order means to drop the sockets, unlike the two
  // above.
  control("POST", "sockets", {{"path", path}});
}

std::string LocalServices::control(const std::string& method, const std::string& name,
                                   const Json& order) const {
  // A null order goes out without a body. A transfer that fails has status 0, so it throws below
  // like a refusal.
  const Response response = Fetch(
      {.method = method, .target = Url("/control/" + name), .body = order.is_null() ? "" : order.dump()});
  if (response.status != 200) {
    throw std::runtime_error("The services' test control did not accept an order: " + response.body);
  }
  return response.body;
}

/*
 * Moves HTTP transfers forward on a libcurl multi handle and hands their results to the app. In
 * each frame's poll the client first runs the network, which fills the exchanges, then lets them
 * call their receivers, then drops those that are done. AdvanceHttpTransfers does the network step
 * alone, so its data waits for the next poll. FetchBlocking repeats the whole poll on a private
 * client until its one exchange is done.
 */
#include "runtime/net/http.h"

#include <vector>

#include "runtime/core/frame.h"
#include "runtime/core/statics.h"
#include "runtime/net/http_exchange.h"

namespace runtime {
namespace {

/// How long one frame may go on reading while more keeps arriving.
constexpr auto kFrameBudget = std::chrono::milliseconds(2);
constexpr int kBlockingPollMilliseconds = 50;

/// Advances all transfers once a frame, and keeps connections open between them.
class HttpClient {
 public:
  HttpClient() : polling(FrameEvent(FramePhase::Poll).Subscribe([this] { poll(); })) {
    if (curl != nullptr) {
      multi = {curl->multiInit(), curl->multiCleanup};
    }
  }
  HttpClient(const HttpClient&) = delete;
  // A transfer may still share an exchange after this. Aborting takes each handle off `multi`
  // before that is cleaned up.
  ~HttpClient() {
    for (const auto& exchange : exchanges) {
      exchange->Abort();
    }
    dropFinished();
  }

  std::shared_ptr<HttpExchange> Start(HttpRequest request) {
    return exchanges.emplace_back(std::make_shared<HttpExchange>(std::move(request), curl, multi.get()));
  }

  void Advance() {
    if (multi && !exchanges.empty()) {
      transfer();
    }
  }

  HttpResponse Finish(HttpRequest request) {
    const std::shared_ptr<HttpExchange> exchange = Start(std::move(request));
    // Without the library the exchange already has its ending, so the first poll finishes it and
    // the null `curl` is not used.
    for (poll(); !exchange->IsDone(); poll()) {
      curl->multiPoll(multi.get(), nullptr, 0, kBlockingPollMilliseconds, nullptr);
    }
    return exchange->Response();
  }

 private:
  void poll() {
    if (exchanges.empty()) return;
    if (multi) {
      transfer();
    }
    // By index, because a receiver may start more.
    for (std::size_t index = 0, count = exchanges.size(); index < count; ++index) {
      // `count` is fixed beforehand, so an exchange started by a receiver waits for the next poll.
      // Nothing leaves the list until the loop is over.
      exchanges[index]->Deliver();
    }
    dropFinished();
  }

  void transfer() {
    const auto deadline = std::chrono::steady_clock::now() + kFrameBudget;
    int running = 0;
    int ready = 0;
    do {
      curl->multiPerform(multi.get(), &running);
      // A wait of zero merely counts the sockets that are ready. The deadline is tested after a
      // pass, so even a late call makes some progress.
      curl->multiWait(multi.get(), nullptr, 0, 0, &ready);
    } while (running > 0 && ready > 0 && std::chrono::steady_clock::now() < deadline);

    int queued = 0;
    while (const CURLMsg* message = curl->multiInfoRead(multi.get(), &queued)) {
      void* exchange = nullptr;
      curl->GetInfo(message->easy_handle, CURLINFO_PRIVATE, &exchange);
      // The pointer is the one that HttpExchange::configure stored. Ended just records the result;
      // the receivers hear of it in Deliver.
      static_cast<HttpExchange*>(exchange)->Ended(message->data.result);
    }
  }

  void dropFinished() {
    // The list is emptied first, so an exchange started while an old one is released joins the new
    // list, not the one being walked.
    for (auto& exchange : std::exchange(exchanges, {})) {
      if (exchange->IsDone()) {
        exchange->ReleaseRequest();
      } else {
        exchanges.push_back(std::move(exchange));
      }
    }
  }

  /// Null when the library cannot be loaded; every exchange then fails as it starts, and none has a handle.
  const CurlLibrary* curl = CurlLibrary::Find();
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, nullptr};
  std::vector<std::shared_ptr<HttpExchange>> exchanges;
  Subscription polling;
};

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : exchange(Static<HttpClient>().Start(std::move(request))) {}

HttpTransfer::~HttpTransfer() { Abort(); }

bool HttpTransfer::IsDone() const { return exchange->IsDone(); }

const HttpResponse& HttpTransfer::Response() const { return exchange->Response(); }

std::int64_t HttpTransfer::DownloadedBytes() const { return exchange->DownloadedBytes(); }

float HttpTransfer::DownloadProgress() const {
  // A failed transfer keeps the fraction it had reached: 512 of 2048 bytes stays 0.25.
  if (IsDone() && !Response().IsNetworkError()) return 1;
  const std::int64_t expected = Response().contentLength.value_or(0);
  return expected > 0 ? static_cast<float>(DownloadedBytes()) / static_cast<float>(expected) : 0;
}

float HttpTransfer::UploadProgress() const { return exchange->UploadProgress(); }

void HttpTransfer::Abort() { exchange->Abort(); }

// On a client of its own, so that no other transfer's receiver runs meanwhile.
HttpResponse FetchBlocking(HttpRequest request) { return HttpClient().Finish(std::move(request)); }

void AdvanceHttpTransfers() {
  // Null when there is no client, and then there is no transfer to advance.
  if (HttpClient* client = StaticIfMade<HttpClient>()) {
    client->Advance();
  }
}

}  // namespace runtime

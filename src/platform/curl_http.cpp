/*
 * Runs HTTP GETs without blocking: Get checks the address, sets up a libcurl easy handle and adds
 * it to the multi handle, and Poll drives the transfers and completes those that have ended. The
 * caller owns the Call while the Transfer holds only a weak pointer to it, so letting go of the
 * Call cancels the download at the next Poll. Results change only inside Poll, on the thread that
 * calls it.
 */
#include "platform/curl_http.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace fh::platform {
namespace {

class Call : public HttpCall {
 public:
  [[nodiscard]] bool Done() const override { return done; }
  [[nodiscard]] const HttpResult& Result() const override { return result; }
  bool done = false;
  HttpResult result;
};

// A refusal comes back as a call that is already done, so callers handle it like any other failed
// request.
std::shared_ptr<Call> Failed(std::string reason) {
  auto call = std::make_shared<Call>();
  call->done = true;
  call->result.error = std::move(reason);
  return call;
}

bool IsWebUrl(const std::string& url) {
  auto starts = [&](std::string_view prefix) {
    if (url.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
      return a == static_cast<char>(std::tolower(static_cast<unsigned char>(b)));
    });
  };
  return starts("http://") || starts("https://");
}

}  // namespace

// libcurl holds raw pointers to this object and its errorText, so it must stay at one address
// while the easy handle lives. Holding it by unique_ptr keeps that true when the vector grows.
struct CurlHttp::Transfer {
  CURL* easy = nullptr;
  std::weak_ptr<Call> call;  // an expired call is a cancelled transfer
  std::string body;
  std::size_t maxBytes = 0;
  bool oversized = false;
  char errorText[CURL_ERROR_SIZE] = {};

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto* transfer = static_cast<Transfer*>(self);
    const std::size_t bytes = size * count;
    // A body of exactly maxBytes is accepted: with a limit of 10 and 8 bytes held, 2 more fit and
    // 3 more stop the transfer.
    if (transfer->body.size() + bytes > transfer->maxBytes) {
      transfer->oversized = true;
      return 0;  // stops the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
  }
};

CurlHttp::CurlHttp() {
  static std::once_flag once;
  // Global setup runs once per process, however many clients are made.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

CurlHttp::~CurlHttp() {
  for (auto& transfer : transfers_) {
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
  curl_multi_cleanup(multi_);
}

std::shared_ptr<HttpCall> CurlHttp::Get(const HttpRequest& request) {
  if (!IsWebUrl(request.url)) return Failed("only http and https addresses are fetched");
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  if (transfer->easy == nullptr || multi_ == nullptr) {
    // Transfer does not free its easy handle, so each path that drops one must clean it up by
    // hand.
    if (transfer->easy) curl_easy_cleanup(transfer->easy);
    return Failed("no HTTP client");
  }
  transfer->maxBytes = request.maxBytes;
  CURL* easy = transfer->easy;
  // 2.5 seconds become 2500 ms. The floor of 1 matters because libcurl takes 0 as no timeout at
  // all.
  const auto timeoutMs = static_cast<long>(std::max(1.0, request.timeoutSeconds * 1000.0));
  curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are held to the same schemes, since IsWebUrl sees only the first address.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Turns away a reply whose announced length is too long; Write catches one that announces no
  // length.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "fernhollow");
  if (curl_multi_add_handle(multi_, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    return Failed("the HTTP client refused the request");
  }
  auto call = std::make_shared<Call>();
  transfer->call = call;
  transfers_.push_back(std::move(transfer));
  return call;
}

void CurlHttp::Poll() {
  if (transfers_.empty()) return;
  // Transfers whose callers let go are dropped before they cost more.
  std::erase_if(transfers_, [this](const std::unique_ptr<Transfer>& t) {
    if (!t->call.expired()) return false;
    curl_multi_remove_handle(multi_, t->easy);
    curl_easy_cleanup(t->easy);
    return true;
  });
  int running = 0;
  curl_multi_perform(multi_, &running);
  int queued = 0;
  while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(),
                           [&](const std::unique_ptr<Transfer>& t) { return t->easy == message->easy_handle; });
    if (it == transfers_.end()) continue;
    // Copied now, because the message does not survive the handle's removal below.
    const int code = message->data.result;
    std::unique_ptr<Transfer> transfer = std::move(*it);
    transfers_.erase(it);
    // Finish still queries the easy handle, so it must run before the cleanup.
    Finish(*transfer, code);
    curl_multi_remove_handle(multi_, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
}

void CurlHttp::Finish(Transfer& transfer, int code) {
  auto call = transfer.call.lock();
  if (!call) return;
  HttpResult& result = call->result;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &result.status);
  // Tested ahead of the general error, because a stop by Write arrives as a plain write error that
  // would hide the real cause.
  if (transfer.oversized || code == CURLE_FILESIZE_EXCEEDED) {
    result.error = "reply longer than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // errorText starts zeroed, so an empty one means libcurl left no details and the generic text
    // for the code is used.
    result.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(static_cast<CURLcode>(code));
  } else if (result.status < 200 || result.status > 299) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
    result.body = std::move(transfer.body);
  }
  // Raised last, once the result is complete.
  call->done = true;
}

}  // namespace fh::platform

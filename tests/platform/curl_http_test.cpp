/*
 * Drives CurlHttp against real sockets on the loopback address: an HTTP server shared by the whole
 * suite, a raw socket that replies with junk, and a port with no listener. Requests start with
 * Get, and Await alternates Poll with short sleeps until the call is done or its time is up. The
 * server, its thread and the stop flag are static; the slow handler watches that flag so that
 * teardown need not sit out its delay.
 */
#include "platform/curl_http.hpp"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace fh::platform {
namespace {

using namespace std::chrono_literals;

// A port on the loopback address that nothing listens on: bound, read and let go.
int FreePort(int* keepOpen = nullptr) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind picks a free one and getsockname reads back which it was.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  // With keepOpen the socket stays bound and the caller must close it; without it only the number
  // is left.
  if (keepOpen) {
    *keepOpen = fd;
  } else {
    ::close(fd);
  }
  return ntohs(addr.sin_port);
}

// Answers every connection with bytes that are no HTTP reply.
class GarbageServer {
 public:
  GarbageServer() {
    port = FreePort(&fd_);
    ::listen(fd_, 4);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        // The 20 ms wait bounds how long the loop goes without looking at stop_; waiting in accept
        // instead would leave the destructor stuck in join when no client comes.
        if (::poll(&p, 1, 20) <= 0) continue;
        const int client = ::accept(fd_, nullptr, nullptr);
        if (client < 0) continue;
        char buffer[512];
        // The request is taken in first, because closing a socket with unread data can reset the
        // connection, and the client might then see the reset in place of the junk.
        [[maybe_unused]] auto got = ::recv(client, buffer, sizeof buffer, 0);
        const char junk[] = "\x01\x02\x03 not a reply at all\r\n\r\n\xff\xfe";
        // The literal's closing zero is left out. MSG_NOSIGNAL makes a client that has already
        // hung up an error return, not a SIGPIPE that would end the test process.
        [[maybe_unused]] auto sent = ::send(client, junk, sizeof junk - 1, MSG_NOSIGNAL);
        ::close(client);
      }
    });
  }
  ~GarbageServer() {
    stop_ = true;
    // The thread still uses fd_, so it must have ended before the descriptor is closed.
    thread_.join();
    ::close(fd_);
  }
  int port = 0;

 private:
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

class CurlHttpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new httplib::Server;
    server_->Get("/ok",
                 [](const httplib::Request&, httplib::Response& res) { res.set_content("hello", "text/plain"); });
    server_->Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      // At most 200 naps of 10 ms, about 2 s: well past the 0.3 s time limit in the table of
      // cases, and cut short once stopping_ is set.
      for (int i = 0; i < 200 && !stopping_; ++i) std::this_thread::sleep_for(10ms);
      res.set_content("late", "text/plain");
    });
    server_->Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'b'), "text/plain");
    });
    server_->Get("/big-unsized", [](const httplib::Request&, httplib::Response& res) {
      // A chunked reply announces no length, so its 4 x 1024 = 4096 bytes can be found too long
      // only as they arrive.
      res.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
        const std::string block(1024, 'c');
        for (int i = 0; i < 4; ++i) sink.write(block.data(), block.size());
        sink.done();
        return true;
      });
    });
    server_->Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
    server_->Get("/to-file",
                 [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
    server_->Get("/teapot", [](const httplib::Request&, httplib::Response& res) {
      res.status = 418;
      res.set_content("no", "text/plain");
    });
    // Binding before the thread starts makes port_ known to Url; the wait for is_running then
    // keeps the first test from coming before the server is up.
    port_ = server_->bind_to_any_port("127.0.0.1");
    thread_ = new std::thread([] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(1ms);
  }
  static void TearDownTestSuite() {
    // The flag goes first so that a slow handler can return, then stop ends the listening loop.
    // The server is deleted only after the join, since the thread runs inside it.
    stopping_ = true;
    server_->stop();
    thread_->join();
    delete thread_;
    delete server_;
  }
  static std::string Url(const std::string& path) { return "http://127.0.0.1:" + std::to_string(port_) + path; }

  // Polls as the frame loop would, at most for `limit`.
  static const HttpResult& Await(CurlHttp& http, const std::shared_ptr<HttpCall>& call, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    // The deadline turns a call that never finishes into a failed expectation rather than an
    // endless loop.
    while (!call->Done() && std::chrono::steady_clock::now() < end) {
      http.Poll();
      std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(call->Done());
    return call->Result();
  }

  static inline httplib::Server* server_ = nullptr;
  static inline std::thread* thread_ = nullptr;
  static inline int port_ = 0;
  static inline std::atomic<bool> stopping_{false};
};

TEST_F(CurlHttpTest, RepliesAndFailures) {
  GarbageServer garbage;
  const std::string down = "http://127.0.0.1:" + std::to_string(FreePort()) + "/";
  struct Case {
    std::string url;
    double timeout;
    bool ok;
    long status;
    std::string body;
  };
  const Case cases[] = {
      {Url("/ok"), 5, true, 200, "hello"},
      {Url("/to-ok"), 5, true, 200, "hello"},  // a redirect within http is followed
      {Url("/to-file"), 5, false, 0, ""},      // to another scheme it is not
      {down, 5, false, 0, ""},                 // refused
      {Url("/slow"), 0.3, false, 0, ""},       // past the time limit
      {Url("/big"), 5, false, 0, ""},          // longer than the limit, with a length
      {Url("/big-unsized"), 5, false, 0, ""},  // and without one
      {Url("/teapot"), 5, false, 418, ""},
      {Url("/nothing-here"), 5, false, 404, ""},
      {"http://127.0.0.1:" + std::to_string(garbage.port) + "/", 5, false, 0, ""},
      {"file:///etc/hostname", 5, false, 0, ""},
      {"ftp://127.0.0.1/", 5, false, 0, ""},
  };
  CurlHttp http;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto start = std::chrono::steady_clock::now();
    // The body limit of 1000 bytes lets "hello" through and is passed by both 4096-byte replies.
    auto call = http.Get({c.url, c.timeout, 1000});
    const HttpResult& result = Await(http, call, 5s);
    EXPECT_EQ(result.ok, c.ok) << result.error;
    EXPECT_EQ(result.body, c.body);
    // A status of 0 in the table means that the status is not checked.
    if (c.status != 0) {
      EXPECT_EQ(result.status, c.status);
    }
    if (!c.ok) {
      EXPECT_FALSE(result.error.empty());
    }
    // Less than the 5 s time limit, so a failure has to be noticed for its own cause and not by
    // running out of time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
  }
  EXPECT_EQ(http.InFlight(), 0u);
}

TEST_F(CurlHttpTest, PollNeverWaitsAndDroppedCallsAreCancelled) {
  CurlHttp http;
  auto slow = http.Get({Url("/slow"), 5, 1000});
  auto ok = http.Get({Url("/ok"), 5, 1000});
  const auto start = std::chrono::steady_clock::now();
  // Fifty polls in under 200 ms leave less than 4 ms each on average, while the slow reply takes
  // about 2 s; a Poll that waited for it would overrun.
  for (int i = 0; i < 50; ++i) http.Poll();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
  EXPECT_EQ(Await(http, ok, 3s).body, "hello");  // one slow reply holds up no other
  EXPECT_FALSE(slow->Done());
  // Dropping the test's pointer is the whole cancel: after one more Poll the call must no longer
  // count as in flight.
  slow.reset();
  http.Poll();
  EXPECT_EQ(http.InFlight(), 0u);
}

}  // namespace
}  // namespace fh::platform

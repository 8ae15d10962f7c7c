// Polled HTTP GET: a request is started, the frame loop polls, the caller looks at its call object.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace fh::platform {

struct HttpRequest {
  std::string url;  // only http:// and https:// are followed
  double timeoutSeconds = 10.0;
  std::size_t maxBytes = 1 << 20;  // a longer reply fails the request
};

struct HttpResult {
  bool ok = false;  // transport succeeded, status 200-299, within limits
  long status = 0;
  std::string body;
  std::string error;  // a short reason when !ok
};

// One request in flight. Dropping the last reference cancels it.
class HttpCall {
 public:
  virtual ~HttpCall() = default;
  [[nodiscard]] virtual bool Done() const = 0;
  [[nodiscard]] virtual const HttpResult& Result() const = 0;  // valid once Done()
};

class Http {
 public:
  virtual ~Http() = default;
  virtual std::shared_ptr<HttpCall> Get(const HttpRequest& request) = 0;
  virtual void Poll() = 0;  // moves transfers along without blocking; called once a frame
};

}  // namespace fh::platform

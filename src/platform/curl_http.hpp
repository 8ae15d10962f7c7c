// HTTP GET on libcurl's multi interface, moved along by Poll once a frame: no threads of ours, no waiting.
#pragma once
#include <memory>
#include <vector>

#include "platform/http.hpp"

namespace fh::platform {

class CurlHttp : public Http {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  std::shared_ptr<HttpCall> Get(const HttpRequest& request) override;
  void Poll() override;
  [[nodiscard]] std::size_t InFlight() const { return transfers_.size(); }

 private:
  struct Transfer;
  void Finish(Transfer& transfer, int code);
  void* multi_;
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace fh::platform

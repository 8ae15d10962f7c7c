// Settings the player or packager may change: server addresses and the like. None set means no connection.
#pragma once
#include <string>

namespace fh::game {

struct Settings {
  std::string configServer;     // e.g. "http://127.0.0.1:8080"; empty: the built-in responder answers
  std::string promotionServer;  // empty: no promotion feeds are fetched
};

}  // namespace fh::game

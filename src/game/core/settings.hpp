// Settings the player or packager may change: server addresses and the like. None set means no connection.
#pragma once
#include <string>

namespace fh::game {

struct Settings {
  std::string configServer;             // e.g. "http://127.0.0.1:8080"; empty: the built-in responder answers
  std::string promotionServer;          // empty: no promotion feeds are fetched
  std::string configPackage = "1";      // the game's number at the configuration service
  double requestTimeoutSeconds = 10.0;  // the time limit of one request to a server
};

// The settings in force, one set for the process: the game's start installs them, the services read them.
inline Settings& CurrentSettings() {
  static Settings settings;
  return settings;
}

}  // namespace fh::game

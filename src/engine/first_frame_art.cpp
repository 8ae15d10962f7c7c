#include "engine/first_frame_art.hpp"

#include <sstream>

#include "platform/files.hpp"

namespace fh::engine {

void FirstFrameArt::ReadAhead(const std::string& cacheDir,
                              const std::function<std::optional<platform::Image>(const std::string&)>& read) {
  if (cacheDir.empty() || over_ || !listPath_.empty()) return;  // once, at the first start
  listPath_ = cacheDir + "/first-frame.txt";
  const std::optional<std::string> text = platform::ReadWholeFile(listPath_, 64u << 10);
  if (!text) return;
  readFn_ = read;
  std::istringstream lines(*text);
  for (std::string name; std::getline(lines, name) && listed_.size() < kMostAhead;) {
    // Only plain names of files in the cache folder are listed.
    if (name.empty() || name.find('/') != std::string::npos || name.front() == '.') continue;
    listed_.push_back(name);
    const std::string path = cacheDir + "/" + name;
    order_.push_back(path);
    auto claimed = std::make_shared<std::atomic<bool>>(false);
    ahead_.emplace(path, Ahead{path, claimed, std::nullopt,
                               platform::RunLater([read, path, claimed]() -> std::optional<platform::Image> {
                                 if (claimed->exchange(true)) return std::nullopt;  // the frame read it itself
                                 return read(path);
                               })});
  }
}

std::optional<std::optional<platform::Image>> FirstFrameArt::Take(const std::string& path) {
  auto it = ahead_.find(path);
  if (it == ahead_.end()) return std::nullopt;
  std::optional<std::optional<platform::Image>> image;
  if (it->second.readByFrame) {
    image = std::move(it->second.readByFrame);
  } else if (it->second.claimed->exchange(true)) {
    // The worker is at it: meanwhile the frame reads the last one that nobody has begun, which it wants later.
    while (!it->second.image.Done()) {
      Ahead* last = LastNotBegun();
      if (!last) break;
      last->readByFrame = readFn_(last->path);
    }
    image = it->second.image.Wait();
  }
  // Else not begun yet, the worker being at an earlier one: the frame reads this one itself meanwhile.
  ahead_.erase(it);
  return image;
}

FirstFrameArt::Ahead* FirstFrameArt::LastNotBegun() {
  for (auto path = order_.rbegin(); path != order_.rend(); ++path) {
    auto it = ahead_.find(*path);
    if (it != ahead_.end() && !it->second.claimed->exchange(true)) return &it->second;
  }
  return nullptr;
}

void FirstFrameArt::Read(const std::string& path) {
  if (over_ || listPath_.empty() || read_.size() >= kMostAhead) return;
  read_.push_back(path.substr(path.find_last_of('/') + 1));
}

void FirstFrameArt::FrameOver(bool drawn) {
  if (over_) return;
  over_ = true;
  ahead_.clear();
  if (!drawn || listPath_.empty() || read_ == listed_) return;
  std::string text;
  for (const std::string& name : read_) text += name + "\n";
  platform::WriteFileAtomicallyLater(listPath_, std::move(text));
}

}  // namespace fh::engine

#include "platform/desktop_host.hpp"

#include <SDL.h>

#include <cstdio>
#include <string>
#include <vector>

namespace fh::platform {
namespace {

constexpr int kShare = 1, kExitDialog = 2, kMoreGames = 7, kRewardedVideo = 8, kRating = 30;
constexpr int kBuyFirst = 51, kBuyLast = 66;

// A modal question with two buttons; true when the first was chosen.
bool AskInDialog(const char* title, const std::string& message, const char* yes, const char* no) {
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, no},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, yes},
  };
  const SDL_MessageBoxData data{SDL_MESSAGEBOX_INFORMATION, nullptr, title, message.c_str(), 2, buttons, nullptr};
  int chosen = 0;
  if (SDL_ShowMessageBox(&data, &chosen) != 0) return false;
  return chosen == 1;
}

void TellInDialog(const char* title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title, message.c_str(), nullptr);
}

// A game played for an evening sends thousands of commands and statistics: the host keeps the latest few, for
// a look at what was sent last, not all of them.
constexpr std::size_t kKept = 32;

template <class T>
void ForgetAllButTheLatest(std::vector<T>& sent) {
  if (sent.size() > 2 * kKept) sent.erase(sent.begin(), sent.end() - kKept);
}

}  // namespace

DesktopHost::DesktopHost() : ask(AskInDialog), tell(TellInDialog) {}

void DesktopHost::SaveParam(int command) {
  RecordingHost::SaveParam(command);
  ForgetAllButTheLatest(commands);
  std::fprintf(stderr, "host: command %d\n", command);
  if (command == kExitDialog) {
    if (ask("Fernhollow", "Leave Fernhollow for now? Your farm keeps growing while you are away.", "Leave", "Stay"))
      quit_ = true;
  } else if (command == kRewardedVideo) {
    // Stand-in for a rewarded video: there is no advertisement; Watch gives the reward, Cancel gives nothing.
    const bool watched = ask("Reward",
                             "This stands in for a rewarded video. No advertisement exists and nothing "
                             "is shown: choose Watch to receive the reward, or Cancel to go without it.",
                             "Watch", "Cancel");
    if (watched) Deliver({"NotifyVideoWatched", ""});
  } else if (command >= kBuyFirst && command <= kBuyLast && !saveProblem_.empty()) {
    tell("Purchase", "Fernhollow cannot save your game right now (" + saveProblem_ +
                         "), so nothing can be bought until it can: the goods would be lost. Nothing was charged.");
  } else if (command >= kBuyFirst && command <= kBuyLast) {
    const int product = command - 50;
    const bool bought = ask(
        "Purchase", "This is a desktop build: no money moves. Take item " + std::to_string(product) + " as if bought?",
        "Buy", "Cancel");
    if (bought) Deliver({"NotifyItemBought", std::to_string(product)});
  } else if (command == kShare) {
    Deliver({"NotifyShareCompleted", ""});
  } else if (command == kMoreGames || command == kRating) {
    std::fprintf(stderr, "host: no store page on the desktop\n");
  }
}

void DesktopHost::SendStatistics(std::string_view text) {
  RecordingHost::SendStatistics(text);
  ForgetAllButTheLatest(statistics);
  std::fprintf(stderr, "statistics: %.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace fh::platform

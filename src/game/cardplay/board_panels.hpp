// What a board asks of the screens around it, called directly: the panels it opens over the level, the
// out-of-cards offer, the win handed on to the play screen, and the way back when a level cannot be dealt.
// The boards sit above every subsystem they reach, so each of these is a plain call into the one that answers.
#pragma once
#include <string_view>

#include "engine/node.hpp"
#include "game/cardplay/ui_add_moves.hpp"
#include "game/levels/level_file.hpp"
#include "game/ui/ui_panel_type.hpp"

namespace fh::game {

// Opens a panel over the board. A message panel (UIGuide, UITipsLucky, UITips) shows `text`; the settings
// panel opens through the play screen's settings button, which leads on to the quit panel.
void OpenBoardPanel(UIPanelType panel, std::string_view text = {});
// A panel is showing over the board, so the board takes no taps.
[[nodiscard]] bool PanelOverBoard();
// The board is stuck: the out-of-cards offer opens, saying why and how many gold cards are left.
void OfferMoreCards(DoubleCheckType reason, int leftCards);
// The level is won and every point is in the score: the play screen's win flow takes over.
void HandOnWin();

// A board whose level cannot be dealt says why in the log, with the file, and a frame later (the view is still
// being shown when a board starts) sends the player back to the map with a message; no life is spent.
void LevelCannotBePlayed(const engine::Node& board, int level, const LevelError& error);

}  // namespace fh::game

// The undo replay: each record plays its move backwards; the records of side effects (letters, vines,
// triangle halves) go on with the record below them.
#include "engine/tween.hpp"
#include "engine/world.hpp"
#include "game/board_pairs/solitaire_match.hpp"

namespace fh::game {

using engine::Vec2;

// Nothing is taken back while a sweep, a merge or a pair's wait is still going on, nor once the level is won.
bool SolitaireMatch::UndoHeldBack() const { return SequenceRunning() || pendingPairs_ > 0 || isFinish; }

void SolitaireMatch::ChainUndo() {
  // Undo is opened first, so that if CanUndoNow refuses, the chain stops with undo usable.
  // Otherwise it is shut again until the next record has played out.
  SolitaireMatchUndo::SetCanDoUndo(true);
  if (!SolitaireMatchUndo::CanUndoNow()) return;
  SolitaireMatchUndo::SetCanDoUndo(false);
  ReplayRecord();
}

void SolitaireMatch::OpenUndoWhenLanded(CardController& card) {
  auto self = HandleAs<SolitaireMatch>();
  auto h = card.HandleAs<CardController>();
  // The wait is just past the 0.6 s flight in CardMoveBack. The busy mark made there lasts 0.7 s,
  // so it is erased by hand when undo reopens.
  engine::World::Current().Invoke(*this, 0.61f, [self, h] {
    if (SolitaireMatch* b = self.Get()) b->busy_.erase(h.Get());
    SolitaireMatchUndo::SetCanDoUndo(true);
  });
}

void SolitaireMatch::ReplayRecord() {
  // The caller has shut undo, so each way through the switch has to reopen it: directly, by a
  // timer, through ChainUndo, or by breaking out to the last line.
  auto record = SolitaireMatchUndo::Pop();
  if (!record) {
    SolitaireMatchUndo::SetCanDoUndo(true);
    return;
  }
  auto self = HandleAs<SolitaireMatch>();
  // An index past the list and a card that no longer exists both come back as null, so the cases
  // below need one test.
  auto cardAt = [&record](std::size_t i) -> CardController* {
    return i < record->listCards.size() ? record->listCards[i].Get() : nullptr;
  };
  switch (record->userAction) {
    case UserAction::MatchTwoCards: {
      // Pair records are keyed by the record's address. The local shared pointer keeps that
      // address valid, and the entry is copied because the erase would destroy it.
      auto it = pairRecords_.find(record.get());
      if (it == pairRecords_.end()) break;
      PairRecord saved = it->second;
      pairRecords_.erase(it);
      if (currentSelectCard) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
      }
      bool flies = false;
      // These codes say what the pair did to each card: 2 took off its bandage and left it in
      // place, 1 sent it to the stock, and other values moved it to the matched pile.
      const int how[2] = {record->param, record->paramSecond};
      for (int k = 0; k < 2; ++k) {
        const Snapshot& home = saved.cards[static_cast<std::size_t>(k)];
        CardController* card = cardAt(static_cast<std::size_t>(k));
        if (!card) continue;
        if (how[k] == 2) {
          card->RestoreBandage();
          Restore(home);
          card->RefreshContent();
        } else if (how[k] == 1) {
          // The card is brought back only if it is still in the stock; otherwise it is left where
          // it is.
          if (Contains(leftCards, card)) LeftCardsGobackToTable(*card, home);
        } else if (Contains(matchedCards, card)) {
          CardMoveBack(*card, &home);
          flies = true;
        }
      }
      // The refresh waits until the flights of 0.6 s have ended, so covering is judged with the
      // cards back on the table.
      StartRoutine(RefreshTableFaceUp(0.61f));
      // The points come back exactly as they were paid: a pop-up still on its way pays nothing now.
      MatchType type = MatchType::Normal;
      int points = 0;
      // PopMatch supplies the class, which decides whether the combo steps back. The amount taken
      // off the score comes from the pair's own saved points.
      ScoreAddModel::Instance().PopMatch(type, points);
      if (const auto& paid = saved.points) {
        if (paid->streakShown && type != MatchType::FillKind && combo) combo->Pop();
        // A pair paid 50 lowers the score by 50. One not yet paid leaves the score alone and is
        // cancelled, which also makes DoFinishAnimation skip it.
        if (paid->paid) {
          SetScore(Score() - paid->points);
        } else {
          paid->cancelled = true;
        }
        std::erase(inTheAir_, paid);
      }
      TryUndoLeavesCards();
      if (coinBonus) {
        coinBonus->SettleCoins();
        coinBonus->SubtractCombo();
      }
      // A pair that removed no card reopens undo when its cards are back.
      if (!flies) {
        // This falls just after the 1/3 s return from the stock. When a card does fly from the
        // matched pile, OpenUndoWhenLanded reopens undo at 0.61 s instead.
        engine::World::Current().Invoke(*this, 1.0f / 3.0f + 0.01f, [] { SolitaireMatchUndo::SetCanDoUndo(true); });
      }
      return;
    }
    case UserAction::TurnOneCard: {
      CardController* c = cardAt(0);
      // The drawn card must still be on top of the waste; if not, the record is dropped.
      if (!c || WasteTop() != c) break;
      if (currentSelectCard && currentSelectCard->M().location == CardLocation::Reserve1) {
        currentSelectCard->UnselectRightNow();
        currentSelectCard = nullptr;
      }
      Hold("undo");
      RemoveFrom(reserveCards, c);
      // While it flies the card is in neither pile, so it can be neither drawn nor paired; limbo
      // keeps track of it.
      limbo.push_back(c);
      c->SetSortOrder(200);
      c->SetParent(*rootLeft);
      engine::World::Current().KillTweens(*c);
      engine::Play(*c, engine::JumpTo(*c, StockPlace(0), 20.0f, 1.0f / 3.0f));
      c->TurnSide(180.0f, 11.0f / 30.0f);
      // The returning card takes place 0, so every stock card moves one place on: index 0 goes to
      // place 1.
      for (std::size_t k = 0; k < leftCards.size(); ++k) {
        CardController& other = *leftCards[k];
        engine::Play(other, engine::MoveTo(other, StockPlace(static_cast<int>(k) + 1), 1.0f / 3.0f));
      }
      TryUndoLeavesCards();
      // The timer matches the 11/30 s turn, which outlasts the 1/3 s jump, so the card joins the
      // stock once both are over.
      engine::World::Current().Invoke(*this, 11.0f / 30.0f, [self, h = c->HandleAs<CardController>()] {
        SolitaireMatch* b = self.Get();
        if (!b) return;
        if (CardController* card = h.Get()) {
          RemoveFrom(b->limbo, card);
          // The front of the list is the next card to draw, so the same card is turned again.
          b->leftCards.insert(b->leftCards.begin(), card);
          card->M().location = CardLocation::Left;
          card->SetFaceUp(false);
          b->RenumberStock();
        }
        // The hold is released even when the card is gone, or the gate would stay shut for good.
        b->Release("undo");
        SolitaireMatchUndo::SetCanDoUndo(true);
      });
      return;
    }
    case UserAction::TriangleMerge: {
      CardController* lower = cardAt(0);
      CardController* upper = cardAt(1);
      if (!lower || !upper) break;
      lower->M().Set(CardTop::LowerTriangle);
      // The merge hid this card, so it must be shown again before it can move.
      lower->SetActive(true);
      lower->RefreshContent();
      // The check keeps the half from being listed twice, should it still be on the table.
      if (!Contains(tableCards, lower)) tableCards.push_back(lower);
      MarkBusy(lower, 0.25f);
      engine::World::Current().KillTweens(*lower);
      upper->M().Set(CardTop::UpperTriangle);
      upper->RefreshContent();
      // The merge moved the node but left the model's position alone, so that position is still
      // the way home.
      engine::Play(*lower, engine::MoveTo(*lower, lower->M().pos, 0.2f).Eased(engine::Ease::Linear));
      engine::World::Current().Invoke(*this, 0.2f, [self, h = lower->HandleAs<CardController>()] {
        SolitaireMatch* b = self.Get();
        if (!b) return;
        if (CardController* l = h.Get()) {
          b->busy_.erase(l);
          l->SetSortOrder(l->Index());
        }
        b->StartRoutine(b->RefreshTableFaceUp(0.0f));
        // The merge was a side effect, so the record below it follows, but only once the halves
        // are apart.
        b->ChainUndo();
      });
      return;
    }
    case UserAction::LetterOpen:
    case UserAction::LetterRedOpen: {
      // A card that is gone does not stop the chain: the move below must still be taken back.
      if (CardController* c = cardAt(0)) {
        c->M().Set(record->userAction == UserAction::LetterOpen ? CardTop::Letter : CardTop::LetterRed);
        c->RefreshContent();
      }
      ChainUndo();
      return;
    }
    case UserAction::VineGreenRemove:
    case UserAction::VineRedRemove:
      ReplayMarks(*record);
      ChainUndo();
      return;
    case UserAction::KindCardMerge: {
      CardController* absorbed = cardAt(0);
      CardController* fill = cardAt(1);
      auto merged = mergeRecords_.find(record.get());
      auto absorbedHome = pairRecords_.find(record.get());
      // A merge needs both entries: mergeRecords_ holds the filling card as it was, pairRecords_
      // the absorbed one. If either is lacking, nothing is changed.
      if (!absorbed || !fill || merged == mergeRecords_.end() || absorbedHome == pairRecords_.end()) break;
      // The suit-fill card gets back its decoration and its own suit and rank.
      Restore(merged->second);
      fill->RefreshContent();
      // The snapshot is copied because the erase below destroys the entry that holds it.
      const Snapshot home = absorbedHome->second.cards[0];
      mergeRecords_.erase(merged);
      pairRecords_.erase(absorbedHome);
      absorbed->SetActive(true);
      Restore(home);
      MarkBusy(absorbed, 0.25f);
      limbo.push_back(absorbed);
      engine::World::Current().KillTweens(*absorbed);
      // Nodes turn the opposite way from the model's angle: a stored angle of 10 becomes a
      // rotation of -10.
      engine::Play(*absorbed, engine::RotateTo(*absorbed, -home.angle, 0.2f));
      TryUndoLeavesCards();
      engine::Play(*absorbed, engine::MoveTo(*absorbed, home.pos, 0.2f).Eased(engine::Ease::Linear));
      engine::World::Current().Invoke(*this, 0.2f, [self, h = absorbed->HandleAs<CardController>()] {
        SolitaireMatch* b = self.Get();
        CardController* a = h.Get();
        if (!b || !a) return;
        b->busy_.erase(a);
        RemoveFrom(b->limbo, a);
        // The absorbed card may have come from the waste or the table, and its location picks the
        // pile it rejoins. The waste orders its cards itself; a table card takes its own index.
        if (a->M().location == CardLocation::Reserve1) {
          b->reserveCards.push_back(a);
          b->RefreshWasteOrder();
        } else {
          b->tableCards.push_back(a);
          a->SetSortOrder(a->Index());
          b->StartRoutine(b->RefreshTableFaceUp(0.0f));
        }
        SolitaireMatchUndo::SetCanDoUndo(true);
      });
      return;
    }
    case UserAction::BandageRemove:
      if (CardController* c = cardAt(0)) {
        c->RestoreBandage();
        c->RefreshContent();
      }
      // Nothing moves here, so undo reopens at once on the last line.
      break;
    default:
      break;
  }
  // A record that no longer matches the piles, or one of a kind this board does not make, is dropped.
  SolitaireMatchUndo::SetCanDoUndo(true);
}

void SolitaireMatch::CardMoveBack(CardController& card, const Snapshot* home) {
  RemoveFrom(matchedCards, &card);
  // The snapshot goes back first, because the branches below go by the card's location.
  if (home) Restore(*home);
  // The world position is read before the parent changes and turned into the new parent's space
  // after, so the card does not jump on screen.
  const Vec2 world = card.LocalToWorld({});
  MarkBusy(&card, 0.7f);
  engine::World::Current().KillTweens(card);
  if (card.M().location == CardLocation::Table) {
    card.SetParent(*rootTable);
    card.position = rootTable->WorldToLocal(world);
    card.SetFaceUp(true);
    engine::Play(card, engine::RotateTo(card, -card.M().angle, 0.5f));
    card.TurnSide(0.0f, 0.5f);
    engine::Play(card, engine::MoveTo(card, card.GetTapblePos(), 0.6f));
    // The card is listed on the table at once, while still flying; its busy mark keeps it from
    // being picked.
    tableCards.push_back(&card);
  } else if (card.M().location == CardLocation::Reserve1) {
    card.SetParent(*rootReserves);
    card.position = rootReserves->WorldToLocal(world);
    card.TurnSide(0.0f, 0.5f, 1.0f / 3.0f);
    engine::Play(card, engine::RotateTo(card, 0.0f, 0.5f));
    engine::Play(card, engine::MoveTo(card, WastePlace(), 0.6f));
    card.SetFaceUp(true);
    reserveCards.push_back(&card);
    RefreshWasteOrder();
    engine::World::Current().Invoke(card, 0.6f, [h = card.HandleAs<CardController>(), this] {
      if (CardController* c = h.Get()) {
        // The place is asked for again on landing, since the waste may have shifted during the
        // flight.
        c->SetPos(WastePlace());
        c->CheckShowLuckyAnimation();
      }
    });
  }
  OpenUndoWhenLanded(card);
}

void SolitaireMatch::LeftCardsGobackToTable(CardController& card, const Snapshot& home) {
  // The card leaves the stock at once, so that nothing draws it on its way back.
  RemoveFrom(leftCards, &card);
  limbo.push_back(&card);
  RenumberStock();
  // The remaining cards close the gap: with the first card gone, the one from place 1 slides to
  // place 0.
  for (std::size_t k = 0; k < leftCards.size(); ++k) {
    CardController& c = *leftCards[k];
    engine::Play(c, engine::MoveTo(c, StockPlace(static_cast<int>(k)), 1.0f / 3.0f));
  }
  Restore(home);
  // The pile comes from the snapshot, since the card may have been on the waste or the table
  // before the pair.
  const bool toWaste = home.pile == CardLocation::Reserve1;
  const Vec2 world = card.LocalToWorld({});
  engine::Node& root = toWaste ? *rootReserves : *rootTable;
  card.SetParent(root);
  card.position = root.WorldToLocal(world);
  card.SetSortOrder(200);
  engine::World::Current().KillTweens(card);
  engine::Play(card, engine::MoveTo(card, toWaste ? WastePlace() : home.pos, 1.0f / 3.0f));
  engine::Play(card, engine::RotateTo(card, -home.angle, 1.0f / 3.0f));
  card.TurnSide(0.0f, 1.0f / 3.0f);
  auto self = HandleAs<SolitaireMatch>();
  engine::World::Current().Invoke(*this, 1.0f / 3.0f, [self, h = card.HandleAs<CardController>(), toWaste] {
    SolitaireMatch* b = self.Get();
    CardController* c = h.Get();
    if (!b || !c) return;
    // Unlike in CardMoveBack, the card joins its pile only on landing; until then limbo holds it.
    RemoveFrom(b->limbo, c);
    c->M().location = toWaste ? CardLocation::Reserve1 : CardLocation::Table;
    c->SetFaceUp(true);
    c->SetSortOrder(c->Index());
    if (toWaste) {
      b->reserveCards.push_back(c);
      b->RefreshWasteOrder();
    } else {
      b->tableCards.push_back(c);
    }
  });
}

}  // namespace fh::game

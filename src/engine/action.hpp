// A synchronous list of callbacks, raised in the order they were added.
//
// Listeners may add or remove themselves or each other while the list is being raised: one added during a
// raise is first called at the next raise, and one removed before it was reached is not called. A listener
// may even destroy the object that owns the list. Remove by the token Add returned, or hold a Subscription,
// which removes its listener when it goes away (and does nothing if the list went first).
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace fh::engine {

template <class... Args>
class Action {
  struct State;

 public:
  using Token = std::uint64_t;
  using Listener = std::function<void(Args...)>;

  class Subscription {
   public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept { *this = std::move(other); }
    Subscription& operator=(Subscription&& other) noexcept {
      if (this != &other) {
        Reset();
        list_ = std::move(other.list_);
        token_ = std::exchange(other.token_, 0);
      }
      return *this;
    }
    ~Subscription() { Reset(); }
    void Reset() {
      if (auto list = list_.lock()) list->Remove(token_);
      list_.reset();
      token_ = 0;
    }
    // True while the listener is on the list (false after Reset, the list's Clear or Remove, or its end).
    [[nodiscard]] bool Active() const {
      auto list = list_.lock();
      return list && token_ != 0 && list->Contains(token_);
    }

   private:
    friend class Action;
    Subscription(std::weak_ptr<State> list, Token token) : list_(std::move(list)), token_(token) {}
    std::weak_ptr<State> list_;
    Token token_ = 0;
  };

  Action() = default;
  Action(const Action&) = delete;
  Action& operator=(const Action&) = delete;
  // Replaces every listener with this one (the usual case of a single listener, such as a button's click).
  Action& operator=(Listener listener) {
    Clear();
    Add(std::move(listener));
    return *this;
  }

  Token Add(Listener listener) { return state_->Add(std::move(listener)); }
  [[nodiscard]] Subscription Subscribe(Listener listener) {
    return Subscription(state_, state_->Add(std::move(listener)));
  }
  // True when the token named a listener still in the list.
  bool Remove(Token token) { return state_->Remove(token); }
  void Clear() { state_->Clear(); }
  [[nodiscard]] bool Empty() const { return state_->Count() == 0; }
  [[nodiscard]] std::size_t Count() const { return state_->Count(); }

  void Raise(Args... args) const {
    std::shared_ptr<State> keep = state_;  // a listener may destroy this Action
    keep->Raise(args...);
  }
  void operator()(Args... args) const { Raise(args...); }

 private:
  struct State {
    struct Entry {
      Token token;
      std::shared_ptr<Listener> listener;  // empty once removed
    };
    std::vector<Entry> entries;
    Token next = 1;
    int raising = 0;

    Token Add(Listener listener) {
      Token token = next++;
      entries.push_back({token, std::make_shared<Listener>(std::move(listener))});
      return token;
    }
    bool Remove(Token token) {
      for (auto& entry : entries) {
        if (entry.token == token && entry.listener) {
          entry.listener.reset();
          Compact();
          return true;
        }
      }
      return false;
    }
    void Clear() {
      for (auto& entry : entries) entry.listener.reset();
      Compact();
    }
    [[nodiscard]] bool Contains(Token token) const {
      for (const auto& entry : entries)
        if (entry.token == token && entry.listener) return true;
      return false;
    }
    [[nodiscard]] std::size_t Count() const {
      std::size_t n = 0;
      for (const auto& entry : entries) n += entry.listener ? 1 : 0;
      return n;
    }
    void Compact() {
      if (raising > 0) return;  // indexes must hold until the outermost raise ends
      std::erase_if(entries, [](const Entry& entry) { return !entry.listener; });
    }
    void Raise(Args... args) {
      const std::size_t end = entries.size();  // listeners added from here on wait for the next raise
      ++raising;
      struct Leave {
        State* state;
        ~Leave() {
          --state->raising;
          state->Compact();
        }
      } leave{this};
      for (std::size_t i = 0; i < end; ++i) {
        std::shared_ptr<Listener> listener = entries[i].listener;  // survives its own removal
        if (listener) (*listener)(args...);
      }
    }
  };

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace fh::engine

/*
 * Builds tween specs, which do nothing until the world runs them. A spec that starts from a node's
 * present value reads it in onStart into shared storage, and apply blends from there. The node is
 * captured by reference, so the spec must be played by an owner that does not outlive it. Sequence
 * lays specs out on one timeline, and Build folds them into a single spec that drives them all.
 */
#include "engine/tween.hpp"

#include <algorithm>
#include <memory>

namespace fh::engine {
namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * t; }
Vec2 Lerp(Vec2 a, Vec2 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t)}; }

// A spec whose start value is read when the tween begins, not when it is made.
template <class T, class Get, class Set>
TweenSpec FromCurrent(float duration, T to, Get get, Set set) {
  // Shared, because onStart writes the start value and apply reads it, and both must see the same
  // one even when the spec is copied.
  auto from = std::make_shared<T>();
  TweenSpec s;
  s.duration = duration;
  s.onStart = [from, get] { *from = get(); };
  s.apply = [from, to, set](float t) { set(Lerp(*from, to, t)); };
  return s;
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the slope at those ends.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  auto axis = [&](float a, float b, float c, float d) {
    return 0.5f * ((2.0f * b) + (-a + c) * t + (2.0f * a - 5.0f * b + 4.0f * c - d) * t2 +
                   (-a + 3.0f * b - 3.0f * c + d) * t3);
  };
  return {axis(p0.x, p1.x, p2.x, p3.x), axis(p0.y, p1.y, p2.y, p3.y)};
}
}  // namespace

TweenSpec MoveTo(Node& n, Vec2 to, float duration) {
  return FromCurrent(
      duration, to, [&n] { return n.position; }, [&n](Vec2 v) { n.position = v; });
}
TweenSpec ScaleTo(Node& n, Vec2 to, float duration) {
  return FromCurrent(
      duration, to, [&n] { return n.scale; }, [&n](Vec2 v) { n.scale = v; });
}
TweenSpec RotateTo(Node& n, float degrees, float duration) {
  return FromCurrent(
      duration, degrees, [&n] { return n.rotation; }, [&n](float v) { n.rotation = v; });
}
TweenSpec FadeTo(Node& n, float a, float duration) {
  return FromCurrent(
      duration, a, [&n] { return n.alpha; }, [&n](float v) { n.alpha = v; });
}
TweenSpec TintTo(Node& n, Colour to, float duration) {
  auto from = std::make_shared<Colour>();
  TweenSpec s;
  s.duration = duration;
  s.onStart = [from, &n] { *from = n.tint; };
  s.apply = [from, to, &n](float t) {
    n.tint = {Lerp(from->r, to.r, t), Lerp(from->g, to.g, t), Lerp(from->b, to.b, t), Lerp(from->a, to.a, t)};
  };
  return s;
}
TweenSpec ValueTo(float from, float to, float duration, std::function<void(float)> set) {
  TweenSpec s;
  s.duration = duration;
  s.apply = [from, to, set = std::move(set)](float t) { set(Lerp(from, to, t)); };
  return s;
}

TweenSpec PathTo(Node& n, std::vector<Vec2> points, float duration) {
  auto path = std::make_shared<std::vector<Vec2>>(std::move(points));
  TweenSpec s;
  s.duration = duration;
  s.ease = Ease::Linear;
  // The node's position joins the path only now, so the node may still move before the tween
  // begins.
  s.onStart = [path, &n] { path->insert(path->begin(), n.position); };
  s.apply = [path, &n](float t) {
    const auto& p = *path;
    // A lone point makes no segment, and size() - 2 below would wrap round.
    if (p.size() < 2) return;
    const float segs = static_cast<float>(p.size() - 1);
    const float f = std::clamp(t, 0.0f, 1.0f) * segs;
    // Each segment gets equal time, whatever its length. With four points and t = 0.5, f is 1.5,
    // so i is 1 and u is 0.5. At t = 1, f is 3 and the cap holds i at 2, giving u = 1 and the last
    // point.
    const auto i = std::min(static_cast<std::size_t>(f), p.size() - 2);
    const float u = f - static_cast<float>(i);
    auto at = [&](std::ptrdiff_t k) {
      return p[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(k, 0, static_cast<std::ptrdiff_t>(p.size()) - 1))];
    };
    const auto k = static_cast<std::ptrdiff_t>(i);
    n.position = CatmullRom(at(k - 1), at(k), at(k + 1), at(k + 2), u);
  };
  return s;
}

TweenSpec JumpTo(Node& n, Vec2 to, float height, float duration) {
  auto from = std::make_shared<Vec2>();
  TweenSpec s;
  s.duration = duration;
  s.ease = Ease::Linear;
  s.onStart = [from, &n] { *from = n.position; };
  s.apply = [from, to, height, &n](float t) {
    Vec2 p = Lerp(*from, to, t);
    // Adds the whole height at t = 0.5, three quarters of it at 0.25 and 0.75, and nothing at
    // either end.
    p.y += height * 4.0f * t * (1.0f - t);
    n.position = p;
  };
  return s;
}

TweenSpec Punch(Node& n, Vec2 amount, float duration) {
  auto base = std::make_shared<Vec2>();
  TweenSpec s;
  s.duration = duration;
  s.ease = Ease::Linear;
  s.onStart = [base, &n] { *base = n.scale; };
  s.apply = [base, amount, &n](float t) {
    // Half of amount is added at t = 0.5, and the factor 1 - t brings it back to none at the end.
    const float k = std::sin(t * 3.14159265f) * (1.0f - t);
    n.scale = {base->x + amount.x * k, base->y + amount.y * k};
  };
  s.onComplete = [base, &n] { n.scale = *base; };
  return s;
}

// Starts the step at the latest end so far: after an Append of 0.3 s and a Join of 0.5 s, the next
// Append starts at 0.5. The delay moves end_ but not lastStart_, so a joined step does not wait
// for it.
Sequence& Sequence::Append(TweenSpec step) {
  lastStart_ = end_;
  end_ = lastStart_ + step.delay + step.duration;
  steps_.push_back({lastStart_, std::move(step)});
  return *this;
}
Sequence& Sequence::Join(TweenSpec step) {
  end_ = std::max(end_, lastStart_ + step.delay + step.duration);
  steps_.push_back({lastStart_, std::move(step)});
  return *this;
}
// Leaves lastStart_ alone, so a later Join still pairs with the last appended step or interval.
Sequence& Sequence::Insert(float at, TweenSpec step) {
  end_ = std::max(end_, at + step.delay + step.duration);
  steps_.push_back({at, std::move(step)});
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  lastStart_ = end_;
  end_ += seconds;
  return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  TweenSpec s;
  s.duration = 0.0f;
  s.onComplete = std::move(fn);
  return Append(std::move(s));
}

TweenSpec Sequence::Build() && {
  struct State {
    std::vector<Step> steps;
    std::vector<int> phase;  // 0 waiting, 1 running, 2 done
  };
  auto st = std::make_shared<State>();
  st->steps = std::move(steps_);
  st->phase.assign(st->steps.size(), 0);
  const float total = end_;
  TweenSpec s;
  s.duration = total;
  s.ease = Ease::Linear;
  // Steps are driven by the sequence's own clock; each one starts, runs and completes in time order.
  s.apply = [st, total](float t) {
    const float now = t * total;
    for (std::size_t i = 0; i < st->steps.size(); ++i) {
      Step& step = st->steps[i];
      const float begin = step.start + step.spec.delay;
      // A frame that jumps over a whole step still runs it once: for a step from 0.2 to 0.3 and
      // now at 0.5, it starts, gets local = 1 and completes.
      if (st->phase[i] == 2 || now < begin) continue;
      if (st->phase[i] == 0) {
        st->phase[i] = 1;
        if (step.spec.onStart) step.spec.onStart();
      }
      const float dur = step.spec.duration;
      const float local = dur > 0.0f ? std::clamp((now - begin) / dur, 0.0f, 1.0f) : 1.0f;
      if (step.spec.apply) step.spec.apply(Apply(step.spec.ease, local));
      if (local >= 1.0f) {
        st->phase[i] = 2;
        if (step.spec.onComplete) step.spec.onComplete();
      }
    }
  };
  return s;
}

}  // namespace fh::engine

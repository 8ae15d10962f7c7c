/*
 * Supplies small node behaviours for the interface: drawing layers by name, gradient text, numbers
 * made of digit pictures, capital letters, and simple motion or timed changes. Each class works on
 * its own node or the nodes below it, and most do their work once in Start or on each OnEnable.
 * The timer and tween callbacks hold handles, not pointers, so one that fires after its node is
 * gone does nothing. Behaviours that restart when enabled first stop their earlier tween, so that
 * two never write the same property.
 */
#include "game/ui/display_effects.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "engine/animator.hpp"
#include "engine/draw_list.hpp"
#include "engine/stage.hpp"
#include "engine/tween.hpp"

namespace fh::game {
namespace {

struct NamedLayer {
  std::string_view name;
  int layer;
};
// Maps layer names to engine layers. The board's entries are offsets from kBoard, so they move
// with it and keep their order: board, guide, tip.
constexpr std::array<NamedLayer, 4> kLayers = {{
    {"Default", engine::layer::kWorld},
    {"SolitaireMatch", engine::layer::kBoard},
    {"Guide", engine::layer::kBoard + 40},  // above the guided step's mask
    {"Tip", engine::layer::kBoard + 60},    // trails above everything on the board
}};

// Gives the node and its active descendants the same fixed layer. An inactive child is passed over
// with everything below it and keeps its own setting.
void SetLayerDeep(engine::Node& node, int layer) {
  node.sortingLayer = layer;
  node.inheritLayer = false;
  for (const auto& child : node.Children())
    if (child->ActiveSelf()) SetLayerDeep(*child, layer);
}

engine::Colour Mix(engine::Colour a, engine::Colour b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

engine::Vec2 Mix(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

int SortingLayerByName(std::string_view name) {
  for (const auto& l : kLayers)
    if (l.name == name) return l.layer;
  // An unknown name counts as "Default", not as an error.
  return engine::layer::kWorld;
}

// sortingOrder is added to the named layer, so "SolitaireMatch" with order 5 gives kBoard + 5. It
// is applied once, to the children active at that moment.
void LayerController::Start() { SetLayerDeep(*this, SortingLayerByName(sortingLayerName) + sortingOrder); }

void TrailRender::Awake() {
  sortingLayer = SortingLayerByName("Tip");
  inheritLayer = false;
}

void GradientText::Awake() { style.colour = 0xffffffff; }  // the gradient gives the colour

// Lets Label draw as usual, takes its commands back out of the list and puts kStrips coloured
// slices in place of each. The gradient therefore runs over each quad, not over the text as a
// whole.
void GradientText::Draw(engine::DrawList& list) const {
  auto& commands = list.Commands();
  const std::size_t first = commands.size();
  Label::Draw(list);
  // A copy is needed because the originals are cut off the list before the slices are appended to
  // it.
  std::vector<engine::DrawCommand> drawn(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
  commands.resize(first);
  // Each quad is cut into horizontal strips coloured from the bottom colour up to the top colour.
  for (const engine::DrawCommand& c : drawn) {
    for (int i = 0; i < kStrips; ++i) {
      // Slice i ends at the same fraction at which slice i + 1 begins, so there are no gaps
      // between them. Corners and texture coordinates are cut at equal fractions, which keeps the
      // picture undistorted.
      const float t0 = static_cast<float>(i) / kStrips, t1 = static_cast<float>(i + 1) / kStrips;
      engine::DrawCommand s = c;
      // corners: bottom-left, bottom-right, top-right, top-left
      s.corners[0] = Mix(c.corners[0], c.corners[3], t0);
      s.corners[1] = Mix(c.corners[1], c.corners[2], t0);
      s.corners[2] = Mix(c.corners[1], c.corners[2], t1);
      s.corners[3] = Mix(c.corners[0], c.corners[3], t1);
      s.uv[0] = Mix(c.uv[0], c.uv[3], t0);
      s.uv[1] = Mix(c.uv[1], c.uv[2], t0);
      s.uv[2] = Mix(c.uv[1], c.uv[2], t1);
      s.uv[3] = Mix(c.uv[0], c.uv[3], t1);
      // Each slice has one colour, taken at its middle: with four slices the fractions would be
      // 0.125, 0.375, 0.625 and 0.875. It multiplies the label's colour, which is why Awake makes
      // that white.
      s.colour = c.colour * Mix(colorBottom, colorTop, (t0 + t1) * 0.5f);
      commands.push_back(s);
    }
  }
}

ImageNum::ImageNum() : Controller("ImageNum") {
  for (std::size_t d = 0; d < spriteNums.size(); ++d)
    spriteNums[d] = "art/digits/score_digit_" + std::to_string(d) + ".svg";
}

// Num0 is the ten-thousands place and Num4 the units. A place missing from the layout keeps an
// empty handle, and SetNumber skips it.
void ImageNum::BindPlaces() {
  for (std::size_t i = 0; i < imageNums.size(); ++i)
    if (auto* s = FindAs<engine::Sprite>("Num" + std::to_string(i))) imageNums[i] = s->HandleAs<engine::Sprite>();
}

void ImageNum::SetNumber(int number) {
  // Negative numbers show as 0.
  number = std::max(number, 0);
  constexpr std::array<int, 4> kAbove = {9999, 999, 99, 9};
  constexpr std::array<int, 4> kModulo = {100000, 10000, 1000, 100};
  constexpr std::array<int, 4> kDivisor = {10000, 1000, 100, 10};
  for (std::size_t place = 0; place < kAbove.size(); ++place) {
    engine::Sprite* image = imageNums[place].Get();
    if (!image) continue;
    // A place shows only if the number reaches it, which hides leading zeros but keeps inner ones.
    // For 305 the first two places are hidden, the hundreds give 305 % 1000 / 100 = 3, and the
    // tens give 305 % 100 / 10 = 0, still shown as 305 is above 9. Above 99999 only the last five
    // digits appear.
    const bool shown = number > kAbove[place];
    image->SetActive(shown);
    if (!shown) continue;
    image->SetArt(spriteNums[static_cast<std::size_t>(number % kModulo[place] / kDivisor[place])]);
    image->SetNativeSize();
  }
  if (engine::Sprite* units = imageNums[4].Get()) {
    // The units are shown for every number, so 0 appears as a single digit.
    units->SetActive(true);
    units->SetArt(spriteNums[static_cast<std::size_t>(number % 10)]);
  }
}

namespace {

// Appends the capital of one code point to out.
char32_t Capital(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 0x20;
  // The Latin-1 small letters lie 0x20 above their capitals; 0xf7 is the division sign, not a
  // letter.
  if (c >= 0xe0 && c <= 0xfe && c != 0xf7) return c - 0x20;
  // This letter's capital lies outside Latin-1, so the fixed distance does not hold for it.
  if (c == 0xff) return 0x178;
  if (c >= 0x100 && c <= 0x17f && c != 0x131 && c != 0x138 && c != 0x149) {
    // Latin Extended-A pairs capitals and small letters; the run 0x139-0x148 and 0x179-0x17e start odd.
    const bool oddRun = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17e);
    // In most of the block the small letter is the odd one: 0x101 becomes 0x100. In the odd runs
    // it is the even one: 0x13a becomes 0x139.
    const bool small = oddRun ? (c % 2 == 0) : (c % 2 == 1);
    return small ? c - 1 : c;
  }
  // The final sigma, 0x3c2, is left out because no letter is assigned 0x20 below it; it stays
  // small.
  if (c >= 0x3b1 && c <= 0x3c9 && c != 0x3c2) return c - 0x20;
  if (c >= 0x430 && c <= 0x44f) return c - 0x20;
  // The Cyrillic letters from 0x450 have their capitals 0x50 lower, at 0x400 to 0x40f, unlike the
  // basic alphabet above.
  if (c >= 0x450 && c <= 0x45f) return c - 0x50;
  return c;
}

// Writes six bits per following byte, with the rest in the lead byte: 0xc9 gives 0xc0 | 3 and 0x80
// | 9, that is 0xc3 0x89.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xc0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xe0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  } else {
    out += static_cast<char>(0xf0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (c & 0x3f));
  }
}

}  // namespace

std::string UpperCase(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits tell the length of the sequence. Zero marks a byte that cannot
    // start one, such as a stray continuation byte.
    const int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + static_cast<std::size_t>(len) > text.size()) {
      out += text[i++];  // not UTF-8: kept as it is
      continue;
    }
    // The mask strips the length bits from the lead byte: 0x1f for two bytes, 0x0f for three, 0x07
    // for four. For 0xc3 0xa9 this leaves 3, and the loop makes it 3 << 6 | 0x29 = 0xe9.
    char32_t c = len == 1 ? b : b & (0x7f >> len);
    for (int k = 1; k < len; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
    AppendUtf8(out, Capital(c));
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// Changes the first direct child that is a label, once; text set later stays as it is given.
void ToUpper::Start() {
  engine::Label* label = nullptr;
  for (const auto& child : Children())
    if ((label = dynamic_cast<engine::Label*>(child.get()))) break;
  if (label) label->SetText(UpperCase(label->Text()));
}

void RollSlider::Awake() {
  // A strip assigned beforehand is kept; the lookup by name only fills an empty handle.
  if (!transform1)
    if (auto* n = Find("Strip1")) transform1 = n->GetHandle();
  if (!transform2)
    if (auto* n = Find("Strip2")) transform2 = n->GetHandle();
}

void RollSlider::Update(float dt) {
  for (auto* strip : {transform1.Get(), transform2.Get()}) {
    if (!strip) continue;
    strip->position.x -= static_cast<float>(speed) * dt;
    // The strip is moved by a fixed distance, not set to a fixed place, so whatever it overshot is
    // kept and the spacing between the strips does not drift.
    if (strip->position.x < kWrapBelow) strip->position.x += kWrapBy;
  }
}

void Rotate::Start() {
  if (oneCircleTime <= 0.0f) return;
  auto base = std::make_shared<float>(rotation);
  auto self = GetHandle();
  engine::TweenSpec spin;
  spin.duration = oneCircleTime;
  spin.ease = engine::Ease::Linear;
  spin.loops = -1;
  spin.apply = [self, base](float t) {
    // The angle is always taken from the starting rotation, so no error builds up over the laps.
    // From 30 degrees, a quarter lap gives 30 - 90 = -60. A full lap ends on the starting angle,
    // so the repeat does not show.
    if (engine::Node* n = self.Get()) n->rotation = *base - 360.0f * t;
  };
  engine::Play(*this, std::move(spin));
}

void SetScale::Start() {
  auto self = GetHandle();
  engine::World::Current().Invoke(*this, kDelay, [self] {
    if (auto* s = dynamic_cast<SetScale*>(self.Get())) s->ShowScale();
  });
}

void SetScale::ShowScale() {
  // The canvas is the visible screen; the layout was made for the landscape design size.
  const engine::Vec2 half = engine::World::Current().VisibleHalfSize();
  // Multiplies the scale the node already has, so a second call would stretch it again. The axes
  // are separate: a screen 1.5 times the design width and of design height turns a scale of 1, 1
  // into 1.5, 1.
  scale = {half.x * 2.0f * scale.x / engine::kDesignWidth, half.y * 2.0f * scale.y / engine::kDesignHeight};
}

void AutoDestroy::Start() {
  // Zero or less means the node is never destroyed by this timer.
  if (deleyDestroyTime <= 0.0f) return;
  auto self = GetHandle();
  engine::World::Current().Invoke(*this, deleyDestroyTime, [self] {
    if (engine::Node* n = self.Get()) n->Destroy();
  });
}

void DelayShow::OnEnable() {
  // Growth left over from an earlier showing would go on writing the scale that is set to zero
  // below.
  if (grow_) engine::World::Current().KillTween(grow_);
  scale = {0.0f, 0.0f};
  if (!animator)
    if (engine::Animator* a = engine::FindAnimator(*this)) animator = a->GetHandle();
  if (engine::Node* a = animator.Get()) a->SetActive(false);
  StartRoutine(PopIn());
}

// Waits out the delay, grows the node to full size with a slight overshoot, and switches its
// animator on only when the growth is over, so the animation does not play on a half-grown node.
engine::Routine DelayShow::PopIn() {
  co_await engine::Seconds{delayTime};
  grow_ = engine::Play(*this, engine::ScaleTo(*this, {1.0f, 1.0f}, animationTime).Eased(engine::Ease::OutBack));
  co_await engine::Seconds{animationTime};
  if (engine::Node* a = animator.Get()) a->SetActive(true);
}

void Swing::OnEnable() {
  // One sway at a time: enabling again starts the strokes afresh instead of adding another sequence.
  if (sway_) engine::World::Current().KillTween(sway_);
  if (time <= 0.0f) return;
  struct State {
    float from = 0.0f;
    float lastT = 0.0f;
  };
  auto state = std::make_shared<State>();
  auto self = GetHandle();
  const float a = angle;
  engine::TweenSpec sway;
  // time is the length of one stroke, and a pass has four: to -angle, to the middle, to +angle and
  // back to the middle.
  sway.duration = time * 4.0f;
  sway.ease = engine::Ease::Linear;
  sway.loops = -1;
  sway.onStart = [self, state] {
    // The first pass sets out from the angle the node has, so a sway that was cut off resumes
    // without a jump.
    if (engine::Node* n = self.Get()) state->from = n->rotation;
  };
  sway.apply = [self, state, a](float t) {
    if (t < state->lastT) state->from = 0.0f;  // a new pass starts where the last one ended
    state->lastT = t;
    const std::array<float, 5> stops = {state->from, -a, 0.0f, a, 0.0f};
    const float f = std::clamp(t, 0.0f, 1.0f) * 4.0f;
    // At t = 1, f is 4; the cap at 3 keeps stops[i + 1] inside the array. With an angle of 10, t =
    // 0.625 gives f = 2.5, so stroke 2 is half done and the rotation is 5.
    const auto i = std::min(static_cast<std::size_t>(f), std::size_t{3});
    const float u = f - static_cast<float>(i);
    if (engine::Node* n = self.Get()) n->rotation = stops[i] + (stops[i + 1] - stops[i]) * u;
  };
  sway_ = engine::Play(*this, std::move(sway));
}

void Swing::OnDisable() {
  // A node can be disabled when there is no current world, hence the test before the tween is
  // stopped. The rotation stays where the sway left it.
  if (sway_ && engine::World::HasCurrent()) engine::World::Current().KillTween(sway_);
  sway_ = {};
}

bool Swing::Swinging() const { return sway_ && engine::World::Current().IsTweening(sway_); }

}  // namespace fh::game

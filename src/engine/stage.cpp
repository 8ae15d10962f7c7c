/*
 * Turns the node tree into draw calls and pointer and key events into node callbacks. Drawing and
 * hit testing share one ordered list: CollectAll walks the scene root, then the kept root, and
 * sorts by layer; Draw reads it forwards so later nodes cover earlier ones, and HitTest reads it
 * backwards so the topmost node wins. Nodes draw into a DrawList in design units, and Draw turns
 * its corners into pixels at the end with the scale set by SetPixelSize. The pressed and the
 * focused node are kept as handles and looked up afresh at each event.
 */
#include "engine/stage.hpp"

#include <algorithm>
#include <cmath>

#include "engine/context.hpp"
#include "engine/sprite.hpp"
#include "engine/template.hpp"
#include "platform/heap.hpp"

namespace fh::engine {
namespace {

// The clip is the one set by the node's ancestors, in design space; its own clipChildren has no
// part in it.
struct Collected {
  Node* node;
  int layer;
  std::optional<Rect> clip;
};

// Walks parents before children. An inactive or destroyed node ends the walk there, so its whole
// subtree is left out. The clip is passed by value, so narrowing it for one branch leaves the
// siblings' clip alone.
void Collect(Node& n, std::optional<Rect> clip, std::vector<Collected>& out) {
  if (!n.ActiveInHierarchy() || n.IsDestroyed()) return;
  out.push_back({&n, n.EffectiveLayer(), clip});
  if (n.clipChildren) {
    const Rect mine = WorldBounds(n);
    clip = clip ? Intersect(*clip, mine) : mine;
  }
  for (const auto& c : n.Children()) Collect(*c, clip, out);
}

std::vector<Collected> CollectAll(World& world) {
  std::vector<Collected> out;
  Collect(world.SceneRoot(), std::nullopt, out);
  Collect(world.KeptRoot(), std::nullopt, out);
  // The sort must be stable: within a layer the walk order stands, so children stay above their
  // parent and the kept root above the scene.
  std::stable_sort(out.begin(), out.end(), [](const Collected& a, const Collected& b) { return a.layer < b.layer; });
  return out;
}

}  // namespace

// The result encloses all four transformed corners, so it grows with rotation: a 100 x 100 box
// turned by 45 degrees gives about 141 x 141.
Rect WorldBounds(const Node& n, const Rect& b) {
  const Affine m = n.WorldTransform();
  const Vec2 pts[4] = {m.Apply({b.x, b.y}), m.Apply({b.x + b.w, b.y}), m.Apply({b.x + b.w, b.y + b.h}),
                       m.Apply({b.x, b.y + b.h})};
  float x0 = pts[0].x, x1 = pts[0].x, y0 = pts[0].y, y1 = pts[0].y;
  for (const Vec2& p : pts) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect WorldBounds(const Node& n) { return WorldBounds(n, n.LocalBox()); }

void Stage::SetPixelSize(int width, int height) {
  // At least one pixel each way keeps ppu_ above zero, since it is divided by below and in
  // PixelToDesign.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
  // The smaller ratio makes the whole design area fit, and the longer side shows more world. At
  // 1920 x 1200 it is min(1.5, 1.67) = 1.5, so the visible half size is 640 x 400.
  ppu_ = std::min(static_cast<float>(width_) / kDesignWidth, static_cast<float>(height_) / kDesignHeight);
  world_.SetVisibleHalfSize({static_cast<float>(width_) / ppu_ / 2.0f, static_cast<float>(height_) / ppu_ / 2.0f});
}

Vec2 Stage::PixelToDesign(float px, float py) const {
  // Pixels count down from the top left, design units up from the centre: at 1280 x 720, pixel (0,
  // 0) is (-640, 360).
  return {(px - static_cast<float>(width_) / 2.0f) / ppu_, (static_cast<float>(height_) / 2.0f - py) / ppu_};
}

Vec2 Stage::DesignToPixel(Vec2 p) const {
  return {p.x * ppu_ + static_cast<float>(width_) / 2.0f, static_cast<float>(height_) / 2.0f - p.y * ppu_};
}

// A picture wholly off the screen or outside its clip is not drawn: its texture is then neither made nor kept
// for it, so a long map or a list holds the pictures in sight, not all of its pages.
bool OutOfSight(const Node& node, const Rect& screen, const std::optional<Rect>& clip) {
  if (!dynamic_cast<const Sprite*>(&node)) return false;  // texts and effects may draw past their box
  const Rect bounds = WorldBounds(node);
  const Rect seen = clip ? Intersect(screen, *clip) : screen;
  return Intersect(bounds, seen).w <= 0.0f || Intersect(bounds, seen).h <= 0.0f;
}

void Stage::Draw(platform::Renderer& renderer) {
  DrawList list(textures_, ppu_);
  const Vec2 half = world_.VisibleHalfSize();
  const Rect screen{-half.x, -half.y, 2.0f * half.x, 2.0f * half.y};
  list.SetScreen(screen);
  for (const Collected& c : CollectAll(world_)) {
    if (OutOfSight(*c.node, screen, c.clip)) continue;
    if (c.clip) list.PushClip(*c.clip);
    const float alpha = c.node->WorldAlpha();
    Colour tint = c.node->tint;
    // Tints multiply up to the root, so a parent's tint colours all that is below it.
    for (Node* p = c.node->Parent(); p; p = p->Parent()) tint = tint * p->tint;
    list.BeginNode(c.node->WorldTransform(), alpha, tint, c.layer);
    if (alpha > 0.0f) c.node->Draw(list);
    if (c.clip) list.PopClip();
  }
  renderer.Begin(0.62f, 0.85f, 0.94f);
  for (const DrawCommand& cmd : list.Commands()) {
    platform::Vertex v[4];
    for (int i = 0; i < 4; ++i) {
      const Vec2 p = DesignToPixel(cmd.corners[i]);
      v[i] = {p.x, p.y, cmd.uv[i].x, cmd.uv[i].y, cmd.colour.r, cmd.colour.g, cmd.colour.b, cmd.colour.a};
    }
    std::optional<platform::PixelRect> clip;
    if (cmd.clip) {
      // With y up, the clip's top edge is y + h, which becomes the smaller pixel row.
      const Vec2 tl = DesignToPixel({cmd.clip->x, cmd.clip->y + cmd.clip->h});
      const Vec2 br = DesignToPixel({cmd.clip->x + cmd.clip->w, cmd.clip->y});
      clip = platform::PixelRect{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                                 static_cast<int>(std::ceil(br.x - tl.x)), static_cast<int>(std::ceil(br.y - tl.y))};
    }
    renderer.DrawQuad(cmd.texture ? cmd.texture->id : 0, v, clip);
  }
  renderer.End();
  // The first frame drawn after a change of screen keeps what it drew; what only the screen left drew goes now,
  // and the heap's pages it freed go back to the system.
  const bool screenLeft = world_.ScreensLeft() != screensSeen_;
  screensSeen_ = world_.ScreensLeft();
  textures_.EndFrame(world_.Time(), screenLeft ? 0.0 : TextureCache::kIdleSeconds);
  ArtLibrary::Current().EndFrame(world_.Time(), screenLeft ? 0.0 : ArtLibrary::kIdleSeconds);
  if (screenLeft) {
    if (HasContext() && Ctx().templates) Ctx().templates->LeaveScreen();
    // Comes last, after the caches and templates have let go of their memory.
    platform::ReturnFreePages();
  }
}

Node* Stage::HitTest(Vec2 p) const {
  const auto all = CollectAll(world_);
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Node* n = it->node;
    // A node that is not interactive is passed over, so it does not block what lies under it.
    if (!n->interactive || n->WorldAlpha() <= 0.0f) continue;
    if (it->clip && !it->clip->Contains(p)) continue;
    if (n->HitTest(p)) return n;
  }
  return nullptr;
}

std::vector<Stage::Visible> Stage::VisibleNodes() const {
  std::vector<Visible> out;
  for (const Collected& c : CollectAll(world_)) {
    bool clippedOut = false;
    if (c.clip) {
      const Rect b = WorldBounds(*c.node);
      const Rect in = Intersect(b, *c.clip);
      // Less than half of its area in the clip counts as clipped out: a 100 x 40 box needs 2000 of
      // its 4000 square units inside.
      clippedOut = in.w * in.h < 0.5f * b.w * b.h;
    }
    out.push_back({c.node, c.layer, clippedOut, c.clip});
  }
  return out;
}

void Stage::PointerDown(Vec2 p) {
  if (Node* old = pressed_.Get()) old->OnPointerCancel();
  pressed_.Reset();
  pressAt_ = p;
  Node* hit = HitTest(p);
  // Focus goes before the node hears of the press, so its OnPointerDown can take the focus and
  // keep it.
  if (Node* f = focus_.Get(); f && f != hit) SetFocus(nullptr);
  if (!hit) return;
  pressed_ = hit->GetHandle();
  hit->OnPointerDown({p, p, true, this});
}

void Stage::PointerMove(Vec2 p) {
  Node* n = pressed_.Get();
  if (!n) return;
  n->OnPointerDrag({p, pressAt_, n->HitTest(p), this});
}

void Stage::PointerUp(Vec2 p) {
  Node* n = pressed_.Get();
  // Cleared before the callback, so Pressed() is already empty while the node handles the release.
  pressed_.Reset();
  if (!n) return;
  n->OnPointerUp({p, pressAt_, n->ActiveInHierarchy() && n->HitTest(p), this});
}

void Stage::Capture(Node& node) {
  // The old holder gets a cancel instead of a release. pressAt_ is left as it was, so the new
  // node's drags still measure from where the finger went down.
  if (Node* old = pressed_.Get(); old && old != &node) old->OnPointerCancel();
  pressed_ = node.GetHandle();
}

// A node that is not a TextInputTarget counts as none. focus_ changes before the callbacks run,
// and the hook is called just when focus goes from none to some or back, not when it moves between
// two fields.
void Stage::SetFocus(Node* node) {
  auto* target = dynamic_cast<TextInputTarget*>(node);
  if (!target) node = nullptr;
  Node* old = focus_.Get();
  if (old == node) return;
  focus_ = node ? node->GetHandle() : Handle<Node>();
  if (auto* was = dynamic_cast<TextInputTarget*>(old)) was->OnFocusChanged(false);
  if (target) target->OnFocusChanged(true);
  if (onTextInputWanted && (old == nullptr) != (node == nullptr)) onTextInputWanted(node != nullptr);
}

void Stage::TypeText(std::string_view utf8) {
  Node* f = focus_.Get();
  if (f && !f->ActiveInHierarchy()) {
    SetFocus(nullptr);
    return;
  }
  auto* target = dynamic_cast<TextInputTarget*>(f);
  // Control characters split the text: "ab\bc" becomes the text "ab", a backspace and the text
  // "c". The focus is checked on each round because a callback may move it, and the rest of the
  // text is then dropped.
  while (target && !utf8.empty() && focus_.Get() == f) {
    const std::size_t key = utf8.find_first_of("\b\n\r");
    if (key != 0) target->OnTextInput(utf8.substr(0, key));
    if (key == std::string_view::npos) break;
    target->OnTextKey(utf8[key] == '\b' ? TextKey::Backspace : TextKey::Enter);
    utf8.remove_prefix(key + 1);
  }
}

void Stage::PressTextKey(TextKey key) {
  Node* f = focus_.Get();
  if (f && !f->ActiveInHierarchy()) {
    SetFocus(nullptr);
    return;
  }
  if (auto* target = dynamic_cast<TextInputTarget*>(f)) target->OnTextKey(key);
}

}  // namespace fh::engine

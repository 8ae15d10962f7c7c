/*
 * Shows text that is either set directly or looked up by id, and draws it from a cached texture. A
 * global version number tells labels when to look their text up again, which they do on enable and
 * on update. Measuring and drawing both use LayoutKey to decide whether earlier work still holds.
 */
#include "engine/label.hpp"

#include "engine/draw_list.hpp"
#include "engine/texture_cache.hpp"

namespace fh::engine {
namespace {
// Starts at 1 so that a label's initial textsSeen_ of 0 counts as out of date.
std::uint64_t g_textsVersion = 1;
}

Label::Label(std::string name, std::string text) : Node(std::move(name)), text_(std::move(text)) {}

// The static lives inside the function, so it is constructed on first use, whatever the order in
// which other globals start up. The caller assigns through the returned reference.
std::function<std::string(int)>& Label::TextLookup() {
  static std::function<std::string(int)> lookup;
  return lookup;
}

std::function<std::string()>& Label::TextLanguage() {
  static std::function<std::string()> language;
  return language;
}

void Label::TextsChanged() { ++g_textsVersion; }

void Label::SetTextId(int id) {
  textId = id;
  // Zero forces a lookup even when the texts have not changed since the previous id was read.
  textsSeen_ = 0;
  RefreshFromId();
}

void Label::RefreshFromId() {
  if (!textId || textsSeen_ == g_textsVersion) return;
  textsSeen_ = g_textsVersion;
  if (const auto& lookup = TextLookup()) text_ = lookup(*textId);
}

void Label::OnEnable() { RefreshFromId(); }
void Label::Update(float) { RefreshFromId(); }

platform::TextStyle Label::EffectiveStyle() const {
  platform::TextStyle s = style;
  if (s.language.empty())
    if (const auto& language = TextLanguage()) s.language = language();
  // The floor becomes a share of the font size: size 40 with a minimum of 20 gives 0.5, while size
  // 16 gives 1, so small text is not shrunk at all.
  s.minScale = s.size > 0.0f ? std::min(1.0f, minTextSize / s.size) : 1.0f;
  return s;
}

// Every input that changes the layout or picture must be part of this key; a style field left out
// would keep showing the old result after it changes.
std::string Label::LayoutKey() const {
  const platform::TextStyle s = EffectiveStyle();
  std::string key = "text:";
  for (float f : {s.size, s.outlineWidth, s.lineSpacing, s.minScale, size.x, size.y}) {
    key += std::to_string(f);
    key += ',';
  }
  key += std::to_string(s.colour) + ',' + std::to_string(s.outlineColour) + ',';
  key += std::to_string(static_cast<int>(s.align)) + std::to_string(static_cast<int>(s.valign)) + (s.wrap ? "w" : "n") +
         (s.bold ? "b" : "r");
  key += s.family + '|' + s.language + '|' + text_;
  return key;
}

const platform::TextMetrics& Label::Metrics() const {
  std::string key = LayoutKey();
  if (key != measuredKey_) {
    metrics_ = platform::MeasureText(text_, EffectiveStyle(), {size.x, size.y});
    measuredKey_ = std::move(key);
  }
  return metrics_;
}

std::string Label::VisibleText() const { return platform::ParseColourMarkup(text_).text; }

void Label::Draw(DrawList& list) const {
  if (text_.empty()) return;
  // Drawn at the font size ladder's density, so a squashing button does not draw its text again each frame.
  const float scale = list.PixelScale();
  // Written this way round so that NaN is turned away along with zero and negative scales.
  if (!(scale > 0.0f)) return;
  const float density = platform::LadderPixelsPerUnit(style.size, scale);
  const std::string key = LayoutKey() + "@" + std::to_string(density);
  const Texture* texture = list.Textures().GetPlaced(key, [&] {
    platform::TextResult r = platform::RenderText(text_, EffectiveStyle(), {size.x, size.y}, density);
    return PlacedImage{std::move(r.image), {r.drawLeft, r.drawTop, r.drawWidth, r.drawHeight}};
  });
  if (!texture) return;
  const Rect box = LocalBox();
  const Placement& p = texture->placement;
  // Placement counts downwards from the box's top, while y grows upwards. In a box from 0 to 100,
  // a top of 10 and a height of 30 put the quad between 60 and 90.
  const float top = box.y + box.h - p.top;
  list.Quad({box.x + p.left, top - p.height, p.width, p.height}, texture);
}

}  // namespace fh::engine

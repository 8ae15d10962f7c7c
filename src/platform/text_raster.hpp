// Shaped text to pixels: wraps and shrinks a label into its box, mixes scripts through font fallback,
// lays right-to-left paragraphs out in their own direction and paints coloured spans.
//
// Sizes and boxes are in design units; pixelsPerUnit is the screen's scale, so text is sharp at any density.
// Layout runs with unhinted metrics, so a measure at one scale matches a render at another.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/image.hpp"

namespace fh::platform {

// Start and End follow each paragraph's own direction: Start is the left for Latin, the right for Arabic.
enum class TextAlign { Start, Centre, End };
enum class TextVAlign { Top, Middle, Bottom };

struct TextStyle {
  std::string family;    // empty: the game's rounded face, then Noto for other scripts
  std::string language;  // BCP-47 code ("ja", "zh", "ur"): glyph forms and shaping rules
  float size = 32.0f;    // em size in design units
  bool bold = true;
  std::uint32_t colour = 0xFFFFFFFF;         // 0xAARRGGBB, straight alpha
  std::uint32_t outlineColour = 0xFF3B2A1C;  // 0xAARRGGBB
  float outlineWidth = 0.0f;                 // design units beyond the glyph edge, drawn under the fill
  TextAlign align = TextAlign::Centre;
  TextVAlign valign = TextVAlign::Middle;
  bool wrap = true;
  float lineSpacing = 1.0f;  // a factor of the font's own line height
  float minScale = 0.55f;    // shrinking stops at this share of size; text still too large there does not fit
};

// Zero or less leaves that side unbounded.
struct TextBox {
  float width = 0.0f;
  float height = 0.0f;
};

struct TextMetrics {
  float width = 0.0f;  // the laid-out block, design units
  float height = 0.0f;
  float left = 0.0f;  // the block's top-left inside the box, after alignment
  float top = 0.0f;
  float inkLeft = 0.0f;  // what the glyphs cover inside the box, from its top-left, design units
  float inkTop = 0.0f;
  float inkWidth = 0.0f;
  float inkHeight = 0.0f;
  float appliedSize = 0.0f;
  bool fits = true;           // false once shrinking reached the floor and the block is still larger than the box
  bool missingGlyph = false;  // some character had no glyph in any installed font
  bool rightToLeft = false;   // the first paragraph's direction
  int lines = 0;
};

struct TextResult {
  Image image;
  TextMetrics metrics;
  float drawLeft = 0.0f;  // the image's top-left relative to the box's top-left, design units
  float drawTop = 0.0f;
  float drawWidth = 0.0f;  // the image's size in design units; includes the outline and any ink beyond the block
  float drawHeight = 0.0f;
};

// Texts are drawn with their fonts at sizes on a ladder of sixteen steps to the octave, the size in pixels
// rounded up, so that the whole game's texts share a few dozen fonts however many sizes their boxes, shrinking
// and scaling ask for: the text engine keeps each font and its glyphs by count, not by bytes, and every size
// drawn would add to them. This is the pixels per unit at which a text of `size` units is drawn at
// `pixelsPerUnit`: a little more, never less. A picture drawn at a step's density is the same for every density
// that rounds up to it.
[[nodiscard]] float LadderPixelsPerUnit(float size, float pixelsPerUnit);

// Lays the text out as RenderText would, without pixels.
[[nodiscard]] TextMetrics MeasureText(std::string_view utf8, const TextStyle& style, TextBox box,
                                      float pixelsPerUnit = 1.0f);
// Draws the text at the ladder's density for `pixelsPerUnit`; the placement is in design units.
[[nodiscard]] TextResult RenderText(std::string_view utf8, const TextStyle& style, TextBox box, float pixelsPerUnit);

// Labels carry colour spans as <color=#RRGGBB>..</color> (also #RGB, #RRGGBBAA, a few colour names); spans nest.
// Anything else is text. A text whose spans are malformed (unknown colour, unclosed or stray closing tag) is
// shown as it stands, tags and all.
struct ColourSpan {
  std::size_t begin = 0;  // byte range in MarkedText::text
  std::size_t end = 0;
  std::uint32_t colour = 0;  // 0xAARRGGBB
};
struct MarkedText {
  std::string text;
  std::vector<ColourSpan> spans;  // ordered and disjoint; the innermost span wins where they nest
  bool wellFormed = true;
};
[[nodiscard]] MarkedText ParseColourMarkup(std::string_view utf8);

// The byte offsets at which the characters a reader sees begin (grapheme clusters: a letter with its combining
// marks, an Indic syllable's vowel signs, an emoji with its modifiers and joined parts), then the text's size.
// An empty text gives {0}; text that is not valid UTF-8 is split at code points.
[[nodiscard]] std::vector<std::size_t> CharacterBoundaries(std::string_view utf8);

}  // namespace fh::platform

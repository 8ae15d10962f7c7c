// Text in a box: wrapped, then shrunk down to a floor until it fits, aligned, coloured (with colour markup
// spans), outlined when it sits over art. Rendered at the screen's pixel density and cached.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node.hpp"
#include "engine/text_source.hpp"
#include "platform/text_raster.hpp"

namespace fh::engine {

// Text is never drawn smaller than this many design units.
inline constexpr float kMinTextSize = 20.0f;

class Label : public Node, public TextSource {
 public:
  explicit Label(std::string name = {}, std::string text = {});

  // Shows a text built in code: the label no longer follows a text id (the code that built it rebuilds it when
  // the language changes).
  void SetText(std::string text) {
    text_ = std::move(text);
    textId.reset();
  }
  [[nodiscard]] const std::string& Text() const { return text_; }
  // The text's id when it came from the text table ("#375" in a template); the localiser keeps it current.
  std::optional<int> textId;

  // How a text id becomes words, set by the game; and the call that tells every label holding an id to read
  // it again (the player picked another language). Labels re-read when they next run, before they are drawn.
  static std::function<std::string(int)>& TextLookup();
  static void TextsChanged();
  // The language that the game's texts are in now, as a BCP-47 tag ("ja", "zh-TW"), set by the game: it picks
  // the regional glyph forms and shaping of a label that names no language in its own style.
  static std::function<std::string()>& TextLanguage();
  // Shows the text of this id now, and again after every change of texts.
  void SetTextId(int id);

  // Size, colour, alignment, outline. The shrink floor is taken from minTextSize.
  platform::TextStyle style;
  float minTextSize = kMinTextSize;

  // How the text lays out in the box now (measured on demand, remembered until text, style or size change).
  [[nodiscard]] const platform::TextMetrics& Metrics() const;
  [[nodiscard]] bool Fits() const { return Metrics().fits; }
  [[nodiscard]] bool MissingGlyph() const { return Metrics().missingGlyph; }

  // For the driver and the content checks: the text as shown (without colour tags), and whether it fits.
  [[nodiscard]] std::string VisibleText() const override;
  [[nodiscard]] bool TextFits() const override { return Fits(); }
  [[nodiscard]] bool TextHasAllGlyphs() const override { return !MissingGlyph(); }

  void Draw(DrawList& list) const override;

 protected:
  void OnEnable() override;
  void Update(float dt) override;

 private:
  void RefreshFromId();
  std::uint64_t textsSeen_ = 0;

  [[nodiscard]] platform::TextStyle EffectiveStyle() const;
  [[nodiscard]] std::string LayoutKey() const;

  std::string text_;
  mutable std::string measuredKey_;
  mutable platform::TextMetrics metrics_;
};

}  // namespace fh::engine

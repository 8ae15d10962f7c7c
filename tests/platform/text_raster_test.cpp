#include "platform/text_raster.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace fh::platform {
namespace {

std::uint8_t Alpha(std::uint32_t p) { return static_cast<std::uint8_t>(p >> 24); }

// Counts pixels whose colour is close to the given one (compared unpremultiplied, on mostly opaque pixels).
int CountNear(const Image& image, std::uint32_t rgb) {
  int count = 0;
  for (const std::uint32_t p : image.pixels) {
    const int a = Alpha(p);
    if (a < 200) continue;
    auto channel = [&](int shift) { return static_cast<int>((p >> shift) & 0xFF) * 255 / a; };
    auto target = [&](int shift) { return static_cast<int>((rgb >> shift) & 0xFF); };
    if (std::abs(channel(16) - target(16)) < 40 && std::abs(channel(8) - target(8)) < 40 &&
        std::abs(channel(0) - target(0)) < 40) {
      ++count;
    }
  }
  return count;
}

// Nothing may touch the image's edge: ink and outline always have room, so nothing is cut.
bool EdgesClear(const Image& image) {
  for (int x = 0; x < image.width; ++x) {
    if (Alpha(image.pixels[x]) != 0 || Alpha(image.pixels[(image.height - 1) * image.width + x]) != 0) return false;
  }
  for (int y = 0; y < image.height; ++y) {
    if (Alpha(image.pixels[y * image.width]) != 0 || Alpha(image.pixels[y * image.width + image.width - 1]) != 0) {
      return false;
    }
  }
  return true;
}

TEST(TextRaster, EveryScriptShapesWrapsAndFits) {
  struct Case {
    const char* language;
    const char* text;
  };
  const Case cases[] = {
      {"en", "Gather at least 300 Gems to open the piggy bank and collect all that is inside."},
      {"de", "Sammle mindestens 300 Edelsteine, um das Sparschwein zu öffnen und alles darin einzusammeln."},
      {"ru", "Соберите не менее 300 самоцветов, чтобы открыть копилку и забрать всё, что внутри."},
      {"ar", "اجمع 300 جوهرة على الأقل لفتح الحصالة واحصل على كل ما بداخلها."},
      {"hi", "गुल्लक खोलने और उसके अंदर का सब कुछ पाने के लिए कम से कम 300 रत्न इकट्ठा करें।"},
      {"th", "เก็บอัญมณีอย่างน้อย 300 เม็ดเพื่อเปิดกระปุกออมสินและรับทุกอย่างที่อยู่ข้างใน"},
      {"zh", "收集至少300颗宝石来打开存钱罐，领取里面的所有东西。"},
      {"ja", "300個以上の宝石を集めて貯金箱を開け、中身をすべて受け取ろう！"},
      {"ko", "보석을 300개 이상 모아 돼지 저금통을 열고 안에 있는 모든 것을 받으세요."},
  };
  constexpr TextBox box{320.0f, 150.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    TextStyle style;
    style.language = c.language;
    style.size = 32.0f;
    style.outlineWidth = 2.0f;
    const TextResult r = RenderText(c.text, style, box, 1.5f);
    EXPECT_FALSE(r.metrics.missingGlyph);
    EXPECT_TRUE(r.metrics.fits);
    EXPECT_GE(r.metrics.lines, 2);
    EXPECT_LE(r.metrics.width, box.width + 0.5f);
    EXPECT_LE(r.metrics.height, box.height + 0.5f);
    // What the glyphs cover lies within the box, as the driver's overlap check takes it.
    EXPECT_GT(r.metrics.inkWidth, box.width / 2);
    EXPECT_GT(r.metrics.inkHeight, style.size);
    EXPECT_GE(r.metrics.inkLeft, -1.0f);
    EXPECT_LE(r.metrics.inkLeft + r.metrics.inkWidth, box.width + 1.0f);
    EXPECT_GE(r.metrics.inkTop, -4.0f);
    EXPECT_LE(r.metrics.inkTop + r.metrics.inkHeight, box.height + 4.0f);
    EXPECT_GE(r.metrics.appliedSize, style.size * style.minScale);
    EXPECT_EQ(r.metrics.rightToLeft, std::string(c.language) == "ar");
    ASSERT_FALSE(r.image.empty());
    EXPECT_TRUE(EdgesClear(r.image));
    EXPECT_GT(CountNear(r.image, 0xFFFFFF), 100);  // the fill
    EXPECT_GT(CountNear(r.image, 0x3B2A1C), 100);  // the outline
  }
}

// Arabic faces keep line room for stacked marks: a one-line caption in a box lower than that room but taller
// than its ink fits at its own size, while two lines still need their full line room.
TEST(TextRaster, OneLineFitsByWhatItDraws) {
  TextStyle style;
  style.size = 24.0f;
  style.language = "ar";
  const TextMetrics free = MeasureText("\u0627\u0644\u0645\u062A\u062C\u0631", style, TextBox{160.0f, 0.0f});
  ASSERT_EQ(free.lines, 1);
  const float low = free.height * 0.8f;
  const TextMetrics caption = MeasureText("\u0627\u0644\u0645\u062A\u062C\u0631", style, TextBox{160.0f, low});
  EXPECT_TRUE(caption.fits);
  EXPECT_EQ(caption.appliedSize, 24.0f);
  style.minScale = 1.0f;
  const TextMetrics twoLines = MeasureText("\u0627\u0644\u0645\u062A\u062C\u0631\n\u0627\u0644\u0645\u062A\u062C\u0631",
                                           style, TextBox{160.0f, 2.0f * low});
  EXPECT_EQ(twoLines.lines, 2);
  EXPECT_FALSE(twoLines.fits);
}

// A stored name of a megabyte, on one line and wrapped: the image stays within its side limit.
TEST(TextRaster, AHugeTextIsCutNotOverflowed) {
  TextStyle style;
  style.size = 40.0f;
  std::string name;
  for (int k = 0; name.size() < (1u << 20); ++k) name += k % 7 == 0 ? "\u00E9" : "W";
  for (const TextBox box : {TextBox{}, TextBox{300.0f, 60.0f}}) {
    const TextResult r = RenderText(name, style, box, 2.0f);
    EXPECT_GT(r.image.width, 0);
    EXPECT_LE(r.image.width, 8192);
    EXPECT_LE(r.image.height, 8192);
    EXPECT_FALSE(r.metrics.fits && box.width > 0.0f);
  }
}

TEST(TextRaster, ShrinksOnlyAsFarAsNeededAndReportsWhatStillDoesNotFit) {
  TextStyle style;
  style.size = 32.0f;
  const std::string word = "Donaudampfschifffahrtsgesellschaftskapitänsmütze";

  const TextMetrics roomy = MeasureText("Play", style, TextBox{400.0f, 100.0f});
  EXPECT_EQ(roomy.appliedSize, 32.0f);
  EXPECT_EQ(roomy.lines, 1);
  EXPECT_TRUE(roomy.fits);

  // A long word shrinks rather than breaking.
  const TextMetrics longWord = MeasureText(word, style, TextBox{700.0f, 100.0f});
  EXPECT_TRUE(longWord.fits);
  EXPECT_EQ(longWord.lines, 1);
  EXPECT_LT(longWord.appliedSize, 32.0f);
  EXPECT_LE(longWord.width, 700.5f);

  // Too long even at the floor: it stops shrinking, breaks inside the word so no line sticks out, and says so.
  const TextMetrics tooLong = MeasureText(word, style, TextBox{200.0f, 40.0f});
  EXPECT_FALSE(tooLong.fits);
  EXPECT_FLOAT_EQ(tooLong.appliedSize, 32.0f * style.minScale);
  EXPECT_LE(tooLong.width, 200.5f);
  EXPECT_GT(tooLong.lines, 1);

  // Without wrapping, the one line shrinks to the width.
  style.wrap = false;
  const TextMetrics oneLine = MeasureText("Gather at least 300 Gems", style, TextBox{300.0f, 0.0f});
  EXPECT_TRUE(oneLine.fits);
  EXPECT_EQ(oneLine.lines, 1);
  EXPECT_LT(oneLine.appliedSize, 32.0f);
  EXPECT_LE(oneLine.width, 300.5f);
}

TEST(TextRaster, LayoutIsTheSameAtEveryDensity) {
  TextStyle style;
  style.size = 28.0f;
  style.outlineWidth = 3.0f;
  const char* text = "Gather at least 300 Gems to open the piggy bank";
  constexpr TextBox box{300.0f, 90.0f};
  const TextMetrics measured = MeasureText(text, style, box);
  const TextResult one = RenderText(text, style, box, 1.0f);
  const TextResult three = RenderText(text, style, box, 3.0f);
  for (const TextMetrics& m : {one.metrics, three.metrics}) {
    EXPECT_EQ(m.appliedSize, measured.appliedSize);
    EXPECT_EQ(m.lines, measured.lines);
    EXPECT_NEAR(m.width, measured.width, 1.0f);
    EXPECT_NEAR(m.height, measured.height, 1.0f);
  }
  // Sharp at 3x: three times the pixels for the same design size, give or take the few pixels of margin.
  EXPECT_NEAR(three.image.width, 3 * one.image.width, 20);
  EXPECT_NEAR(three.drawWidth, one.drawWidth, 6.0f);
  EXPECT_NEAR(three.drawLeft, one.drawLeft, 3.0f);
  // The image reaches past the block by the outline.
  EXPECT_LE(three.drawLeft, three.metrics.left - style.outlineWidth);
  EXPECT_GE(three.drawLeft + three.drawWidth, three.metrics.left + three.metrics.width + style.outlineWidth);
}

// Whatever sizes and densities a game asks for, its texts are drawn at the few font sizes of the ladder (each
// font size kept by the text engine for good costs memory), never below the size asked, and one step of the
// ladder draws the same picture for every density that rounds up to it.
TEST(TextRaster, TextsAreDrawnAtFewFontSizesNeverSmallerThanAsked) {
  std::set<long> fonts;
  for (const float ppu : {0.7f, 0.83f, 1.0f, 1.37f}) {
    for (float size = 18.0f; size <= 40.0f; size += 0.1f) {
      const float pixels = size * LadderPixelsPerUnit(size, ppu);
      EXPECT_GE(pixels, size * ppu * 0.9999f);
      EXPECT_LT(pixels, size * ppu * std::exp2(1.0f / 16.0f) * 1.0001f);
      fonts.insert(std::lround(pixels * 1000.0f));
    }
  }
  // 18 * 0.7 to 40 * 1.37 pixels is a little over two octaves: some 36 steps for 880 sizes asked.
  EXPECT_LE(fonts.size(), 38u);

  TextStyle style;
  style.size = 20.0f;
  constexpr TextBox box{120.0f, 40.0f};
  const TextResult at = RenderText("Play 12", style, box, 1.0f);
  const TextResult nearly = RenderText("Play 12", style, box, 1.01f);
  EXPECT_EQ(at.image.width, nearly.image.width);
  EXPECT_EQ(at.image.pixels, nearly.image.pixels);
  EXPECT_NEAR(at.drawWidth, nearly.drawWidth, 0.01f);
  EXPECT_EQ(at.metrics.appliedSize, 20.0f);
}

TEST(TextRaster, TheDefaultFaceIsTheInstalledRoundedOne) {
  // Fontconfig quietly substitutes a missing family, so compare shapes: the default must be the rounded face.
  auto width = [](const char* family) {
    TextStyle style;
    style.family = family;
    return MeasureText("Gather the Gems, quickly!", style, TextBox{}).width;
  };
  EXPECT_EQ(width(""), width("Comfortaa"));
  EXPECT_GT(std::abs(width("Comfortaa") - width("Noto Sans")), 5.0f) << "is the package fonts-comfortaa installed?";
}

TEST(TextRaster, ReportsCharactersNoFontHas) {
  TextStyle style;
  EXPECT_TRUE(MeasureText("Gems \xEE\x80\x80", style, TextBox{}).missingGlyph);  // a private-use character
  EXPECT_FALSE(MeasureText("Gems \xF0\x9F\x90\xB7 \xF0\x9F\x8C\xBB", style, TextBox{}).missingGlyph);  // emoji
  EXPECT_FALSE(MeasureText("", style, TextBox{}).missingGlyph);
}

TEST(TextRaster, EmojiKeepTheirOwnColoursAndGetNoOutline) {
  // A bitmap glyph's path traces every pixel: stroking it would be slow and would draw a grid.
  TextStyle style;
  style.outlineWidth = 3.0f;
  style.outlineColour = 0xFF00FF00;
  const TextResult pig = RenderText("\xF0\x9F\x90\xB7", style, TextBox{}, 2.0f);
  const TextResult letter = RenderText("A", style, TextBox{}, 2.0f);
  EXPECT_GT(CountNear(pig.image, 0xF7A4B8) + CountNear(pig.image, 0xF4ABBA), 100);  // pink, as drawn
  EXPECT_EQ(CountNear(pig.image, 0x00FF00), 0);
  EXPECT_GT(CountNear(letter.image, 0x00FF00), 100);
}

TEST(TextRaster, RightToLeftParagraphsStartOnTheRight) {
  struct Case {
    const char* text;
    TextAlign align;
    bool wrap;
    bool atRight;
  };
  const Case cases[] = {
      {"Play Game", TextAlign::Start, false, false}, {"Play Game", TextAlign::End, false, true},
      {"ابدأ اللعب", TextAlign::Start, false, true}, {"ابدأ اللعب", TextAlign::End, false, false},
      {"ابدأ اللعب", TextAlign::Start, true, true},  {"Play Game", TextAlign::Start, true, false},
  };
  constexpr TextBox box{600.0f, 80.0f};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " align " << static_cast<int>(c.align) << " wrap " << c.wrap);
    TextStyle style;
    style.align = c.align;
    style.wrap = c.wrap;
    const TextMetrics m = MeasureText(c.text, style, box);
    if (c.atRight) {
      EXPECT_NEAR(m.left + m.width, box.width, 1.0f);
    } else {
      EXPECT_NEAR(m.left, 0.0f, 1.0f);
    }
    EXPECT_NEAR(m.top, (box.height - m.height) / 2.0f, 0.01f);  // middle by default
  }
}

TEST(ColourMarkup, ParsesSpansAndKeepsEverythingElseAsText) {
  struct Case {
    const char* input;
    const char* text;
    std::vector<ColourSpan> spans;
    bool wellFormed;
  };
  const std::vector<Case> cases = {
      {"There are only <color=#FF0000>5</color> cards", "There are only 5 cards", {{15, 16, 0xFFFF0000}}, true},
      {"+4<color=#FFF600FF> x2</color> ", "+4 x2 ", {{2, 5, 0xFFFFF600}}, true},
      {"a<color=red>b<color=#00f>c</color>d</color>e",
       "abcde",
       {{1, 2, 0xFFFF0000}, {2, 3, 0xFF0000FF}, {3, 4, 0xFFFF0000}},
       true},
      {"<COLOR=\"#0f08\">x</Color>", "x", {{0, 1, 0x8800FF00}}, true},
      {"<color=#123456></color>", "", {}, true},
      {"a < b <3 <b>x</b> &amp; <span>", "a < b <3 <b>x</b> &amp; <span>", {}, true},
      // Malformed: shown as it stands.
      {"<color=#ff0000>open", "<color=#ff0000>open", {}, false},
      {"stray</color>", "stray</color>", {}, false},
      {"<color=#zz0000>x</color>", "<color=#zz0000>x</color>", {}, false},
      {"<color=#ff0000 x", "<color=#ff0000 x", {}, false},
      {"<color=#ff000>x</color>", "<color=#ff000>x</color>", {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const MarkedText m = ParseColourMarkup(c.input);
    EXPECT_EQ(m.text, c.text);
    EXPECT_EQ(m.wellFormed, c.wellFormed);
    ASSERT_EQ(m.spans.size(), c.spans.size());
    for (std::size_t i = 0; i < c.spans.size(); ++i) {
      EXPECT_EQ(m.spans[i].begin, c.spans[i].begin);
      EXPECT_EQ(m.spans[i].end, c.spans[i].end);
      EXPECT_EQ(m.spans[i].colour, c.spans[i].colour);
    }
  }
}

TEST(ColourMarkup, SpansPaintTheirColourAndBrokenMarkupRendersPlain) {
  TextStyle style;
  style.colour = 0xFFFFFFFF;
  const TextResult coloured = RenderText("Only <color=#FF0000>55</color> left", style, TextBox{}, 2.0f);
  const TextResult plain = RenderText("Only 55 left", style, TextBox{}, 2.0f);
  const TextResult broken = RenderText("Only <color=#FF0000>55 left", style, TextBox{}, 2.0f);
  EXPECT_GT(CountNear(coloured.image, 0xFF0000), 50);
  EXPECT_GT(CountNear(coloured.image, 0xFFFFFF), 50);
  EXPECT_EQ(CountNear(plain.image, 0xFF0000), 0);
  EXPECT_NEAR(coloured.metrics.width, plain.metrics.width, 0.5f);
  EXPECT_EQ(CountNear(broken.image, 0xFF0000), 0);
  EXPECT_GT(broken.metrics.width, plain.metrics.width * 1.5f);  // the tag is visible
  EXPECT_FALSE(broken.metrics.missingGlyph);
}

// One Han character drawn in each language's own regional form: the language tag picks the face.
TEST(TextRaster, HanCharactersTakeTheirLanguagesForm) {
  auto draw = [](const char* language) {
    TextStyle style;
    style.language = language;
    style.size = 64.0f;
    return RenderText("\u76F4\u9AA8", style, TextBox{200.0f, 100.0f}, 1.0f).image;
  };
  const Image ja = draw("ja"), tw = draw("zh-TW"), simplified = draw("zh"), again = draw("ja");
  ASSERT_FALSE(ja.empty());
  EXPECT_EQ(ja.pixels, again.pixels);
  EXPECT_NE(ja.pixels, tw.pixels);
  EXPECT_NE(simplified.pixels, tw.pixels);
  EXPECT_NE(simplified.pixels, ja.pixels);
}

}  // namespace
}  // namespace fh::platform

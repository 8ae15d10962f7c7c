#include "platform/text_raster.hpp"

#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

namespace fh::platform {
namespace {

constexpr float kShrinkStep = 0.05f;   // of the asked size, per try
constexpr float kLadderSteps = 16.0f;  // font sizes to the octave
constexpr int kMaxImageSide = 8192;
constexpr int kAntialiasMargin = 2;  // pixels kept clear around the ink
// No label shows more text than this (an image side holds a few thousand characters at most); a longer text,
// such as a stored name grown without bound, is cut here before the layout's extents can pass the int range.
constexpr std::size_t kMaxLaidBytes = 16 * 1024;
constexpr double kFitTolerance = 0.5;  // pixels a block may exceed the box by, for rounding

// The game's face first; every script it lacks falls through to Noto, then to whatever fontconfig finds.
// The colour emoji face is not listed: naming it would rank it first for the digits it also draws, and emoji
// runs reach it anyway through the emoji presentation rules.
constexpr std::string_view kPrimaryFamily = "Comfortaa";
constexpr std::string_view kFallbackFamilies =
    "Noto Sans, Noto Sans Arabic, Noto Sans Hebrew, Noto Sans Devanagari, Noto Sans Thai";

// Han characters take a different form in each language; the label's language picks the face listed first.
struct CjkOrder {
  std::string_view language;
  std::string_view families;
};
constexpr std::array kCjkOrders = {
    CjkOrder{"ja", "Noto Sans CJK JP, Noto Sans CJK KR, Noto Sans CJK SC"},
    CjkOrder{"ko", "Noto Sans CJK KR, Noto Sans CJK JP, Noto Sans CJK SC"},
    CjkOrder{"zh-tw", "Noto Sans CJK TC, Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans CJK KR"},
    CjkOrder{"zh-hk", "Noto Sans CJK HK, Noto Sans CJK TC, Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans CJK KR"},
    CjkOrder{"", "Noto Sans CJK SC, Noto Sans CJK JP, Noto Sans CJK KR"},  // any other language
};

struct NamedColour {
  std::string_view name;
  std::uint32_t argb;
};
constexpr std::array kNamedColours = {
    NamedColour{"black", 0xFF000000},   NamedColour{"white", 0xFFFFFFFF},  NamedColour{"red", 0xFFFF0000},
    NamedColour{"green", 0xFF008000},   NamedColour{"lime", 0xFF00FF00},   NamedColour{"blue", 0xFF0000FF},
    NamedColour{"yellow", 0xFFFFFF00},  NamedColour{"orange", 0xFFFFA500}, NamedColour{"cyan", 0xFF00FFFF},
    NamedColour{"magenta", 0xFFFF00FF}, NamedColour{"purple", 0xFF800080}, NamedColour{"brown", 0xFFA52A2A},
    NamedColour{"grey", 0xFF808080},    NamedColour{"gray", 0xFF808080},
};

struct GObjectUnref {
  void operator()(void* object) const { g_object_unref(object); }
};
struct AttrListUnref {
  void operator()(PangoAttrList* list) const { pango_attr_list_unref(list); }
};
struct FontDescriptionFree {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct CairoDestroy {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
struct SurfaceDestroy {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct GFree {
  void operator()(gchar* p) const { g_free(p); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, GObjectUnref>;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (Lower(text[i]) != prefix[i]) return false;
  }
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = Lower(c);
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// #RGB, #RGBA, #RRGGBB, #RRGGBBAA or a name, optionally quoted.
std::optional<std::uint32_t> ParseColour(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  if (value.empty()) return std::nullopt;
  if (value.front() != '#') {
    for (const NamedColour& named : kNamedColours) {
      if (value.size() == named.name.size() && StartsWithNoCase(value, named.name)) return named.argb;
    }
    return std::nullopt;
  }
  const std::string_view hex = value.substr(1);
  std::array<int, 8> digits{};
  if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
  for (std::size_t i = 0; i < hex.size(); ++i) {
    digits[i] = HexDigit(hex[i]);
    if (digits[i] < 0) return std::nullopt;
  }
  const bool shortForm = hex.size() <= 4;
  const std::size_t channels = shortForm ? hex.size() : hex.size() / 2;
  std::array<std::uint32_t, 4> rgba = {0, 0, 0, 0xFF};
  for (std::size_t c = 0; c < channels; ++c) {
    rgba[c] = shortForm ? static_cast<std::uint32_t>(digits[c] * 17)
                        : static_cast<std::uint32_t>(digits[2 * c] * 16 + digits[2 * c + 1]);
  }
  return (rgba[3] << 24) | (rgba[0] << 16) | (rgba[1] << 8) | rgba[2];
}

std::string FamilyList(const TextStyle& style) {
  std::string language = style.language;
  std::transform(language.begin(), language.end(), language.begin(), [](char c) { return c == '_' ? '-' : Lower(c); });
  std::string_view cjk = kCjkOrders.back().families;
  for (const CjkOrder& order : kCjkOrders) {
    if (!order.language.empty() && language.starts_with(order.language)) {
      cjk = order.families;
      break;
    }
  }
  std::string families = style.family.empty() ? std::string(kPrimaryFamily) : style.family;
  families.append(", ").append(kFallbackFamilies).append(", ").append(cjk);
  return families;
}

// One context per thread, set up for unhinted metrics and unrounded positions so a layout scales linearly.
PangoContext* SharedContext() {
  thread_local const std::unique_ptr<PangoContext, GObjectUnref> context = [] {
    PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(created, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(created, FALSE);
    return std::unique_ptr<PangoContext, GObjectUnref>(created);
  }();
  return context.get();
}

std::uint16_t Channel16(std::uint32_t argb, int shift) {
  return static_cast<std::uint16_t>(((argb >> shift) & 0xFF) * 257);
}

void SetSourceArgb(cairo_t* cr, std::uint32_t argb) {
  cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                        ((argb >> 24) & 0xFF) / 255.0);
}

bool HasUnknownGlyph(PangoLayout* layout) {
  bool missing = false;
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(iter);
    if (run == nullptr) continue;  // end of a line
    const PangoGlyphString* glyphs = run->glyphs;
    for (int i = 0; i < glyphs->num_glyphs && !missing; ++i) {
      missing = (glyphs->glyphs[i].glyph & PANGO_GLYPH_UNKNOWN_FLAG) != 0;
    }
  } while (!missing && pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
  return missing;
}

// Colour glyphs (emoji) are bitmaps: their path would trace every pixel and take a second to stroke, and they
// carry their own dark edge. Only outline glyphs go into the path.
bool IsColourFont(PangoFont* font) {
  hb_face_t* face = hb_font_get_face(pango_font_get_hb_font(font));
  return hb_ot_color_has_png(face) || hb_ot_color_has_layers(face) || hb_ot_color_has_svg(face);
}

// Calls `each(run)` for every run of glyphs of the layout, with the current point at the run's origin.
template <class Each>
void ForEachRun(cairo_t* cr, PangoLayout* layout, Each each) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  do {
    PangoGlyphItem* run = pango_layout_iter_get_run(iter);
    if (run == nullptr) continue;  // end of a line
    PangoRectangle logical{};
    pango_layout_iter_get_run_extents(iter, nullptr, &logical);
    const int baseline = pango_layout_iter_get_baseline(iter) - run->y_offset;
    cairo_move_to(cr, static_cast<double>(logical.x) / PANGO_SCALE, static_cast<double>(baseline) / PANGO_SCALE);
    each(run);
  } while (pango_layout_iter_next_run(iter));
  pango_layout_iter_free(iter);
}

void AddOutlinePath(cairo_t* cr, PangoLayout* layout) {
  ForEachRun(cr, layout, [&](PangoGlyphItem* run) {
    if (!IsColourFont(run->item->analysis.font))
      pango_cairo_glyph_string_path(cr, run->item->analysis.font, run->glyphs);
  });
}

// The colour a run is painted in: its span's, or the text's own.
std::uint32_t RunColour(const PangoGlyphItem* run, std::uint32_t colour) {
  for (const GSList* a = run->item->analysis.extra_attrs; a != nullptr; a = a->next) {
    const auto* attr = static_cast<const PangoAttribute*>(a->data);
    if (attr->klass->type == PANGO_ATTR_FOREGROUND) {
      const PangoColor& c = reinterpret_cast<const PangoAttrColor*>(attr)->color;
      colour =
          (colour & 0xFF000000u) | static_cast<std::uint32_t>((c.red >> 8) << 16 | (c.green >> 8) << 8 | c.blue >> 8);
    } else if (attr->klass->type == PANGO_ATTR_FOREGROUND_ALPHA) {
      const int alpha = reinterpret_cast<const PangoAttrInt*>(attr)->value >> 8;
      colour = (colour & 0x00FFFFFFu) | static_cast<std::uint32_t>(alpha) << 24;
    }
  }
  return colour;
}

// Paints the layout's glyphs. Outline glyphs are filled as paths: the text engine keeps a glyph's path
// however large it is drawn, where a painted glyph would keep its picture twice (the font's and the
// compositor's), at every size. Colour glyphs (emoji) are bitmaps and are painted as such.
void PaintGlyphs(cairo_t* cr, PangoLayout* layout, std::uint32_t colour) {
  ForEachRun(cr, layout, [&](PangoGlyphItem* run) {
    PangoFont* font = run->item->analysis.font;
    SetSourceArgb(cr, RunColour(run, colour));
    if (IsColourFont(font)) {
      pango_cairo_show_glyph_string(cr, font, run->glyphs);
    } else {
      pango_cairo_glyph_string_path(cr, font, run->glyphs);
      cairo_fill(cr);
    }
    cairo_new_path(cr);
  });
}

// A layout that has found its size, and where its origin sits in the box (design units).
struct Laid {
  LayoutPtr layout;
  TextMetrics metrics;
  float pixelsPerUnit = 0.0f;  // as drawn: the size in pixels put on the ladder
  float originX = 0.0f;
  float originY = 0.0f;
};

// Where an extent goes in the room along one axis: at the low edge, the high edge or the middle.
float Place(float room, float extent, bool low, bool high) {
  if (room <= 0.0f || low) return 0.0f;
  return high ? room - extent : (room - extent) / 2.0f;
}

Laid Lay(std::string_view utf8, const TextStyle& style, TextBox box, float pixelsPerUnit) {
  if (utf8.size() > kMaxLaidBytes) {
    std::size_t cut = kMaxLaidBytes;
    while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    utf8 = utf8.substr(0, cut);
  }
  const std::unique_ptr<gchar, GFree> valid(g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size())));
  const MarkedText marked = ParseColourMarkup(valid.get());

  PangoContext* context = SharedContext();
  pango_context_set_language(context, style.language.empty() ? pango_language_get_default()
                                                             : pango_language_from_string(style.language.c_str()));
  Laid laid;
  laid.layout.reset(pango_layout_new(context));
  PangoLayout* layout = laid.layout.get();
  pango_layout_set_text(layout, marked.text.data(), static_cast<int>(marked.text.size()));

  const std::unique_ptr<PangoAttrList, AttrListUnref> attrs(pango_attr_list_new());
  for (const ColourSpan& span : marked.spans) {
    for (PangoAttribute* attr :
         {pango_attr_foreground_new(Channel16(span.colour, 16), Channel16(span.colour, 8), Channel16(span.colour, 0)),
          pango_attr_foreground_alpha_new(std::max<std::uint16_t>(1, Channel16(span.colour, 24)))}) {
      attr->start_index = static_cast<guint>(span.begin);
      attr->end_index = static_cast<guint>(span.end);
      pango_attr_list_insert(attrs.get(), attr);
    }
  }
  pango_layout_set_attributes(layout, attrs.get());

  // With auto direction on, Left and Right swap for right-to-left paragraphs, which makes them Start and End.
  constexpr std::array kAlign = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
  pango_layout_set_auto_dir(layout, TRUE);
  pango_layout_set_alignment(layout, kAlign[static_cast<std::size_t>(style.align)]);
  if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout, std::max(0.01f, style.lineSpacing));

  const std::unique_ptr<PangoFontDescription, FontDescriptionFree> font(pango_font_description_new());
  pango_font_description_set_family(font.get(), FamilyList(style).c_str());
  pango_font_description_set_weight(font.get(), style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  const bool wrapping = style.wrap && box.width > 0.0f;
  // Lays the text out with its font at `pixels` and its lines broken at the box's width seen at `ppu`.
  auto layAt = [&](float pixels, double ppu) {
    pango_font_description_set_absolute_size(font.get(), pixels * PANGO_SCALE);
    pango_layout_set_font_description(layout, font.get());
    if (wrapping) pango_layout_set_width(layout, static_cast<int>(box.width * ppu * PANGO_SCALE));
  };
  if (wrapping) pango_layout_set_wrap(layout, PANGO_WRAP_WORD);

  // Wrap at the box width, then shrink step by step until the block fits, never below the floor. A layout
  // scales with its size, so each smaller size is tried with the one font the text is measured at and a box
  // as much wider as the text would be smaller: trying sizes makes no fonts.
  const float measurePpu = LadderPixelsPerUnit(style.size, pixelsPerUnit);
  const float measurePixels = style.size * measurePpu;
  const double ladderRatio = measurePpu / pixelsPerUnit;
  const float floorScale = std::clamp(style.minScale, 0.05f, 1.0f);
  const double roomX = box.width > 0.0f ? (box.width * pixelsPerUnit + kFitTolerance) * ladderRatio : 0.0;
  const double roomY = box.height > 0.0f ? (box.height * pixelsPerUnit + kFitTolerance) * ladderRatio : 0.0;
  float scale = 1.0f;
  PangoRectangle logical{};
  PangoRectangle ink{};
  for (;;) {
    layAt(measurePixels, measurePpu / scale);
    pango_layout_get_extents(layout, &ink, &logical);
    const bool fitsX = roomX <= 0.0 || logical.width * scale <= roomX * PANGO_SCALE;
    // Faces such as Arabic and Devanagari reserve line room for stacked marks that a text may not have: a
    // single line also fits when what it draws does.
    const bool fitsY = roomY <= 0.0 || logical.height * scale <= roomY * PANGO_SCALE ||
                       (pango_layout_get_line_count(layout) == 1 && ink.height * scale <= roomY * PANGO_SCALE);
    laid.metrics.fits = fitsX && fitsY;
    if (laid.metrics.fits) break;
    if (scale <= floorScale) {
      // Still too large at the floor: a word longer than the line is broken rather than left sticking out.
      if (wrapping && !fitsX) pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
      break;
    }
    scale = std::max(floorScale, scale - kShrinkStep);
  }

  // The size found is laid out for good at the nearest step of the ladder at or above it.
  const float drawPpu = LadderPixelsPerUnit(style.size * scale, pixelsPerUnit);
  layAt(style.size * scale * drawPpu, drawPpu);
  pango_layout_get_extents(layout, &ink, &logical);
  laid.pixelsPerUnit = drawPpu;

  const float toUnits = 1.0f / (drawPpu * PANGO_SCALE);
  TextMetrics& m = laid.metrics;
  m.appliedSize = style.size * scale;
  m.width = static_cast<float>(logical.width) * toUnits;
  m.height = static_cast<float>(logical.height) * toUnits;
  m.lines = pango_layout_get_line_count(layout);
  m.rightToLeft = pango_layout_get_line_readonly(layout, 0)->resolved_dir == PANGO_DIRECTION_RTL;
  m.missingGlyph = HasUnknownGlyph(layout);

  // A wrapped layout is as wide as the box and places its own lines; an unwrapped one is placed here.
  if (wrapping) {
    m.left = static_cast<float>(logical.x) * toUnits;
  } else {
    const bool startIsLeft = !m.rightToLeft;
    const bool left = (style.align == TextAlign::Start) == startIsLeft && style.align != TextAlign::Centre;
    const bool right = !left && style.align != TextAlign::Centre;
    m.left = Place(box.width, m.width, left, right);
    laid.originX = m.left - static_cast<float>(logical.x) * toUnits;
  }
  m.top = Place(box.height, m.height, style.valign == TextVAlign::Top, style.valign == TextVAlign::Bottom);
  laid.originY = m.top - static_cast<float>(logical.y) * toUnits;
  m.inkLeft = laid.originX + static_cast<float>(ink.x) * toUnits;
  m.inkTop = laid.originY + static_cast<float>(ink.y) * toUnits;
  m.inkWidth = static_cast<float>(ink.width) * toUnits;
  m.inkHeight = static_cast<float>(ink.height) * toUnits;
  return laid;
}

}  // namespace

MarkedText ParseColourMarkup(std::string_view utf8) {
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  MarkedText out;
  std::vector<std::uint32_t> open;
  std::size_t spanStart = 0;
  auto closeSegment = [&] {
    if (!open.empty() && out.text.size() > spanStart) out.spans.push_back({spanStart, out.text.size(), open.back()});
    spanStart = out.text.size();
  };

  std::size_t i = 0;
  while (i < utf8.size()) {
    const std::string_view rest = utf8.substr(i);
    if (StartsWithNoCase(rest, kOpen)) {
      const std::size_t end = rest.find('>');
      const std::optional<std::uint32_t> colour =
          end == std::string_view::npos ? std::nullopt : ParseColour(rest.substr(kOpen.size(), end - kOpen.size()));
      if (!colour) break;
      closeSegment();
      open.push_back(*colour);
      i += end + 1;
    } else if (StartsWithNoCase(rest, kClose)) {
      if (open.empty()) break;
      closeSegment();
      open.pop_back();
      i += kClose.size();
    } else {
      out.text.push_back(utf8[i]);
      ++i;
    }
  }
  if (i < utf8.size() || !open.empty()) return MarkedText{std::string(utf8), {}, false};
  return out;
}

float LadderPixelsPerUnit(float size, float pixelsPerUnit) {
  const float pixels = size * pixelsPerUnit;
  if (!(pixels > 0.0f) || !std::isfinite(pixels)) return pixelsPerUnit;
  const float stepped = std::exp2(std::ceil(std::log2(pixels) * kLadderSteps - 1e-3f) / kLadderSteps);
  return stepped / size;
}

TextMetrics MeasureText(std::string_view utf8, const TextStyle& style, TextBox box, float pixelsPerUnit) {
  if (!(pixelsPerUnit > 0.0f) || !(style.size > 0.0f)) return TextMetrics{.fits = utf8.empty()};
  return Lay(utf8, style, box, pixelsPerUnit).metrics;
}

TextResult RenderText(std::string_view utf8, const TextStyle& style, TextBox box, float pixelsPerUnit) {
  TextResult result;
  if (!(pixelsPerUnit > 0.0f) || !(style.size > 0.0f)) {
    result.metrics.fits = utf8.empty();
    return result;
  }
  const Laid laid = Lay(utf8, style, box, pixelsPerUnit);
  result.metrics = laid.metrics;
  PangoLayout* layout = laid.layout.get();
  const float drawPpu = laid.pixelsPerUnit;

  // The image covers the ink as well as the block, so marks above a line or a swash below it are never cut.
  PangoRectangle ink{};
  PangoRectangle logical{};
  pango_layout_get_extents(layout, &ink, &logical);
  const double outline = std::max(0.0f, style.outlineWidth) * drawPpu;
  const double pad = std::ceil(outline) + kAntialiasMargin;
  auto pixels = [](int pangoUnits) { return static_cast<double>(pangoUnits) / PANGO_SCALE; };
  const double x0 = std::floor(pixels(std::min(ink.x, logical.x)) - pad);
  const double y0 = std::floor(pixels(std::min(ink.y, logical.y)) - pad);
  const double x1 =
      std::ceil(std::max(pixels(ink.x) + pixels(ink.width), pixels(logical.x) + pixels(logical.width)) + pad);
  const double y1 =
      std::ceil(std::max(pixels(ink.y) + pixels(ink.height), pixels(logical.y) + pixels(logical.height)) + pad);
  const int width = static_cast<int>(std::clamp(x1 - x0, 1.0, static_cast<double>(kMaxImageSide)));
  const int height = static_cast<int>(std::clamp(y1 - y0, 1.0, static_cast<double>(kMaxImageSide)));

  Image& image = result.image;
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u);
  // ARGB32 rows are whole 32-bit words, so cairo can paint straight into the image's own buffer.
  const std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, width, height, width * 4));
  const std::unique_ptr<cairo_t, CairoDestroy> cr(cairo_create(surface.get()));
  cairo_translate(cr.get(), -x0, -y0);
  if (outline > 0.0) {
    AddOutlinePath(cr.get(), layout);
    // Stroking is most of a label's cost. The coarser rasteriser halves it; on a dark edge a few pixels wide the
    // difference does not show even magnified.
    cairo_set_tolerance(cr.get(), 0.25);
    cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_FAST);
    cairo_set_line_width(cr.get(), 2.0 * outline);
    cairo_set_line_join(cr.get(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr.get(), CAIRO_LINE_CAP_ROUND);
    SetSourceArgb(cr.get(), style.outlineColour);
    cairo_stroke(cr.get());
  }
  cairo_set_tolerance(cr.get(), 0.1);
  cairo_set_antialias(cr.get(), CAIRO_ANTIALIAS_GRAY);
  PaintGlyphs(cr.get(), layout, style.colour);
  cairo_surface_flush(surface.get());

  result.drawLeft = laid.originX + static_cast<float>(x0) / drawPpu;
  result.drawTop = laid.originY + static_cast<float>(y0) / drawPpu;
  result.drawWidth = static_cast<float>(width) / drawPpu;
  result.drawHeight = static_cast<float>(height) / drawPpu;
  return result;
}

std::vector<std::size_t> CharacterBoundaries(std::string_view utf8) {
  std::vector<std::size_t> out{0};
  if (utf8.empty()) return out;
  const auto size = static_cast<gssize>(utf8.size());
  if (!g_utf8_validate(utf8.data(), size, nullptr)) {
    for (std::size_t i = 1; i < utf8.size(); ++i)
      if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80) out.push_back(i);
    out.push_back(utf8.size());
    return out;
  }
  const glong chars = g_utf8_strlen(utf8.data(), size);
  std::vector<PangoLogAttr> attrs(static_cast<std::size_t>(chars) + 1);
  pango_get_log_attrs(utf8.data(), static_cast<int>(size), -1, pango_language_get_default(), attrs.data(),
                      static_cast<int>(attrs.size()));
  const char* p = utf8.data();
  for (glong i = 1; i < chars; ++i) {
    p = g_utf8_next_char(p);
    if (attrs[static_cast<std::size_t>(i)].is_cursor_position) out.push_back(static_cast<std::size_t>(p - utf8.data()));
  }
  out.push_back(utf8.size());
  return out;
}

}  // namespace fh::platform

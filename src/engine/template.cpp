/*
 * Builds node trees from XML templates and reports faults with the file and line they were written
 * on. Build loads and caches the file, then a Builder walks its elements: it makes each node,
 * applies its attributes, places it in its parent's box and goes on to its children. A use element
 * builds another file in its place, with attributes passed down as overrides keyed by path. Once
 * the whole tree stands, its controllers are bound in the order they were made, and a lookup that
 * finds nothing is a fault of the template. Files stay cached by name and carry the number of the
 * screen they were last used on.
 */
#include "engine/template.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <set>
#include <tuple>

#include "engine/art_library.hpp"
#include "engine/button.hpp"
#include "engine/input_field.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/sprite.hpp"
#include "engine/stage.hpp"
#include "engine/toggle.hpp"

namespace fh::engine {

// One parsed template file, with what it takes to turn an element into a line number.
struct Templates::File {
  std::string name;  // "pieces/button"
  std::string path;  // where it was found, for messages
  std::string text;
  pugi::xml_document doc;
  // The offset at which each line begins, in rising order, as the binary search in Line needs.
  std::vector<std::size_t> lineStarts;
  std::uint64_t screen = 0;  // the screen it was last used on

  [[nodiscard]] int Line(const pugi::xml_node& node) const {
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, node.offset_debug()));
    return static_cast<int>(std::upper_bound(lineStarts.begin(), lineStarts.end(), offset) - lineStarts.begin());
  }
};

namespace {

// An attribute's value and where it was written (a <use> override comes from the file that uses the piece).
struct Attr {
  std::string name;
  std::string value;
  std::string file;
  int line = 0;
};

// The kinds of node an attribute applies to.
enum Kind : unsigned {
  kAny = 1u << 0,
  kSprite = 1u << 1,
  kLabel = 1u << 2,
  kButton = 1u << 3,
  kToggle = 1u << 4,
  kInput = 1u << 5,
  kScroll = 1u << 6,
};

// A node gets a bit for each type it can be cast to, so a subclass also takes the attributes of
// its bases.
unsigned KindsOf(Node& n) {
  unsigned k = kAny;
  if (dynamic_cast<Sprite*>(&n)) k |= kSprite;
  if (dynamic_cast<Label*>(&n)) k |= kLabel;
  if (dynamic_cast<Button*>(&n)) k |= kButton;
  if (dynamic_cast<Toggle*>(&n)) k |= kToggle;
  if (dynamic_cast<InputField*>(&n)) k |= kInput;
  if (dynamic_cast<ScrollArea*>(&n)) k |= kScroll;
  return k;
}

// Being noreturn, it can end a function that returns a value, as the parsers below do.
[[noreturn]] void Fail(const Attr& a, const std::string& message) { throw TemplateError(a.file, a.line, message); }

// The result points into the caller's text and lasts no longer than it.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n')) s.remove_suffix(1);
  return s;
}

// Commas and blanks separate alike and runs of them count as one, so "1, 2" and "1 2" give the
// same two words. The words are views into the text passed in.
std::vector<std::string_view> Words(std::string_view s) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && (s[i] == ' ' || s[i] == ',' || s[i] == '\t' || s[i] == '\n')) ++i;
    const std::size_t start = i;
    while (i < s.size() && s[i] != ' ' && s[i] != ',' && s[i] != '\t' && s[i] != '\n') ++i;
    if (i > start) out.push_back(s.substr(start, i - start));
  }
  return out;
}

std::optional<float> ToFloat(std::string_view s) {
  s = Trim(s);
  // from_chars does not take a leading plus, so it is removed first.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  float v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  // The number must use up the whole text: "12px" is refused, not read as 12.
  if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
  return v;
}

float Float(const Attr& a) {
  if (auto v = ToFloat(a.value)) return *v;
  Fail(a, "'" + a.name + "' wants a number, not '" + a.value + "'");
}

// Reads decimal digits with an optional minus. A leading plus, a fraction or a value outside int's
// range is a fault.
int Int(const Attr& a) {
  const std::string_view s = Trim(a.value);
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size() || s.empty())
    Fail(a, "'" + a.name + "' wants a whole number, not '" + a.value + "'");
  return v;
}

bool Bool(const Attr& a) {
  const std::string_view s = Trim(a.value);
  if (s == "true" || s == "1" || s == "yes") return true;
  if (s == "false" || s == "0" || s == "no") return false;
  Fail(a, "'" + a.name + "' wants true or false, not '" + a.value + "'");
}

// "x y" (or "x, y"); one number stands for both when `both` is allowed.
Vec2 Pair(const Attr& a, bool both = false) {
  const auto w = Words(a.value);
  // A lone number that cannot be read falls through to the message at the end, as does any other
  // count of words.
  if (w.size() == 1 && both)
    if (auto v = ToFloat(w[0])) return {*v, *v};
  if (w.size() == 2) {
    auto x = ToFloat(w[0]), y = ToFloat(w[1]);
    if (x && y) return {*x, *y};
  }
  Fail(a, "'" + a.name + "' wants two numbers \"x y\", not '" + a.value + "'");
}

template <class E, std::size_t N>
E Choice(const Attr& a, const std::array<std::pair<std::string_view, E>, N>& table) {
  const std::string_view s = Trim(a.value);
  for (const auto& [name, value] : table)
    if (name == s) return value;
  // Reached when no name matched; the message lists the names that would have.
  std::string names;
  for (const auto& [name, value] : table) names += (names.empty() ? "" : ", ") + std::string(name);
  Fail(a, "'" + a.name + "' is one of " + names + ", not '" + a.value + "'");
}

// Colours here are 0xRRGGBB without alpha; Argb makes them opaque.
constexpr std::array<std::pair<std::string_view, std::uint32_t>, 10> kPalette = {{
    {"fern", 0x3f8f4a},
    {"moss", 0x23512f},
    {"sky", 0x9fd8ef},
    {"cream", 0xfff4d9},
    {"wood", 0x9a6234},
    {"honey", 0xffc23d},
    {"berry", 0xd9434e},
    {"ink", 0x3b2a1c},
    {"white", 0xffffff},
    {"black", 0x000000},
}};

// "#rrggbb", "#rrggbbaa" or a palette name; as 0xAARRGGBB.
std::uint32_t Argb(const Attr& a) {
  const std::string_view s = Trim(a.value);
  for (const auto& [name, rgb] : kPalette)
    if (s == name) return 0xff000000u | rgb;
  // Seven characters are the # and six digits, nine are the # and eight.
  if (s.size() == 7 || s.size() == 9) {
    if (s[0] == '#') {
      std::uint32_t v = 0;
      auto [end, ec] = std::from_chars(s.data() + 1, s.data() + s.size(), v, 16);
      // In the long form alpha is written last and has to move to the top byte: "#11223380" reads
      // as 0x11223380 and becomes 0x80112233. The short form is made opaque.
      if (ec == std::errc() && end == s.data() + s.size())
        return s.size() == 7 ? 0xff000000u | v : (v >> 8) | (v << 24);
    }
  }
  Fail(a, "'" + a.name + "' wants a colour (#rrggbb, #rrggbbaa or a palette name), not '" + a.value + "'");
}

// The top byte becomes alpha from 0 to 1: 0x80 gives 128 / 255, about 0.5.
Colour ToColour(std::uint32_t argb) { return Colour::Hex(argb & 0xffffff, static_cast<float>(argb >> 24) / 255.0f); }

// Points run from -1 to 1 from the centre with y up, so top is y = 1.
constexpr std::array<std::pair<std::string_view, Vec2>, 9> kAnchors = {{
    {"centre", {0, 0}},
    {"top", {0, 1}},
    {"bottom", {0, -1}},
    {"left", {-1, 0}},
    {"right", {1, 0}},
    {"topLeft", {-1, 1}},
    {"topRight", {1, 1}},
    {"bottomLeft", {-1, -1}},
    {"bottomRight", {1, -1}},
}};

constexpr std::array<std::pair<std::string_view, int>, 7> kLayers = {{
    {"background", layer::kBackground},
    {"world", layer::kWorld},
    {"board", layer::kBoard},
    {"hud", layer::kHud},
    {"panels", layer::kPanels},
    {"overlay", layer::kOverlay},
    {"curtain", layer::kCurtain},
}};

// "hud", "panels+2" or a number.
int Layer(const Attr& a) {
  const std::string_view s = Trim(a.value);
  // Without a plus, find gives npos and the base is the whole text.
  const auto plus = s.find('+');
  const std::string_view base = s.substr(0, plus);
  for (const auto& [name, value] : kLayers) {
    if (name != base) continue;
    if (plus == std::string_view::npos) return value;
    // The offset is parsed from a copy of the attribute, so that a fault in it still names the
    // right file and line. "panels+2" gives 400 + 2 = 402.
    Attr rest = a;
    rest.value = std::string(s.substr(plus + 1));
    return value + Int(rest);
  }
  // A plain number ends here, and so does an unknown name, which Int reports as not being a
  // number.
  return Int(a);
}

constexpr std::array<std::pair<std::string_view, platform::TextAlign>, 6> kAligns = {{
    {"start", platform::TextAlign::Start},
    {"left", platform::TextAlign::Start},
    {"centre", platform::TextAlign::Centre},
    {"center", platform::TextAlign::Centre},
    {"end", platform::TextAlign::End},
    {"right", platform::TextAlign::End},
}};
constexpr std::array<std::pair<std::string_view, platform::TextVAlign>, 3> kVAligns = {{
    {"top", platform::TextVAlign::Top},
    {"middle", platform::TextVAlign::Middle},
    {"bottom", platform::TextVAlign::Bottom},
}};
constexpr std::array<std::pair<std::string_view, FillMethod>, 4> kFills = {{
    {"full", FillMethod::Full},
    {"horizontal", FillMethod::Horizontal},
    {"vertical", FillMethod::Vertical},
    {"radial", FillMethod::Radial},
}};
// These are bits, since one node may carry several marks.
constexpr std::array<std::pair<std::string_view, LayoutMark>, 2> kMarks = {{
    {"overlap", kMarkOverlap},
    {"decor", kMarkDecor},
}};
constexpr std::array<std::pair<std::string_view, ScrollAxis>, 2> kAxes = {{
    {"horizontal", ScrollAxis::Horizontal},
    {"vertical", ScrollAxis::Vertical},
}};

}  // namespace

// Turns elements into nodes for one Build call.
struct Templates::Builder {
  Templates& t;
  std::vector<std::string> pieces;  // the pieces being built, outermost first, to catch a piece using itself
  // Filled by Make, which runs before an element's children are built, so a controller comes
  // before those below it. The pointers are not owned; the tree under construction holds the
  // nodes.
  std::vector<Controller*> controllers;

  using Overrides = std::map<std::string, Attr>;  // "Path.To.Node.attr" (root: "attr") -> value

  // --- values that name other things ---

  std::string Art(const Attr& a) {
    const std::string art(Trim(a.value));
    // A hook, when set, stands in for the art library, and the size check below is then skipped
    // too.
    const bool exists = t.hooks.artExists ? t.hooks.artExists(art) : ArtLibrary::Current().Exists(art);
    if (art.empty() || !exists) Fail(a, "unknown sprite '" + art + "'");
    // Art that exists but whose size cannot be had is reported with the library's own error.
    if (!t.hooks.artExists && !ArtLibrary::Current().Size(art)) Fail(a, ArtLibrary::Current().Error());
    return art;
  }

  std::string Sound(const Attr& a) {
    const std::string sound(Trim(a.value));
    // An empty value is allowed and gives an empty sound name. Without a hook any name is
    // accepted.
    if (sound.empty()) return sound;
    if (t.hooks.soundExists && !t.hooks.soundExists(sound)) Fail(a, "unknown sound '" + sound + "'");
    return sound;
  }

  // "#375" is text id 375; "##x" is the literal "#x"; anything else is literal text.
  std::pair<std::optional<int>, std::string> Text(const Attr& a) {
    // The value is not trimmed, so spaces in literal text survive. A single "#" is too short to be
    // an id and stays literal.
    const std::string& v = a.value;
    if (v.size() >= 2 && v[0] == '#' && v[1] == '#') return {std::nullopt, v.substr(1)};
    if (v.size() < 2 || v[0] != '#') return {std::nullopt, v};
    int id = 0;
    auto [end, ec] = std::from_chars(v.data() + 1, v.data() + v.size(), id);
    if (ec != std::errc() || end != v.data() + v.size()) Fail(a, "'" + v + "' is not a text id (#375)");
    if (t.hooks.textExists && !t.hooks.textExists(id)) Fail(a, "unknown text id " + v);
    // Stays empty when there is no lookup or it has no text for the id; the id is still returned.
    std::string shown;
    if (t.hooks.textLookup)
      if (auto s = t.hooks.textLookup(id)) shown = *s;
    return {id, shown};
  }

  // --- attributes ---

  struct Setter {
    std::string_view name;
    // The node must have all of these kinds for the row to apply.
    unsigned kinds;
    int phase;  // 0: the box and the art, 1: the rest, 2: states that depend on the box
    void (*apply)(Builder&, Node&, const Attr&);
  };

  // Built once on first use. A name may have several rows for different kinds, such as "colour" on
  // sprites and labels; Apply picks the last row that fits the node. A row casts its node without
  // checking, so its kinds must cover the type it casts to.
  static const std::vector<Setter>& Setters() {
    static const std::vector<Setter> table = {
        {"position", kAny, 0, [](Builder&, Node& n, const Attr& a) { n.position = Pair(a); }},
        {"size", kAny, 0, [](Builder&, Node& n, const Attr& a) { n.size = Pair(a); }},
        {"pivot", kAny, 0, [](Builder&, Node& n, const Attr& a) { n.pivot = Pair(a); }},
        {"anchor", kAny, 1,
         [](Builder&, Node& n, const Attr& a) {
           // The names are tried first; anything else has to be a pair of numbers.
           for (const auto& [name, v] : kAnchors)
             if (Trim(a.value) == name) {
               n.anchor = v;
               return;
             }
           n.anchor = Pair(a);
         }},
        {"rotation", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.rotation = Float(a); }},
        {"scale", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.scale = Pair(a, true); }},
        {"alpha", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.alpha = Float(a); }},
        {"active", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.SetActive(Bool(a)); }},
        {"layer", kAny, 1,
         [](Builder&, Node& n, const Attr& a) {
           n.sortingLayer = Layer(a);
           // A layer written in the template is the node's own, so inheriting is switched off with
           // it.
           n.inheritLayer = false;
         }},
        {"interactive", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.interactive = Bool(a); }},
        {"clip", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.clipChildren = Bool(a); }},
        {"marks", kAny, 1,
         [](Builder&, Node& n, const Attr& a) {
           // Starts from nothing, so the value replaces earlier marks. Each word gets an attribute
           // of its own, so that a fault quotes the wrong word and not the whole list.
           n.layoutMarks = 0;
           for (const std::string_view w : Words(a.value)) {
             Attr one = a;
             one.value = std::string(w);
             n.layoutMarks |= Choice(one, kMarks);
           }
         }},
        {"tint", kAny, 1, [](Builder&, Node& n, const Attr& a) { n.tint = ToColour(Argb(a)); }},

        {"sprite", kSprite, 0, [](Builder& b, Node& n, const Attr& a) { static_cast<Sprite&>(n).SetArt(b.Art(a)); }},
        {"colour", kSprite, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Sprite&>(n).colour = ToColour(Argb(a)); }},
        {"preserveAspect", kSprite, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Sprite&>(n).preserveAspect = Bool(a); }},
        {"fill", kSprite, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Sprite&>(n).fillAmount = Float(a); }},
        {"fillMethod", kSprite, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Sprite&>(n).fillMethod = Choice(a, kFills); }},
        {"slice", kSprite, 1,
         [](Builder&, Node& n, const Attr& a) {
           auto& s = static_cast<Sprite&>(n);
           const std::string_view v = Trim(a.value);
           if (v == "auto") {
             // The sprite's own borders take precedence in Sprite::ActiveSlices, so auto has to
             // clear them for the slice table to count.
             s.sliced = true;
             s.customSlices.reset();
             return;
           }
           if (v == "none") {
             s.sliced = false;
             s.customSlices.reset();
             return;
           }
           const auto w = Words(v);
           std::array<float, 4> f{};
           // Borders are set just when there are exactly four words and all are numbers: "1 2 3"
           // never reaches index 3, and "1 2 3 4 5" fails the size test there. Both end in the
           // fault below.
           for (std::size_t i = 0; i < w.size() && i < 4; ++i) {
             auto x = ToFloat(w[i]);
             if (!x) break;
             f[i] = *x;
             if (i == 3 && w.size() == 4) {
               s.customSlices = SliceInsets{f[0], f[1], f[2], f[3]};
               return;
             }
           }
           Fail(a, "'slice' is auto, none or four numbers \"left top right bottom\", not '" + a.value + "'");
         }},
        {"sliceScale", kSprite, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Sprite&>(n).sliceScale = Float(a); }},

        {"text", kLabel, 1,
         [](Builder& b, Node& n, const Attr& a) {
           auto& l = static_cast<Label&>(n);
           auto [id, text] = b.Text(a);
           l.SetText(std::move(text));
           l.textId = id;
         }},
        {"fontSize", kLabel, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.size = Float(a); }},
        {"colour", kLabel, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.colour = Argb(a); }},
        {"align", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.align = Choice(a, kAligns); }},
        {"valign", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.valign = Choice(a, kVAligns); }},
        {"wrap", kLabel, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.wrap = Bool(a); }},
        {"bold", kLabel, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.bold = Bool(a); }},
        {"outline", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.outlineWidth = Float(a); }},
        {"outlineColour", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.outlineColour = Argb(a); }},
        {"lineSpacing", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.lineSpacing = Float(a); }},
        {"minSize", kLabel, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).minTextSize = Float(a); }},
        {"font", kLabel, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<Label&>(n).style.family = std::string(Trim(a.value)); }},

        {"pressedSprite", kButton, 1,
         [](Builder& b, Node& n, const Attr& a) { static_cast<Button&>(n).pressedArt = b.Art(a); }},
        {"disabledSprite", kButton, 1,
         [](Builder& b, Node& n, const Attr& a) { static_cast<Button&>(n).disabledArt = b.Art(a); }},
        {"lockedSprite", kButton, 1,
         [](Builder& b, Node& n, const Attr& a) { static_cast<Button&>(n).lockedArt = b.Art(a); }},
        {"badgeSprite", kButton, 1,
         [](Builder& b, Node& n, const Attr& a) { static_cast<Button&>(n).lockBadgeArt = b.Art(a); }},
        {"sound", kButton, 1,
         [](Builder& b, Node& n, const Attr& a) { static_cast<Button&>(n).clickSound = b.Sound(a); }},
        {"enabled", kButton, 2, [](Builder&, Node& n, const Attr& a) { static_cast<Button&>(n).SetEnabled(Bool(a)); }},
        {"locked", kButton, 2, [](Builder&, Node& n, const Attr& a) { static_cast<Button&>(n).SetLocked(Bool(a)); }},

        {"onSprite", kToggle, 1, [](Builder& b, Node& n, const Attr& a) { static_cast<Toggle&>(n).onArt = b.Art(a); }},
        {"on", kToggle, 1, [](Builder&, Node& n, const Attr& a) { static_cast<Toggle&>(n).SetOn(Bool(a)); }},

        {"text", kInput, 2,
         [](Builder& b, Node& n, const Attr& a) { static_cast<InputField&>(n).SetText(b.Text(a).second); }},
        {"placeholder", kInput, 1,
         [](Builder& b, Node& n, const Attr& a) {
           auto& field = static_cast<InputField&>(n);
           std::tie(field.placeholderId, field.placeholder) = b.Text(a);
         }},
        {"maxLength", kInput, 1,
         [](Builder&, Node& n, const Attr& a) {
           const int v = Int(a);
           // Checked before the cast, which would turn -1 into an enormous limit.
           if (v < 0) Fail(a, "'maxLength' cannot be negative");
           static_cast<InputField&>(n).maxLength = static_cast<std::size_t>(v);
         }},
        {"fontSize", kInput, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<InputField&>(n).textStyle.size = Float(a); }},
        {"textColour", kInput, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<InputField&>(n).textStyle.colour = Argb(a); }},
        {"padding", kInput, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<InputField&>(n).padding = Float(a); }},

        {"direction", kScroll, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<ScrollArea&>(n).axis = Choice(a, kAxes); }},
        {"contentLength", kScroll, 1,
         [](Builder&, Node& n, const Attr& a) { static_cast<ScrollArea&>(n).contentLength = Float(a); }},
    };
    return table;
  }

  // --- elements ---

  struct Element {
    std::string_view tag;
    unsigned needs;  // what a class= node must be to stand for this element
    NodeFactory make;
  };

  // The elements known without being registered. The needs of each are the bits its plain node is
  // sure to have.
  static const std::vector<Element>& Elements() {
    static const std::vector<Element> table = {
        {"node", kAny, [] { return std::make_unique<Node>(); }},
        {"sprite", kSprite, [] { return std::make_unique<Sprite>(); }},
        {"label", kLabel, [] { return std::make_unique<Label>(); }},
        {"button", kButton, [] { return std::make_unique<Button>(); }},
        {"toggle", kToggle, [] { return std::make_unique<Toggle>(); }},
        {"input", kInput, [] { return std::make_unique<InputField>(); }},
        {"scroll", kScroll, [] { return std::make_unique<ScrollArea>(); }},
    };
    return table;
  }

  // Splits at the last dot: "Title.Label.text" gives the path "Title.Label" and the attribute
  // "text". Without a dot the path is empty, which means the root. The path returned is a view
  // into the key.
  static std::string_view PathAttr(std::string_view key, std::string* attr) {
    const auto dot = key.rfind('.');
    if (dot == std::string_view::npos) {
      *attr = std::string(key);
      return {};
    }
    *attr = std::string(key.substr(dot + 1));
    return key.substr(0, dot);
  }

  static std::string Join(std::string_view a, std::string_view b) {
    return a.empty() ? std::string(b) : std::string(a) + "." + std::string(b);
  }

  // The element's attributes with the overrides aimed at it on top, in the element's own order.
  static std::vector<Attr> Effective(const pugi::xml_node& e, const File& f, Overrides& ov, const std::string& path,
                                     std::set<std::string>& used) {
    std::vector<Attr> attrs;
    const int line = f.Line(e);
    for (const pugi::xml_attribute& a : e.attributes()) attrs.push_back({a.name(), a.value(), f.path, line});
    // An override takes the place of an attribute of the same name or is added at the end. It
    // keeps the file and line where it was written, so a fault in its value points there and not
    // at the piece.
    for (auto& [key, value] : ov) {
      std::string attr;
      if (PathAttr(key, &attr) != path) continue;
      // BuildUse compares these keys with all it was given, to report overrides that met no node.
      used.insert(key);
      auto it = std::find_if(attrs.begin(), attrs.end(), [&](const Attr& x) { return x.name == attr; });
      Attr replaced = value;
      // The stored name may still be a path or a param's short name; Apply looks attributes up by
      // the bare one.
      replaced.name = attr;
      if (it != attrs.end())
        *it = replaced;
      else
        attrs.push_back(replaced);
    }
    return attrs;
  }

  // The pointer is into the list passed in and is good while that list stands unchanged. Null
  // means the attribute is absent.
  static const Attr* Get(const std::vector<Attr>& attrs, std::string_view name) {
    for (const Attr& a : attrs)
      if (a.name == name) return &a;
    return nullptr;
  }

  // A scroll area's children belong in its content node, not in the area itself.
  static Node& ContainerOf(Node& n) {
    if (auto* area = dynamic_cast<ScrollArea*>(&n)) return area->Content();
    return n;
  }

  std::unique_ptr<Node> Make(const pugi::xml_node& e, const File& f, const std::vector<Attr>& attrs) {
    const std::string tag = e.name();
    const int line = f.Line(e);
    const Element* builtin = nullptr;
    for (const Element& el : Elements())
      if (el.tag == tag) builtin = &el;
    std::unique_ptr<Node> node;
    // A class attribute decides what is made, and the tag then just limits it: <button class="X">
    // needs X to be a Button. With a tag that is not built in, there is nothing to check against.
    if (const Attr* cls = Get(attrs, "class")) {
      auto it = t.factories_.find(Trim(cls->value));
      if (it == t.factories_.end()) Fail(*cls, "unknown class '" + cls->value + "'");
      node = it->second();
      // Notes the class as placed, unless Build has switched noting off for a piece built on its
      // own.
      if (t.noting_) t.placed_.insert(it->first);
      if (builtin && (KindsOf(*node) & builtin->needs) != builtin->needs)
        Fail(*cls,
             "class '" + cls->value + "' is a " + ClassName(typeid(*node)) + ", which cannot stand for <" + tag + ">");
    } else if (builtin) {
      // Built-in tags come before registered names, so a class registered as "label" can be
      // reached through class= alone.
      node = builtin->make();
    } else if (auto it = t.factories_.find(tag); it != t.factories_.end()) {
      node = it->second();
      if (t.noting_) t.placed_.insert(it->first);
    } else {
      throw TemplateError(f.path, line, "unknown element <" + tag + ">");
    }
    if (auto* c = dynamic_cast<Controller*>(node.get())) {
      // Build quotes this place when one of the controller's lookups finds nothing.
      c->SetSource({f.path, line});
      controllers.push_back(c);
    }
    return node;
  }

  // at="x y": the point of the parent's box (-1..1 from its centre) that position counts from.
  // stretch="l t r b": the box is the parent's box less these margins.
  static void Place(Node& node, const Node* parent, const std::vector<Attr>& attrs) {
    const Attr* at = Get(attrs, "at");
    const Attr* stretch = Get(attrs, "stretch");
    if (!at && !stretch) return;
    if (!parent) Fail(at ? *at : *stretch, "'at' and 'stretch' need a parent to measure from");
    // Both measure from the parent's finished box, so Apply must be done with the parent first;
    // BuildElement sees to it.
    const Rect box = parent->LocalBox();
    if (stretch) {
      const auto w = Words(stretch->value);
      std::array<float, 4> m{};
      bool ok = w.size() == 4;
      for (std::size_t i = 0; ok && i < 4; ++i) {
        auto v = ToFloat(w[i]);
        ok = v.has_value();
        if (ok) m[i] = *v;
      }
      if (!ok) Fail(*stretch, "'stretch' wants four margins \"left top right bottom\", not '" + stretch->value + "'");
      // Margins wider than the parent give a size of zero, not a negative one.
      node.size = {std::max(0.0f, box.w - m[0] - m[2]), std::max(0.0f, box.h - m[1] - m[3])};
      // The bottom left corner, since y runs up: the bottom margin m[3] moves it, while the top
      // margin counts in the height alone.
      const Vec2 corner{box.x + m[0], box.y + m[3]};
      // A written position is kept as an offset. For a parent box at (-100, -50) of 200 x 100 and
      // margins "10 20 30 5", the size is 160 x 75 and the corner (-90, -45); a pivot of (0.5,
      // 0.5) adds (80, 37.5), which gives (-10, -7.5).
      node.position = node.position + corner + Vec2{node.size.x * node.pivot.x, node.size.y * node.pivot.y};
    }
    if (at) {
      const Vec2 p = Pair(*at);
      // Maps -1..1 onto the box: -1 is the left or bottom edge, 0 the middle, 1 the right or top
      // edge. It adds to the position, and to what stretch has already added.
      node.position = node.position + Vec2{box.x + box.w * (p.x + 1) / 2, box.y + box.h * (p.y + 1) / 2};
    }
  }

  void Apply(Node& node, const pugi::xml_node& e, const std::vector<Attr>& attrs, const Node* parent) {
    const unsigned kinds = KindsOf(node);
    if (const Attr* name = Get(attrs, "name")) {
      // The dot is what separates names in override paths, so a name holding one could not be told
      // from two names.
      if (name->value.empty() || name->value.find_first_of("./") != std::string::npos)
        Fail(*name, "a name may not be empty or hold '.' or '/': '" + name->value + "'");
      node.SetName(name->value);
    }
    std::vector<std::pair<const Setter*, const Attr*>> todo;
    for (const Attr& a : attrs) {
      // These are handled elsewhere: the name above, class in Make, params and slot in BuildUse,
      // at and stretch in Place.
      if (a.name == "name" || a.name == "class" || a.name == "params" || a.name == "slot" || a.name == "at" ||
          a.name == "stretch")
        continue;
      const Setter* found = nullptr;
      // There is no break, so when several rows fit the node the last one wins.
      for (const Setter& s : Setters())
        if (s.name == a.name && (s.kinds & kinds) == s.kinds) found = &s;
      if (!found) Fail(a, "unknown attribute '" + a.name + "' on <" + e.name() + ">");
      todo.emplace_back(found, &a);
    }
    // Phases run in order whatever order the attributes are written in, so locked follows size
    // even when it comes first. Within a phase the written order stands.
    std::stable_sort(todo.begin(), todo.end(),
                     [](const auto& x, const auto& y) { return x.first->phase < y.first->phase; });
    for (const auto& [setter, attr] : todo) setter->apply(*this, node, *attr);
    // A picture without a size takes the art's own.
    if (auto* sprite = dynamic_cast<Sprite*>(&node);
        sprite && !Get(attrs, "size") && !Get(attrs, "stretch") && !sprite->Art().empty())
      sprite->SetNativeSize();
    // Has to follow the attributes and the art's own size, since it uses the node's position,
    // pivot and size.
    Place(node, parent, attrs);
    // Text is never set smaller than the minimum, so it stays readable on a phone.
    for (const char* sizeAttr : {"fontSize", "minSize"})
      if (const Attr* a = Get(attrs, sizeAttr); a && (kinds & (kLabel | kInput)) && Float(*a) < kMinTextSize)
        Fail(*a, "'" + a->name + "' " + a->value + " is below the smallest text size, " +
                     std::to_string(static_cast<int>(kMinTextSize)));
    // The box may have changed since the locked setter ran, through the art's size or through
    // stretch, so the locked state is set up again for the final box.
    if (auto* button = dynamic_cast<Button*>(&node); button && button->Locked()) button->SetLocked(true);
  }

  std::unique_ptr<Node> BuildElement(const pugi::xml_node& e, const File& f, Overrides& ov, const std::string& path,
                                     std::set<std::string>& used, const Node* parent) {
    // A use makes no node of its own: the root of its piece takes its place under the parent.
    if (std::string_view(e.name()) == "use") return BuildUse(e, f, ov, path, used, parent);
    const std::vector<Attr> attrs = Effective(e, f, ov, path, used);
    std::unique_ptr<Node> node = Make(e, f, attrs);
    // The node's own box is settled before its children are built, because they may measure from
    // it.
    Apply(*node, e, attrs, parent);
    BuildChildren(e, f, ov, path, used, *node);
    return node;
  }

  void BuildChildren(const pugi::xml_node& e, const File& f, Overrides& ov, const std::string& path,
                     std::set<std::string>& used, Node& owner) {
    // A scroll area's children go into its content but measure from the area's box.
    Node& into = ContainerOf(owner);
    int unnamed = 0;
    for (const pugi::xml_node& c : e.children()) {
      // Comments and text between elements are skipped.
      if (c.type() != pugi::node_element) continue;
      // The path uses the name as written in this file. An override that renames the node does not
      // change the path by which others aim at it.
      const std::string_view name = c.attribute("name").value();
      // A child without a name cannot be aimed at by an override.
      const std::string childPath = Join(path, name.empty() ? "#" + std::to_string(++unnamed) : std::string(name));
      into.Adopt(BuildElement(c, f, ov, childPath, used, &owner));
    }
  }

  // <use piece="pieces/button" name="ButtonPlay" text="#12" Label.colour="honey"/>
  std::unique_ptr<Node> BuildUse(const pugi::xml_node& u, const File& f, Overrides& outer, const std::string& path,
                                 std::set<std::string>& outerUsed, const Node* parent) {
    const int line = f.Line(u);
    const std::string piece = u.attribute("piece").value();
    if (piece.empty()) throw TemplateError(f.path, line, "<use> needs a piece=\"pieces/NAME\"");
    // The list holds the pieces now being built, so this also catches a circle through several
    // pieces before it can recurse without end.
    if (std::find(pieces.begin(), pieces.end(), piece) != pieces.end())
      throw TemplateError(f.path, line, "piece '" + piece + "' uses itself");
    // The reference stays good while nested pieces are loaded, since the cache holds each file
    // through a pointer of its own.
    const File& pf = t.Load(piece, &f, line);
    if (t.noting_) t.usedPieces_.insert(piece);
    const pugi::xml_node root = pf.doc.document_element();

    // The use's own attributes aim at the piece's root, or with "Path.attr" at a node inside it; what the
    // file around this use aims at it wins over both.
    Overrides ov;
    for (const pugi::xml_attribute& a : u.attributes()) {
      if (std::string_view(a.name()) == "piece") continue;
      // All attributes except piece are passed on, so name, at and stretch written on the use end
      // up on the piece's root.
      ov[a.name()] = {a.name(), a.value(), f.path, line};
    }
    // With the dot included, a key for "ButtonPlayer" is not taken for one below "ButtonPlay".
    const std::string prefix = path + ".";
    // Runs after the use's own attributes so that it overwrites them. For a use at path
    // "ButtonPlay", the key "ButtonPlay.text" becomes "text" and "ButtonPlay.Label.colour" becomes
    // "Label.colour"; other keys are left for other elements.
    for (auto& [key, value] : outer) {
      std::string attr;
      const std::string_view target = PathAttr(key, &attr);
      if (path.empty()) {
        ov[key] = value;  // a piece whose root is itself a use passes everything on
        outerUsed.insert(key);
      } else if (target == path) {
        ov[attr] = value;
        outerUsed.insert(key);
      } else if (key.starts_with(prefix)) {
        ov[key.substr(prefix.size())] = value;
        outerUsed.insert(key);
      }
    }
    // params="text:Label.text title:Title.Label.text" gives the piece's users short names.
    for (std::string_view word : Words(root.attribute("params").value())) {
      const auto colon = word.find(':');
      if (colon == std::string_view::npos)
        throw TemplateError(pf.path, pf.Line(root), "a param is \"short:Path.attr\", not '" + std::string(word) + "'");
      // A param nobody gave a value is skipped, and the piece keeps what it has.
      auto it = ov.find(std::string(word.substr(0, colon)));
      if (it == ov.end()) continue;
      // Copied before the erase, which destroys the entry. With "text:Label.text", the key "text"
      // becomes "Label.text" and replaces a value given under the full path.
      Attr value = it->second;
      ov.erase(it);
      ov[std::string(word.substr(colon + 1))] = value;
    }

    pieces.push_back(piece);
    std::set<std::string> used;
    // Paths start anew at the piece's root, with a set of used keys of its own. The parent is the
    // real one around the use, so at and stretch measure from there.
    std::unique_ptr<Node> node = BuildElement(root, pf, ov, "", used, parent);
    pieces.pop_back();
    // A key no element took is a misspelt path or param, reported where it was written.
    for (const auto& [key, value] : ov)
      if (!used.contains(key)) Fail(value, "'" + key + "' matches nothing in piece '" + piece + "'");

    // Children of the use go into the piece's slot (a path below its root), else into the root.
    Node* into = node.get();
    // A missing attribute reads as an empty string, and the root is then the slot.
    if (const char* slot = root.attribute("slot").value(); *slot) {
      into = node->Find(slot);
      if (!into) throw TemplateError(pf.path, pf.Line(root), "slot '" + std::string(slot) + "' is not in the piece");
    }
    // These children are written in the using file, so they get its overrides and its path. The
    // piece is off the list by now, so a child may use the same piece again without being taken
    // for a circle.
    BuildChildren(u, f, outer, path, outerUsed, *into);
    return node;
  }
};

Templates::Templates(Assets assets) : assets_(std::move(assets)) {}
// Defined here because File is complete here, and the cache needs that to delete its files.
Templates::~Templates() = default;

// Registering a name again replaces its factory.
void Templates::Register(std::string name, NodeFactory factory) { factories_[std::move(name)] = std::move(factory); }

bool Templates::IsRegistered(std::string_view name) const { return factories_.find(name) != factories_.end(); }

// Makes one node of each class to learn its real type and throws it away, so a factory must be
// able to run outside a template.
std::vector<std::pair<std::string, std::string>> Templates::Classes() const {
  std::vector<std::pair<std::string, std::string>> out;
  for (const auto& [name, factory] : factories_) {
    const std::unique_ptr<Node> node = factory();
    out.emplace_back(name, ClassName(typeid(*node)));
  }
  return out;
}

std::string Templates::FileOf(std::string_view name) const { return "templates/" + std::string(name) + ".xml"; }

// Ends the life of all references Load has given out, so it must not run during a Build.
void Templates::Reload() { files_.clear(); }

void Templates::LeaveScreen() {
  // A file survives if it was used on the current screen or the one before. On screen 5, files
  // last used on 4 or 5 stay and one from 3 goes; the count then moves on to 6.
  std::erase_if(files_, [&](const auto& entry) { return entry.second->screen + 1 < screen_; });
  ++screen_;
}

const Templates::File& Templates::Load(std::string_view name, const File* from, int line) {
  if (auto it = files_.find(name); it != files_.end()) {
    // A hit renews the stamp, so a file in steady use is not dropped by LeaveScreen.
    it->second->screen = screen_;
    return *it->second;
  }
  const std::string resource = FileOf(name);
  auto fail = [&](const std::string& message) -> TemplateError {
    return from ? TemplateError(from->path, line, message) : TemplateError(resource, 0, message);
  };
  const auto path = assets_.Find(resource);
  const auto text = assets_.Read(resource);
  if (!path || !text) throw fail("no template '" + std::string(name) + "' (" + resource + ")");

  auto file = std::make_unique<File>();
  file->name = std::string(name);
  file->path = path->string();
  file->text = *text;
  file->screen = screen_;
  file->lineStarts.push_back(0);
  for (std::size_t i = 0; i < file->text.size(); ++i)
    if (file->text[i] == '\n') file->lineStarts.push_back(i + 1);
  const pugi::xml_parse_result parsed = file->doc.load_buffer(file->text.data(), file->text.size());
  if (!parsed) {
    // The parser gives an offset into the text, which becomes a line in the same way as in
    // File::Line.
    const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, parsed.offset));
    const int at = static_cast<int>(std::upper_bound(file->lineStarts.begin(), file->lineStarts.end(), offset) -
                                    file->lineStarts.begin());
    throw TemplateError(file->path, at, std::string("not well-formed XML: ") + parsed.description());
  }
  if (!file->doc.document_element()) throw TemplateError(file->path, 1, "the template is empty");
  // Just files that parsed are stored, so a broken one is read again on the next request and can
  // be mended in between.
  return *files_.emplace(std::string(name), std::move(file)).first->second;
}

std::unique_ptr<Node> Templates::Build(std::string_view name) {
  const File& f = Load(name, nullptr, 0);
  // A piece built on its own places nothing on a screen; what it holds counts where a template uses it.
  struct Noting {
    bool& flag;
    bool was;
    // Puts the flag back on every way out, including a fault thrown halfway through the build.
    ~Noting() { flag = was; }
  } noting{noting_, noting_};
  if (name.starts_with("pieces/")) noting_ = false;
  Builder builder{*this, {}, {}};
  Builder::Overrides none;
  std::set<std::string> used;
  std::unique_ptr<Node> root = builder.BuildElement(f.doc.document_element(), f, none, "", used, nullptr);
  // A root without a name takes the last part of the template's: "pieces/button" gives "button".
  if (root->Name().empty()) root->SetName(std::filesystem::path(std::string(name)).filename().string());
  // A lookup a class makes while it takes its references is a reference into this template: finding
  // nothing there is a fault of the template, unless the class asks for the part as one that may be absent.
  std::vector<std::pair<const Node*, std::string>> misses;
  // Recording begins after the tree is built, so lookups made while building it, such as the one
  // for a slot, are not counted.
  Node::RecordFindMisses(&misses);
  struct StopRecording {
    // Node holds a pointer to the local list. This guard is declared after the list and so
    // destroyed before it, and the pointer is cleared in time even when a fault is thrown.
    ~StopRecording() { Node::RecordFindMisses(nullptr); }
  } stop;
  // Binding waits until the whole tree exists, so a controller can look up nodes that were built
  // after it.
  for (Controller* c : builder.controllers) {
    c->OnBind();
    // Checked after each controller, so that a miss is blamed on the one that caused it. The first
    // miss ends the build.
    if (!misses.empty()) {
      const auto& [asked, path] = misses.front();
      throw TemplateError(
          c->Source().file, c->Source().line,
          "'" + path + "' binds to nothing below '" + asked->Name() + "' (looked up by " + ClassName(typeid(*c)) + ")");
    }
  }
  return root;
}

std::vector<std::string> Templates::List() const {
  // A template found under several roots is listed once, and the names come out sorted.
  std::set<std::string> names;
  for (const auto& root : assets_.Roots()) {
    const std::filesystem::path dir = root / "templates";
    std::error_code ec;
    // A root without a templates folder is passed over.
    if (!std::filesystem::is_directory(dir, ec)) continue;
    for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
      if (!it->is_regular_file() || it->path().extension() != ".xml") continue;
      std::filesystem::path rel = std::filesystem::relative(it->path(), dir, ec);
      rel.replace_extension();
      // Gives the form Build takes, with forward slashes on all systems:
      // templates/pieces/button.xml becomes "pieces/button".
      names.insert(rel.generic_string());
    }
  }
  return {names.begin(), names.end()};
}

// Builds each template in full, binding included, and discards the tree. A build stops at its
// first fault, so there is at most one per template and mending it may bring out the next.
// Exceptions of other types are not caught here.
std::vector<TemplateError> Templates::CheckAll() {
  std::vector<TemplateError> faults;
  for (const std::string& name : List()) {
    try {
      (void)Build(name);
    } catch (const TemplateError& e) {
      faults.push_back(e);
    }
  }
  return faults;
}

}  // namespace fh::engine

#include "driver.hpp"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "engine/art_library.hpp"
#include "engine/button.hpp"
#include "engine/context.hpp"
#include "engine/input_field.hpp"
#include "engine/label.hpp"
#include "engine/scroll_area.hpp"
#include "engine/stage.hpp"
#include "engine/text_source.hpp"
#include "game/board_tripeaks/board_driver.hpp"
#include "game/core/driver_api.hpp"
#include "game/core/game_boot.hpp"
#include "game/core/scene_manager.hpp"
#include "game/levels/level_data_manager.hpp"
#include "game/localisation/language_columns.hpp"
#include "game/ui/ui_base_panel.hpp"
#include "platform/files.hpp"
#include "platform/instance_lock.hpp"
#include "platform/later_writes.hpp"
#include "platform/sqlite_preference_store.hpp"

namespace fh::tools {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Splits a line into words; a double-quoted word keeps its quotes so that `pref` can tell a text.
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= line.size() || line[i] == '#') break;
    std::string w;
    if (line[i] == '"') {
      const std::size_t end = line.find('"', i + 1);
      w = line.substr(i, end == std::string::npos ? std::string::npos : end - i + 1);
      i = end == std::string::npos ? line.size() : end + 1;
    } else {
      while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) w += line[i++];
    }
    out.push_back(std::move(w));
  }
  return out;
}

bool Quoted(const std::string& w) { return w.size() >= 2 && w.front() == '"' && w.back() == '"'; }
std::string Unquote(const std::string& w) { return Quoted(w) ? w.substr(1, w.size() - 2) : w; }

std::optional<double> Number(const std::string& w) {
  double v = 0;
  const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int> Integer(const std::string& w) {
  int v = 0;
  const auto [p, ec] = std::from_chars(w.data(), w.data() + w.size(), v);
  if (ec != std::errc() || p != w.data() + w.size()) return std::nullopt;
  return v;
}

// "2027-01-04T09:00:00" as local ticks.
std::optional<platform::Ticks> ParseInstant(const std::string& w) {
  int y, mo, d, h = 0, mi = 0, s = 0;
  if (std::sscanf(w.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) < 3) return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 || s > 59)
    return std::nullopt;
  return platform::TicksFromCivil(y, mo, d, h, mi, s);
}

// The length of the well-formed UTF-8 character at the start of `s`, or 0 when its first byte starts none.
std::size_t Utf8CharLength(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char c = b(0);
  if (c < 0x80) return 1;
  const std::size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (n == 0 || s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i)
    if ((b(i) & 0xC0) != 0x80) return 0;
  // No overlong forms, no surrogates, nothing past U+10FFFF.
  if ((c == 0xE0 && b(1) < 0xA0) || (c == 0xED && b(1) > 0x9F) || (c == 0xF0 && b(1) < 0x90) ||
      (c == 0xF4 && b(1) > 0x8F))
    return 0;
  return n;
}

// The text as valid UTF-8: each byte that starts no character becomes the four characters \xNN.
std::string EscapedUtf8(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  while (!s.empty()) {
    const std::size_t n = Utf8CharLength(s);
    if (n == 0) {
      const auto c = static_cast<unsigned char>(s[0]);
      out += "\\x";
      out += kHex[c >> 4];
      out += kHex[c & 15];
      s.remove_prefix(1);
    } else {
      out.append(s.substr(0, n));
      s.remove_prefix(n);
    }
  }
  return out;
}

// Every text of a state, keys included, made printable: stored values and labels may hold any bytes.
nlohmann::json Escaped(const nlohmann::json& j) {
  if (j.is_string()) return EscapedUtf8(j.get_ref<const std::string&>());
  if (j.is_array()) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& item : j) out.push_back(Escaped(item));
    return out;
  }
  if (j.is_object()) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& item : j.items()) out[EscapedUtf8(item.key())] = Escaped(item.value());
    return out;
  }
  return j;
}

// Where a label's glyphs lie in its local space.
engine::Rect InkBox(const engine::Label& label) {
  const engine::Rect box = label.LocalBox();
  const platform::TextMetrics& m = label.Metrics();
  return {box.x + m.inkLeft, box.y + box.h - m.inkTop - m.inkHeight, m.inkWidth, m.inkHeight};
}

nlohmann::json Corners(const engine::Rect& r) {
  auto round = [](float v) { return std::round(v * 10.0f) / 10.0f; };
  return {round(r.x), round(r.y), round(r.x + r.w), round(r.y + r.h)};
}

// How much of a picture's edges is clear, as shares of its width and height (left, bottom, right, top): art
// drawn with room around it (a ribbon's shadow, an icon's margin) shows less than its box. Worked out once per
// picture from a small drawing of it.
const engine::Rect& ClearEdges(const std::string& art) {
  static std::unordered_map<std::string, engine::Rect> known;
  if (auto it = known.find(art); it != known.end()) return it->second;
  engine::Rect edges{};
  const platform::SvgImage* svg = engine::ArtLibrary::Current().Find(art);
  if (svg && svg->Width() > 0 && svg->Height() > 0) {
    const float scale = 96.0f / std::max(svg->Width(), svg->Height());
    const int w = std::max(4, static_cast<int>(svg->Width() * scale)),
              h = std::max(4, static_cast<int>(svg->Height() * scale));
    const platform::Image image = engine::ArtLibrary::Current().Raster(art, w, h);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if ((image.pixels[static_cast<std::size_t>(y * image.width + x)] >> 24) > 40) {
          x0 = std::min(x0, x);
          x1 = std::max(x1, x);
          y0 = std::min(y0, y);
          y1 = std::max(y1, y);
        }
    if (x1 >= x0 && !image.empty()) {
      const float fw = static_cast<float>(image.width), fh = static_cast<float>(image.height);
      edges = {x0 / fw, (fh - 1 - y1) / fh, (fw - 1 - x1) / fw, y0 / fh};
    }
  }
  return known.emplace(art, edges).first->second;
}

// The part of a sprite's box, in its local space, that its art paints: a nine-slice keeps its clear borders at
// their own size, other art scales them with the box.
std::optional<engine::Rect> PaintedBox(const engine::Sprite& sprite) {
  auto drawn = sprite.DrawnBox();
  if (!drawn) return std::nullopt;
  const engine::Rect& e = ClearEdges(engine::ArtLibrary::ResourceName(sprite.Art()));
  float sx = drawn->w, sy = drawn->h;
  if (sprite.ActiveSlices()) {
    const engine::Vec2 natural = sprite.NaturalSize();
    sx = std::min(drawn->w, natural.x * sprite.sliceScale);
    sy = std::min(drawn->h, natural.y * sprite.sliceScale);
  }
  const float left = e.x * sx, bottom = e.y * sy, right = e.w * sx, top = e.h * sy;
  return engine::Rect{drawn->x + left, drawn->y + bottom, std::max(0.0f, drawn->w - left - right),
                      std::max(0.0f, drawn->h - bottom - top)};
}

// The four corners in design space of a box in a turned node's space: a turned box covers less than its bounds.
std::optional<nlohmann::json> TurnedCorners(const engine::Node& n, const engine::Rect& r) {
  const engine::Affine m = n.WorldTransform();
  if (std::abs(m.b) <= 1e-3f && std::abs(m.c) <= 1e-3f) return std::nullopt;
  nlohmann::json quad = nlohmann::json::array();
  for (const engine::Vec2 c : {engine::Vec2{r.x, r.y}, engine::Vec2{r.x + r.w, r.y}, engine::Vec2{r.x + r.w, r.y + r.h},
                               engine::Vec2{r.x, r.y + r.h}}) {
    const engine::Vec2 w = m.Apply(c);
    quad.push_back({std::round(w.x * 10.0f) / 10.0f, std::round(w.y * 10.0f) / 10.0f});
  }
  return quad;
}

// What a node is to the layout check.
const char* KindOf(const engine::Node& n) {
  if (dynamic_cast<const engine::Label*>(&n)) return "label";
  if (dynamic_cast<const engine::InputField*>(&n)) return "input";
  if (dynamic_cast<const engine::Button*>(&n)) return "button";
  if (dynamic_cast<const engine::Sprite*>(&n)) return "sprite";
  if (dynamic_cast<const engine::ScrollArea*>(&n)) return "scroll";
  return "node";
}

}  // namespace

Driver::Driver(app::Options options) : options_(std::move(options)) {}
Driver::~Driver() = default;

bool Driver::Run(std::istream& in, std::ostream& out, bool answer) {
  bool ok = true;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const auto words = Words(line);
    if (words.empty()) continue;
    if (auto error = Execute(words, out)) {
      std::cerr << "line " << number << ": " << line << ": " << *error << "\n";
      if (answer) out << "error: " << *error << std::endl;
      ok = false;
    } else if (answer) {
      out << "ok" << std::endl;
    }
  }
  if (app_) app_->Stop();
  return ok;
}

std::optional<std::string> Driver::StartGame() {
  if (!clock_) return "no clock";
  if (auto err = app_->Start()) return *err;
  game::RecordSoundsForDriver();
  // Run until the loading scene is over.
  for (int i = 0; i < 60 * 30; ++i) {
    Frames(kFrame);
    if (!game::SceneManager::Current().empty() && game::SceneManager::Current() != "scene_start") return std::nullopt;
  }
  return "the loading scene did not end within 30 seconds";
}

void Driver::Frames(double seconds) {
  const int n = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
  for (int i = 0; i < n && app_->Running(); ++i) {
    clock_->Advance(kFrame);
    app_->Frame(kFrame, false);
    // The virtual clock runs far ahead of real time: work handed to the worker in this frame is done before the
    // next, so that a run plays alike however busy the machine is.
    platform::FinishLaterWork();
  }
}

std::optional<std::string> Driver::Execute(const std::vector<std::string>& w, std::ostream& out) {
  const std::string& cmd = w[0];
  auto need = [&](std::size_t n) -> std::optional<std::string> {
    if (w.size() < n + 1) return cmd + " needs " + std::to_string(n) + " argument(s)";
    return std::nullopt;
  };
  auto running = [&]() -> std::optional<std::string> {
    if (!app_ || !app_->Running()) return "the game is not started";
    return std::nullopt;
  };

  if (!app_) {
    auto clock = std::make_unique<platform::VirtualClock>(platform::TicksFromCivil(2027, 1, 4, 9, 0, 0));
    auto host = std::make_unique<platform::RecordingHost>();
    clock_ = clock.get();
    host_ = host.get();
    app_ = std::make_unique<app::Application>(options_, platform::Window::Offscreen(options_.width, options_.height),
                                              std::move(clock), std::move(host));
    game::SetDriverTouch({[this](engine::Vec2 p) { TapAt(p.x, p.y); }, [this](double s) { Frames(s); }});
  }

  if (cmd == "pref") {
    if (auto e = need(2)) return e;
    auto write = [&](platform::PreferenceStore& store) -> std::optional<std::string> {
      if (Quoted(w[2])) {
        store.SetString(w[1], Unquote(w[2]));
      } else if (auto v = Integer(w[2])) {
        store.SetInt(w[1], *v);
      } else {
        return "VALUE must be an integer or a text in double quotes";
      }
      store.Commit();
      return std::nullopt;
    };
    if (app_->Running()) return write(app_->Prefs());
    // Before the game runs, write straight into its store on disk, unless another copy of the game uses it: its
    // values in memory would then differ from the file's.
    const std::string dir = platform::ResolveDataDir(options_.dataDir);
    if (auto err = platform::CheckWritableDir(dir)) return *err;
    std::string err;
    auto lock = app_->HoldsLock() ? nullptr : platform::InstanceLock::Acquire(dir, err);
    if (!lock && !app_->HoldsLock()) return err;
    auto store = platform::SqlitePreferenceStore::Open(dir + "/preferences.db", err);
    if (!store) return err;
    return write(*store);
  }
  if (cmd == "clock") {
    if (auto e = need(1)) return e;
    auto t = ParseInstant(w[1]);
    if (!t) return "expected a time like 2027-01-04T09:00:00";
    clock_->Set(*t);
    return std::nullopt;
  }
  if (cmd == "locale") {
    if (auto e = need(1)) return e;
    options_.locale = w[1];
    app_->SetLocale(w[1]);
    return std::nullopt;
  }
  if (cmd == "start") {
    if (app_->Running()) return "already started";
    return StartGame();
  }
  if (cmd == "restart") {
    if (app_->Running()) app_->Stop();
    return StartGame();
  }
  if (cmd == "wait") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    auto s = Number(w[1]);
    if (!s || *s < 0) return "SECONDS must be a number";
    if (w.size() > 2) {
      // "wait 10 until panel UIGameEnd": frames until the expectation holds, at most that long.
      if (w[2] != "until" || w.size() < 5) return "wait SECONDS until takes an expectation, as expect does";
      std::vector<std::string> expectation{"expect"};
      expectation.insert(expectation.end(), w.begin() + 3, w.end());
      std::optional<std::string> last;
      if (WaitFor(*s, [&] { return !(last = Execute(expectation, out)); })) return std::nullopt;
      if (last && last->starts_with("unknown expectation")) return last;
      return "after " + w[1] + " s: " + last.value_or("");
    }
    Frames(*s);
    return std::nullopt;
  }
  if (cmd == "away") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    auto s = Number(w[1]);
    if (!s || *s < 0) return "SECONDS must be a number";
    clock_->Advance(*s);
    app_->Background(*s);
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "tap") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    if (w.size() >= 3) {
      auto x = Number(w[1]), y = Number(w[2]);
      if (!x || !y) return "tap X Y needs two numbers";
      TapAt(static_cast<float>(*x), static_cast<float>(*y));
      return std::nullopt;
    }
    return TapNode(w[1]);
  }
  if (cmd == "drag") {
    if (auto e = need(5)) return e;
    if (auto e = running()) return e;
    auto x1 = Number(w[1]), y1 = Number(w[2]), x2 = Number(w[3]), y2 = Number(w[4]), s = Number(w[5]);
    if (!x1 || !y1 || !x2 || !y2 || !s) return "drag X1 Y1 X2 Y2 SECONDS needs five numbers";
    auto& stage = app_->GetStage();
    stage.PointerDown({static_cast<float>(*x1), static_cast<float>(*y1)});
    const int steps = std::max(1, static_cast<int>(std::lround(*s / kFrame)));
    for (int i = 1; i <= steps; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(steps);
      stage.PointerMove({static_cast<float>(*x1 + (*x2 - *x1) * t), static_cast<float>(*y1 + (*y2 - *y1) * t)});
      Frames(kFrame);
    }
    stage.PointerUp({static_cast<float>(*x2), static_cast<float>(*y2)});
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "type") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    std::string text;
    for (std::size_t i = 1; i < w.size(); ++i) text += (i > 1 ? " " : "") + Unquote(w[i]);
    app_->GetStage().TypeText(text);
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "back") {
    if (auto e = running()) return e;
    app_->GetWorld().PressBack();
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "host") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    host_->Deliver({w[1], w.size() > 2 ? Unquote(w[2]) : std::string()});
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "expect") {
    if (auto e = need(2)) return e;
    if (auto e = running()) return e;
    const std::string& what = w[1];
    if (what == "no") {
      // "expect no panel UIPlay": holds when the expectation after "no" fails.
      if (auto e = need(3)) return e;
      std::vector<std::string> inner{w[0]};
      inner.insert(inner.end(), w.begin() + 2, w.end());
      auto err = Execute(inner, out);
      if (err && err->starts_with("unknown expectation")) return err;
      if (!err) return "it holds: " + w[2] + (w.size() > 3 ? " " + w[3] : std::string());
      return std::nullopt;
    }
    if (what == "button") {
      if (VisibleButton(w[2])) return std::nullopt;
      return "no visible button " + w[2];
    }
    if (what == "tappable") return Reachable(w[2], nullptr);  // shown, and a tap on its middle reaches it
    if (what == "shown") {
      // "expect shown Hand 1": exactly that many drawn nodes answer to the name; without a count, at least one.
      const int have = ShownCount(w[2]);
      if (w.size() > 3) {
        auto want = Integer(w[3]);
        if (!want) return "COUNT must be an integer";
        if (have != *want) return std::to_string(have) + " shown " + w[2];
        return std::nullopt;
      }
      if (have > 0) return std::nullopt;
      return "nothing shown is " + w[2];
    }
    if (what == "pref") {
      if (auto e = need(3)) return e;
      auto& prefs = app_->Prefs();
      if (!prefs.HasKey(w[2])) return "no preference " + w[2];
      if (Quoted(w[3])) {
        const std::string have = prefs.GetString(w[2], "");
        if (have != Unquote(w[3])) return w[2] + " is \"" + have + "\"";
      } else {
        auto want = Integer(w[3]);
        if (!want) return "VALUE must be an integer or a text in double quotes";
        const int have = prefs.GetInt(w[2], 0);
        if (have != *want) return w[2] + " is " + std::to_string(have);
      }
      return std::nullopt;
    }
    if (what == "text") {
      std::string want;
      for (std::size_t i = 2; i < w.size(); ++i) want += (i > 2 ? " " : "") + Unquote(w[i]);
      for (const auto& v : app_->GetStage().VisibleNodes())
        if (auto* t = dynamic_cast<const engine::TextSource*>(v.node);
            t && t->VisibleText().find(want) != std::string::npos)
          return std::nullopt;
      return "no visible text \"" + want + "\"";
    }
    if (what == "command") {
      auto n = Integer(w[2]);
      if (!n) return "N must be an integer";
      for (int c : host_->commands)
        if (c == *n) return std::nullopt;
      return "the host got no command " + w[2];
    }
    if (what == "scene") {
      if (game::SceneManager::Current() != w[2]) return "the scene is " + game::SceneManager::Current();
      return std::nullopt;
    }
    if (what == "panel" || what == "view") {
      if (auto err = game::DriverExpect(what, w[2])) return err;
      return std::nullopt;
    }
    return "unknown expectation " + what;
  }
  if (cmd == "open" || cmd == "close" || cmd == "view" || cmd == "set" || cmd == "autoplay" || cmd == "monkey") {
    if (auto e = running()) return e;
    std::vector<std::string> args(w.begin() + 1, w.end());
    if (cmd == "monkey") {
      if (auto e = need(1)) return e;
      auto n = Integer(w[1]);
      if (!n || *n < 0) return "N must be a count";
      auto& rnd = *engine::Ctx().random;
      int i = 0;
      for (; i < *n && app_->Running(); ++i) {
        const int kind = rnd.Range(0, 10);
        const float x = rnd.Range(-640.0f, 640.0f), y = rnd.Range(-360.0f, 360.0f);
        if (kind < 6) {
          TapAt(x, y);
        } else if (kind < 8) {
          auto& stage = app_->GetStage();
          stage.PointerDown({x, y});
          Frames(kFrame);
          stage.PointerMove({x + rnd.Range(-300.0f, 300.0f), y + rnd.Range(-200.0f, 200.0f)});
          Frames(kFrame);
          stage.PointerUp({x, y});
        } else if (kind < 9) {
          app_->GetWorld().PressBack();
        } else {
          Frames(rnd.Range(0.1f, 2.0f));
        }
        Frames(kFrame);
        // Answer what the host was asked, at random, as a person might.
        for (; commandsSeen_ < host_->commands.size(); ++commandsSeen_) {
          const int c = host_->commands[commandsSeen_];
          if (c == 8 && rnd.Range(0, 2) == 0) host_->Deliver({"NotifyVideoWatched", ""});
          if (c >= 51 && c <= 66 && rnd.Range(0, 2) == 0) host_->Deliver({"NotifyItemBought", std::to_string(c - 50)});
        }
      }
      // A tap on an exit button ends the game; say how far the inputs got, for whoever counts them.
      if (i < *n) std::cerr << "monkey: the game ended after " << i << " of " << *n << " inputs\n";
      return std::nullopt;
    }
    if (cmd == "autoplay" && !args.empty()) {
      if (args[0] != "won") return "autoplay takes nothing or won [TRIES]";
      const auto tries = args.size() > 1 ? Integer(args[1]) : std::optional<int>(20);
      if (!tries || *tries < 1) return "TRIES must be a count";
      return PlayUntilWon(*tries, out);
    }
    if (auto err = game::DriverCommand(cmd, args)) return err;
    Frames(kFrame);
    return std::nullopt;
  }
  if (cmd == "shot") {
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    auto& renderer = app_->GetWindow().GetRenderer();
    app_->GetStage().Draw(renderer);
    std::string err;
    if (!platform::SavePng(renderer.ReadPixels(), Unquote(w[1]), &err)) return "cannot save " + w[1] + ": " + err;
    return std::nullopt;
  }
  if (cmd == "list") {  // list panels | views | openertext | languages: what open, view and set Language take, as JSON
    if (auto e = need(1)) return e;
    if (auto e = running()) return e;
    if (w[1] == "panels") {
      out << nlohmann::json(game::DriverPanelNames()).dump() << std::endl;
    } else if (w[1] == "views") {
      out << nlohmann::json(game::DriverViewNames()).dump() << std::endl;
    } else if (w[1] == "openertext") {
      out << nlohmann::json(game::DriverOpenerTextPanels()).dump() << std::endl;
    } else if (w[1] == "languages") {
      out << nlohmann::json(std::vector<std::string>(game::kLanguageCodes.begin(), game::kLanguageCodes.end())).dump()
          << std::endl;
    } else {
      return "list takes panels, views, openertext or languages";
    }
    return std::nullopt;
  }
  if (cmd == "layout") {
    if (auto e = running()) return e;
    out << LayoutJson() << std::endl;
    return std::nullopt;
  }
  if (cmd == "state") {
    if (auto e = running()) return e;
    out << StateJson() << std::endl;
    return std::nullopt;
  }
  return "unknown command " + cmd;
}

void Driver::TapAt(float x, float y) {
  auto& stage = app_->GetStage();
  stage.PointerDown({x, y});
  Frames(kFrame);
  stage.PointerUp({x, y});
  Frames(kFrame);
}

bool Driver::WaitFor(double seconds, const std::function<bool()>& done) {
  for (double waited = 0; waited < seconds && app_->Running(); waited += 0.1) {
    if (done()) return true;
    Frames(0.1);
  }
  return done();
}

// Each attempt is the board played by taps to its end. Out of cards, the player gives up on the offer (its
// second tap confirms), retries from the failed end panel and starts again from the pre-level panel, which the
// map opens by itself or the farm's Play button asks for; without a life the player waits on the lives panel
// until one has grown back. Won, the player taps through the celebration (the first-go praise or the level
// completed after losses), and the finish view's chain takes over.
std::optional<std::string> Driver::PlayUntilWon(int tries, std::ostream& out) {
  auto shows = [](const char* what, const char* name) { return !game::DriverExpect(what, name); };
  auto button = [this](const char* name) { return [this, name] { return !Reachable(name, nullptr); }; };
  const int level = game::LevelDataManager::Instance().CurrentLevel();
  // Play on the farm map, the level's own button on the level map.
  const std::string levelButton = "Level" + std::to_string(level);
  auto askToPlay = [&] {
    return TapNode(Reachable("PlayItem/ButtonPlay", nullptr) ? levelButton : std::string("PlayItem/ButtonPlay"));
  };
  for (int attempt = 1; attempt <= tries; ++attempt) {
    const std::string at = "level " + std::to_string(level) + ", attempt " + std::to_string(attempt) + ": ";
    auto fail = [&](const std::string& why) -> std::optional<std::string> { return at + why; };
    if (!WaitFor(8, [&] { return shows("view", "ViewSolitairePyramid") && !shows("panel", "UIPlay"); }))
      return fail("no board in play");
    // Autoplay stops when nothing can be tapped for a moment: while the cards are still being dealt, or when
    // only the level's free joker would go on. The player waits and plays on, or takes the free joker.
    auto ended = [&] {
      return shows("view", "ViewFinish") || shows("panel", "UIAddMoves") ||
             game::BoardStateJson().find("\"finished\":true") != std::string::npos;
    };
    for (int round = 0;; ++round) {
      if (auto err = game::DriverCommand("autoplay", {})) return fail(*err);
      if (WaitFor(3, ended)) break;
      if (round == 20) return fail("the board ended neither won nor out of cards");
      if (!Reachable("FreeJoker/Content/Button", nullptr))
        if (auto err = TapNode("FreeJoker/Content/Button")) return fail(*err);
    }
    if (!WaitFor(20, [&] { return shows("view", "ViewFinish") || shows("panel", "UIAddMoves"); }))
      return fail("the board ended neither won nor out of cards");
    if (shows("view", "ViewFinish")) {
      if (!WaitFor(10, [&] { return shows("panel", "UIPassedFirst") || shows("panel", "UILevelCompleted"); }))
        return fail("won, but no celebration opened");
      const bool firstGo = shows("panel", "UIPassedFirst");
      const char* done = firstGo ? "Content/ButtonOk" : "ButtonFinish";
      if (!WaitFor(5, button(done))) return fail(std::string("the celebration shows no ") + done);
      if (auto err = TapNode(done)) return fail(*err);
      const char* panel = firstGo ? "UIPassedFirst" : "UILevelCompleted";
      if (!WaitFor(5, [&] { return !shows("panel", panel); })) return fail(std::string(panel) + " stays open");
      out << "autoplay: level " << level << " won at attempt " << attempt << std::endl;
      return std::nullopt;
    }
    if (!WaitFor(5, button("Content/ButtonEndGame"))) return fail("the offer shows no Give up");
    if (auto err = TapNode("Content/ButtonEndGame")) return fail(*err);
    Frames(0.3);
    if (auto err = TapNode("Content/ButtonEndGame")) return fail("confirming: " + *err);
    if (!WaitFor(6, button("Failed/ButtonRetry"))) return fail("no failed end panel with Retry");
    if (auto err = TapNode("Failed/ButtonRetry")) return fail(*err);
    if (!WaitFor(8, [&] { return shows("panel", "UIPlay") || shows("panel", "UILives"); })) {
      // A tutorial pointer on the map holds the pre-level panel back: the player asks for it.
      if (auto err = askToPlay()) return fail("back on the map: " + *err);
      if (!WaitFor(3, [&] { return shows("panel", "UIPlay") || shows("panel", "UILives"); }))
        return fail("Play opened neither the pre-level panel nor the lives panel");
    }
    if (shows("panel", "UILives")) {
      auto& prefs = app_->Prefs();
      if (!WaitFor(31 * 60, [&] { return prefs.GetInt("current_lives", 0) > 0; })) return fail("no life grew back");
      if (!WaitFor(3, [&] { return shows("panel", "UIPlay"); })) {
        // Closed with a life at hand, the lives panel starts the level that Play asked for; else Play again.
        if (auto err = TapNode("Frame/ButtonClose")) return fail(*err);
        if (!WaitFor(2, [&] { return shows("panel", "UIPlay"); })) {
          if (auto err = askToPlay()) return fail("with a life again: " + *err);
          if (!WaitFor(3, [&] { return shows("panel", "UIPlay"); })) return fail("Play opened no pre-level panel");
        }
      }
    }
    if (!WaitFor(3, button("Content/ButtonPlay"))) return fail("the pre-level panel shows no Play");
    if (auto err = TapNode("Content/ButtonPlay")) return fail(*err);
  }
  return "level " + std::to_string(level) + " not won in " + std::to_string(tries) + " attempts";
}

// A node answers to its name, its whole path or the end of its path ("Parent/Name").
static bool Named(const engine::Node& node, const std::string& name) {
  const std::string path = node.Path();
  return node.Name() == name || (path.size() >= name.size() + 1 && path.ends_with("/" + name)) || path == name;
}

engine::Node* Driver::VisibleButton(const std::string& name) {
  engine::Node* target = nullptr;
  for (const auto& v : app_->GetStage().VisibleNodes())
    if (Named(*v.node, name) && v.node->interactive && !v.clippedOut) target = v.node;
  return target;
}

int Driver::ShownCount(const std::string& name) {
  int n = 0;
  for (const auto& v : app_->GetStage().VisibleNodes())
    if (Named(*v.node, name) && !v.clippedOut) ++n;
  return n;
}

std::optional<std::string> Driver::Reachable(const std::string& name, engine::Vec2* centre) {
  engine::Node* target = VisibleButton(name);
  if (!target) return "no visible button " + name;
  const engine::Rect box = target->LocalBox();
  const engine::Vec2 c = target->LocalToWorld({box.x + box.w / 2, box.y + box.h / 2});
  engine::Node* hit = app_->GetStage().HitTest(c);
  if (hit != target) return name + " is covered by " + (hit ? hit->Path() : std::string("nothing"));
  if (centre) *centre = c;
  return std::nullopt;
}

std::optional<std::string> Driver::TapNode(const std::string& name) {
  engine::Vec2 centre;
  if (auto err = Reachable(name, &centre)) return err;
  TapAt(centre.x, centre.y);
  return std::nullopt;
}

// Every node on screen for the layout check, in draw order: its box in design units (the part its art covers,
// the glyphs of a text), its kind, its parent (by place in the list), its marks, and for a text its size as
// drawn. A node outside its clip's box, or fully transparent, is left out with everything below it.
std::string Driver::LayoutJson() {
  using nlohmann::json;
  const auto visible = app_->GetStage().VisibleNodes();
  std::unordered_map<const engine::Node*, int> index;
  for (const auto& v : visible)
    if (!v.clippedOut && v.node->WorldAlpha() > 0.0f) index.emplace(v.node, static_cast<int>(index.size()));
  json nodes = json::array();
  for (const auto& v : visible) {
    const engine::Node& n = *v.node;
    const auto me = index.find(&n);
    if (me == index.end()) continue;
    const auto parent = n.Parent() ? index.find(n.Parent()) : index.end();
    const int i = me->second;
    json j = {{"i", i},
              {"p", parent == index.end() ? -1 : parent->second},
              {"n", n.Name()},
              {"k", KindOf(n)},
              {"l", v.layer},
              {"a", std::round(n.WorldAlpha() * 100.0f) / 100.0f},
              {"b", Corners(engine::WorldBounds(n))}};
    if (n.layoutMarks & engine::kMarkOverlap) j["overlap"] = true;
    if (n.layoutMarks & engine::kMarkDecor) j["decor"] = true;
    if (dynamic_cast<const game::UIBasePanel*>(&n)) j["panel"] = true;
    if (v.clip) j["clip"] = Corners(*v.clip);
    if (const auto* label = dynamic_cast<const engine::Label*>(&n)) {
      const std::string text = label->VisibleText();
      const engine::Affine m = n.WorldTransform();
      j["t"] = text;
      j["ink"] = Corners(engine::WorldBounds(n, InkBox(*label)));
      if (auto quad = TurnedCorners(n, InkBox(*label))) j["quad"] = *quad;
      j["s"] = std::round(label->Metrics().appliedSize * std::hypot(m.c, m.d) * 10.0f) / 10.0f;
    } else if (const auto* sprite = dynamic_cast<const engine::Sprite*>(&n)) {
      if (const auto painted = PaintedBox(*sprite)) {
        j["art"] = Corners(engine::WorldBounds(n, *painted));
        if (auto quad = TurnedCorners(n, *painted)) j["quad"] = *quad;
        j["src"] = engine::ArtLibrary::ResourceName(sprite->Art());
      }
      if (const auto* button = dynamic_cast<const engine::Button*>(&n)) j["on"] = button->Enabled();
    }
    nodes.push_back(std::move(j));
  }
  const engine::Vec2 half = app_->GetWorld().VisibleHalfSize();
  return json{{"screen", {half.x, half.y}}, {"nodes", nodes}}.dump();
}

std::string Driver::StateJson() {
  using nlohmann::json;
  json j;
  j["scene"] = game::SceneManager::Current();
  const game::DriverSnapshot snap = game::TakeDriverSnapshot();
  j["view"] = snap.view;
  j["panels"] = snap.panels;
  if (!snap.boardJson.empty()) j["board"] = json::parse(snap.boardJson);
  json texts = json::array(), clipped = json::array(), buttons = json::array();
  auto& stage = app_->GetStage();
  for (const auto& v : stage.VisibleNodes()) {
    if (v.clippedOut) continue;
    if (auto* t = dynamic_cast<const engine::TextSource*>(v.node)) {
      const std::string s = t->VisibleText();
      if (s.empty()) continue;
      texts.push_back(s);
      if (!t->TextFits() || !t->TextHasAllGlyphs()) clipped.push_back(s);
    }
    if (v.node->interactive && v.node->WorldAlpha() > 0.0f) {
      const engine::Rect box = v.node->LocalBox();
      const engine::Vec2 c = v.node->LocalToWorld({box.x + box.w / 2, box.y + box.h / 2});
      if (stage.HitTest(c) == v.node)
        buttons.push_back(
            {{"name", v.node->Name()}, {"path", v.node->Path()}, {"x", std::lround(c.x)}, {"y", std::lround(c.y)}});
    }
  }
  j["texts"] = texts;
  j["clipped"] = clipped;
  j["buttons"] = buttons;
  json prefs = json::object();
  auto& store = app_->Prefs();
  for (const std::string& key : store.Keys()) {
    if (auto text = store.GetText(key)) {
      prefs[key] = *text;
    } else {
      prefs[key] = store.GetInt(key, 0);
    }
  }
  j["prefs"] = prefs;
  json commands = json::array(), statistics = json::array();
  for (; commandsSeen_ < host_->commands.size(); ++commandsSeen_) commands.push_back(host_->commands[commandsSeen_]);
  for (; statisticsSeen_ < host_->statistics.size(); ++statisticsSeen_)
    statistics.push_back(host_->statistics[statisticsSeen_]);
  j["commands"] = commands;
  j["statistics"] = statistics;
  j["sounds"] = snap.sounds;
  return Escaped(j).dump();
}

}  // namespace fh::tools

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/window.hpp"

namespace fh::platform {
namespace {

// SDL blends straight alpha on every renderer, the software one included, so images are un-premultiplied here,
// `count` pixels from `first` on, into `out`.
void Straighten(const Image& image, std::size_t first, std::size_t count, std::vector<std::uint32_t>& out) {
  out.resize(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint32_t p = image.pixels[first + i];
    const std::uint32_t a = p >> 24;
    if (a == 0) {
      out[i] = 0;
      continue;
    }
    if (a == 255) {
      out[i] = p;
      continue;
    }
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    out[i] = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
  }
}

// Rows un-premultiplied and sent at a time: a big picture is not held twice more while it is uploaded.
constexpr int kUploadRows = 64;

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SDL_Renderer* r) : r_(r) {}
  ~SdlRenderer() override {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r_);
  }

  std::uint64_t Upload(const Image& image) override {
    if (image.empty()) return 0;
    SDL_Texture* t =
        SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
    if (!t) return 0;
    for (int top = 0; top < image.height; top += kUploadRows) {
      const int rows = std::min(kUploadRows, image.height - top);
      Straighten(image, static_cast<std::size_t>(top) * static_cast<std::size_t>(image.width),
                 static_cast<std::size_t>(rows) * static_cast<std::size_t>(image.width), band_);
      const SDL_Rect band{0, top, image.width, rows};
      SDL_UpdateTexture(t, &band, band_.data(), image.width * 4);
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    const std::uint64_t id = next_++;
    textures_[id] = t;
    return id;
  }

  void Release(std::uint64_t id) override {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
  }

  void Begin(float r, float g, float b) override {
    SDL_RenderSetClipRect(r_, nullptr);
    clipped_ = false;
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(r * 255), static_cast<Uint8>(g * 255), static_cast<Uint8>(b * 255),
                           255);
    SDL_RenderClear(r_);
  }

  void DrawQuad(std::uint64_t texture, const Vertex (&v)[4], std::optional<PixelRect> clip) override {
    if (clip) {
      SDL_Rect rect{clip->x, clip->y, clip->w, clip->h};
      SDL_RenderSetClipRect(r_, &rect);
      clipped_ = true;
    } else if (clipped_) {
      SDL_RenderSetClipRect(r_, nullptr);
      clipped_ = false;
    }
    SDL_Texture* t = nullptr;
    if (texture) {
      auto it = textures_.find(texture);
      if (it == textures_.end()) return;
      t = it->second;
    }
    if (DrawUpright(t, v)) return;
    // Large triangles come out torn on SDL's software rasteriser, so big quads go as a grid of small ones.
    // The quads are parallelograms, so the grid's corners are exact.
    auto extent = [&](int a, int b) { return std::hypot(v[a].x - v[b].x, v[a].y - v[b].y); };
    const int nx = std::clamp(static_cast<int>(std::ceil(std::max(extent(0, 1), extent(3, 2)) / kTile)), 1, 64);
    const int ny = std::clamp(static_cast<int>(std::ceil(std::max(extent(0, 3), extent(1, 2)) / kTile)), 1, 64);
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    const SDL_Color colour{byte(v[0].r), byte(v[0].g), byte(v[0].b), byte(v[0].a)};
    vertices_.clear();
    indices_.clear();
    for (int j = 0; j <= ny; ++j) {
      const float fy = static_cast<float>(j) / static_cast<float>(ny);
      for (int i = 0; i <= nx; ++i) {
        const float fx = static_cast<float>(i) / static_cast<float>(nx);
        // Bottom edge v0 -> v1, top edge v3 -> v2.
        auto mix = [&](float a0, float a1, float a3, float a2) {
          const float bottom = a0 + (a1 - a0) * fx, top = a3 + (a2 - a3) * fx;
          return bottom + (top - bottom) * fy;
        };
        SDL_Vertex sv;
        sv.position = {mix(v[0].x, v[1].x, v[3].x, v[2].x), mix(v[0].y, v[1].y, v[3].y, v[2].y)};
        sv.tex_coord = {mix(v[0].u, v[1].u, v[3].u, v[2].u), mix(v[0].v, v[1].v, v[3].v, v[2].v)};
        sv.color = colour;
        vertices_.push_back(sv);
      }
    }
    const int row = nx + 1;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        const int a = j * row + i, b = a + 1, c = a + row + 1, d = a + row;
        indices_.insert(indices_.end(), {a, b, c, a, c, d});
      }
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, t, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }

  void End() override { SDL_RenderPresent(r_); }

  // Most quads are upright rectangles showing an upright part of their texture: those go as one copy, which
  // every renderer does fast, the software one far faster than triangles. False when the quad is turned.
  bool DrawUpright(SDL_Texture* t, const Vertex (&v)[4]) {
    constexpr float e = 0.01f;
    auto same = [](float a, float b) { return std::abs(a - b) < e; };
    if (!same(v[0].y, v[1].y) || !same(v[3].y, v[2].y) || !same(v[0].x, v[3].x) || !same(v[1].x, v[2].x)) return false;
    if (!same(v[0].v, v[1].v) || !same(v[3].v, v[2].v) || !same(v[0].u, v[3].u) || !same(v[1].u, v[2].u)) return false;
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // Edges snap to whole pixels, each edge on its own, so that the pieces of a nine-slice meet without a seam.
    auto px = [](float f) { return static_cast<int>(std::lround(f)); };
    const int x0 = px(std::min(v[0].x, v[1].x)), x1 = px(std::max(v[0].x, v[1].x));
    const int y0 = px(std::min(v[0].y, v[3].y)), y1 = px(std::max(v[0].y, v[3].y));
    SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    if (!t) {
      SDL_SetRenderDrawColor(r_, byte(v[0].r), byte(v[0].g), byte(v[0].b), byte(v[0].a));
      SDL_RenderFillRect(r_, &dst);
      return true;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
    const float u0 = std::min(v[0].u, v[1].u), u1 = std::max(v[0].u, v[1].u);
    const float t0 = std::min(v[0].v, v[3].v), t1 = std::max(v[0].v, v[3].v);
    const SDL_Rect src{static_cast<int>(std::lround(u0 * static_cast<float>(tw))),
                       static_cast<int>(std::lround(t0 * static_cast<float>(th))),
                       std::max(1, static_cast<int>(std::lround((u1 - u0) * static_cast<float>(tw)))),
                       std::max(1, static_cast<int>(std::lround((t1 - t0) * static_cast<float>(th))))};
    ShowUnscaled(src, dst);
    int flip = SDL_FLIP_NONE;
    if ((v[1].x - v[0].x) * (v[1].u - v[0].u) < 0) flip |= SDL_FLIP_HORIZONTAL;
    if ((v[3].y - v[0].y) * (v[3].v - v[0].v) < 0) flip |= SDL_FLIP_VERTICAL;
    SDL_SetTextureColorMod(t, byte(v[0].r), byte(v[0].g), byte(v[0].b));
    SDL_SetTextureAlphaMod(t, byte(v[0].a));
    // Unflipped, a plain copy: the software renderer makes a turned copy of the whole picture for every
    // RenderCopyEx, even one turned by nothing.
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopy(r_, t, &src, &dst);
    else
      SDL_RenderCopyEx(r_, t, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
  }

  // A copy within a pixel of its texture's size is a picture shown at its own pixels whose edges were rounded
  // apart. Where such a copy reaches past the screen's edge, SDL's software renderer would scale it through a
  // picture as large as the whole copy, made and freed each time (29 MB a frame for a page of the level map), so
  // it goes unscaled: the edge moved by that pixel is one past the screen, or the near one when both are.
  void ShowUnscaled(const SDL_Rect& src, SDL_Rect& dst) const {
    const int w = Width(), h = Height();
    auto fit = [](int& at, int& length, int wanted, int screen) {
      if (length == wanted || std::abs(length - wanted) > 1 || (at >= 0 && at + length <= screen)) return;
      if (at < 0 && at + length <= screen) at += length - wanted;
      length = wanted;
    };
    fit(dst.x, dst.w, src.w, w);
    fit(dst.y, dst.h, src.h, h);
  }

  Image ReadPixels() override {
    Image img;
    img.width = Width();
    img.height = Height();
    img.pixels.resize(static_cast<std::size_t>(img.width) * static_cast<std::size_t>(img.height));
    SDL_RenderSetClipRect(r_, nullptr);
    if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), img.width * 4) != 0) return {};
    for (auto& p : img.pixels) p |= 0xff000000u;  // the frame is opaque
    return img;
  }

  int Width() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return w;
  }
  int Height() const override {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r_, &w, &h);
    return h;
  }

 private:
  SDL_Renderer* r_;
  std::unordered_map<std::uint64_t, SDL_Texture*> textures_;
  std::uint64_t next_ = 1;
  bool clipped_ = false;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  // One band of an upload, kept from one upload to the next: made afresh, each band of a large picture was memory
  // of its own, mapped, touched and unmapped.
  std::vector<std::uint32_t> band_;
  static constexpr float kTile = 192.0f;
};

class SdlWindow : public Window {
 public:
  SdlWindow(SDL_Window* w, SDL_Renderer* r) : window_(w), renderer_(std::make_unique<SdlRenderer>(r)) {}
  ~SdlWindow() override {
    renderer_.reset();
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::vector<Event> PollEvents() override {
    std::vector<Event> out;
    SDL_Event e;
    // Mouse positions are in window points; the renderer may have more pixels (high density).
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    const float sx = static_cast<float>(renderer_->Width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(renderer_->Height()) / static_cast<float>(std::max(wh, 1));
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT:
          out.push_back({Event::Kind::Quit});
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (e.button.button == SDL_BUTTON_LEFT)
            out.push_back(
                {Event::Kind::PointerDown, static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
          break;
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT)
            out.push_back(
                {Event::Kind::PointerUp, static_cast<float>(e.button.x) * sx, static_cast<float>(e.button.y) * sy});
          break;
        case SDL_MOUSEMOTION:
          out.push_back(
              {Event::Kind::PointerMove, static_cast<float>(e.motion.x) * sx, static_cast<float>(e.motion.y) * sy});
          break;
        case SDL_KEYDOWN:
          if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) out.push_back({Event::Kind::Back});
          if (e.key.keysym.sym == SDLK_BACKSPACE) out.push_back({Event::Kind::Backspace});
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) out.push_back({Event::Kind::Enter});
          break;
        case SDL_TEXTINPUT:
          out.push_back({Event::Kind::Text, 0, 0, e.text.text});
          break;
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
              out.push_back({Event::Kind::Resized});
              break;
            case SDL_WINDOWEVENT_HIDDEN:
            case SDL_WINDOWEVENT_MINIMIZED:
              visible_ = false;
              out.push_back({Event::Kind::Hidden});
              break;
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_EXPOSED:
              if (!visible_) {
                visible_ = true;
                out.push_back({Event::Kind::Shown});
              }
              break;
            default:
              break;
          }
          break;
        default:
          break;
      }
    }
    return out;
  }
  Renderer& GetRenderer() override { return *renderer_; }
  bool Visible() const override { return visible_; }
  void StartTextInput() override { SDL_StartTextInput(); }
  void StopTextInput() override { SDL_StopTextInput(); }

 private:
  SDL_Window* window_;
  std::unique_ptr<SdlRenderer> renderer_;
  bool visible_ = true;
};

class OffscreenWindow : public Window {
 public:
  OffscreenWindow(SDL_Surface* s, SDL_Renderer* r) : surface_(s), renderer_(std::make_unique<SdlRenderer>(r)) {}
  ~OffscreenWindow() override {
    renderer_.reset();  // the renderer goes before its surface
    SDL_FreeSurface(surface_);
  }
  std::vector<Event> PollEvents() override { return {}; }
  Renderer& GetRenderer() override { return *renderer_; }
  bool Visible() const override { return true; }
  void StartTextInput() override {}
  void StopTextInput() override {}

 private:
  SDL_Surface* surface_;
  std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    throw std::runtime_error(std::string("cannot open a window (no display?): ") + SDL_GetError());
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_Window* w = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());
  }
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
  if (!r) {
    SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
  }
  return std::make_unique<SdlWindow>(w, r);
}

std::unique_ptr<Window> Window::Offscreen(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) throw std::runtime_error(std::string("cannot make an off-screen surface: ") + SDL_GetError());
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
  if (!r) {
    SDL_FreeSurface(s);
    throw std::runtime_error(std::string("cannot make a software renderer: ") + SDL_GetError());
  }
  return std::make_unique<OffscreenWindow>(s, r);
}

void ShowNotice(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr);
}

bool SavePng(const Image& image, const std::string& path, std::string* error) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                      image.height, 32, image.width * 4, SDL_PIXELFORMAT_ARGB8888);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok && error) *error = IMG_GetError();
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace fh::platform

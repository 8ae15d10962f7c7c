// Saves contact sheets of the text and SVG rasterisers, to check fonts, fitting and crispness by eye:
//   raster-preview OUT_DIR [SVG_FILE]
#include <cairo.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/svg_raster.hpp"
#include "platform/text_raster.hpp"

namespace {

using fh::platform::Image;
using fh::platform::RenderText;
using fh::platform::TextBox;
using fh::platform::TextStyle;

struct Sample {
  const char* language;
  const char* text;
};

// The order matters for the sheet: the index decides a sample's cell and its alignment. The set
// mixes scripts, right-to-left text, one very long word, emoji, and colour markup both well formed
// and broken.
constexpr Sample kSamples[] = {
    {"en", "Gather at least 300 Gems to open the piggy bank and collect all that is inside."},
    {"de", "Donaudampfschifffahrtsgesellschaftskapitänsmütze freischalten"},
    {"ru", "Соберите не менее 300 самоцветов, чтобы открыть копилку."},
    {"el", "Συγκεντρώστε τουλάχιστον 300 πολύτιμους λίθους"},
    {"vi", "Thu thập ít nhất 300 viên ngọc để mở heo đất"},
    {"ar", "اجمع 300 جوهرة على الأقل لفتح الحصالة"},
    {"fa", "برای باز کردن قلک حداقل ۳۰۰ جواهر جمع کنید"},
    {"ur", "گلک کھولنے کے لیے کم از کم 300 جواہرات جمع کریں"},
    {"hi", "गुल्लक खोलने के लिए कम से कम 300 रत्न इकट्ठा करें"},
    {"th", "เก็บอัญมณีอย่างน้อย 300 เม็ดเพื่อเปิดกระปุกออมสิน"},
    {"zh", "收集至少300颗宝石来打开存钱罐，领取里面的所有东西。"},
    {"ja", "300個以上の宝石を集めて貯金箱を開け、中身をすべて受け取ろう！"},
    {"ko", "보석을 300개 이상 모아 돼지 저금통을 열고 안에 있는 모든 것을 받으세요."},
    {"en", "🐷🌻🍓🐔 Farm fresh 🚜 ❤ ★"},
    {"en", "There are only <color=#FF0000>5</color> cards to <color=#FFF600FF>clear</color>"},
    {"en", "Broken <color=#zz0000>markup</color> shows as it stands"},
};

// Paints an image with its top left corner at x, y, in pixels of the target. An empty image draws
// nothing.
void Blit(cairo_t* cr, const Image& image, double x, double y) {
  if (image.empty()) return;
  // Cairo wraps the pixels without copying them, and its signature wants a non-const pointer
  // although they are only read here. The stride of width * 4 means rows follow each other without
  // padding.
  cairo_surface_t* s = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.pixels.data())), CAIRO_FORMAT_ARGB32,
      image.width, image.height, image.width * 4);
  cairo_set_source_surface(cr, s, x, y);
  cairo_paint(cr);
  // This drops only our reference; the context keeps the surface as its source. Once the image is
  // gone, the caller has to set another source before drawing again, as TextSheet does for the
  // next panel.
  cairo_surface_destroy(s);
}

// Lays the sheet out in units and multiplies by ppu only on the way to pixels, so sheets of
// different densities show the same arrangement.
void TextSheet(const std::filesystem::path& out, float ppu) {
  constexpr TextBox box{560.0f, 80.0f};
  constexpr double kMargin = 12.0;
  const int columns = 2;
  // Rounds up so that an odd last sample still gets a row: 16 samples in 2 columns need 8 rows, 17
  // would need 9.
  const int rows = (static_cast<int>(std::size(kSamples)) + columns - 1) / columns;
  // At ppu 1 this is (560 + 24) * 2 = 1168 pixels, at ppu 2 it is 2336.
  const int w = static_cast<int>((box.width + 2 * kMargin) * columns * ppu);
  const int h = static_cast<int>((box.height + 2 * kMargin) * rows * ppu);
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.62, 0.85, 0.94);  // sky
  cairo_paint(cr);
  for (std::size_t i = 0; i < std::size(kSamples); ++i) {
    TextStyle style;
    style.language = kSamples[i].language;
    style.size = 30.0f;
    style.outlineWidth = 2.5f;
    // A step of three against two columns puts start-aligned samples in both columns: index 0 on
    // the left, 3 on the right, 6 on the left again.
    style.align = i % 3 == 0 ? fh::platform::TextAlign::Start : fh::platform::TextAlign::Centre;
    // The timing covers RenderText alone, not the painting onto the sheet.
    const auto start = std::chrono::steady_clock::now();
    const auto r = RenderText(kSamples[i].text, style, box, ppu);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-3s %6.2f ms size %.1f lines %d fits %d missing %d rtl %d image %dx%d\n", kSamples[i].language, ms,
                r.metrics.appliedSize, r.metrics.lines, r.metrics.fits, r.metrics.missingGlyph, r.metrics.rightToLeft,
                r.image.width, r.image.height);
    // The column is the remainder and the row the quotient: at ppu 1, sample 5 lies in column 1,
    // row 2, so its box starts at x = 584 + 12 = 596 and y = 2 * 104 + 12 = 220.
    const double bx = ((i % columns) * (box.width + 2 * kMargin) + kMargin) * ppu;
    const double by = ((i / columns) * (box.height + 2 * kMargin) + kMargin) * ppu;
    // The pale panel marks the box given to RenderText, so text that leaves it shows against the
    // sky.
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
    cairo_rectangle(cr, bx, by, box.width * ppu, box.height * ppu);
    cairo_fill(cr);
    // The draw offsets are scaled from units and added to the box corner. Rounding to whole pixels
    // keeps cairo from resampling the image, which would blur the text being checked for
    // crispness.
    Blit(cr, r.image, std::round(bx + r.drawLeft * ppu), std::round(by + r.drawTop * ppu));
  }
  cairo_destroy(cr);
  cairo_surface_write_to_png(sheet, out.c_str());
  cairo_surface_destroy(sheet);
}

}  // namespace

int main(int argc, char** argv) {
  // An option is never taken for the output folder: "--help" once became a folder of sheets.
  if (argc < 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: raster-preview OUT_DIR [SVG_FILE]\n");
    // Asking for help counts as success; a missing folder or another option gives 2. Testing argc
    // first keeps a null argv[1] from being read.
    return argc >= 2 && std::string_view(argv[1]) == "--help" ? 0 : 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  for (const float ppu : {1.0f, 2.0f})
    TextSheet(dir / ("text@" + std::to_string(static_cast<int>(ppu)) + "x.png"), ppu);
  if (argc >= 3) {
    const auto load = fh::platform::SvgImage::FromFile(argv[2]);
    if (!load.svg) {
      std::fprintf(stderr, "%s\n", load.error.c_str());
      return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // The requested size is fixed, whatever the document's own size, which is printed below for
    // comparison.
    const auto r = load.svg->Render(1280, 720);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (r.image.empty()) {
      std::fprintf(stderr, "%s\n", r.error.c_str());
      return 1;
    }
    std::printf("svg %gx%g rendered at 1280x720 in %.2f ms\n", load.svg->Width(), load.svg->Height(), ms);
    // Borrows the pixels of r as Blit does, so r has to outlive the PNG writing.
    cairo_surface_t* s = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(r.image.pixels.data())), CAIRO_FORMAT_ARGB32,
        r.image.width, r.image.height, r.image.width * 4);
    cairo_surface_write_to_png(s, (dir / "svg.png").c_str());
    cairo_surface_destroy(s);
  }
  return 0;
}

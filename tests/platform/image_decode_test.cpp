/*
 * Encodes small generated pictures and decodes them again: PNG must give back every pixel, while
 * JPEG, which is lossy, is held only to the size. Damaged, foreign or oversized input must give no
 * image, and the table cases must also leave an error text.
 */
#include "platform/image_decode.hpp"

#include <gtest/gtest.h>

namespace fh::platform {
namespace {

Image Checker(int w, int h) {
  Image image;
  image.width = w;
  image.height = h;
  // Rows are filled top to bottom, and the colour follows the parity of x + y, so direct
  // neighbours always differ.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.pixels.push_back(((x + y) % 2) ? 0xff3f8f4au : 0xffffc23du);
  return image;
}

TEST(ImageDecode, PngRoundTripsExactlyAndJpegKeepsItsSize) {
  // The sides differ, so a swap of width and height would show.
  const Image original = Checker(12, 7);
  const std::optional<std::string> png = EncodePng(original);
  ASSERT_TRUE(png);
  const std::optional<Image> back = DecodeImage(*png);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width, 12);
  EXPECT_EQ(back->height, 7);
  EXPECT_EQ(back->pixels, original.pixels);

  const std::optional<std::string> jpeg = EncodeJpeg(original, 75);
  ASSERT_TRUE(jpeg);
  const std::optional<Image> photo = DecodeImage(*jpeg);
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->width, 12);
  EXPECT_EQ(photo->height, 7);
}

// Everything that is not a whole picture within the limits is refused before or while decoding, never half-read.
TEST(ImageDecode, RefusesWhatIsNoWholePictureWithinTheLimits) {
  const std::string png = *EncodePng(Checker(64, 64));
  const std::string jpeg = *EncodeJpeg(Checker(64, 64), 75);
  ImageLimits small;
  // Half the side of the 64 by 64 picture, so the same bytes that fit the default limits must now
  // be refused.
  small.maxSide = 32;
  ImageLimits tight;
  tight.maxBytes = 100;
  std::string gif = "GIF89a";
  gif.resize(64, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    ImageLimits limits;
  } cases[] = {
      {"empty", "", {}},
      {"text", "<html>not found</html>", {}},
      {"another format", gif, {}},
      {"truncated png", png.substr(0, png.size() / 2), {}},
      {"truncated jpeg", jpeg.substr(0, 40), {}},
      {"png header only", png.substr(0, 30), {}},
      {"too wide", png, small},
      {"too many bytes", png, tight},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeImage(c.bytes, c.limits, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
  // A header that claims a huge picture is refused from the header alone.
  std::string liar = png;
  // The width is a big-endian number at bytes 16 to 19, after the 8-byte signature and the first
  // chunk's length and type; 00 01 00 00 gives 1 x 65536.
  liar[16] = 0x00, liar[17] = 0x01, liar[18] = 0x00, liar[19] = 0x00;  // width 65536
  EXPECT_FALSE(DecodeImage(liar));
}

}  // namespace
}  // namespace fh::platform

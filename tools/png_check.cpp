// png_check FILE WIDTH HEIGHT: exit 0 when FILE is a PNG of that size that shows a picture
// (not one flat colour), else 1 with the reason.
#include <cairo.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: png_check FILE WIDTH HEIGHT\n");
    return 2;
  }
  // On failure cairo returns a surface in an error state, not null, so the status is what tells.
  cairo_surface_t* s = cairo_image_surface_create_from_png(argv[1]);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "png_check: %s is not a readable PNG\n", argv[1]);
    return 1;
  }
  int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  int status = 0;
  // A wrong size does not end the run, so the colour test below can report its reason too.
  if (w != std::atoi(argv[2]) || h != std::atoi(argv[3])) {
    std::fprintf(stderr, "png_check: %s is %dx%d, not %sx%s\n", argv[1], w, h, argv[2], argv[3]);
    status = 1;
  }
  // Samples every fourth pixel both ways. Passing takes 64 different values, so 32x32, with 8 x 8
  // = 64 samples, needs them all distinct, and 28x28, with 49, fails whatever it shows.
  std::set<std::uint32_t> colours;
  const unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < h; y += 4)
    for (int x = 0; x < w; x += 4)
      colours.insert(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4));
  if (colours.size() < 64) {
    std::fprintf(stderr, "png_check: %s looks blank (%zu colours)\n", argv[1], colours.size());
    status = 1;
  }
  std::printf("png_check: %s %dx%d, %zu colours\n", argv[1], w, h, colours.size());
  cairo_surface_destroy(s);
  return status;
}

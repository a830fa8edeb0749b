// Build-time tool: draws Voxa's splash picture (384 x 256, a blueprint of an
// aircraft with hit boxes) and writes it as JPEG bytes into a C++ source, so
// the program carries its own picture and decodes it through libjpeg at run
// time. Usage: make_splash_picture OUTPUT.cpp
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE declared first.
#include "samples/generator/jpeg_writer.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Pixels are stored row-major at index y * kWidth + x.
constexpr int kWidth = 384;
constexpr int kHeight = 256;

struct Rgb {
  double r, g, b;
};

struct Canvas {
  // Channels are doubles on a 0..255 scale and are clamped only at encoding, so blending keeps
  // fractions.
  std::vector<Rgb> pixels = std::vector<Rgb>(kWidth * kHeight);

  // This moves the pixel alpha of the way toward c: alpha 0.25 on r = 100 toward 200 gives 125.
  // Off-canvas points are dropped, so shapes may reach past the edges.
  void blend(int x, int y, Rgb c, double alpha) {
    if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) return;
    Rgb& p = pixels[static_cast<size_t>(y * kWidth + x)];
    p.r += (c.r - p.r) * alpha;
    p.g += (c.g - p.g) * alpha;
    p.b += (c.b - p.b) * alpha;
  }

  // Even-odd scanline fill of a polygon.
  void fillPolygon(const std::vector<std::pair<double, double>>& points, Rgb c, double alpha) {
    for (int y = 0; y < kHeight; ++y) {
      // Each row is sampled at its pixel centre. An edge counts when it spans sy with only its
      // lower end inclusive, so a shared vertex is counted once and horizontal edges never are,
      // which keeps y1 - y0 nonzero.
      const double sy = y + 0.5;
      std::vector<double> xs;
      for (size_t i = 0; i < points.size(); ++i) {
        const auto [x0, y0] = points[i];
        const auto [x1, y1] = points[(i + 1) % points.size()];
        if ((y0 <= sy && y1 > sy) || (y1 <= sy && y0 > sy))
          xs.push_back(x0 + (sy - y0) * (x1 - x0) / (y1 - y0));
      }
      // Sorted crossings pair up into inside spans. Pixel x is filled when x + 0.5 lies in [xs[i],
      // xs[i+1]), and ceil(xs[i] - 0.5) is the first such x.
      std::sort(xs.begin(), xs.end());
      for (size_t i = 0; i + 1 < xs.size(); i += 2)
        for (int x = static_cast<int>(std::ceil(xs[i] - 0.5)); x + 0.5 < xs[i + 1]; ++x)
          blend(x, y, c, alpha);
    }
  }

  void line(double x0, double y0, double x1, double y1, Rgb c, double alpha) {
    // There are two samples per pixel of the longer extent, plus one. From (0,0) to (10,3), steps
    // = 21, so samples are half a pixel apart and at least one step exists for a zero-length line.
    // A pixel hit twice is blended twice.
    const int steps = static_cast<int>(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)) * 2) + 1;
    for (int i = 0; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      blend(static_cast<int>(x0 + (x1 - x0) * t), static_cast<int>(y0 + (y1 - y0) * t), c, alpha);
    }
  }

  void outline(const std::vector<std::pair<double, double>>& points, Rgb c, double alpha) {
    for (size_t i = 0; i < points.size(); ++i) {
      const auto [x0, y0] = points[i];
      // The modulo closes the shape with an edge from the last point back to the first.
      const auto [x1, y1] = points[(i + 1) % points.size()];
      line(x0, y0, x1, y1, c, alpha);
    }
  }

  void box(double x0, double y0, double x1, double y1, Rgb c) {
    const std::vector<std::pair<double, double>> r = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    // The light fill lets the aircraft show through, and the near-opaque outline marks the edge.
    fillPolygon(r, c, 0.28);
    outline(r, c, 0.9);
  }
};

std::vector<std::pair<double, double>> ellipse(double cx, double cy, double rx, double ry) {
  std::vector<std::pair<double, double>> points;
  // Seventy-two points, 5 degrees apart, approximate the ellipse as a polygon for fillPolygon and
  // outline.
  for (int i = 0; i < 72; ++i) {
    const double a = i * 2 * M_PI / 72;
    points.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
  }
  return points;
}

void draw(Canvas& canvas) {
  // Blueprint paper: deep blue, lighter towards the top left, with a grid.
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // t is 0 at the top-left pixel, which gets (44, 102, 178), and approaches 1 at the bottom
      // right, where each channel falls toward its base.
      const double t = (x + y) / static_cast<double>(kWidth + kHeight);
      canvas.pixels[static_cast<size_t>(y * kWidth + x)] = {24 + 20 * (1 - t), 62 + 40 * (1 - t),
                                                            128 + 50 * (1 - t)};
    }
  const Rgb grid{160, 196, 235};
  // Grid lines fall every 16 pixels, and those on multiples of 64 are drawn stronger.
  for (int x = 0; x < kWidth; x += 16) canvas.line(x, 0, x, kHeight - 1, grid, x % 64 ? 0.12 : 0.3);
  for (int y = 0; y < kHeight; y += 16) canvas.line(0, y, kWidth - 1, y, grid, y % 64 ? 0.12 : 0.3);

  // Aircraft seen from above, nose to the right, lower half of the picture.
  const Rgb body{225, 238, 252};
  const double cy = 168;
  const auto fuselage = ellipse(200, cy, 120, 14);
  const std::vector<std::pair<double, double>> wing = {
      {215, cy - 12}, {232, cy - 12}, {205, cy - 84}, {188, cy - 84},
      {188, cy + 84}, {205, cy + 84}, {232, cy + 12}, {215, cy + 12}};
  const std::vector<std::pair<double, double>> tail = {
      {92, cy - 8}, {104, cy - 8}, {88, cy - 38}, {78, cy - 38},
      {78, cy + 38}, {88, cy + 38}, {104, cy + 8}, {92, cy + 8}};
  // All shapes are filled before any is outlined, so no later fill blends over an earlier outline.
  for (const auto* shape : {&wing, &tail, &fuselage}) canvas.fillPolygon(*shape, body, 0.22);
  for (const auto* shape : {&wing, &tail, &fuselage}) canvas.outline(*shape, body, 0.95);
  canvas.line(60, cy, 340, cy, body, 0.35);  // centre line

  // Hit boxes over the parts: engine, cockpit, wings, tail.
  canvas.box(270, cy - 13, 318, cy + 13, {250, 110, 90});
  canvas.box(228, cy - 10, 262, cy + 10, {250, 210, 80});
  canvas.box(190, cy - 82, 222, cy - 20, {120, 230, 140});
  canvas.box(190, cy + 20, 222, cy + 82, {120, 230, 140});
  canvas.box(78, cy - 36, 102, cy + 36, {150, 190, 255});

  // Gun lines from the wings, forward.
  const Rgb gun{255, 240, 150};
  canvas.line(212, cy - 50, 370, cy - 50, gun, 0.6);
  canvas.line(212, cy + 50, 370, cy + 50, gun, 0.6);
}

std::string encode(const Canvas& canvas) {
  const auto sample = [&](int x, int y, int channel) {
    const Rgb& p = canvas.pixels[static_cast<size_t>(y * kWidth + x)];
    // The channel is clamped to 0..255 and then truncated to a byte; channels 0, 1 and 2 are r, g
    // and b.
    return static_cast<unsigned char>(std::clamp(channel == 0 ? p.r : channel == 1 ? p.g : p.b, 0.0, 255.0));
  };
  return samples::compressJpeg(kWidth, kHeight, 3, sample, {.quality = 90});
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 is for bad usage, and 1 is for a failed write.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_splash_picture OUTPUT.cpp\n");
    return 2;
  }
  Canvas canvas;
  draw(canvas);
  const std::string jpeg = encode(canvas);
  std::string source =
      "// Generated by make_splash_picture: Voxa's splash picture as JPEG bytes.\n"
      "#include \"voxa/windows/splash_picture.h\"\n\n"
      "namespace voxa {\nnamespace {\nconst unsigned char kBytes[] = {";
  for (size_t i = 0; i < jpeg.size(); ++i) {
    if (i % 16 == 0) source += "\n ";
    source += ' ';
    // The cast prints bytes above 127 as 128..255 instead of negative numbers.
    source += std::to_string(static_cast<unsigned char>(jpeg[i]));
    source += ',';
  }
  source +=
      "\n};\n}  // namespace\n\nstd::string_view SplashPictureJpeg() {\n"
      "  return {reinterpret_cast<const char*>(kBytes), sizeof kBytes};\n}\n\n}  // namespace voxa\n";
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << source;
  // The stream state is tested after writing, so a failed open or write gives 1.
  return out ? 0 : 1;
}

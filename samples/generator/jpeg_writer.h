/*
 * Encodes a picture as an in-memory JPEG with libjpeg and returns the bytes as a string. The pixel
 * callback is asked once per sample, row by row from the top. One component is declared grayscale
 * and any other count RGB. JpegOptions sets the quality, the JFIF marker and optimized Huffman
 * tables.
 */
#pragma once
// JPEG pictures made with libjpeg's own compressor, for test inputs and fuzz
// seeds: `pixel(x, y, channel)` gives each sample.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

extern "C" {
#include <jpeglib.h>
}

namespace samples {

struct JpegOptions {
  bool jfifMarker = true;
  bool optimizedTables = false;  // smaller Huffman tables of the picture's own
  int quality = 75;
};

inline std::string compressJpeg(int width, int height, int components,
                                const std::function<unsigned char(int x, int y, int channel)>& pixel,
                                JpegOptions options = {}) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer, libjpeg allocates and grows it, and size holds the final length after
  // jpeg_finish_compress; it is copied out and freed below.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = components;
  info.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // Must come after in_color_space is set, because the defaults depend on it; the option fields
  // that follow override those defaults.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, options.quality, TRUE);
  info.write_JFIF_header = options.jfifMarker ? TRUE : FALSE;
  info.optimize_coding = options.optimizedTables ? TRUE : FALSE;
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> row(static_cast<size_t>(width * components));
  // next_scanline goes up by one with each one-row jpeg_write_scanlines call, so this runs once
  // per row.
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < width; ++x)
      for (int c = 0; c < components; ++c) row[static_cast<size_t>(x * components + c)] = pixel(x, y, c);
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::string bytes(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return bytes;
}

}  // namespace samples

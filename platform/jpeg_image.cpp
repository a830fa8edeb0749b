#include "platform/jpeg_image.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include "platform/file_io.h"

extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}

namespace platform {
namespace {

// Pictures larger than this are refused rather than allocated and decoded:
// the programs' pictures are a few hundred pixels wide, and a header of a few
// bytes must not cost a second and hundreds of megabytes.
constexpr unsigned long long kMaxPixels = 4ull * 1024 * 1024;
constexpr JDIMENSION kMaxSide = 8192;

// libjpeg's default error handler calls exit(); ours jumps back to the
// decoder, which then returns a null image.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void errorExit(j_common_ptr info) {
  auto* errors = reinterpret_cast<ErrorManager*>(info->err);
  std::longjmp(errors->jump, 1);
}

void outputMessage(j_common_ptr) {}  // no messages on stderr

// libjpeg warns and goes on with zeros when the picture's data ends early,
// for every row still to come. Missing data ends the decoding at once.
void emitMessage(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_HIT_MARKER || code == JWRN_JPEG_EOF)) errorExit(info);
}

// A source over the bytes in memory. Running past the end is damage: it ends
// the decoding.
void initSource(j_decompress_ptr) {}

boolean fillInputBuffer(j_decompress_ptr info) {
  ERREXIT(info, JERR_INPUT_EOF);
  return FALSE;
}

void skipInputData(j_decompress_ptr info, long count) {
  if (count <= 0) return;
  if (static_cast<unsigned long>(count) > info->src->bytes_in_buffer) fillInputBuffer(info);
  info->src->next_input_byte += count;
  info->src->bytes_in_buffer -= static_cast<size_t>(count);
}

void termSource(j_decompress_ptr) {}

}  // namespace

QImage decodeJpeg(std::string_view bytes) {
  if (bytes.size() < 4) return QImage();
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  jpeg_source_mgr source{};
  // Objects with destructors live from before setjmp, so that a jump back
  // never skips one; after the jump they are destroyed on the way out.
  QImage decoded;
  std::vector<JOCTET> row;
  info.err = jpeg_std_error(&errors.base);
  errors.base.error_exit = errorExit;
  errors.base.output_message = outputMessage;
  errors.base.emit_message = emitMessage;
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return QImage();
  }
  jpeg_create_decompress(&info);
  source.init_source = initSource;
  source.fill_input_buffer = fillInputBuffer;
  source.skip_input_data = skipInputData;
  source.resync_to_restart = jpeg_resync_to_restart;
  source.term_source = termSource;
  source.next_input_byte = reinterpret_cast<const JOCTET*>(bytes.data());
  source.bytes_in_buffer = bytes.size();
  info.src = &source;

  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    jpeg_destroy_decompress(&info);
    return QImage();
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK
                         : info.num_components == 1 ? JCS_GRAYSCALE
                                                    : JCS_RGB;
  if (info.image_width == 0 || info.image_height == 0 || info.image_width > kMaxSide ||
      info.image_height > kMaxSide ||
      static_cast<unsigned long long>(info.image_width) * info.image_height > kMaxPixels) {
    jpeg_destroy_decompress(&info);
    return QImage();
  }
  jpeg_start_decompress(&info);
  const int width = static_cast<int>(info.output_width);
  const int height = static_cast<int>(info.output_height);
  const int components = info.output_components;
  decoded = QImage(width, height, QImage::Format_RGB32);
  row.assign(static_cast<size_t>(width) * static_cast<size_t>(components), 0);
  if (decoded.isNull() || (components != 1 && components != 3 && components != 4)) {
    jpeg_destroy_decompress(&info);
    return QImage();
  }
  while (info.output_scanline < info.output_height) {
    const int y = static_cast<int>(info.output_scanline);
    JSAMPROW rows[1] = {row.data()};
    if (jpeg_read_scanlines(&info, rows, 1) != 1) break;
    auto* out = reinterpret_cast<QRgb*>(decoded.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const JOCTET* p = row.data() + static_cast<size_t>(x) * static_cast<size_t>(components);
      if (components == 1) {
        out[x] = qRgb(p[0], p[0], p[0]);
      } else if (components == 3) {
        out[x] = qRgb(p[0], p[1], p[2]);
      } else {
        // Adobe writes CMYK inverted; libjpeg hands it over as stored.
        const int k = p[3];
        out[x] = qRgb(p[0] * k / 255, p[1] * k / 255, p[2] * k / 255);
      }
    }
  }
  const bool complete = info.output_scanline == info.output_height;
  if (complete) jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  if (!complete) return QImage();
  return decoded;
}

QImage loadJpeg(const std::filesystem::path& file) {
  const auto bytes = readFileBytes(file);
  return bytes ? decodeJpeg(*bytes) : QImage();
}

}  // namespace platform

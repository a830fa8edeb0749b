// The JPEG decoder on any bytes: a null image or a picture of the size the
// header gave, never a crash, an exit() from libjpeg or a read past the data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/jpeg_image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QImage image = platform::decodeJpeg(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!image.isNull() && (image.width() <= 0 || image.height() <= 0)) std::abort();
  return 0;
}

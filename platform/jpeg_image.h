#pragma once
// JPEG pictures decoded through libjpeg.
#include <filesystem>
#include <string_view>

#include <QImage>

namespace platform {

// A null image when the data is not a JPEG picture libjpeg can decode.
QImage decodeJpeg(std::string_view bytes);
QImage loadJpeg(const std::filesystem::path& file);

}  // namespace platform

#pragma once
// The splash window's picture, built into the program as JPEG bytes (made at
// build time by splash/make_splash_picture.cpp).
#include <string_view>

namespace voxa {

std::string_view SplashPictureJpeg();

}  // namespace voxa

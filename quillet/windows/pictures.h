#pragma once
// The program's pictures (splash, the large picture over the grid's place and
// the small one at the lower right), drawn in code so the program carries no
// image files.
#include <QPixmap>
#include <QSize>

namespace quillet {

// A sky with an aircraft in side view; the title across it when withTitle.
QPixmap skyPicture(QSize size, bool withTitle);

}  // namespace quillet

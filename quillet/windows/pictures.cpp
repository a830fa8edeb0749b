/*
 * Paints into a pixmap of the requested size. It draws a vertical sky gradient, three translucent
 * cloud ellipses and an aircraft outline scaled from a 100 by 40 design box. When asked, it adds a
 * bold title and a subtitle that shrinks to fit. Every position is a fraction of the width and
 * height, so any size works.
 */
#include "quillet/windows/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace quillet {
namespace {

// An aircraft in side view, drawn in a 100 x 40 box.
QPainterPath aircraftShape() {
  QPainterPath body;
  body.moveTo(2, 22);
  body.cubicTo(10, 14, 60, 14, 88, 17);
  body.cubicTo(96, 18, 99, 21, 98, 23);
  body.cubicTo(90, 27, 30, 28, 10, 25);
  body.closeSubpath();
  QPainterPath fin;
  fin.moveTo(4, 22);
  fin.lineTo(0, 4);
  fin.lineTo(8, 4);
  fin.lineTo(22, 18);
  fin.closeSubpath();
  QPainterPath wing;
  wing.moveTo(40, 22);
  wing.lineTo(58, 22);
  wing.lineTo(40, 38);
  wing.lineTo(32, 38);
  wing.closeSubpath();
  // Merging the three outlines makes their overlaps fill and stroke as one shape.
  return body.united(fin).united(wing);
}

}  // namespace

QPixmap skyPicture(QSize size, bool withTitle) {
  // The pixmap is not cleared first, because the gradient fill covers every pixel.
  QPixmap pixmap(size);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0.0, QColor(18, 52, 110));
  sky.setColorAt(0.65, QColor(92, 150, 210));
  sky.setColorAt(1.0, QColor(214, 228, 240));
  p.fillRect(pixmap.rect(), sky);

  // A few soft clouds.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 70));
  const double w = size.width(), h = size.height();
  // Each cloud is given in fractions of the size. At 602 by 284, the first cloud sits at (30.1,
  // 198.8) and is 180.6 by 28.4.
  for (const auto& c : {QRectF(0.05, 0.70, 0.30, 0.10), QRectF(0.55, 0.78, 0.35, 0.09),
                        QRectF(0.30, 0.60, 0.22, 0.07)})
    p.drawEllipse(QRectF(c.x() * w, c.y() * h, c.width() * w, c.height() * h));

  // The shape gets the smaller of 55% of the width and 45% of the height. At 602 by 284 these give
  // 3.311 and 3.195, so the scale is 3.195 and the aircraft is about 319.5 by 127.8.
  const double scale = std::min(w / 100.0 * 0.55, h / 40.0 * 0.45);
  p.save();
  // The shape is centred across the width, with its middle at 52% of the height under a title and
  // 38% without one. At 602 by 284 with a title, the offset is (141.25, 83.78).
  p.translate(w * 0.5 - 50 * scale, h * (withTitle ? 0.52 : 0.38) - 20 * scale);
  p.scale(scale, scale);
  p.setBrush(QColor(235, 238, 242));
  // The pen width is in design units, so it scales with the shape.
  p.setPen(QPen(QColor(40, 50, 70), 0.6));
  p.drawPath(aircraftShape());
  p.restore();

  if (withTitle) {
    QFont font("Arial");
    font.setBold(true);
    // The title is one seventh of the height and at least 12 pixels; a height of 284 gives 40.
    font.setPixelSize(std::max(12, size.height() / 7));
    p.setFont(font);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(0, h * 0.06, w, h * 0.25), Qt::AlignCenter, "Pellum  Tarnwick");
    const QString subtitle = "Flight-model editor for Flight Simulator 98, 2000 and Combat Flight Simulator";
    font.setBold(false);
    int pixels = std::max(9, size.height() / 18);
    font.setPixelSize(pixels);
    // The subtitle starts at one eighteenth of the height (15 at 284) and shrinks a pixel at a
    // time until it fits 92% of the width or reaches 8.
    while (pixels > 8 && QFontMetrics(font).horizontalAdvance(subtitle) > w * 0.92)
      font.setPixelSize(--pixels);
    p.setFont(font);
    p.setPen(QColor(24, 44, 84));
    p.drawText(QRectF(0, h * 0.86, w, h * 0.12), Qt::AlignCenter, subtitle);
  }
  return pixmap;
}

}  // namespace quillet

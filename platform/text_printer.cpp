#include "platform/text_printer.h"

#include <algorithm>
#include <cmath>

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "platform/codepage.h"

namespace platform {
namespace {

ScriptedPrinter*& scripted() {
  static ScriptedPrinter* printer = nullptr;
  return printer;
}

// The named font, or a fixed-pitch one when the system lacks it: the
// printouts are columns of text and need a typewriter face.
QFont printerFont(const PrintJob& job) {
  QFont font(QString::fromStdString(decodeToUtf8(job.fontName)));
  font.setStyleHint(QFont::TypeWriter);
  font.setPointSize(job.pointSize > 0 ? job.pointSize : 10);
  const QFontInfo info(font);
  if (info.family().compare(font.family(), Qt::CaseInsensitive) != 0 && !info.fixedPitch()) {
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(font.pointSize());
    return fixed;
  }
  return font;
}

// Tabs to the next multiple of eight, other control characters dropped.
QString printable(const std::string& line, bool utf8) {
  const QString decoded = QString::fromStdString(utf8 ? line : decodeToUtf8(line));
  QString out;
  for (const QChar c : decoded) {
    if (c == QLatin1Char('\t')) {
      do out += QLatin1Char(' ');
      while (out.size() % 8 != 0);
    } else if (c.unicode() >= 0x20) {
      out += c;
    }
  }
  return out;
}

}  // namespace

bool renderJob(const PrintJob& job, QPrinter& printer) {
  printer.setDocName(QString::fromStdString(decodeToUtf8(job.title)));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(printerFont(job));
  const QFontMetrics metrics(painter.font(), &printer);
  // Lines at most 1.15 em apart, as Courier New sets them: the printouts
  // count their lines per page for that, and a fallback face with a taller
  // line (Noto Sans Mono: 1.36 em) would push the last lines onto a page of
  // their own.
  const int typewriterLine =
      static_cast<int>(std::ceil(1.15 * painter.font().pointSizeF() * printer.resolution() / 72.0));
  const int lineHeight = std::max(1, std::min(metrics.lineSpacing(), typewriterLine));
  const int pageHeight = printer.pageLayout().paintRectPixels(printer.resolution()).height();
  int y = 0;
  bool ok = true;
  for (const std::string& line : job.lines) {
    std::string text = line;
    // A page feed begins a new page; text after it goes on the new page.
    while (!text.empty() && text.front() == '\f') {
      text.erase(0, 1);
      ok = ok && printer.newPage();
      y = 0;
    }
    if (!line.empty() && line.front() == '\f' && text.empty()) continue;
    if (y > 0 && y + lineHeight > pageHeight) {
      ok = ok && printer.newPage();
      y = 0;
    }
    painter.drawText(0, y + metrics.ascent(), printable(text, job.utf8Lines));
    y += lineHeight;
  }
  return painter.end() && ok;
}

bool printToPdf(const PrintJob& job, const std::filesystem::path& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(pdf.string()));
  return renderJob(job, printer);
}

int pageColumns(const PrintJob& job, QPrinter& printer) {
  const QFontMetricsF metrics(printerFont(job), &printer);
  const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width();
  const double advance = metrics.horizontalAdvance(QLatin1Char('M'));
  return advance > 0 ? std::max(1, static_cast<int>(width / advance)) : 0;
}

bool printWithDialog(const PrintJob& job, QWidget* parent) {
  PrintJob copy = job;
  return printWithDialog(copy, [](PrintJob&) {}, parent);
}

bool printWithDialog(PrintJob& job, const std::function<void(PrintJob&)>& fill, QWidget* parent) {
  if (scripted()) return scripted()->print(job, fill);
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  job.columns = pageColumns(job, printer);
  try {
    fill(job);
  } catch (...) {
    renderJob(job, printer);
    throw;
  }
  return renderJob(job, printer);
}

ScriptedPrinter::ScriptedPrinter() : previous_(scripted()) { scripted() = this; }

ScriptedPrinter::~ScriptedPrinter() { scripted() = previous_; }

bool ScriptedPrinter::print(const PrintJob& job) {
  PrintJob copy = job;
  return print(copy, [](PrintJob&) {});
}

bool ScriptedPrinter::print(PrintJob& job, const std::function<void(PrintJob&)>& fill) {
  ++dialogs_;
  bool confirm = true;
  if (!script_.empty()) {
    confirm = script_.front();
    script_.pop_front();
  }
  if (!confirm) return false;
  job.columns = columns_;
  try {
    fill(job);
  } catch (...) {
    jobs_.push_back(job);
    throw;
  }
  jobs_.push_back(job);
  return true;
}

}  // namespace platform

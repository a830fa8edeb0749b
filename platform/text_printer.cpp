#include "platform/text_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <optional>

#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTimer>

#include "platform/codepage.h"
#include "platform/errors.h"
#include "platform/file_io.h"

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

// The job's lines on the pages of a printer or a PDF writer.
template <typename Device>
bool renderPages(const PrintJob& job, Device& device, int resolution) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setFont(printerFont(job));
  const QFontMetrics metrics(painter.font(), &device);
  // Lines at most 1.15 em apart, as Courier New sets them: the printouts
  // count their lines per page for that, and a fallback face with a taller
  // line (Noto Sans Mono: 1.36 em) would push the last lines onto a page of
  // their own.
  const int typewriterLine =
      static_cast<int>(std::ceil(1.15 * painter.font().pointSizeF() * resolution / 72.0));
  const int lineHeight = std::max(1, std::min(metrics.lineSpacing(), typewriterLine));
  const int pageHeight = device.pageLayout().paintRectPixels(resolution).height();
  int y = 0;
  bool ok = true;
  for (const std::string& line : job.lines) {
    std::string text = line;
    // A page feed begins a new page; text after it goes on the new page.
    while (!text.empty() && text.front() == '\f') {
      text.erase(0, 1);
      ok = ok && device.newPage();
      y = 0;
    }
    if (!line.empty() && line.front() == '\f' && text.empty()) continue;
    if (y > 0 && y + lineHeight > pageHeight) {
      ok = ok && device.newPage();
      y = 0;
    }
    painter.drawText(0, y + metrics.ascent(), printable(text, job.utf8Lines));
    y += lineHeight;
  }
  return painter.end() && ok;
}

// The PDF of a job printed to a file, made in memory for the printer's page:
// the print system writes its file without saying when a write fails, so the
// bytes are written by writePrintFile instead.
std::optional<QByteArray> pdfFor(const PrintJob& job, const QPrinter& printer) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(QString::fromStdString(decodeToUtf8(job.title)));
  writer.setCreator(printer.creator());
  writer.setPdfVersion(printer.pdfVersion());
  writer.setResolution(printer.resolution());
  writer.setPageLayout(printer.pageLayout());
  if (!renderPages(job, writer, writer.resolution())) return std::nullopt;
  return bytes;
}

// Writes over the file the user chose, as the print system would (it may be
// a device such as a printer port); raises FileError with the system's reason.
void writePrintFile(const std::filesystem::path& file, const QByteArray& bytes) {
  const int fd = openFile(file, O_WRONLY | O_CREAT | O_TRUNC, 0666);
  if (fd < 0)
    throw FileError("Cannot create file \"" + file.string() + "\". " + std::strerror(errno));
  const bool written = writeAll(fd, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
  const int saved = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed)
    throw FileError("Write error on \"" + file.string() + "\". " + std::strerror(written ? errno : saved));
}

// Prints the job on the set-up printer, or into the file its dialog named.
void printJob(const PrintJob& job, QPrinter& printer) {
  const QString file = printer.outputFileName();
  if (printer.outputFormat() == QPrinter::PdfFormat && !file.isEmpty()) {
    const std::filesystem::path path(QFile::encodeName(file).toStdString());
    const auto pdf = pdfFor(job, printer);
    if (!pdf) throw FileError("Write error on \"" + path.string() + "\".");
    writePrintFile(path, *pdf);
    return;
  }
  if (!renderJob(job, printer))
    throw FileError("Write error on printer \"" + printer.printerName().toStdString() + "\".");
}

// Prints what a fill wrote before it raised; its error is the one told.
void printPartOf(const PrintJob& job, QPrinter& printer) {
  try {
    printJob(job, printer);
  } catch (const FileError&) {
  }
}

// A printer that writes a PDF file, as the print dialog's Print to File sets it.
void setUpFilePrinter(QPrinter& printer, const std::filesystem::path& pdf) {
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QFile::decodeName(QByteArray::fromStdString(pdf.string())));
}

}  // namespace

bool renderJob(const PrintJob& job, QPrinter& printer) {
  printer.setDocName(QString::fromStdString(decodeToUtf8(job.title)));
  return renderPages(job, printer, printer.resolution());
}

bool printToPdf(const PrintJob& job, const std::filesystem::path& pdf) {
  QPrinter printer(QPrinter::HighResolution);
  setUpFilePrinter(printer, pdf);
  try {
    printJob(job, printer);
  } catch (const FileError&) {
    return false;
  }
  return true;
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
  if (scripted()) return scripted()->print(job, fill, parent);
  QPrinter printer(QPrinter::HighResolution);
  QPrintDialog dialog(&printer, parent);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  if (dialog.exec() != QDialog::Accepted) return false;
  job.columns = pageColumns(job, printer);
  try {
    fill(job);
  } catch (...) {
    printPartOf(job, printer);
    throw;
  }
  printJob(job, printer);
  return true;
}

ScriptedPrinter::ScriptedPrinter() : previous_(scripted()) { scripted() = this; }

ScriptedPrinter::~ScriptedPrinter() { scripted() = previous_; }

bool ScriptedPrinter::print(const PrintJob& job) {
  PrintJob copy = job;
  return print(copy, [](PrintJob&) {});
}

bool ScriptedPrinter::print(PrintJob& job, const std::function<void(PrintJob&)>& fill, QWidget* parent) {
  ++dialogs_;
  bool confirm = true;
  if (!script_.empty()) {
    confirm = script_.front();
    script_.pop_front();
  }
  if (showDialogs_) {
    // Answered once it is the active window, as a user answers it.
    QDialog dialog(parent);
    dialog.setWindowTitle("Print");
    QElapsedTimer up;
    up.start();
    QTimer answer;
    answer.setInterval(1);
    QObject::connect(&answer, &QTimer::timeout, &dialog, [&] {
      if (dialog.isActiveWindow() || up.hasExpired(2000))
        dialog.done(confirm ? QDialog::Accepted : QDialog::Rejected);
    });
    answer.start();
    dialog.exec();
  }
  if (!confirm) return false;
  job.columns = columns_;
  std::optional<QPrinter> printer;
  if (!file_.empty()) setUpFilePrinter(printer.emplace(QPrinter::HighResolution), file_);
  try {
    fill(job);
  } catch (...) {
    jobs_.push_back(job);
    if (printer) printPartOf(job, *printer);
    throw;
  }
  jobs_.push_back(job);
  if (printer) printJob(job, *printer);
  return true;
}

}  // namespace platform

// Opening a flight-model file: a full 20008-byte file and a full 1501-line
// control file, scanned and every line decoded (the grid fill of an open).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/value_codec.h"

namespace {

// Builds one record as an 8-byte header, the id widened to 32 bits and then the data length,
// copied in host byte order, followed by the data itself.
std::string record(uint16_t id, const std::string& data) {
  std::string out;
  const uint32_t header[2] = {id, static_cast<uint32_t>(data.size())};
  out.append(reinterpret_cast<const char*>(header), sizeof header);
  return out + data;
}

// 400 records, 20008 bytes in all; record 1000+k holds a text when k % 10 is 0.
std::string fullAirFile() {
  std::string file;
  for (int k = 0; k < 400; ++k) {
    // Records 0 to 398 hold 42 data bytes and the last holds 50, so the file is 399 × (8 + 42) +
    // (8 + 50) = 20008 bytes.
    const size_t size = k == 399 ? 50 : 42;
    std::string data(size, '\0');
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<char>((k * 7 + i * 13) & 0xFF);
    // The text keeps the record's length: the 12-character prefix, size − 13 'x' characters and a
    // closing NUL make exactly `size` bytes (12 + 29 + 1 = 42).
    if (k % 10 == 0) data = std::string("Sample text ") + std::string(size - 13, 'x') + '\0';
    file += record(static_cast<uint16_t>(0x1000 + k), data);
  }
  return file;
}

std::string fullControlFile() {
  static const char* const formats[] = {"INTEGER1", "INTEGER2", "INTEGER4", "FLOAT8", "BOOLEAN2", "BOOLEAN4"};
  std::string text;
  for (int line = 0; line < quillet::ControlFileCapacity; ++line) {
    const int k = line % 400;
    // With k under 400 the digit terms add up to 1000 + k, so k = 123 gives section "1123".
    const std::string section = std::to_string(1000 + (k / 1000) * 1000 + (k / 100 % 10) * 100 + (k / 10 % 10) * 10 + k % 10);
    if (line % 50 == 0) {
      text += ",,Group " + std::to_string(line) + ",HEADER,\r\n";
    } else if (k % 10 == 0) {
      text += section + ",0,Name " + std::to_string(line) + ",TEXT,32\r\n";
    } else {
      // The format cycles through all six by line, and every fourth line gets the 2.5 factor.
      const char* format = formats[line % 6];
      const char* factor = line % 4 == 0 ? "2.5" : "1";
      text += section + "," + std::to_string(line % 34) + ",Variable " + std::to_string(line) + "," + format +
              "," + factor + " comment\r\n";
    }
  }
  return text;
}

void BM_OpenFullFile(benchmark::State& state) {
  platform::ScriptedMessages quiet;
  const std::string file = fullAirFile();
  const std::string control = fullControlFile();
  size_t shown = 0;
  for (auto _ : state) {
    quillet::ReadControlText(control);
    quillet::ScanAirBytes(file);
    // The shown lengths are summed into `shown` so the formatting work cannot be optimised away.
    for (int line = 0; line <= quillet::CtrlLastLine; ++line) shown += quillet::ShowVariable(line).size();
    benchmark::DoNotOptimize(shown);
  }
  // Checked once after timing: any message recorded by `quiet`, or a field count or file size off,
  // marks the whole run failed.
  if (!quiet.texts().empty() || quillet::FieldCount != 400 || file.size() != 20008)
    state.SkipWithError("the sample is not the full file it should be");
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMicrosecond);

void BM_DecodeEveryLine(benchmark::State& state) {
  platform::ScriptedMessages quiet;
  // Both files are loaded once before the loop, so only the decoding is timed.
  quillet::ReadControlText(fullControlFile());
  quillet::ScanAirBytes(fullAirFile());
  for (auto _ : state)
    for (int line = 0; line <= quillet::CtrlLastLine; ++line) benchmark::DoNotOptimize(quillet::DecodeVariable(line));
}
BENCHMARK(BM_DecodeEveryLine)->Unit(benchmark::kMicrosecond);

void BM_ReadControl(benchmark::State& state) {
  platform::ScriptedMessages quiet;
  const std::string control = fullControlFile();
  for (auto _ : state) quillet::ReadControlText(control);
}
BENCHMARK(BM_ReadControl)->Unit(benchmark::kMicrosecond);

void BM_Scan(benchmark::State& state) {
  platform::ScriptedMessages quiet;
  const std::string file = fullAirFile();
  for (auto _ : state) quillet::ScanAirBytes(file);
}
BENCHMARK(BM_Scan)->Unit(benchmark::kMicrosecond);

}  // namespace

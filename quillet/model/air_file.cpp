#include "quillet/model/air_file.h"

#include <algorithm>
#include <string_view>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "quillet/model/value_codec.h"

namespace fs = std::filesystem;

namespace quillet {

std::string AirFileName;
std::vector<std::string> FieldID;
std::vector<uint16_t> FieldNumber;
std::vector<std::string> FieldData;
std::vector<int> FieldLastIndex;
int FieldCount = 0;
std::string AirTail;
std::vector<std::string> AirContentsLines;
std::string AirBuffer;
int64_t AirBufferLength = 0;

namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int64_t kHeaderSize = 8;
// A following record longer than this is taken as the end of the usable data.
constexpr int kLongestFollowingRecord = 4096;

// Bounded little-endian reads over the bytes being scanned.
class ByteCursor {
 public:
  explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}
  int64_t size() const { return static_cast<int64_t>(bytes_.size()); }
  bool has(int64_t offset, int64_t count) const {
    return offset >= 0 && count >= 0 && offset <= size() && count <= size() - offset;
  }
  uint32_t u32(int64_t offset) const {
    uint32_t value = 0;
    if (!has(offset, 4)) return 0;
    for (int i = 3; i >= 0; --i)
      value = (value << 8) | static_cast<uint8_t>(bytes_[static_cast<size_t>(offset + i)]);
    return value;
  }
  std::string_view slice(int64_t offset, int64_t count) const {
    if (!has(offset, count)) return {};
    return bytes_.substr(static_cast<size_t>(offset), static_cast<size_t>(count));
  }

 private:
  std::string_view bytes_;
};

std::string hex8(int64_t value) {
  std::string out(8, '0');
  auto v = static_cast<uint64_t>(value);
  for (int i = 7; i >= 0; --i, v >>= 4) out[static_cast<size_t>(i)] = kHexDigits[v & 0xF];
  return out;
}

void invalidField(int64_t offset) {
  platform::ShowMessage("Invalid Field in *.AIR File. Field Scan Terminated at Offset " + hex8(offset));
}

void unexpectedEnd() {
  platform::ShowMessage("Unexpected end of file encountered. Ignoring rest of data.");
}

void putU16(std::string& out, uint16_t value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>(value >> 8);
}

}  // namespace

std::string IdentifierText(uint16_t identifier) {
  char digits[4];
  int n = 0;
  do {
    digits[n++] = kHexDigits[identifier & 0xF];
    identifier = static_cast<uint16_t>(identifier >> 4);
  } while (identifier != 0);
  std::string out;
  while (n > 0) out += digits[--n];
  return out;
}

std::string ListingLine(uint16_t identifier, std::string_view data) {
  std::string line = "Field ID=" + IdentifierText(identifier) + ", Length=" + std::to_string(data.size()) +
                     ", Data=";
  line.reserve(line.size() + data.size() * 3 + data.size() / 10 * 16);
  for (size_t j = 0; j < data.size(); ++j) {
    const auto byte = static_cast<uint8_t>(data[j]);
    line += kHexDigits[byte >> 4];
    line += kHexDigits[byte & 0xF];
    line += ' ';
    if ((j + 1) % 10 == 0) line += " Offset:" + std::to_string(j + 1) + ">  ";
  }
  return line;
}

void ScanAirBytes(std::string_view bytes) {
  const int64_t scanned = std::min<int64_t>(static_cast<int64_t>(bytes.size()), AirScanLimit);
  const ByteCursor cursor(bytes.substr(0, static_cast<size_t>(scanned)));
  AirBufferLength = scanned;
  AirContentsLines.clear();
  FieldID.clear();
  FieldNumber.clear();
  FieldData.clear();
  FieldLastIndex.clear();

  int64_t offset = 0;
  while (offset < scanned) {
    if (!cursor.has(offset, kHeaderSize)) {
      unexpectedEnd();
      break;
    }
    const uint32_t identifier = cursor.u32(offset);
    const uint32_t lengthField = cursor.u32(offset + 4);
    const auto length = static_cast<int16_t>(lengthField & 0xFFFF);
    if (offset > 0 && (identifier == 0 || length > kLongestFollowingRecord)) {
      unexpectedEnd();
      break;
    }
    // Zero or negative lengths, and identifiers or lengths beyond 16 bits,
    // are nothing the table can hold: the scan stops in front of them.
    if (length <= 0 || (identifier >> 16) != 0 || (lengthField >> 16) != 0) {
      invalidField(offset);
      break;
    }
    if (!cursor.has(offset + kHeaderSize, length) ||
        FieldID.size() >= static_cast<size_t>(RecordCapacity)) {
      unexpectedEnd();
      break;
    }
    const std::string_view data = cursor.slice(offset + kHeaderSize, length);
    const auto number = static_cast<uint16_t>(identifier);
    AirContentsLines.push_back(ListingLine(number, data));
    FieldID.push_back(IdentifierText(number));
    FieldNumber.push_back(number);
    FieldData.emplace_back(data);
    FieldLastIndex.push_back(length - 1);
    offset += kHeaderSize + length;
  }
  FieldCount = static_cast<int>(FieldID.size());
  // Whatever the scan did not take goes back to the file unchanged.
  AirTail = std::string(bytes.substr(static_cast<size_t>(offset)));
  AirBuffer.clear();
  IndexRecords();
}

void ScanAirFile() {
  std::string error;
  const auto bytes = platform::readFileBytes(AirFileName, &error);
  if (!bytes) {
    // The table must not pass off another file's records as this one's.
    ScanAirBytes({});
    Modified = false;
    throw platform::FileError(error);
  }
  ScanAirBytes(*bytes);
}

void BuildAirBuffer() {
  std::string image;
  size_t total = AirTail.size();
  for (int k = 0; k < FieldCount; ++k) total += kHeaderSize + FieldData[static_cast<size_t>(k)].size();
  image.reserve(total);
  for (size_t k = 0; k < static_cast<size_t>(FieldCount); ++k) {
    const std::string& data = FieldData[k];
    putU16(image, FieldNumber[k]);
    putU16(image, 0);
    putU16(image, static_cast<uint16_t>(data.size()));
    putU16(image, 0);
    image += data;
  }
  image += AirTail;
  AirBuffer = std::move(image);
  AirBufferLength = static_cast<int64_t>(AirBuffer.size());
}

fs::path BackupBase() {
  fs::path base(AirFileName);
  std::string extension = base.extension().string();
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (extension == ".air") base.replace_extension();
  return base;
}

bool SaveAirFile() {
  BuildAirBuffer();
  const fs::path target(AirFileName);
  const fs::path base = BackupBase();
  auto withSuffix = [&](const char* suffix) { return fs::path(base.string() + suffix); };
  const fs::path bak = withSuffix(".bak"), bk2 = withSuffix(".bk2"), bk3 = withSuffix(".bk3");

  // Every new file is made first, beside its place; then they take their
  // places, the oldest backup first and the flight model last. A step that
  // fails undoes the ones before it, so a save that reports failure leaves
  // the file and all three backups as they were.
  std::vector<std::pair<fs::path, fs::path>> staged;  // temporary -> final
  try {
    // Replacing goes by renaming, which the system allows over a file that
    // nobody may write: such a file is refused as the user marked it.
    std::error_code statusEc;
    const auto status = fs::status(target, statusEc);
    constexpr auto anyWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!statusEc && fs::is_regular_file(status) && (status.permissions() & anyWrite) == fs::perms::none)
      throw platform::FileError("Cannot create file \"" + target.string() + "\". The file is read-only.");
    if (platform::fileExists(bk2)) staged.emplace_back(platform::copyToTempBeside(bk2, bk3), bk3);
    if (platform::fileExists(bak)) staged.emplace_back(platform::copyToTempBeside(bak, bk2), bk2);
    if (platform::fileExists(target)) staged.emplace_back(platform::copyToTempBeside(target, bak), bak);
    staged.emplace_back(platform::writeTempBeside(target, AirBuffer), target);
    AirBuffer.clear();
    platform::FileReplacement replacement;
    for (const auto& [temp, place] : staged) replacement.move(temp, place);
    replacement.commit();
  } catch (const std::exception& error) {
    // The undone moves brought the new files back under their temporary names.
    for (const auto& step : staged) platform::removeFileQuietly(step.first);
    AirBuffer.clear();
    platform::MessageRequest request;
    request.text = std::string(error.what()) + "\n\nFile " + AirFileName + " was not saved.";
    request.icon = platform::MsgIcon::Error;
    request.hostText = true;  // the paths are host text
    platform::messageService().show(request);
    return false;
  }
  Modified = false;
  return true;
}

}  // namespace quillet

#pragma once
// Builders for flight-model files and control files, and a fixture that
// resets the model's module-level state around each test.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "platform/locale.h"
#include "platform/messages.h"
#include "quillet/model/air_file.h"
#include "quillet/model/control_file.h"
#include "quillet/model/document_commands.h"
#include "quillet/model/value_codec.h"

namespace quillet_test {

inline std::string le16(uint16_t v) { return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
inline std::string le32(uint32_t v) { return le16(static_cast<uint16_t>(v)) + le16(static_cast<uint16_t>(v >> 16)); }
inline std::string f64(double d) {
  uint64_t raw = 0;
  std::memcpy(&raw, &d, sizeof raw);
  return le32(static_cast<uint32_t>(raw)) + le32(static_cast<uint32_t>(raw >> 32));
}

// One record as the file holds it; the raw forms set the upper halves.
inline std::string record(uint16_t id, std::string_view data) {
  return le32(id) + le32(static_cast<uint32_t>(data.size())) + std::string(data);
}
inline std::string rawRecord(uint32_t id, uint32_t lengthField, std::string_view data) {
  return le32(id) + le32(lengthField) + std::string(data);
}

inline std::string bytesOf(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  void TearDown() override {
    platform::setDecimalSeparatorOverride(std::nullopt);
    reset();
  }
  static void reset() {
    quillet::ScanAirBytes({});
    quillet::AirFileName.clear();
    quillet::Modified = false;
    quillet::DocumentOpen = false;
    quillet::CtrlLastLine = 0;
  }
  // Loads control text, failing the test on any message.
  void control(std::string_view text) {
    ASSERT_TRUE(quillet::ReadControlText(text));
    ASSERT_EQ(messages.texts(), std::vector<std::string>{});
  }
  platform::ScriptedMessages messages;
};

}  // namespace quillet_test

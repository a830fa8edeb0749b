#pragma once
// A small world for the quillet window tests: a Wine-like prefix whose
// registry names the simulators asked for, aircraft folders with their
// aircraft.cfg and *.air files, a program folder with a control file, and a
// private instance-lock folder. Built in code; removed with the fixture.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/instance_lock.h"
#include "platform/program_folder.h"
#include "platform/registry.h"
#include "quillet/model/air_file.h"
#include "quillet/model/document_commands.h"
#include "quillet/model/value_codec.h"
#include "tests/support/test_support.h"

namespace quillet_test {

namespace fs = std::filesystem;

// One record of a flight-model file: identifier, length, data.
inline std::string airRecord(uint16_t id, const std::string& data) {
  std::string out;
  auto put16 = [&](uint32_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
    out.push_back(0);
    out.push_back(0);
  };
  put16(id);
  put16(static_cast<uint32_t>(data.size()));
  return out + data;
}

inline std::string le16(int16_t v) {
  const auto u = static_cast<uint16_t>(v);
  return {static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
}

inline std::string le64(double d) {
  std::string out(8, '\0');
  std::memcpy(out.data(), &d, 8);
  return out;
}

// The control file every test uses: a heading, one variable of each kind,
// one that is in no record, and a closing line.
inline const char* kControlFile =
    ",,GENERAL,HEADER,\r\n"
    "1001,0,Aircraft title,TEXT,32\r\n"
    "401,0,Empty weight,FLOAT8,1\r\n"
    "401,8,Flap positions,INTEGER2,1\r\n"
    "401,10,Retractable gear,BOOLEAN2,1\r\n"
    "401,12,Scaled value,INTEGER2,2\r\n"
    "999,0,Missing variable,FLOAT8,1\r\n"
    ",,END,,\r\n";

enum ControlLine { kHeading = 0, kTitle, kWeight, kFlaps, kGear, kScaled, kMissing, kEnd };

// A flight-model file with the records the control file describes.
inline std::string sampleAir(const std::string& title = "Cub", double weight = 1200.5,
                             int16_t flaps = 3, int16_t gear = 0, int16_t scaled = -5) {
  return airRecord(0x1001, title + std::string(1, '\0')) +
         airRecord(0x0401, le64(weight) + le16(flaps) + le16(gear) + le16(scaled)) +
         airRecord(0x0500, std::string("\x01\x02\x03", 3));
}

struct Sim {
  const char* key;    // under Software\Microsoft\Microsoft Games
  const char* value;  // value name
  const char* folder; // under C:\Games
};
inline const Sim kFS98{"Flight Simulator\\\\6.1", "InstallDir", "FS98"};
inline const Sim kFS2000{"Flight Simulator\\\\7.0", "path", "FS2000"};
inline const Sim kCFS{"Combat Flight Simulator\\\\1.00", "InstalledTo", "CFS"};

class QuilletWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("WINEPREFIX", (temp_.path() / "prefix").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (temp_.path() / "config").c_str(), 1);
    platform::Registry::setOwnFileOverride(temp_.path() / "config" / "registry.reg");
    platform::InstanceLock::setFolderOverride(temp_.path() / "locks");
    fs::create_directories(temp_.path() / "locks");
    platform::setProgramFolder(programFolder());
    testing_support::writeFile(programFolder() / "TWKctrl.txt", kControlFile);
    installSims({kFS98, kFS2000, kCFS});
    // The document is module-level state: every test starts without one.
    quillet::ScanAirBytes({});
    quillet::AirFileName.clear();
    quillet::Modified = false;
    quillet::DocumentOpen = false;
  }
  void TearDown() override {
    platform::setProgramFolder(std::nullopt);
    platform::Registry::setOwnFileOverride(std::nullopt);
  }

  fs::path programFolder() const { return temp_.path() / "program"; }
  fs::path simFolder(const Sim& sim) const {
    return temp_.path() / "prefix" / "drive_c" / "Games" / sim.folder;
  }

  // Writes the registry naming these simulators (an empty folder text for
  // `emptyValue`), and creates their Aircraft folders.
  void installSims(const std::vector<Sim>& sims, const Sim* emptyValue = nullptr) {
    std::string reg = "WINE REGISTRY Version 2\r\n;; All keys relative to \\\\Machine\r\n\r\n";
    for (const Sim& sim : sims) {
      reg += std::string("[Software\\\\Microsoft\\\\Microsoft Games\\\\") + sim.key + "] 1700000000\r\n";
      const bool empty = emptyValue && std::string(emptyValue->folder) == sim.folder;
      reg += std::string("\"") + sim.value + "\"=\"" +
             (empty ? std::string() : std::string("C:\\\\Games\\\\") + sim.folder) + "\"\r\n\r\n";
      fs::create_directories(simFolder(sim) / "Aircraft");
    }
    testing_support::writeFile(temp_.path() / "prefix" / "system.reg", reg);
    testing_support::writeFile(temp_.path() / "prefix" / "user.reg", "WINE REGISTRY Version 2\r\n");
    platform::Registry::reload();
  }

  // An aircraft folder with its aircraft.cfg and, for each (title, sim), the
  // file sim.air holding `air`.
  fs::path addAircraft(const Sim& sim, const std::string& folder, const std::string& cfg,
                       const std::vector<std::string>& airNames = {},
                       const std::string& air = sampleAir()) {
    const fs::path dir = simFolder(sim) / "Aircraft" / folder;
    testing_support::writeFile(dir / "aircraft.cfg", cfg);
    for (const auto& name : airNames) testing_support::writeFile(dir / (name + ".air"), air);
    return dir;
  }

  static std::string cfg(const std::vector<std::pair<std::string, std::string>>& variants) {
    std::string text = "[General]\r\nperformance=fast\r\n\r\n";
    for (size_t i = 0; i < variants.size(); ++i)
      text += "[fltsim." + std::to_string(i) + "]\r\ntitle=" + variants[i].first +
              "\r\nsim=" + variants[i].second + "\r\nmodel=\r\n\r\n";
    return text;
  }

  testing_support::TempFolder temp_;
};

}  // namespace quillet_test

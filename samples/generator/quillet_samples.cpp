// Tarnwick's samples: its own control file TWKctrl.txt, and a few aircraft
// in each simulator of the sample prefix whose flight-model files hold the
// records that control file describes (and some it does not, which the
// program must carry through unchanged). quillet.start names one FS98 file
// for the run script.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "samples/generator/generator.h"

namespace {

namespace fs = std::filesystem;

// Only whole-number factors, so that the file reads alike under either
// decimal separator.
const char* const kControlFile =
    ",,Tarnwick sample control file,HEADER,\r\n"
    ",,GENERAL,HEADER,\r\n"
    "1001,0,Description,TEXT,64 free text kept with the flight model\r\n"
    "1002,0,Designer notes,TEXT,128\r\n"
    ",,ENGINE,HEADER,\r\n"
    "1101,0,Engine type,INTEGER2,1 0 piston, 1 jet, 2 none\r\n"
    "1101,2,Number of engines,INTEGER1,1\r\n"
    "1101,3,Fuel type,INTEGER1,1 0 avgas, 1 jet fuel\r\n"
    "1101,4,Thrust scalar,FLOAT8,1\r\n"
    "1101,12,Propeller fitted,BOOLEAN2,1\r\n"
    "1101,14,Idle RPM,INTEGER2,1\r\n"
    "1101,16,Maximum power (hp),INTEGER4,1\r\n"
    ",,WEIGHTS,HEADER,\r\n"
    "1201,0,Empty weight (lbs),FLOAT8,1\r\n"
    "1201,8,Maximum gross weight (lbs),FLOAT8,1\r\n"
    "1201,16,Centre of gravity (percent MAC),INTEGER2,100 stored in hundredths\r\n"
    "1201,18,Fuel capacity (gal),INTEGER2,1\r\n"
    ",,GEAR AND FLAPS,HEADER,\r\n"
    "1301,0,Retractable gear,BOOLEAN4,1\r\n"
    "1301,4,Gear extension time (s),INTEGER2,256 stored in 1/256 s\r\n"
    "1301,6,Flap positions,INTEGER1,1\r\n"
    "1301,7,Spoilers fitted,BOOLEAN2,1\r\n"
    ",,AERODYNAMICS,HEADER,\r\n"
    "1401,0,Wing area (sq ft),FLOAT8,1\r\n"
    "1401,8,Wing span (ft),FLOAT8,1\r\n"
    "1401,16,Lift slope,INTEGER4,65536 16.16 fixed point\r\n"
    "1401,20,Stall speed (kts),INTEGER2,1\r\n"
    "1501,0,Autopilot fitted,BOOLEAN2,1 not in every file\r\n"
    ",,END OF CONTROL FILE,,\r\n";

// Appends little-endian values; each byte is masked, so higher bits are dropped and negatives
// wrap, e.g. u32(-1) writes FF FF FF FF.
class Bytes {
 public:
  Bytes& u8(int v) { data_ += static_cast<char>(v & 0xFF); return *this; }
  Bytes& u16(int v) { return u8(v).u8(v >> 8); }
  Bytes& u32(int64_t v) { return u16(static_cast<int>(v & 0xFFFF)).u16(static_cast<int>((v >> 16) & 0xFFFF)); }
  // Writes the double's IEEE bits as eight bytes, low word first.
  Bytes& f64(double d) {
    uint64_t raw = 0;
    std::memcpy(&raw, &d, sizeof raw);
    return u32(static_cast<int64_t>(raw & 0xFFFFFFFF)).u32(static_cast<int64_t>(raw >> 32));
  }
  // Adds a terminating NUL, so "abc" takes four bytes.
  Bytes& text(const std::string& s) { data_ += s; data_ += '\0'; return *this; }
  const std::string& str() const { return data_; }

 private:
  std::string data_;
};

// A 4-byte id, a 4-byte payload length, then the payload: a 2-byte payload gives a 10-byte record.
std::string record(uint16_t id, const Bytes& data) {
  return Bytes().u32(id).u32(static_cast<int64_t>(data.str().size())).str() + data.str();
}

// Filled positionally below, so the field order must match the order of the literals in the step.
struct Aircraft {
  std::string description;
  int engineType, engines, fuelType;
  double thrust;
  bool propeller;
  int idleRpm, power;
  double emptyWeight, grossWeight;
  int cgHundredths, fuelGallons;
  bool retractable;
  double gearSeconds;
  int flapPositions;
  bool spoilers;
  double wingArea, wingSpan, liftSlope;
  int stallKnots;
  bool hasAutopilotRecord, autopilot;
};

std::string airFile(const Aircraft& a) {
  std::string file;
  file += record(0x1001, Bytes().text(a.description));
  file += record(0x1002, Bytes().text("Made by the Tarnwick sample generator."));
  // A record no control line names, with an identifier that holds hex letters.
  Bytes table;
  // Sixteen u16 values i*i*10 (0 to 2250), 32 bytes.
  for (int i = 0; i < 16; ++i) table.u16(i * i * 10);
  file += record(0x0C00, table);
  // Offsets match the 1101 control lines: engine type at 0, count at 2, fuel at 3, thrust at 4,
  // propeller at 12, idle RPM at 14, power at 16; 20 bytes.
  file += record(0x1101, Bytes()
                             .u16(a.engineType)
                             .u8(a.engines)
                             .u8(a.fuelType)
                             .f64(a.thrust)
                             .u16(a.propeller ? 0xFFFF : 0)
                             .u16(a.idleRpm)
                             .u32(a.power));
  // Empty weight at 0, gross at 8, centre of gravity at 16 in hundredths (2550 reads as 25.5 under
  // factor 100), fuel at 18.
  file += record(0x1201, Bytes()
                             .f64(a.emptyWeight)
                             .f64(a.grossWeight)
                             .u16(a.cgHundredths)
                             .u16(a.fuelGallons));
  // Gear time is seconds times 256, truncated (6.5 gives 1664); spoilers fill bytes 7 and 8 and a
  // final zero makes the payload 10 bytes.
  file += record(0x1301, Bytes()
                             .u32(a.retractable ? 0xFFFFFFFF : 0)
                             .u16(static_cast<int>(a.gearSeconds * 256))
                             .u8(a.flapPositions)
                             .u16(a.spoilers ? 0xFFFF : 0)
                             .u8(0));
  file += record(0x1401, Bytes()
                             .f64(a.wingArea)
                             .f64(a.wingSpan)
                             .u32(static_cast<int64_t>(a.liftSlope * 65536))
                             .u16(a.stallKnots));
  // Left out for the trainer and the glider, matching the "not in every file" note in the control
  // file.
  if (a.hasAutopilotRecord) file += record(0x1501, Bytes().u16(a.autopilot ? 0xFFFF : 0));
  // Another record the control file does not describe, with a 10-byte payload; -1 is written as FF
  // FF FF FF.
  file += record(0x0300, Bytes().u32(12345).u32(-1).u16(7));
  return file;
}

struct Variant {
  std::string title, sim;
  Aircraft aircraft;
};

// Writes one aircraft.cfg with a [fltsim.N] block per variant, numbered from 0, and one .air per
// variant named after its sim value. Two variants with the same sim write the same .air file, so
// the later one replaces the earlier.
void writeAircraft(const fs::path& simFolder, const std::string& folder, const std::vector<Variant>& variants) {
  const fs::path dir = simFolder / "Aircraft" / folder;
  std::string cfg;
  for (size_t n = 0; n < variants.size(); ++n) {
    cfg += "[fltsim." + std::to_string(n) + "]\r\n";
    cfg += "title=" + variants[n].title + "\r\n";
    cfg += "sim=" + variants[n].sim + "\r\n";
    cfg += "model=\r\n\r\n";
    samples::writeSample(dir / (variants[n].sim + ".air"), airFile(variants[n].aircraft));
  }
  cfg += "[General]\r\nperformance=Sample aircraft made by the Tarnwick sample generator\r\n";
  samples::writeSample(dir / "aircraft.cfg", cfg);
}

// Order 10 runs after the prefix step. Its aircraft go into three of the four install folders;
// CFS2 is left to the Voxa model step.
samples::SampleStep quilletSamples(10, "quillet", [](const fs::path& out) {
  samples::writeSample(samples::quilletFolder(out) / "TWKctrl.txt", kControlFile);
  const fs::path games = samples::driveC(out) / "Program Files" / "Microsoft Games";

  const Aircraft trainer{"Two-seat piston trainer", 0, 1, 0, 1.0, true, 600, 160, 1500.0, 2300.0, 2550, 38,
                         false, 0, 3, false, 174.0, 36.0, 4.7, 48, false, false};
  Aircraft twin{"Light twin with retractable gear", 0, 2, 0, 1.15, true, 700, 310, 3200.5, 5100.0, 2410, 140,
                true, 6.5, 4, false, 210.25, 42.0, 5.1, 71, true, true};
  // A copy of twin with four fields changed, so its other records match the twin's byte for byte.
  Aircraft floats = twin;
  floats.description = "Light twin on floats";
  floats.retractable = false;
  floats.emptyWeight = 3550.0;
  floats.stallKnots = 68;
  writeAircraft(games / "FS98", "Sample Trainer", {{"Sample Trainer", "trainer", trainer}});
  writeAircraft(games / "FS98", "Sample Twin",
                {{"Sample Twin", "twin", twin}, {"Sample Twin on Floats", "twin_floats", floats}});

  const Aircraft jet{"Business jet", 1, 2, 1, 2.4, false, 0, 0, 13000.0, 21500.0, 2200, 1200,
                     true, 8.0, 5, true, 330.0, 52.5, 5.8, 98, true, true};
  const Aircraft glider{"Training glider", 2, 0, 0, 0.0, false, 0, 0, 540.0, 1200.0, 2800, 0,
                        false, 0, 0, true, 160.0, 55.8, 5.9, 35, false, false};
  writeAircraft(games / "FS2000", "Sample Jet", {{"Sample Jet", "jet", jet}});
  writeAircraft(games / "FS2000", "Sample Glider", {{"Sample Glider", "glider", glider}});

  const Aircraft fighter{"Single-seat piston fighter", 0, 1, 0, 1.6, true, 650, 1470, 5900.0, 8400.0, 2600, 102,
                         true, 7.0, 3, false, 242.0, 37.0, 4.9, 85, true, false};
  const Aircraft bomber{"Twin-engined medium bomber", 0, 2, 0, 1.3, true, 600, 2700, 21000.0, 35000.0, 2500,
                        960, true, 9.5, 4, false, 610.0, 67.5, 5.0, 92, true, true};
  writeAircraft(games / "Combat Flight Simulator", "Sample Fighter", {{"Sample Fighter", "fighter", fighter}});
  writeAircraft(games / "Combat Flight Simulator", "Sample Bomber", {{"Sample Bomber", "bomber", bomber}});

  // fs::absolute resolves a relative output folder against the current directory, so the path
  // written depends on where the generator was run.
  const fs::path start = fs::absolute(games / "FS98" / "Aircraft" / "Sample Twin" / "twin.air");
  samples::writeSample(out / "quillet.start", start.string() + "\n");
});

}  // namespace

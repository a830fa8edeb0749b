// Writes the large, real-shaped seeds of the fuzz corpora and the JPEG
// regressions, all made here by our own writers: run by hand after a change
// of a format, `fuzz_seed_generator fuzz/corpus`. With `--hive MEGABYTES
// FILE` it writes a machine hive of that size with the sample prefix's
// simulators instead (for measuring start-up with a real-size registry).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "samples/generator/jpeg_writer.h"
#include "samples/generator/registry_hive.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;

void write(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", file.c_str());
    std::exit(1);
  }
}

double along(int i, int n, double from, double to) { return from + (to - from) * i / std::max(n - 1, 1); }

RECGUNSTATION station(int i) {
  RECGUNSTATION s;
  s.Trigger = i % 4;
  s.PartNo = 1 + i % 60;
  s.Spec = 1 + i % 3;
  s.Round = 0.06 + 0.01 * (i % 5);
  s.Speed = 700 + 10 * i;
  s.Trace = 2.5;
  s.Flush = 0.01;
  s.Range = 600 + 20 * (i % 10);
  s.Sound = i % 3;
  s.Tracer = 20;
  s.Dice = std::to_string(1 + i % 3) + "d" + std::to_string(4 + i % 5) + "*8";
  s.LR = along(i % 9, 9, -4, 4);
  s.UL = 0.35;
  s.FA = along(i % 7, 7, -5, 3);
  s.Heading = i % 2 ? 180 : 0;
  s.Left = s.Right = 60;
  s.Up = 45;
  s.Down = 5;
  s.Weight = 1.2 + 0.1 * (i % 7);
  return s;
}

// A big aircraft: 240 boxes with their maps and box numbers, 180 parts with
// effects and locations, 60 gun stations of two to four guns, 80 hard points
// and 40 payload points, in the full format.
std::string largeProfile() {
  ResetDocumentState();
  RemLines = {"; large damage profile", "; Created or Modified by Voxa."};
  constexpr int boxes = 240, parts = 180, stations = 60, hardPoints = 80, points = 40;
  for (int i = 0; i < boxes; ++i) {
    const double lr = along(i % 20, 20, -9, 9), fa = along(i / 20, boxes / 20, -7, 4);
    DataBOXES.push_back({"Section " + std::to_string(i), lr - 0.4, -0.5 + 0.01 * (i % 7), fa - 0.3,
                         lr + 0.4, 0.6, fa + 0.3});
    DataBOXMAPS.push_back({{70, 1 + i % parts}, {30, 1 + (i * 7) % parts}});
    if (i < BoxNumberCount) BOXNORefs[static_cast<size_t>(i + 1)] = std::to_string(i);
  }
  for (int i = 0; i < parts; ++i) {
    DataSYSTEMS.push_back({50 + i % 150, 1 + i, "Part " + std::to_string(i), i % 3 != 0,
                           along(i % 11, 11, -8, 8), -0.2, along(i % 13, 13, -6, 3)});
    std::vector<RECEFFECT> effects = {{50, "Smoke", 1 + i % 3, 1 + i % 4, ""}};
    if (i % 4 == 0) effects.push_back({5, "LIBRARY", 0, 0, "fx_fire" + std::to_string(i % 9)});
    if (i % 5 == 0) effects.push_back({0, "Explosion", 0, 0, ""});
    DataEFFECTS.push_back(effects);
  }
  for (int i = 0; i < stations; ++i) {
    DataGUNSTATIONS.push_back(station(i));
    std::vector<TGunRec> guns;
    for (int g = 0; g < 2 + i % 3; ++g) guns.push_back({500, along(g, 4, -0.4, 0.4), 0, 0, 0, 0, 1, 500});
    DataGUNS.push_back(guns);
  }
  for (int i = 0; i < hardPoints; ++i) DataHARDPOINTS.push_back({along(i, hardPoints, -7, 7), -0.35, 0.4});
  for (int i = 0; i < points; ++i) {
    DataPLNAMES.push_back({"Load " + std::to_string(i)});
    DataPAYLOADS.push_back({{i % hardPoints, "wep_bomb_50kg", 1, 0}, {(i + 1) % hardPoints, "wep_rocket", 2, 1}});
  }
  for (int i = 0; i < 30; ++i) MiscLines.push_back("misc_value_" + std::to_string(i) + "=" + std::to_string(i * 3));
  return FormatDPText("2");
}

std::string largeArms() {
  DataARMS.clear();
  for (int i = 0; i < 300; ++i)
    DataARMS.push_back(ArmFromStation(station(i), "Gun set " + std::to_string(i) + ", wing",
                                      "Remark " + std::to_string(i) + ": twin, belt-fed"));
  return FormatArmsText();
}

// VOXA.INI of a user who filled every list: long name lists, every window's
// place, a full recent-file list.
std::string largeSettings() {
  std::string text = "; Voxa settings\r\n[PARTS]\r\n";
  for (int i = 1; i <= 400; ++i) text += std::to_string(i) + "=Part name " + std::to_string(i) + "\r\n";
  text += "[EFFECTS]\r\n";
  for (int i = 0; i < 120; ++i) text += "Effect " + std::to_string(i) + "\r\n";
  text += "LIBRARY\r\n[TRIGGER]\r\n";
  for (int i = 0; i < 40; ++i) text += std::to_string(i) + "=Trigger " + std::to_string(i) + "\r\n";
  text += "[SPEC]\r\n";
  for (int i = 0; i < 60; ++i) text += std::to_string(i) + "=Gun kind " + std::to_string(i) + "\r\n";
  text += "[SOUND]\r\n";
  for (int i = 0; i < 60; ++i) text += std::to_string(i) + "=Sound " + std::to_string(i) + "\r\n";
  text += "[MISC DATA]\r\n";
  for (int i = 0; i < 80; ++i) text += "misc_" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  text += "[WIRE FRAME]\r\nORIGINAL=YES\r\nCENTER=C\r\nMDLADRS=NO\r\nERROR_LOG=YES\r\n"
          "[DP Path]\r\nC:\\Games\\CFS2\\Aircraft\r\n"
          "[FLIGHT SIM]\r\nVER=2\r\nFS_PATH=C:\\Games\\CFS2\r\n";
  const char* windows[] = {"MAIN", "BOX", "BOXNO", "SYSTEM", "GUN", "REM", "BP",
                           "STRLIST", "HARDPOINT", "PAYLOAD", "MISC_DATA"};
  int i = 0;
  for (const char* window : windows) {
    text += std::string("[WIN ") + window + "]\r\n" + std::to_string(10 * i) + "," + std::to_string(20 * i) +
            ",400,300," + (i % 2 ? "wsNormal" : "wsMinimized") + "\r\n";
    ++i;
  }
  text += "\r\n[File History]\r\n";
  for (int k = 0; k < 5; ++k)
    text += "/home/user/.wine/drive_c/Games/CFS2/Aircraft/plane" + std::to_string(k) + "/plane" +
            std::to_string(k) + ".dp\r\n";
  return text + "\r\n[END]\r\n";
}

// quillet.ini as the program leaves it, beside sections of other tools.
std::string realQuilletIni() {
  std::string text = "Count=5\r\n";
  for (int k = 0; k < 5; ++k)
    text += std::to_string(k) + "=/home/user/.wine/drive_c/Program Files/Microsoft Games/FS98/Aircraft/c" +
            std::to_string(k) + "/plane" + std::to_string(k) + ".air\r\n";
  text += "\r\n[Other]\r\nWindow=10,20,640,480\r\nLastFolder=/home/user\r\n";
  for (int k = 0; k < 40; ++k) text += "[Tool " + std::to_string(k) + "]\r\nkey=value " + std::to_string(k) + "\r\n";
  return text;
}

// A grey picture of the given size, without the JFIF marker and with
// optimized tables, so that a small one stays within 150 bytes.
std::string compressed(int width, int height) {
  return samples::compressJpeg(
      width, height, 1, [width](int x, int, int) { return static_cast<unsigned char>((x * 255) / width); },
      {.jfifMarker = false, .optimizedTables = true});
}

// A tiny picture whose frame header declares width by height: the data of
// one block, then the end of the image.
std::string declaring(int width, int height) {
  std::string bytes = compressed(8, 8);
  const size_t frame = bytes.find("\xFF\xC0");
  if (frame == std::string::npos) std::exit(1);
  bytes[frame + 5] = static_cast<char>(height >> 8);
  bytes[frame + 6] = static_cast<char>(height & 0xFF);
  bytes[frame + 7] = static_cast<char>(width >> 8);
  bytes[frame + 8] = static_cast<char>(width & 0xFF);
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--hive") {
    write(argv[3], samples::realShapedHive(static_cast<size_t>(std::atof(argv[2]) * 1024 * 1024), samples::kSampleSimulators));
    return 0;
  }
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_generator CORPUS_FOLDER | --hive MEGABYTES FILE\n");
    return 2;
  }
  const fs::path corpus(argv[1]);
  write(corpus / "registry" / "large_system.reg", samples::realShapedHive(320 * 1024, samples::kSampleSimulators).substr(24));
  write(corpus / "dp_file" / "large_profile.dp", largeProfile());
  write(corpus / "arms_file" / "large_arms.dat", largeArms());
  write(corpus / "settings_file" / "large_voxa.ini", largeSettings());
  write(corpus / "quillet_ini" / "real_shaped.ini", realQuilletIni());
  write(corpus / "jpeg" / "splash_size.jpg", compressed(384, 256));
  // Pictures of 20, 30 and 47 megapixels declared in under 250 bytes, and
  // one at the size limit whose data ends after its first block.
  write(corpus / "jpeg" / "declares_20mpx.jpg", declaring(5000, 4000));
  write(corpus / "jpeg" / "declares_30mpx.jpg", declaring(6400, 4800));
  write(corpus / "jpeg" / "declares_47mpx.jpg", declaring(8000, 5900));
  write(corpus / "jpeg" / "declares_4mpx_one_block.jpg", declaring(2048, 2048));
  return 0;
}

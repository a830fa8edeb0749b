// A Wine-like prefix whose registry names the installed simulators, each
// pointing at a folder under drive_c.
#include "samples/generator/generator.h"

namespace {

// Backslashes are doubled once for C++ and again for the registry escape, so each key separator
// reaches the file as two backslashes. The 6.1 key names two different folders, one under
// InstallDir and one under InstalledTo, while 7.0 uses "path".
const char* const kSystemReg =
    "WINE REGISTRY Version 2\r\n"
    ";; All keys relative to \\\\Machine\r\n"
    "\r\n"
    "#arch=win32\r\n"
    "\r\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\1.00] 1700000000\r\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\Combat Flight Simulator\"\r\n"
    "\r\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\2.0] 1700000000\r\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\CFS2\"\r\n"
    "\r\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\6.1] 1700000000\r\n"
    "\"InstallDir\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS98\"\r\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS2000\"\r\n"
    "\r\n"
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1700000000\r\n"
    "\"path\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS2000\"\r\n";

// A user hive with only its header and no keys.
const char* const kUserReg =
    "WINE REGISTRY Version 2\r\n"
    ";; All keys relative to \\\\User\\\\S-1-5-21-0-0-0-1000\r\n"
    "\r\n"
    "#arch=win32\r\n";

// Order 0 places this step before the steps with orders 10 and 25, so the prefix folders exist
// first. An Aircraft folder is created in each of the four install folders the machine hive names,
// even where no step writes aircraft.
samples::SampleStep prefix(0, "prefix", [](const std::filesystem::path& out) {
  const auto root = samples::prefixDir(out);
  samples::writeSample(root / "system.reg", kSystemReg);
  samples::writeSample(root / "user.reg", kUserReg);
  const auto games = samples::driveC(out) / "Program Files" / "Microsoft Games";
  for (const char* sim : {"Combat Flight Simulator", "CFS2", "FS98", "FS2000"})
    std::filesystem::create_directories(games / sim / "Aircraft");
});

}  // namespace

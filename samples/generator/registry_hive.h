#pragma once
// A machine hive shaped like a real Wine prefix's system.reg, of about the
// size asked for: file associations, thousands of COM classes and
// interfaces, fonts, the 32-bit view under Wow6432Node and services, with
// timestamps, #time lines, escapes, dwords, expandable strings and binary
// values continued over several lines, in the key order Wine writes. The
// simulator keys given (key blocks without the file header) stand at their
// place under Software\Microsoft. For the registry benchmark, the start-up
// measurement and the fuzz corpus.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace samples {

// The simulator keys of the sample prefix.
inline constexpr const char* kSampleSimulators =
    "[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\1.00] 1700000000\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\Combat Flight Simulator\"\n"
    "\n[Software\\\\Microsoft\\\\Microsoft Games\\\\Combat Flight Simulator\\\\2.0] 1700000000\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\CFS2\"\n"
    "\n[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\6.1] 1700000000\n"
    "\"InstallDir\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS98\"\n"
    "\"InstalledTo\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS2000\"\n"
    "\n[Software\\\\Microsoft\\\\Microsoft Games\\\\Flight Simulator\\\\7.0] 1700000000\n"
    "\"path\"=\"C:\\\\Program Files\\\\Microsoft Games\\\\FS2000\"\n";

inline std::string guidText(unsigned n, unsigned salt) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "{%08X-%04X-%04X-%04X-%012X}", n * 2654435761u ^ salt,
                (n + salt) & 0xFFFF, 0x11D0 + (salt & 0xFF), 0x8000 | (n & 0x7FFF), n * 40503u + salt);
  return buffer;
}

inline std::string realShapedHive(size_t bytes, std::string_view simulatorKeys) {
  std::string text =
      "WINE REGISTRY Version 2\n;; All keys relative to \\\\Machine\n\n#arch=win32\n";
  const auto block = [&](const std::string& path) {
    text += "\n[" + path + "] 1700000000\n#time=1d9a1b2c3d4e5f6\n";
  };
  const auto until = [&](double share) { return text.size() < static_cast<size_t>(static_cast<double>(bytes) * share); };

  for (unsigned n = 0; until(0.03); ++n) {
    block("Software\\\\Classes\\\\.x" + std::to_string(n));
    text += "@=\"xfile" + std::to_string(n) + "\"\n\"Content Type\"=\"application/x-" + std::to_string(n) + "\"\n";
  }
  for (unsigned n = 0; until(0.65); ++n) {
    const std::string clsid = "Software\\\\Classes\\\\CLSID\\\\" + guidText(n, 0x5A17);
    block(clsid);
    text += "@=\"Component " + std::to_string(n) + " Class\"\n";
    block(clsid + "\\\\InprocServer32");
    text += "@=str(2):\"%SystemRoot%\\\\system32\\\\comp" + std::to_string(n % 500) + ".dll\"\n";
    text += "\"ThreadingModel\"=\"" + std::string(n % 3 ? "Both" : "Apartment") + "\"\n";
    if (n % 7 == 0) {
      block(clsid + "\\\\ProgID");
      text += "@=\"Comp.Class" + std::to_string(n) + ".1\"\n";
    }
  }
  for (unsigned n = 0; until(0.78); ++n) {
    const std::string iid = "Software\\\\Classes\\\\Interface\\\\" + guidText(n, 0x1F3C);
    block(iid);
    text += "@=\"IComponent" + std::to_string(n) + "\"\n";
    block(iid + "\\\\ProxyStubClsid32");
    text += "@=\"" + guidText(n % 40, 0x2B) + "\"\n";
  }
  text += "\n";
  text += simulatorKeys;
  block("Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\Fonts");
  for (unsigned n = 0; n < 400; ++n)
    text += "\"Font " + std::to_string(n) + " Caf\\x00e9 (TrueType)\"=\"font" + std::to_string(n) + ".ttf\"\n";
  block("Software\\\\Microsoft\\\\Windows\\\\CurrentVersion");
  text += "\"CommonFilesDir\"=\"C:\\\\Program Files\\\\Common Files\"\n"
          "\"ProgramFilesDir\"=\"C:\\\\Program Files\"\n"
          "\"ProductId\"=\"12345-oem-0000001-00001\"\n";
  for (unsigned n = 0; until(0.86); ++n) {
    block("Software\\\\Wow6432Node\\\\Classes\\\\CLSID\\\\" + guidText(n, 0x77));
    text += "@=\"Component " + std::to_string(n) + " (32-bit)\"\n";
  }
  for (unsigned n = 0; until(1.0); ++n) {
    const std::string service = "System\\\\CurrentControlSet\\\\Services\\\\svc" + std::to_string(n);
    block(service);
    text += "\"DisplayName\"=\"Service \\\"" + std::to_string(n) + "\\\"\"\n"
            "\"ErrorControl\"=dword:00000001\n"
            "\"ImagePath\"=str(2):\"C:\\\\windows\\\\system32\\\\svc" + std::to_string(n) + ".exe\"\n"
            "\"Start\"=dword:00000003\n"
            "\"Type\"=dword:00000010\n"
            "\"FailureActions\"=hex:80,51,01,00,00,00,00,00,00,00,00,00,03,00,00,00,14,00,\\\n"
            "  00,00,01,00,00,00,60,ea,00,00,01,00,00,00,60,ea,00,00,00,00,00,00,00,00,00,\\\n"
            "  00\n";
    if (n % 5 == 0) {
      block(service + "\\\\Parameters");
      text += "\"ServiceDll\"=str(2):\"%SystemRoot%\\\\system32\\\\svc" + std::to_string(n) + ".dll\"\n";
    }
  }
  return text;
}

}  // namespace samples

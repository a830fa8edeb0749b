#include "voxa/document/arms_file.h"

#include <filesystem>
#include <optional>

#include "platform/file_io.h"
#include "platform/program_folder.h"
#include "platform/text_lines.h"
#include "platform/wine_paths.h"
#include "voxa/document/number_text.h"
#include "voxa/document/safe_write.h"
#include "voxa/document/text_helpers.h"

namespace voxa {

std::vector<RECARM> DataARMS;
bool ArmsChanged = false;
bool DialogOK = false;

namespace {

namespace fs = std::filesystem;

// "," inside the title and the remark is stored as "^!" so that it cannot
// shift the fields. Dice is stored as its text: Add keeps commas out of it.
std::string escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ',') {
      out += "^!";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

std::string unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '^' && i + 1 < text.size() && text[i + 1] == '!') {
      out.push_back(',');
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// One entry line; nullopt when a field is missing or a number does not
// convert (the line is then skipped).
std::optional<RECARM> parseEntry(std::string_view line) {
  std::string_view rest = line;
  bool ok = true;
  auto field = [&]() -> std::string_view {
    const size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
      ok = false;
      return {};
    }
    const std::string_view text = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return text;
  };
  auto whole = [&](int32_t& out) {
    const std::string_view text = field();
    if (ok && !TryFileTextToInt(text, out)) ok = false;
  };
  auto real = [&](double& out) {
    const std::string_view text = field();
    if (!ok) return;
    const std::string local = DotToLocalSep(text);
    if (!IsRealText(local)) {
      ok = false;
      return;
    }
    out = TextToReal(local);
  };

  RECARM arm;
  arm.Title = unescape(field());
  whole(arm.Trigger);
  whole(arm.PartNo);
  whole(arm.Spec);
  real(arm.Round);
  real(arm.Speed);
  real(arm.Trace);
  real(arm.Flush);
  whole(arm.Range);
  whole(arm.Sound);
  whole(arm.Tracer);
  arm.Dice = std::string(field());
  real(arm.LR);
  real(arm.UL);
  real(arm.FA);
  real(arm.Pitch);
  real(arm.Bank);
  real(arm.Heading);
  real(arm.Left);
  real(arm.Right);
  real(arm.Up);
  real(arm.Down);
  real(arm.Weight);
  if (!ok) return std::nullopt;
  arm.Remark = unescape(rest);
  return arm;
}

fs::path armsPath() {
  const auto folder = platform::programFolder();
  if (auto found = platform::resolveCaseInsensitive(folder, "ARMS.DAT")) return *found;
  return folder / "ARMS.DAT";
}

}  // namespace

void ParseArmsText(std::string_view text) {
  const auto lines = platform::splitLines(text);
  const auto header = FindHeaderLine(lines, "[ARMS]");
  const size_t start = header ? *header + 1 : 0;
  // The body ends at the first "[" line, or at the end of the file.
  for (size_t i = start; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (!line.empty() && line[0] == '[') break;
    if (Trimmed(line).empty() || line[0] == ';') continue;
    if (auto arm = parseEntry(line)) DataARMS.push_back(std::move(*arm));
  }
  ArmsChanged = false;
}

std::string FormatArmsText() {
  std::string out;
  auto line = [&](std::string_view text) {
    out += text;
    out += "\r\n";
  };
  line("; This is weapons' template data file for Voxa.");
  line("");
  line("[ARMS]");
  for (const RECARM& a : DataARMS) {
    auto r = [](double v) { return RealToFileText(v); };
    auto i = [](int32_t v) { return std::to_string(v); };
    line(escape(a.Title) + "," + i(a.Trigger) + "," + i(a.PartNo) + "," + i(a.Spec) + "," +
         r(a.Round) + "," + r(a.Speed) + "," + r(a.Trace) + "," + r(a.Flush) + "," +
         i(a.Range) + "," + i(a.Sound) + "," + i(a.Tracer) + "," + a.Dice + "," +
         r(a.LR) + "," + r(a.UL) + "," + r(a.FA) + "," + r(a.Pitch) + "," + r(a.Bank) + "," +
         r(a.Heading) + "," + r(a.Left) + "," + r(a.Right) + "," + r(a.Up) + "," + r(a.Down) +
         "," + r(a.Weight) + "," + escape(a.Remark));
  }
  line("");
  line("[END]");
  return out;
}

std::string ArmsProblem;

void ReadArms() {
  // A missing or unreadable template leaves the list as it is; an unreadable
  // one is also never written over.
  std::string error;
  const auto bytes = platform::readKeptFile(armsPath(), &error);
  if (bytes) ParseArmsText(*bytes);
  ArmsProblem = bytes ? std::string()
                      : error + " The weapons template starts empty; changes to it cannot be stored.";
  ArmsChanged = false;
}

void WriteArms() {
  if (!ArmsProblem.empty()) return;
  const fs::path path = armsPath();
  ReplaceWithBackup(path, path.parent_path() / "ARMS.OLD", FormatArmsText(), BackupRule::BestEffort);
  // Written: a later closing writes again only for a change made since, so
  // that ARMS.OLD stays the template from before the change.
  ArmsChanged = false;
}

RECARM ArmFromStation(const RECGUNSTATION& s, std::string title, std::string remark) {
  RECARM a;
  a.Title = std::move(title);
  a.Trigger = s.Trigger;
  a.PartNo = s.PartNo;
  a.Spec = s.Spec;
  a.Round = s.Round;
  a.Speed = s.Speed;
  a.Trace = s.Trace;
  a.Flush = s.Flush;
  a.Range = s.Range;
  a.Sound = s.Sound;
  a.Tracer = s.Tracer;
  a.Dice = s.Dice;
  a.LR = s.LR;
  a.UL = s.UL;
  a.FA = s.FA;
  a.Pitch = s.Pitch;
  a.Bank = s.Bank;
  a.Heading = s.Heading;
  a.Left = s.Left;
  a.Right = s.Right;
  a.Up = s.Up;
  a.Down = s.Down;
  a.Weight = s.Weight;
  a.Remark = std::move(remark);
  return a;
}

}  // namespace voxa

/*
 * Reads and writes the damage-profile text file. ParseDPText splits the text into lines, keeps the
 * lines before the first header as comments, then fills the document tables one section at a time,
 * parents before their numbered child sections, and adds tabs through DocumentWindows as entries
 * appear. ReadDPFile clears the document, scrape points and wireframe, parses, then refreshes the
 * windows, clears DPChanged and loads the scrape points and model. FormatDPText builds the whole
 * file text from the tables, and version "2" adds box numbers, hard points, payloads, misc data
 * and name references. WriteDPFile asks before overwriting, writes through a backup and clears
 * DPChanged.
 */
#include "voxa/document/dp_file.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/convert.h"
#include "platform/errors.h"
#include "platform/file_io.h"
#include "platform/messages.h"
#include "platform/text_lines.h"
#include "voxa/document/document.h"
#include "voxa/document/file_history.h"
#include "voxa/document/number_text.h"
#include "voxa/document/safe_write.h"
#include "voxa/document/settings_file.h"
#include "voxa/document/text_helpers.h"

namespace voxa {
namespace {

using Lines = std::vector<std::string_view>;
constexpr size_t npos = std::string_view::npos;

// A line is a header only when '[' is its very first character; leading blanks make it an ordinary
// line.
bool isHeader(std::string_view line) { return !line.empty() && line[0] == '['; }
bool isComment(std::string_view line) { return !line.empty() && line[0] == ';'; }
// Data needs an '=' anywhere on the line, so a non-comment line without one is skipped by every
// section reader.
bool isData(std::string_view line) { return !isComment(line) && line.find('=') != npos; }
bool contains(std::string_view line, std::string_view word) { return line.find(word) != npos; }


// Data lines after a header up to the next header.
template <typename F>
void forEachDataLine(const Lines& lines, std::string_view header, F f) {
  // Without the header the callback never runs, and that section's table keeps what it held.
  const auto at = FindHeaderLine(lines, header);
  if (!at) return;
  // Reading starts after the header and stops at the next line beginning with '['.
  for (size_t i = *at + 1; i < lines.size() && !isHeader(lines[i]); ++i)
    if (isData(lines[i])) f(lines[i]);
}

// A data line consumed from the left, the way the file's fields are read.
class Fields {
 public:
  // Keeps only a view, so the line's text must outlive the Fields object.
  explicit Fields(std::string_view text) : rest_(text) {}
  // When c is absent nothing is removed. Example: "box.3=Wing,0" after removeThrough('.') is
  // "3=Wing,0", then after removeThrough('=') is "Wing,0".
  void removeThrough(char c) {
    const size_t at = rest_.find(c);
    if (at != npos) rest_.remove_prefix(at + 1);
  }
  // Text before the next ","; empty (and nothing removed) when none is left.
  std::string_view comma() {
    // The last field of a line has no comma after it, so it must be read with rest() or upTo(),
    // not comma().
    const size_t at = rest_.find(',');
    if (at == npos) return {};
    const std::string_view field = rest_.substr(0, at);
    rest_.remove_prefix(at + 1);
    return field;
  }
  // Text before the next c, or the rest when none is left.
  std::string_view upTo(char c) {
    // Example: on "5,7" this returns "5" and leaves "7"; a second call returns "7" and leaves the
    // text empty.
    const size_t at = rest_.find(c);
    const std::string_view field = rest_.substr(0, at);
    rest_.remove_prefix(at == npos ? rest_.size() : at + 1);
    return field;
  }
  // Text before the next c (the rest when none), without removing it.
  std::string_view before(char c) const { return rest_.substr(0, rest_.find(c)); }
  std::string_view rest() const { return rest_; }
  bool empty() const { return rest_.empty(); }

 private:
  std::string_view rest_;
};

int32_t toInt(std::string_view field) { return FileTextToInt(field); }
double toReal(std::string_view field) { return FileTextToReal(field); }

// The index is signed so that the readers' counters, which start at -1, test as out of range.
template <typename T>
bool inRange(int64_t index, const std::vector<T>& table) {
  return index >= 0 && static_cast<uint64_t>(index) < table.size();
}

// Walks a run of numbered sections ("[BOXMAPS.0]", "[BOXMAPS.1]", ...): from
// the header with number 0 up to the first header without the section's word.
// onOther gets the lines that are neither comments nor data.
template <typename Data, typename Other>
void walkNumbered(const Lines& lines, std::string_view firstHeader, std::string_view upper,
                  std::string_view lower, Data onData, Other onOther) {
  // The walk starts on the first header itself, so onOther sees it and moves a counter from -1 to
  // 0.
  const auto at = FindHeaderLine(lines, firstHeader);
  if (!at) return;
  for (size_t i = *at; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    // The word test is a substring test, so any header holding either spelling continues the run.
    // A mixed-case spelling such as "[BoxMaps.1]" ends it.
    if (isHeader(line) && !contains(line, upper) && !contains(line, lower)) break;
    if (isComment(line)) continue;
    if (isData(line)) {
      onData(line);
    } else if (contains(line, upper) || contains(line, lower)) {
      onOther(line);
    }
  }
}

// Each data line appends a box and an empty map list together, which keeps DataBOXMAPS one list
// per box. The tab text is the box's index, not the key's number.
void readBoxes(const Lines& lines, DocumentWindows& windows) {
  forEachDataLine(lines, "[BOXES]", [&](std::string_view line) {
    const size_t i = DataBOXES.size();
    DataBOXES.emplace_back();
    DataBOXMAPS.emplace_back();
    const std::string tab = std::to_string(i);
    windows.addTab(TabList::BOX, tab);
    windows.addTab(TabList::BOXNO, tab);
    RECBOX& box = DataBOXES.back();
    Fields f(line);
    f.removeThrough('.');
    f.removeThrough('=');
    box.Name = std::string(f.comma());
    box.LR1 = toReal(f.comma());
    box.UL1 = toReal(f.comma());
    box.FA1 = toReal(f.comma());
    box.LR2 = toReal(f.comma());
    box.UL2 = toReal(f.comma());
    // A version-1 line ends after FA2 with no comma, so upTo is needed here; comma() would give
    // empty text.
    box.FA2 = toReal(f.upTo(','));
    // The fields left are box numbers. Example: "box.2=Nose,0,0,0,1,1,1,5,9" sets BOXNORefs[5] and
    // [9] to "2". Numbers outside 1..120 or unreadable ones are skipped, and a later box claiming
    // the same number takes it over.
    while (!f.empty()) {
      int32_t k = 0;
      if (TryFileTextToInt(f.upTo(','), k) && k >= 1 && k <= BoxNumberCount)
        BOXNORefs[static_cast<size_t>(k)] = tab;
    }
  });
}

// Maps go to boxes by the order of the map headers; the number written in a header is not read.
void readBoxMaps(const Lines& lines) {
  int64_t c = -1;
  walkNumbered(
      lines, "[BOXMAPS.0]", "BOXMAPS", "boxmaps",
      [&](std::string_view line) {
        if (!inRange(c, DataBOXMAPS)) return;  // more map headers than boxes
        Fields f(line);
        f.removeThrough('=');
        TBoxMapRec map;
        map.Ratio = toInt(f.comma());
        // Example: "boxmap.0=50,3" gives Ratio 50 and PartNo 3. The key's number is ignored, so
        // gaps in the keys do not matter.
        map.PartNo = toInt(f.rest());
        DataBOXMAPS[static_cast<size_t>(c)].push_back(map);
      },
      [&](std::string_view) { ++c; });
}

void addDefaultBoxMaps(DocumentWindows& windows) {
  // Walks from the last box down. NewBOXMAP works on the BOX tab's current entry, so the tab is
  // set first, and the lowest box without maps ends up selected.
  for (size_t b = DataBOXES.size(); b-- > 0;) {
    if (!DataBOXMAPS[b].empty()) continue;
    windows.setTabIndex(TabList::BOX, static_cast<int>(b));
    NewBOXMAP(windows);
  }
}

void readSystems(const Lines& lines, DocumentWindows& windows) {
  forEachDataLine(lines, "[SYSTEMS]", [&](std::string_view line) {
    const size_t i = DataSYSTEMS.size();
    DataSYSTEMS.emplace_back();
    DataEFFECTS.emplace_back();
    RECSYSTEM& part = DataSYSTEMS.back();
    Fields f(line);
    // Dropping everything through the first comma skips the key and the name reference; readNames
    // fills the Name later. Example: "system.0=%system_name.0%,100,7" gives LifePoint 100 and
    // PartNo 7.
    f.removeThrough(',');
    part.LifePoint = toInt(f.comma());
    part.PartNo = toInt(f.rest());
    windows.addTab(TabList::STRING, std::to_string(i));
  });
}

std::string_view keyOf(std::string_view line) { return line.substr(0, line.find('=')); }

// Unlike the map and gun readers, the part comes from the number in each header, so sections may
// appear in any order.
void readEffects(const Lines& lines) {
  int64_t p = -1;
  walkNumbered(
      lines, "[EFFECTS.0]", "EFFECTS", "effects",
      [&](std::string_view line) {
        if (!inRange(p, DataSYSTEMS)) return;  // a header that names no part
        RECSYSTEM& part = DataSYSTEMS[static_cast<size_t>(p)];
        const std::string_view key = keyOf(line);
        Fields f(line);
        // A Location line sets the part's position and adds no effect. Example: "Location =
        // 1.5,0,2" gives LR 1.5, UL 0, FA 2.
        if (contains(key, "Location") || contains(key, "location") || contains(key, "LOCATION")) {
          f.removeThrough('=');
          part.HasLocation = true;
          part.LR = toReal(f.comma());
          part.UL = toReal(f.comma());
          part.FA = toReal(f.rest());
          return;
        }
        f.removeThrough('.');
        f.removeThrough('=');
        RECEFFECT effect;
        effect.Ratio = toInt(f.comma());
        effect.Effect = std::string(f.comma());
        if (effect.Effect == "LIBRARY") {
          // The writer's trailing comma ends the library name.
          const size_t at = f.rest().find(',');
          // Without that comma LibName stays empty; Par1 and Par2 stay 0 for a library effect.
          if (at != npos) effect.LibName = std::string(f.rest().substr(0, at));
        } else {
          // Example: "effect.1=25,X,2,1" gives Ratio 25, Effect "X", Par1 2, Par2 1.
          effect.Par1 = toInt(f.comma());
          effect.Par2 = toInt(f.rest());
        }
        DataEFFECTS[static_cast<size_t>(p)].push_back(std::move(effect));
      },
      [&](std::string_view line) {
        Fields f(line);
        f.removeThrough('.');
        // The header's number names the part. Its position is reset so that a section without a
        // Location line leaves the part with none.
        p = toInt(f.before(']'));
        if (!inRange(p, DataSYSTEMS)) return;
        RECSYSTEM& part = DataSYSTEMS[static_cast<size_t>(p)];
        part.HasLocation = false;
        part.LR = part.UL = part.FA = 0;
      });
}

// Each line appends a station and an empty gun list. The 22 fields are read in the writer's order,
// and Weight takes whatever remains. Once the commas run out, the later comma() calls return empty
// text.
void readGunStations(const Lines& lines, DocumentWindows& windows) {
  forEachDataLine(lines, "[GUNSTATIONS]", [&](std::string_view line) {
    const size_t i = DataGUNSTATIONS.size();
    DataGUNSTATIONS.emplace_back();
    DataGUNS.emplace_back();
    RECGUNSTATION& s = DataGUNSTATIONS.back();
    Fields f(line);
    f.removeThrough('=');
    s.Trigger = toInt(f.comma());
    s.PartNo = toInt(f.comma());
    s.Spec = toInt(f.comma());
    s.Round = toReal(f.comma());
    s.Speed = toReal(f.comma());
    s.Trace = toReal(f.comma());
    s.Flush = toReal(f.comma());
    s.Range = toInt(f.comma());
    s.Sound = toInt(f.comma());
    s.Tracer = toInt(f.comma());
    s.Dice = std::string(f.comma());
    s.LR = toReal(f.comma());
    s.UL = toReal(f.comma());
    s.FA = toReal(f.comma());
    s.Pitch = toReal(f.comma());
    s.Bank = toReal(f.comma());
    s.Heading = toReal(f.comma());
    s.Left = toReal(f.comma());
    s.Right = toReal(f.comma());
    s.Up = toReal(f.comma());
    s.Down = toReal(f.comma());
    s.Weight = toReal(f.rest());
    windows.addTab(TabList::GUNSTATION, std::to_string(i));
  });
}

void readGuns(const Lines& lines) {
  int64_t g = -1;
  // The lowercase header is searched for because the writer writes "[guns.N]". Guns go to stations
  // by header order, as maps go to boxes.
  walkNumbered(
      lines, "[guns.0]", "GUNS", "guns",
      [&](std::string_view line) {
        if (!inRange(g, DataGUNS)) return;  // more gun headers than stations
        Fields f(line);
        f.removeThrough('=');
        TGunRec gun;
        gun.MaxAmmo = toInt(f.comma());
        gun.LR = toReal(f.comma());
        gun.UL = toReal(f.comma());
        gun.FA = toReal(f.comma());
        gun.Pitch = toReal(f.comma());
        gun.Heading = toReal(f.comma());
        gun.TracerOn = toInt(f.comma());
        gun.DefaultAmmo = toInt(f.rest());
        DataGUNS[static_cast<size_t>(g)].push_back(gun);
      },
      [&](std::string_view) { ++g; });
}

// Hard points have no child table. The tab is the running index, whatever number the "mount." key
// carries.
void readHardPoints(const Lines& lines, DocumentWindows& windows) {
  forEachDataLine(lines, "[HARDPOINTS]", [&](std::string_view line) {
    const size_t i = DataHARDPOINTS.size();
    DataHARDPOINTS.emplace_back();
    windows.addTab(TabList::HP, std::to_string(i));
    THardPointRec& hp = DataHARDPOINTS.back();
    Fields f(line);
    f.removeThrough('.');
    f.removeThrough('=');
    hp.LR = toReal(f.comma());
    hp.UL = toReal(f.comma());
    hp.FA = toReal(f.rest());
  });
}

void readPayloadPoints(const Lines& lines, DocumentWindows& windows) {
  forEachDataLine(lines, "[PAYLOADS]", [&](std::string_view line) {
    DataPLNAMES.emplace_back();
    DataPAYLOADS.emplace_back();
    Fields f(line);
    f.removeThrough('.');
    // The tab shows the key's number as written (payload.7 gives tab 7).
    windows.addTab(TabList::PLPOINT, std::string(f.before('=')));
    f.removeThrough('=');
    // The name stays the trimmed value text until readNames replaces it from a payload_name entry.
    DataPLNAMES.back().Name = Trimmed(f.rest());
  });
}

// As with effects, the point comes from the header's number. Data lines before any valid header
// are dropped.
void readPayloads(const Lines& lines, DocumentWindows& windows) {
  int64_t q = -1;
  walkNumbered(
      lines, "[PAYLOAD.0]", "PAYLOAD", "payload",
      [&](std::string_view line) {
        if (!inRange(q, DataPAYLOADS)) return;  // a header that names no point
        Fields f(line);
        f.removeThrough('.');
        RECPAYLD payload;
        // The key's number is the hard-point index. Example: "mount.2=X, 1, 0" gives MountNo 2,
        // Payload "X", Par1 from " 1" and Par2 from " 0".
        payload.MountNo = toInt(f.before('='));
        f.removeThrough('=');
        payload.Payload = std::string(f.comma());
        payload.Par1 = toInt(f.comma());
        payload.Par2 = toInt(f.rest());
        DataPAYLOADS[static_cast<size_t>(q)].push_back(std::move(payload));
      },
      [&](std::string_view line) {
        Fields f(line);
        f.removeThrough('.');
        q = toInt(f.before(']'));
      });
  // Gives the PLPOINT list a current entry; setting it from code runs no change handler.
  if (!DataPLNAMES.empty()) windows.setTabIndex(TabList::PLPOINT, 0);
}

void readMisc(const Lines& lines, DocumentWindows& windows) {
  // Misc lines are replaced even when the file has no [MISC_DATA], leaving them empty. Only data
  // lines are kept, so misc lines without '=' are lost on reading.
  MiscLines.clear();
  forEachDataLine(lines, "[MISC_DATA]",
                  [&](std::string_view line) { MiscLines.emplace_back(line); });
  windows.showMisc();
}

// Runs last so that names land on entries the earlier readers created. Box and payload names may
// append entries, but a system name for a missing part is dropped.
void readNames(const Lines& lines, DocumentWindows& windows) {
  // A table never grows past the number of lines: an index beyond that is
  // damage (or an attack), not a name.
  const int64_t growLimit = static_cast<int64_t>(lines.size());
  forEachDataLine(lines, "[STRINGS]", [&](std::string_view line) {
    const std::string_view key = keyOf(line);
    enum { Box, System, Payload } kind;
    if (contains(key, "box_name")) {
      kind = Box;
    } else if (contains(key, "system_name")) {
      kind = System;
    } else if (contains(key, "payload_name")) {
      kind = Payload;
    } else {
      return;
    }
    Fields f(line);
    // Example: "\"box_name.3\"=Wing" leaves "3\"=Wing", so the index text is "3" and the name is
    // "Wing".
    f.removeThrough('.');
    // A whole number in the file's sense (no hexadecimal); a text that is
    // none raises the conversion error that ends the load.
    const std::string_view indexText = f.before('"');
    int32_t index = 0;
    if (!TryFileTextToInt(indexText, index))
      throw platform::ConvertError(platform::invalidIntegerMessage(indexText));
    f.removeThrough('=');
    if (index < 0) return;
    switch (kind) {
      case Box:
        // Example: a 40-line file cannot name box 1000; the line is skipped.
        if (index >= growLimit) return;
        while (!inRange(index, DataBOXES)) NewBOX(windows);
        DataBOXES[static_cast<size_t>(index)].Name = Trimmed(f.rest());
        break;
      case System:
        if (inRange(index, DataSYSTEMS)) DataSYSTEMS[static_cast<size_t>(index)].Name = Trimmed(f.rest());
        break;
      case Payload:
        if (index >= growLimit) return;
        while (!inRange(index, DataPLNAMES)) NewPLNAME(windows);
        DataPLNAMES[static_cast<size_t>(index)].Name = Trimmed(f.rest());
        break;
    }
  });
}

// ---- writer ----

class Out {
 public:
  // Collects the whole file text. Integers use std::to_string and reals use RealToFileText.
  Out() { text.reserve(1 << 16); }
  Out& operator<<(std::string_view s) {
    text += s;
    return *this;
  }
  Out& operator<<(int32_t v) {
    text += std::to_string(v);
    return *this;
  }
  Out& operator<<(size_t v) {
    text += std::to_string(v);
    return *this;
  }
  Out& operator<<(double v) {
    text += RealToFileText(v);
    return *this;
  }
  // line() writes text followed by CRLF; end() writes only CRLF, ending what the << calls built.
  void line(std::string_view s = {}) {
    text += s;
    text += "\r\n";
  }
  void end() { text += "\r\n"; }
  std::string text;
};

// A line counts as blank when every byte is a space or control code, and an empty line counts too;
// bytes of 0x80 and above are not blank.
bool isBlankLine(const std::string& line) {
  return std::all_of(line.begin(), line.end(),
                     [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

// A zero parameter is written as an empty field.
std::string effectField(int32_t value) { return value == 0 ? std::string() : std::to_string(value); }

}  // namespace

// Appends to whatever the tables hold; ReadDPFile clears them first.
void ParseDPText(std::string_view text, DocumentWindows& windows) {
  const Lines lines = platform::splitLines(text);
  // Makes sure BOXNORefs has entries 0..120, so readBoxes can index numbers 1..120 even when
  // start-up state was never set.
  if (BOXNORefs.size() < BoxNumberCount + 1) BOXNORefs.resize(BoxNumberCount + 1);

  RemLines.clear();
  // With no header at all, every line becomes a comment line.
  for (size_t i = 0; i < lines.size() && !isHeader(lines[i]); ++i) RemLines.emplace_back(lines[i]);
  windows.showComments();

  // The order matters. Each child reader indexes its parent table, so the parents must be read
  // first. Default maps are added only after all maps are read, and names come last because they
  // can append boxes and payload points.
  readBoxes(lines, windows);
  readBoxMaps(lines);
  addDefaultBoxMaps(windows);
  readSystems(lines, windows);
  readEffects(lines);
  readGunStations(lines, windows);
  readGuns(lines);
  readHardPoints(lines, windows);
  readPayloadPoints(lines, windows);
  readPayloads(lines, windows);
  readMisc(lines, windows);
  readNames(lines, windows);
}

void ReadDPFile(const std::string& path, DocumentWindows& windows) {
  // A missing file returns at once and leaves the document and windows untouched.
  if (!platform::fileExists(path)) return;
  // Clearing happens before the read, so a failure part way leaves a partly filled document, and
  // the catch below handles that.
  ClearDocument(windows);
  ClearScrapePoints(windows);
  ClearWireframe(windows);
  try {
    std::string error;
    const auto bytes = platform::readFileBytes(path, &error);
    if (!bytes) throw platform::FileError(error);
    ParseDPText(*bytes, windows);
  } catch (...) {
    // The half-read document must not go over any file by OverWrite.
    windows.setSaveFileName("");
    throw;
  }
  // Only a successful parse reaches here: windows are refreshed, DPChanged is cleared and history
  // is recorded, and only then are scrape points and the model loaded.
  windows.refreshStringList(StringListTab::BOX);
  windows.setSaveFileName(path);
  RunShowHandlers(windows);
  windows.fillComboBoxHP();
  DPChanged = false;
  windows.setMainCaption("Voxa   [" + path + "]");
  AddToHistory(path);
  windows.readScrapePoints(path);
  windows.readModel(path);
  windows.alignDialogFolders();
}

std::string FormatDPText(const std::string& simVersion) {
  // Any version text other than "2" gives the version-1 layout: box names inline, no box numbers,
  // and no hard-point, payload or misc sections.
  const bool kind2 = simVersion == "2";
  Out out;

  // This changes the document: blank comment lines are removed from RemLines itself, which is why
  // WriteDPFile shows the comments again.
  RemLines.erase(std::remove_if(RemLines.begin(), RemLines.end(), isBlankLine), RemLines.end());
  for (const auto& line : RemLines) out.line(line);
  out.end();

  if (!DataBOXES.empty()) out.line("[BOXES]");
  for (size_t i = 0; i < DataBOXES.size(); ++i) {
    const RECBOX& b = DataBOXES[i];
    out << "box." << i << "=";
    if (kind2) {
      out << "%box_name." << i << "%";
    } else {
      out << b.Name;
    }
    // The corners are written as min then max on each axis, whatever order the user entered.
    // Example: LR1 2 and LR2 -1 write -1 first and 2 fourth.
    out << "," << std::min(b.LR1, b.LR2) << "," << std::min(b.UL1, b.UL2) << ","
        << std::min(b.FA1, b.FA2) << "," << std::max(b.LR1, b.LR2) << ","
        << std::max(b.UL1, b.UL2) << "," << std::max(b.FA1, b.FA2);
    if (kind2) {
      const std::string owner = std::to_string(i);
      // The numbers this box owns go in ascending order, as the trailing list that readBoxes takes
      // back.
      for (size_t k = 1; k <= BoxNumberCount && k < BOXNORefs.size(); ++k)
        if (BOXNORefs[k] == owner) out << "," << k;
    }
    out.end();
  }
  out.end();

  // Parts without a part number are left out; the written parts are numbered
  // consecutively everywhere, so the file reads back into the same tables.
  std::vector<size_t> written;
  for (size_t i = 0; i < DataSYSTEMS.size(); ++i)
    if (DataSYSTEMS[i].PartNo != NoPart) written.push_back(i);

  if (!DataSYSTEMS.empty()) out.line("[SYSTEMS]");
  for (size_t k = 0; k < written.size(); ++k) {
    const RECSYSTEM& s = DataSYSTEMS[written[k]];
    out << "system." << k << "=%system_name." << k << "%," << s.LifePoint << "," << s.PartNo;
    out.end();
  }
  out.end();

  for (size_t i = 0; i < DataBOXES.size(); ++i) {
    // Every box gets a map section, even with no maps, because the reader pairs map sections with
    // boxes by counting headers.
    out << "[BOXMAPS." << i << "]";
    out.end();
    out << "; Box = " << DataBOXES[i].Name;
    out.end();
    const auto& maps = i < DataBOXMAPS.size() ? DataBOXMAPS[i] : std::vector<TBoxMapRec>();
    for (size_t j = 0; j < maps.size(); ++j) {
      // Maps without a part are left out; j keeps the original index, so keys may skip numbers.
      if (maps[j].PartNo == NoPart) continue;
      out << "boxmap." << j << "=" << maps[j].Ratio << "," << maps[j].PartNo;
      out.end();
    }
    out.end();
  }

  for (size_t k = 0; k < written.size(); ++k) {
    const RECSYSTEM& s = DataSYSTEMS[written[k]];
    out << "[EFFECTS." << k << "]";
    out.end();
    out << "; System = " << s.Name;
    out.end();
    if (s.HasLocation) {
      // The key is matched by substring on reading, so the spaces around '=' are harmless.
      out << "Location = " << s.LR << "," << s.UL << "," << s.FA;
      out.end();
    }
    const auto& effects = written[k] < DataEFFECTS.size() ? DataEFFECTS[written[k]]
                                                          : std::vector<RECEFFECT>();
    for (size_t j = 0; j < effects.size(); ++j) {
      const RECEFFECT& e = effects[j];
      // Example: a library effect with LibName "L" writes "effect.0=10,LIBRARY,L,"; Par1 0 and
      // Par2 3 write "effect.0=10,X,,3".
      out << "effect." << j << "=" << e.Ratio << "," << e.Effect << ",";
      if (e.Effect == "LIBRARY") {
        out << e.LibName << ",";
      } else {
        out << effectField(e.Par1) << "," << effectField(e.Par2);
      }
      out.end();
    }
    out.end();
  }

  if (!DataGUNSTATIONS.empty()) out.line("[GUNSTATIONS]");
  for (size_t i = 0; i < DataGUNSTATIONS.size(); ++i) {
    const RECGUNSTATION& s = DataGUNSTATIONS[i];
    // The comment line names the station's part, or is left empty when no part has that number.
    out << "; " << PartNameByNumber(s.PartNo);
    out.end();
    out << "gunstation." << i << "=" << s.Trigger << "," << s.PartNo << "," << s.Spec << ","
        << s.Round << "," << s.Speed << "," << s.Trace << "," << s.Flush << "," << s.Range
        << "," << s.Sound << "," << s.Tracer << "," << s.Dice << "," << s.LR << "," << s.UL
        << "," << s.FA << "," << s.Pitch << "," << s.Bank << "," << s.Heading << "," << s.Left
        << "," << s.Right << "," << s.Up << "," << s.Down << "," << s.Weight;
    out.end();
  }
  out.end();

  for (size_t i = 0; i < DataGUNSTATIONS.size(); ++i) {
    // A section per station, even without guns, so the reader's header count stays paired with the
    // stations.
    out << "[guns." << i << "]";
    out.end();
    const auto& guns = i < DataGUNS.size() ? DataGUNS[i] : std::vector<TGunRec>();
    for (size_t j = 0; j < guns.size(); ++j) {
      const TGunRec& g = guns[j];
      out << "gun." << j << "=" << g.MaxAmmo << "," << g.LR << "," << g.UL << "," << g.FA << ","
          << g.Pitch << "," << g.Heading << "," << g.TracerOn << "," << g.DefaultAmmo;
      out.end();
    }
    out.end();
  }

  if (kind2) {
    if (!DataHARDPOINTS.empty()) out.line("[HARDPOINTS]");
    for (size_t i = 0; i < DataHARDPOINTS.size(); ++i) {
      const THardPointRec& h = DataHARDPOINTS[i];
      out << "mount." << i << "=" << h.LR << "," << h.UL << "," << h.FA;
      out.end();
    }
    out.end();

    if (!DataPLNAMES.empty()) out.line("[PAYLOADS]");
    for (size_t i = 0; i < DataPLNAMES.size(); ++i) {
      out << "payload." << i << "=%payload_name." << i << "%";
      out.end();
    }
    out.end();

    for (size_t i = 0; i < DataPLNAMES.size(); ++i) {
      out << "[PAYLOAD." << i << "]";
      out.end();
      out << "; Payload = " << DataPLNAMES[i].Name;
      out.end();
      const auto& payloads = i < DataPAYLOADS.size() ? DataPAYLOADS[i] : std::vector<RECPAYLD>();
      for (const RECPAYLD& p : payloads) {
        // The key's number is the hard-point index. The fields are separated by ", ", which the
        // reader passes to the conversions with the space.
        out << "mount." << p.MountNo << "=" << p.Payload << ", " << p.Par1 << ", " << p.Par2;
        out.end();
      }
      out.end();
    }

    // The misc section is written only in version 2 and only when it has lines.
    if (!MiscLines.empty()) {
      out.line("[MISC_DATA]");
      for (const auto& line : MiscLines) out.line(line);
      out.end();
    }
  }

  // Version 1 leaves out box and payload names here, since its box lines carry the names inline.
  out.line("[STRINGS]");
  if (kind2) {
    for (size_t i = 0; i < DataBOXES.size(); ++i) {
      out << "\"box_name." << i << "\"=" << DataBOXES[i].Name;
      out.end();
    }
  }
  for (size_t k = 0; k < written.size(); ++k) {
    out << "\"system_name." << k << "\"=" << DataSYSTEMS[written[k]].Name;
    out.end();
  }
  if (kind2) {
    for (size_t i = 0; i < DataPLNAMES.size(); ++i) {
      out << "\"payload_name." << i << "\"=" << DataPLNAMES[i].Name;
      out.end();
    }
  }
  out.end();
  // A comment line after the names; the reader skips it as a comment.
  out.line("; Voxa Version 1.10");
  return std::move(out.text);
}

// The extension after the last folder separator becomes ".DBK". Example: "C:\dp\plane.txt" becomes
// "C:\dp\plane.DBK". "C:\dp.v\plane" becomes "C:\dp.v\plane.DBK", because its dot lies before the
// folder end.
std::string BackupPathFor(const std::string& path) {
  const size_t folderEnd = path.find_last_of("\\:/");
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && (folderEnd == std::string::npos || dot > folderEnd))
    return path.substr(0, dot) + ".DBK";
  return path + ".DBK";
}

bool WriteDPFile(const std::string& path, DocumentWindows& windows) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status counts a dangling link as existing. When the status fails, ec takes the error
  // and the file counts as absent.
  const bool exists = fs::exists(fs::symlink_status(path, ec));
  // Cancel returns false with nothing written and DPChanged unchanged.
  if (exists && platform::MessageBox("DP File Save", "File already exist. Overwrite ?",
                                     platform::MsgIcon::None,
                                     platform::MsgOk | platform::MsgCancel) != platform::MsgOk)
    return false;

  const std::string text = FormatDPText(SimVersion);
  windows.showComments();  // blank comment lines are gone

  ReplaceWithBackup(path, BackupPathFor(path), text, BackupRule::Required);

  // DPChanged is cleared only after ReplaceWithBackup returns, so the document shows as saved only
  // after the write.
  DPChanged = false;
  windows.setMainCaption("Voxa   [" + path + "]");
  windows.setOpenFileName(path);
  AddToHistory(path);
  return true;
}

}  // namespace voxa

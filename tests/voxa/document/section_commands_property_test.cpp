// Random command sequences on random small documents: after every command the
// tables stay consistent with each other, with the box numbers and with the
// tab lists, and the document survives a save and a load.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/voxa/document/command_script.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"

namespace {

using namespace voxa;
using voxa_test::kSectionNames;
using voxa_test::listName;

// Every table a command may change, plus the box-number slots, compared all at once by the
// defaulted ==.
struct Snapshot {
  std::vector<RECBOX> boxes;
  std::vector<std::vector<TBoxMapRec>> boxMaps;
  std::vector<RECSYSTEM> systems;
  std::vector<std::vector<RECEFFECT>> effects;
  std::vector<RECGUNSTATION> stations;
  std::vector<std::vector<TGunRec>> guns;
  std::vector<THardPointRec> hardPoints;
  std::vector<RECPAYLOAD> points;
  std::vector<std::vector<RECPAYLD>> payloads;
  std::vector<std::string> boxNumbers;
  bool operator==(const Snapshot&) const = default;

  // Moves the document's tables out (and back in).
  static Snapshot takeOut() {
    // The globals are left moved-from, valid but unspecified. Callers reassign them before use, as
    // expectSaveAndLoadKeep does with BOXNORefs.
    return {std::move(DataBOXES),      std::move(DataBOXMAPS),     std::move(DataSYSTEMS),
            std::move(DataEFFECTS),    std::move(DataGUNSTATIONS), std::move(DataGUNS),
            std::move(DataHARDPOINTS), std::move(DataPLNAMES),     std::move(DataPAYLOADS),
            std::move(BOXNORefs)};
  }
  // Moves each member back into its global and leaves this snapshot moved-from, so it is called at
  // most once per snapshot.
  void putBack() {
    DataBOXES = std::move(boxes);
    DataBOXMAPS = std::move(boxMaps);
    DataSYSTEMS = std::move(systems);
    DataEFFECTS = std::move(effects);
    DataGUNSTATIONS = std::move(stations);
    DataGUNS = std::move(guns);
    DataHARDPOINTS = std::move(hardPoints);
    DataPLNAMES = std::move(points);
    DataPAYLOADS = std::move(payloads);
    BOXNORefs = std::move(boxNumbers);
  }

  // What a save and a load give back. The file holds each box's corners as
  // lower and upper values, leaves out box maps without part and parts
  // without part number (with their effects), gives a box without maps a
  // new one, keeps no library name of a plain effect nor parameters of a
  // library effect, and no location of a part without one.
  Snapshot asReadBack() const {
    Snapshot s = *this;
    for (RECBOX& b : s.boxes) {
      auto order = [](double& lo, double& hi) {
        // Only an out-of-order pair swaps: for example, LR1 2 and LR2 -1 read back as -1 and 2.
        if (lo > hi) std::swap(lo, hi);
      };
      order(b.LR1, b.LR2);
      order(b.UL1, b.UL2);
      order(b.FA1, b.FA2);
    }
    for (auto& maps : s.boxMaps) {
      std::erase_if(maps, [](const TBoxMapRec& m) { return m.PartNo == NoPart; });
      // A box whose maps all lacked a part, or that had none, reads back with exactly one new map
      // record.
      if (maps.empty()) maps.push_back(NewBoxMapRecord());
    }
    // Walks from the end so that each erase leaves the indexes still to visit in place. Effects
    // are erased at the same index, so they stay paired with their part.
    for (size_t i = s.systems.size(); i-- > 0;) {
      if (s.systems[i].PartNo != NoPart) continue;
      s.systems.erase(s.systems.begin() + static_cast<std::ptrdiff_t>(i));
      s.effects.erase(s.effects.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (RECSYSTEM& part : s.systems)
      if (!part.HasLocation) part.LR = part.UL = part.FA = 0;
    for (auto& list : s.effects)
      for (RECEFFECT& e : list) {
        if (e.Effect == "LIBRARY") {
          e.Par1 = e.Par2 = 0;
        } else {
          e.LibName.clear();
        }
      }
    return s;
  }
};

// Everything comes from the seed, so the seed shown in a failure trace replays the same document
// and commands.
class Generator {
 public:
  explicit Generator(uint32_t seed) : rng_(seed) {}

  // Uniform over 0..n-1. An n of 0 or less gives 0, so picking from an empty list still yields an
  // index, one that names no entry.
  int below(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }
  // Quarter steps from -5 to 5: below(41) gives 0..40, then minus 20 and times 0.25. Quarters are
  // exact in binary, so no rounding error creeps in.
  double coordinate() { return (below(41) - 20) * 0.25; }
  // A letter and a digit, such as "K7". Equal names on different entries are possible.
  std::string name() {
    std::string text(1, static_cast<char>('A' + below(26)));
    text += std::to_string(below(10));
    return text;
  }
  // NoPart one time in four, so the read-back rules for entries without a part number come into
  // play. Otherwise the part number is 1..5.
  int32_t partNo() { return chance(25) ? NoPart : 1 + below(5); }

  // Builds a fresh document with up to four boxes of up to three maps each, three parts with up to
  // two effects each, two gun stations with up to two guns each, three hard points, and three
  // payload points with up to two payloads each.
  void document() {
    ResetDocumentState();
    for (int i = below(5); i-- > 0;) {
      double c[6];
      for (double& v : c) v = coordinate();
      DataBOXES.push_back({name(), c[0], c[1], c[2], c[3], c[4], c[5]});
      DataBOXMAPS.emplace_back();
      for (int j = below(4); j-- > 0;) DataBOXMAPS.back().push_back({below(101), partNo()});
    }
    // Each slot from 1 to BoxNumberCount has a one-in-ten chance to name an existing box by its
    // index text. With no boxes, every slot stays empty.
    for (int k = 1; k <= BoxNumberCount && !DataBOXES.empty(); ++k)
      if (chance(10))
        BOXNORefs[static_cast<size_t>(k)] =
            std::to_string(below(static_cast<int>(DataBOXES.size())));
    for (int i = below(4); i-- > 0;) {
      const bool located = chance(50);
      // An unlocated part gets zero coordinates, the values asReadBack expects after a load.
      DataSYSTEMS.push_back({below(200), partNo(), name(), located, located ? coordinate() : 0,
                             located ? coordinate() : 0, located ? coordinate() : 0});
      DataEFFECTS.emplace_back();
      for (int j = below(3); j-- > 0;) {
        if (chance(30)) {
          // A library effect carries a LibName and zero parameters, and a plain one carries
          // parameters and an empty LibName. Either way asReadBack predicts no loss for them.
          DataEFFECTS.back().push_back({below(100), "LIBRARY", 0, 0, name()});
        } else {
          DataEFFECTS.back().push_back({below(100), name(), below(4), below(4), ""});
        }
      }
    }
    for (int i = below(3); i-- > 0;) {
      RECGUNSTATION s = NewGunStationRecord();
      s.Trigger = below(5);
      s.PartNo = partNo();
      s.LR = coordinate();
      s.Heading = coordinate();
      DataGUNSTATIONS.push_back(s);
      DataGUNS.emplace_back();
      for (int j = below(3); j-- > 0;) {
        TGunRec g;
        g.MaxAmmo = below(1000);
        g.LR = coordinate();
        DataGUNS.back().push_back(g);
      }
    }
    for (int i = below(4); i-- > 0;)
      DataHARDPOINTS.push_back({coordinate(), coordinate(), coordinate()});
    for (int i = below(4); i-- > 0;) {
      DataPLNAMES.push_back({name()});
      DataPAYLOADS.emplace_back();
      for (int j = below(3); j-- > 0;)
        DataPAYLOADS.back().push_back({below(4), name(), below(5), below(5)});
    }
  }

  // A command of the script language, mostly on entries that exist.
  std::string command(const HeadlessWindows& windows) {
    static const char* const verbs[] = {"New",   "Del",   "Copy",  "Cut",
                                        "Paste", "Move<", "Move>", "Mirror"};
    // A pick of 0..29 selects a tab, 30 starts a new document, and 31..99 applies a verb to a
    // section.
    const int pick = below(100);
    if (pick < 30) {
      const auto list = static_cast<TabList>(below(static_cast<int>(HeadlessWindows::kLists)));
      const int count = static_cast<int>(windows.tabs[static_cast<size_t>(list)].size());
      // One time in twenty the index is -1, meaning no selection. Otherwise it is an index in the
      // list, or 0 when the list is empty.
      const int index = chance(5) ? -1 : below(count);
      return std::string("Select ") + listName(list) + " " + std::to_string(index);
    }
    if (pick < 31) return "NewDocument";
    // Any of the eight verbs on any of the nine section names.
    return std::string(verbs[below(8)]) + " " + kSectionNames[below(9)];
  }

 private:
  std::mt19937 rng_;
};

// Tabs "0" .. count-1.
bool countsUp(const std::vector<std::string>& tabs, size_t count) {
  if (tabs.size() != count) return false;
  for (size_t i = 0; i < count; ++i)
    if (tabs[i] != std::to_string(i)) return false;
  return true;
}

template <class Lists>
void expectChildTabs(const HeadlessWindows& w, TabList parent, TabList child, const Lists& lists) {
  const int p = w.tabIndex(parent);
  const auto& tabs = w.tabs[static_cast<size_t>(child)];
  if (NamesEntry(p, lists.size())) {
    EXPECT_TRUE(countsUp(tabs, lists[static_cast<size_t>(p)].size())) << listName(child);
  } else {
    EXPECT_TRUE(tabs.empty()) << listName(child);
  }
}

// Parent and child tables must have equal lengths, every filled box-number slot must name an
// existing box, and each list's tabs must count up to its table's size.
void expectConsistent(const HeadlessWindows& w) {
  EXPECT_EQ(DataBOXMAPS.size(), DataBOXES.size());
  EXPECT_EQ(DataEFFECTS.size(), DataSYSTEMS.size());
  EXPECT_EQ(DataGUNS.size(), DataGUNSTATIONS.size());
  EXPECT_EQ(DataPAYLOADS.size(), DataPLNAMES.size());

  // A slot holds one owner by construction; each must be a box that exists,
  // in the form the writer and the box-number window compare against.
  ASSERT_EQ(BOXNORefs.size(), static_cast<size_t>(BoxNumberCount + 1));
  for (size_t k = 1; k < BOXNORefs.size(); ++k) {
    const std::string& slot = BOXNORefs[k];
    if (slot.empty()) continue;
    bool named = false;
    // Only the exact to_string form of an index counts, so a slot holding "01" fails here.
    for (size_t i = 0; i < DataBOXES.size() && !named; ++i) named = slot == std::to_string(i);
    EXPECT_TRUE(named) << "box number " << k << " names \"" << slot << "\"";
  }

  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::BOX)], DataBOXES.size()));
  // BOXNO shows one tab per box, just like BOX.
  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::BOXNO)], DataBOXES.size()));
  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::STRING)], DataSYSTEMS.size()));
  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::GUNSTATION)], DataGUNSTATIONS.size()));
  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::HP)], DataHARDPOINTS.size()));
  EXPECT_TRUE(countsUp(w.tabs[static_cast<size_t>(TabList::PLPOINT)], DataPLNAMES.size()));
  expectChildTabs(w, TabList::BOX, TabList::BOXMAP, DataBOXMAPS);
  expectChildTabs(w, TabList::STRING, TabList::EFFECT, DataEFFECTS);
  expectChildTabs(w, TabList::GUNSTATION, TabList::GUN, DataGUNS);
  expectChildTabs(w, TabList::PLPOINT, TabList::PAYLOAD, DataPAYLOADS);
}

// Formats the document as .dp text, parses it into emptied tables, compares the result with what
// asReadBack predicts, then puts the original tables back so the sequence goes on unchanged.
void expectSaveAndLoadKeep() {
  const std::string text = FormatDPText("2");
  Snapshot document = Snapshot::takeOut();
  // takeOut left BOXNORefs moved-from. The parse needs BoxNumberCount+1 empty slots to fill.
  BOXNORefs.assign(BoxNumberCount + 1, std::string());
  // A separate window set, so the parse leaves the tab lists that the sequence checks untouched.
  HeadlessWindows reader;
  ParseDPText(text, reader);
  Snapshot readBack = Snapshot::takeOut();
  // Compared with EXPECT_TRUE because Snapshot has no printer. The .dp text is shown on failure
  // instead.
  EXPECT_TRUE(readBack == document.asReadBack()) << text;
  document.putBack();
}

// 2000 seeds with eight commands each. The whole state is checked after every command, and the
// save-and-load check runs after each change or new document.
TEST(SectionCommandsProperty, RandomSequencesKeepTheDocumentConsistent) {
  constexpr int kSequences = 2000;
  constexpr int kCommands = 8;
  for (int seq = 0; seq < kSequences; ++seq) {
    Generator gen(static_cast<uint32_t>(seq));
    gen.document();
    HeadlessWindows windows;
    // Brings the tab lists in line with the fresh document before the first command.
    voxa_test::showLoaded(windows);
    expectSaveAndLoadKeep();
    std::string script;
    for (int n = 0; n < kCommands; ++n) {
      const std::string command = gen.command(windows);
      script += command + "; ";
      // The command's changed flag as text, where "1" means the command reports a change.
      const std::string changed = voxa_test::run(command, windows);
      // The trace carries the seed and the script so far, enough to replay the failing sequence.
      SCOPED_TRACE("seed " + std::to_string(seq) + ": " + script);
      expectConsistent(windows);
      // Selections, copies and commands that report no change leave the
      // tables as they were checked last.
      if (changed == "1" || command == "NewDocument") expectSaveAndLoadKeep();
      // Stops at the first failing seed, so one failure does not repeat across later commands and
      // seeds.
      if (HasFailure()) return;
    }
  }
  ResetDocumentState();
}

}  // namespace

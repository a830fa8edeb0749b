/*
 * Drives the section commands (new, delete, copy, cut, paste, move, mirror) on a fixed five-box
 * document and checks the results as text. describe turns the tables, box-number slots,
 * clipboards, paste states, tab lists and call counts into one line per key, so each case names
 * only the lines it expects to differ from the fixture. The remaining tests call the command
 * functions directly to check the exact call order, how box-number slots are read, stale tab
 * lists, a missing child list, the empty clipboard marker, and the saved text against a golden
 * file.
 */
#include "voxa/document/section_commands.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

#include "tests/support/test_support.h"
#include "tests/voxa/document/command_script.h"
#include "tests/voxa/document/recording_windows.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"
#include "voxa/document/number_text.h"
#include "voxa/document/settings_file.h"

namespace {

using namespace voxa;
using voxa_test::kSectionNames;
using voxa_test::kSections;
using voxa_test::listName;
using voxa_test::RecordingWindows;
using voxa_test::run;
using Strings = std::vector<std::string>;

// Numbers in the form the .dp text uses, so expectations read "-1.5" or "0.5".
std::string num(double x) { return RealToFileText(x); }

// Only ammo and LR are set. describe prints the ammo.
TGunRec gun(int32_t ammo, double lr) {
  TGunRec g;
  g.MaxAmmo = ammo;
  g.LR = lr;
  return g;
}

// describe prints the trigger, the part number and the LR in brackets, as in "1#2[-1.25]".
RECGUNSTATION station(int32_t trigger, int32_t partNo, double lr) {
  RECGUNSTATION s = NewGunStationRecord();
  s.Trigger = trigger;
  s.PartNo = partNo;
  s.LR = lr;
  s.Speed = 850;
  return s;
}

// Five boxes (box 0 with three maps; box numbers on boxes 0, 1, 2 and 4),
// three parts, two gun stations, three hard points and three payload points
// with payloads.
void buildFixture() {
  ResetDocumentState();
  RemLines = {"; fixture"};
  DataBOXES = {{"Nose", -1.5, 0.25, 2, 0.5, 1, 4},
               {"LWing", -5, 0, -1, -1, 0.5, 1},
               {"RWing", 1, 0, -1, 5, 0.5, 1},
               {"Tail", -0.5, 0, -6, 0.5, 1.5, -4},
               {"Fin", 0, 0.5, -6, 0.25, 2, -5}};
  // Box 3 has no maps. Box 0's three map ratios add up to 100.
  DataBOXMAPS = {{{60, 1}, {30, 2}, {10, 3}}, {{100, 2}}, {{100, 3}}, {}, {{50, 1}}};
  // Slot k holds the index text of the box that box number k belongs to. Box 3 has no number.
  BOXNORefs[1] = "0";
  BOXNORefs[2] = "0";
  BOXNORefs[7] = "1";
  BOXNORefs[8] = "2";
  BOXNORefs[12] = "2";
  BOXNORefs[40] = "4";
  DataSYSTEMS = {{100, 1, "Engine", true, 0.5, 0, 2.25},
                 {50, 2, "Pilot", false, 0, 0, 0},
                 {80, 3, "Tank", false, 0, 0, 0}};
  // The second part has no effects. The third mixes a plain effect with a library one.
  DataEFFECTS = {
      {{50, "Smoke", 1, 2, ""}}, {}, {{10, "Fire", 0, 3, ""}, {20, "LIBRARY", 0, 0, "fx_fire"}}};
  DataGUNSTATIONS = {station(1, 2, -1.25), station(2, 1, 2.5)};
  // Only the first station has guns.
  DataGUNS = {{gun(500, 0.1), gun(400, -0.1)}, {}};
  DataHARDPOINTS = {{-2, 0, 1}, {2, 0, 1}, {0.5, -0.25, 0}};
  DataPLNAMES = {{"Bombs"}, {"Rockets"}, {"Tanks"}};
  DataPAYLOADS = {
      {{0, "bomb500", 1, 0}, {1, "bomb500", 1, 0}}, {{2, "rocket", 4, 0}}, {{0, "droptank", 0, 0}}};
  MiscLines = {"a=1"};
}

template <class T, class F>
std::string joined(const std::vector<T>& items, F each) {
  std::string out;
  // Appended piece by piece: no false -Wrestrict alarm from GCC 12.
  for (size_t i = 0; i < items.size(); ++i) {
    if (i) out += ' ';
    out += each(items[i]);
  }
  return out;
}

// Ratio/part pairs, such as {60/1 30/2 10/3} for box 0.
std::string mapsText(const std::vector<TBoxMapRec>& maps) {
  return "{" +
         joined(maps,
                [](const TBoxMapRec& m) {
                  return std::to_string(m.Ratio) + "/" + std::to_string(m.PartNo);
                }) +
         "}";
}
// Only the name and the LR range are shown, so a box mirror shows up as these two numbers
// changing.
std::string boxText(const RECBOX& b) { return b.Name + "[" + num(b.LR1) + "," + num(b.LR2) + "]"; }
std::string effectsText(const std::vector<RECEFFECT>& effects) {
  return "{" + joined(effects, [](const RECEFFECT& e) { return std::to_string(e.Ratio); }) + "}";
}
std::string gunsText(const std::vector<TGunRec>& guns) {
  return "{" + joined(guns, [](const TGunRec& g) { return std::to_string(g.MaxAmmo); }) + "}";
}
std::string payloadsText(const std::vector<RECPAYLD>& payloads) {
  return "{" +
         joined(payloads,
                [](const RECPAYLD& p) { return std::to_string(p.MountNo) + ":" + p.Payload; }) +
         "}";
}

// The document and the windows' tab lists as short lines, by key.
std::map<std::string, std::string> describe(const RecordingWindows& windows) {
  std::map<std::string, std::string> d;
  std::string boxes;
  for (size_t i = 0; i < DataBOXES.size(); ++i)
    boxes += (i ? " " : "") + boxText(DataBOXES[i]) +
             (i < DataBOXMAPS.size() ? mapsText(DataBOXMAPS[i]) : "?");
  d["boxes"] = boxes;
  std::string numbers;
  // Only filled slots, as number=box, such as "1=0 2=0 7=1".
  for (size_t k = 1; k < BOXNORefs.size(); ++k)
    if (!BOXNORefs[k].empty())
      numbers += (numbers.empty() ? "" : " ") + std::to_string(k) + "=" + BOXNORefs[k];
  d["numbers"] = numbers;
  std::string parts;
  for (size_t i = 0; i < DataSYSTEMS.size(); ++i)
    parts += (i ? " " : "") + DataSYSTEMS[i].Name + "#" + std::to_string(DataSYSTEMS[i].PartNo) +
             (i < DataEFFECTS.size() ? effectsText(DataEFFECTS[i]) : "?");
  d["parts"] = parts;
  std::string stations;
  for (size_t i = 0; i < DataGUNSTATIONS.size(); ++i)
    stations += (i ? " " : "") + std::to_string(DataGUNSTATIONS[i].Trigger) + "#" +
                std::to_string(DataGUNSTATIONS[i].PartNo) + "[" + num(DataGUNSTATIONS[i].LR) + "]" +
                (i < DataGUNS.size() ? gunsText(DataGUNS[i]) : "?");
  d["stations"] = stations;
  d["hp"] = joined(DataHARDPOINTS, [](const THardPointRec& h) { return num(h.LR); });
  std::string points;
  for (size_t i = 0; i < DataPLNAMES.size(); ++i)
    points += (i ? " " : "") + DataPLNAMES[i].Name +
              (i < DataPAYLOADS.size() ? payloadsText(DataPAYLOADS[i]) : "?");
  d["payloads"] = points;

  std::string tabs;
  for (size_t l = 0; l < HeadlessWindows::kLists; ++l) {
    const auto& captions = windows.tabs[l];
    bool plain = true;
    // A list whose captions are 0..n-1 prints as a range. Any other captions are listed in full.
    for (size_t i = 0; i < captions.size(); ++i) plain = plain && captions[i] == std::to_string(i);
    // For example, five tabs with the last selected print "BOX 0-4@4", and an empty list with no
    // selection prints "BOXMAP none@-".
    std::string text = captions.empty() ? "none"
                       : plain
                           ? "0-" + std::to_string(captions.size() - 1)
                           : "[" + joined(captions, [](const std::string& s) { return s; }) + "]";
    // A negative index means no selection and prints "-".
    const int at = windows.index[l];
    tabs += std::string(l ? " " : "") + listName(static_cast<TabList>(l)) + " " + text + "@" +
            (at < 0 ? "-" : std::to_string(at));
  }
  d["tabs"] = tabs;

  // A clipboard marked empty shows "-", but its child list still prints, so a lone child copy
  // reads like "BOX -{30/2}".
  d["clip"] = "BOX " + (ClipBOXEmpty() ? std::string("-") : boxText(ClipBOX)) +
              mapsText(ClipBOXMAPS) + " SYSTEM " +
              (ClipSYSTEMEmpty() ? std::string("-") : ClipSYSTEM.Name) + effectsText(ClipEFFECTS) +
              " GUNSTATION " +
              (ClipGUNSTATIONEmpty() ? std::string("-") : std::to_string(ClipGUNSTATION.Trigger)) +
              gunsText(ClipGUNS) + " HP " + (ClipHPEmpty() ? std::string("-") : num(ClipHP.LR)) +
              " PLNAME " + (ClipPLNAMEEmpty() ? std::string("-") : ClipPLNAME.Name) +
              payloadsText(ClipPAYLOADS);
  std::string paste;
  for (size_t i = 0; i < std::size(kSections); ++i)
    paste +=
        std::string(i ? " " : "") + kSectionNames[i] + (PasteEnabled(kSections[i]) ? "+" : "-");
  d["paste"] = paste;
  d["strlist"] = std::to_string(static_cast<int>(windows.stringListTab));
  // These two counts let a case check how often the mount list was refilled and the blueprint
  // redrawn.
  d["comboHP"] = std::to_string(windows.callsStartingWith("fillComboBoxHP").size());
  d["redraws"] = std::to_string(windows.callsStartingWith("redrawBluePrint").size());
  return d;
}

class SectionCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    buildFixture();
    // With show handlers on, runChange updates the child tabs as the windows would. The calls made
    // while loading are then dropped, so counts start at zero.
    windows.showHandlers = true;
    voxa_test::showLoaded(windows);
    windows.calls.clear();
  }
  void TearDown() override { ResetDocumentState(); }

  // Runs the commands; their changed flags go to the "changed" line.
  std::map<std::string, std::string> runAll(const Strings& commands) {
    std::string changed;
    // The flags are joined by spaces, in command order.
    for (const auto& c : commands) changed += (changed.empty() ? "" : " ") + run(c, windows);
    auto d = describe(windows);
    d["changed"] = changed;
    return d;
  }

  RecordingWindows windows;
};

struct Case {
  const char* name;
  Strings commands;
  // The lines that differ from the fixture's; every other line must not change.
  std::map<std::string, std::string> changes;
};

TEST_F(SectionCommands, FixtureAsLoaded) {
  const auto d = describe(windows);
  EXPECT_EQ(d.at("boxes"),
            "Nose[-1.5,0.5]{60/1 30/2 10/3} LWing[-5,-1]{100/2} RWing[1,5]{100/3} "
            "Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}");
  EXPECT_EQ(d.at("numbers"), "1=0 2=0 7=1 8=2 12=2 40=4");
  EXPECT_EQ(d.at("tabs"),
            "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
            "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0");
  // While nothing has been copied, payload points and payloads already accept a paste, and no
  // other section does.
  EXPECT_EQ(d.at("paste"), "BOX- BOXMAP- SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+");
}

// Each case starts from a rebuilt fixture and fresh windows, runs its commands, and compares every
// line: the lines it names against its own text, all others against the fixture's.
TEST_F(SectionCommands, Sequences) {
  // In the changed lines, "1" means changed, "0" means nothing to do, and "-" marks Select, Copy
  // and NewDocument, which report no flag. Example, deleting box 2 and then adding one: slots 8
  // and 12, which named RWing, empty; slot 40 follows Fin from 4 to 3; the new box is appended at
  // 4 with no maps, so BOXMAP shows none and no selection.
  const std::vector<Case> cases = {
      {"new in an empty document",
       {"NewDocument", "New BOX", "New BOXMAP", "New SYSTEM", "New EFFECT", "New GUNSTATION",
        "New GUN", "New HP", "New PLPOINT", "New PAYLOAD"},
       {{"boxes", "*** New Box *** (0)[0,0]{0/-99}"},
        {"numbers", ""},
        {"parts", "*** New Part *** (0)#-99{0}"},
        {"stations", "0#-99[0]{0}"},
        {"hp", "0"},
        {"payloads", "*** New Payload *** (0){0:}"},
        {"tabs",
         "BOX 0-0@0 BOXMAP 0-0@0 BOXNO 0-0@0 STRING 0-0@0 EFFECT 0-0@0 GUNSTATION 0-0@0 "
         "GUN 0-0@0 HP 0-0@0 PLPOINT 0-0@0 PAYLOAD 0-0@0"},
        {"comboHP", "1"},
        {"redraws", "4"},
        {"changed", "- 1 1 1 1 1 1 1 1 1"}}},
      {"delete then new of a box renumbers the later boxes' numbers",
       {"Select BOX 2", "Del BOX", "New BOX"},
       {{"boxes",
         "Nose[-1.5,0.5]{60/1 30/2 10/3} LWing[-5,-1]{100/2} Tail[-0.5,0.5]{} "
         "Fin[0,0.25]{50/1} *** New Box *** (4)[0,0]{}"},
        {"numbers", "1=0 2=0 7=1 40=3"},
        {"tabs",
         "BOX 0-4@4 BOXMAP none@- BOXNO 0-4@4 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"redraws", "2"},
        {"changed", "- 1 1"}}},
      {"delete of the first box selects the new first",
       {"Del BOX"},
       {{"boxes", "LWing[-5,-1]{100/2} RWing[1,5]{100/3} Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"numbers", "7=0 8=1 12=1 40=3"},
        {"tabs",
         "BOX 0-3@0 BOXMAP 0-0@0 BOXNO 0-3@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"redraws", "1"},
        {"changed", "1"}}},
      {"copy and paste of a box takes its maps and shifts later numbers",
       {"Select BOX 1", "Copy BOX", "Paste BOX"},
       {{"boxes",
         "Nose[-1.5,0.5]{60/1 30/2 10/3} LWing[-5,-1]{100/2} LWing[-5,-1]{100/2} "
         "RWing[1,5]{100/3} Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"numbers", "1=0 2=0 7=1 8=3 12=3 40=5"},
        {"tabs",
         "BOX 0-5@1 BOXMAP 0-0@0 BOXNO 0-5@1 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX LWing[-5,-1]{100/2} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX+ BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"redraws", "1"},
        {"changed", "- - 1"}}},
      {"moves at both ends change nothing, not even the clipboards",
       {"Move< BOX", "Move< BOXMAP", "Select BOX 4", "Move> BOX", "Select BOX 0", "Select BOXMAP 2",
        "Move> BOXMAP", "Move< SYSTEM", "Move< GUNSTATION", "Select HP 2", "Move> HP",
        "Select PLPOINT 2", "Move> PLPOINT"},
       {{"tabs",
         "BOX 0-4@0 BOXMAP 0-2@2 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@2 PLPOINT 0-2@2 PAYLOAD 0-0@0"},
        {"changed", "0 0 - 0 - - 0 0 0 - 0 - 0"}}},
      {"move forward and back: box numbers follow their boxes both ways",
       {"Select BOX 2", "Move< BOX"},
       {{"boxes",
         "Nose[-1.5,0.5]{60/1 30/2 10/3} RWing[1,5]{100/3} LWing[-5,-1]{100/2} "
         "Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"numbers", "1=0 2=0 7=2 8=1 12=1 40=4"},
        {"tabs",
         "BOX 0-4@1 BOXMAP 0-0@0 BOXNO 0-4@1 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX LWing[-5,-1]{100/2} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX+ BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"redraws", "1"},
        {"changed", "- 1"}}},
      {"move back returns boxes and numbers to where they were",
       {"Select BOX 2", "Move< BOX", "Move> BOX"},
       {{"tabs",
         "BOX 0-4@2 BOXMAP 0-0@0 BOXNO 0-4@2 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX LWing[-5,-1]{100/2} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX+ BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"redraws", "2"},
        {"changed", "- 1 1"}}},
      {"a box-map move marks the box clipboard empty",
       {"Select BOX 1", "Copy BOX", "Select BOX 0", "Move> BOXMAP"},
       {{"boxes",
         "Nose[-1.5,0.5]{30/2 60/1 10/3} LWing[-5,-1]{100/2} RWing[1,5]{100/3} "
         "Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@1 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX -{30/2} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX- BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"changed", "- - - 1"}}},
      {"moves of parts, stations, hard points and payload points",
       {"Move> SYSTEM", "Move> GUNSTATION", "Move> HP", "Move> PLPOINT"},
       {{"parts", "Pilot#2{} Engine#1{50} Tank#3{10 20}"},
        {"stations", "2#1[2.5]{} 1#2[-1.25]{500 400}"},
        {"hp", "2 -2 0.5"},
        {"payloads", "Rockets{2:rocket} Bombs{0:bomb500 1:bomb500} Tanks{0:droptank}"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@1 EFFECT 0-0@0 GUNSTATION 0-1@1 "
         "GUN 0-1@0 HP 0-2@1 PLPOINT 0-2@1 PAYLOAD 0-1@0"},
        {"clip", "BOX -{} SYSTEM Pilot{} GUNSTATION 2{} HP 2 PLNAME Rockets{2:rocket}"},
        {"paste", "BOX- BOXMAP- SYSTEM+ EFFECT- GUNSTATION+ GUN- HP+ PLPOINT+ PAYLOAD+"},
        {"strlist", "2"},
        {"redraws", "2"},
        {"changed", "1 1 1 1"}}},
      {"cut and paste of the only box loses its numbers",
       {"Del BOX", "Del BOX", "Del BOX", "Del BOX", "Cut BOX", "Paste BOX"},
       {{"boxes", "Fin[0,0.25]{50/1}"},
        {"numbers", ""},
        {"tabs",
         "BOX 0-0@0 BOXMAP 0-0@0 BOXNO 0-0@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX Fin[0,0.25]{50/1} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX+ BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"redraws", "6"},
        {"changed", "1 1 1 1 1 1"}}},
      {"a child paste after a parent copy inserts only the first child",
       {"Copy BOX", "Select BOX 1", "Paste BOXMAP"},
       {{"boxes",
         "Nose[-1.5,0.5]{60/1 30/2 10/3} LWing[-5,-1]{100/2 60/1} RWing[1,5]{100/3} "
         "Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"tabs",
         "BOX 0-4@1 BOXMAP 0-1@0 BOXNO 0-4@1 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX Nose[-1.5,0.5]{60/1 30/2 10/3} SYSTEM -{} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX+ BOXMAP+ SYSTEM- EFFECT- GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"changed", "- - 1"}}},
      {"copy of a payload point, then of a payload, then paste of the point",
       {"Select PLPOINT 1", "Copy PLPOINT", "Select PLPOINT 0", "Copy PAYLOAD", "Select PLPOINT 2",
        "Paste PLPOINT"},
       {{"payloads",
         "Bombs{0:bomb500 1:bomb500} Rockets{2:rocket} Tanks{0:droptank} Rockets{0:bomb500}"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-3@2 PAYLOAD 0-0@0"},
        {"clip", "BOX -{} SYSTEM -{} GUNSTATION -{} HP - PLNAME Rockets{0:bomb500}"},
        {"changed", "- - - - - 1"}}},
      {"new hard point keeps the selection; delete leaves mount numbers",
       {"Select HP 1", "New HP", "Select HP 0", "Del HP"},
       {{"hp", "2 0.5 0"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"comboHP", "2"},
        {"redraws", "2"},
        {"changed", "- 1 - 1"}}},
      {"paste of a hard point refills the mount list",
       {"Select HP 2", "Copy HP", "Select HP 0", "Paste HP"},
       {{"hp", "-2 0.5 2 0.5"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-3@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX -{} SYSTEM -{} GUNSTATION -{} HP 0.5 PLNAME -{}"},
        {"paste", "BOX- BOXMAP- SYSTEM- EFFECT- GUNSTATION- GUN- HP+ PLPOINT+ PAYLOAD+"},
        {"comboHP", "1"},
        {"redraws", "1"},
        {"changed", "- - - 1"}}},
      {"cut of the last gun and of the last effect",
       {"Select GUN 1", "Cut GUN", "Cut GUN", "Cut GUN", "Cut EFFECT"},
       {{"parts", "Engine#1{} Pilot#2{} Tank#3{10 20}"},
        {"stations", "1#2[-1.25]{} 2#1[2.5]{}"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT none@- GUNSTATION 0-1@0 "
         "GUN none@- HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX -{} SYSTEM -{50} GUNSTATION -{500} HP - PLNAME -{}"},
        {"paste", "BOX- BOXMAP- SYSTEM- EFFECT+ GUNSTATION- GUN+ HP- PLPOINT+ PAYLOAD+"},
        {"redraws", "2"},
        {"changed", "- 1 1 0 1"}}},
      {"paste of a part keeps its part number",
       {"Select STRING 2", "Copy SYSTEM", "Select STRING 0", "Paste SYSTEM"},
       {{"parts", "Engine#1{50} Tank#3{10 20} Pilot#2{} Tank#3{10 20}"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-3@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"clip", "BOX -{} SYSTEM Tank{10 20} GUNSTATION -{} HP - PLNAME -{}"},
        {"paste", "BOX- BOXMAP- SYSTEM+ EFFECT+ GUNSTATION- GUN- HP- PLPOINT+ PAYLOAD+"},
        {"changed", "- - - 1"}}},
      {"mirror of a box, a hard point, a gun station (none)",
       {"Mirror BOX", "Select HP 2", "Mirror HP", "Mirror GUNSTATION"},
       {{"boxes",
         "Nose[-0.5,1.5]{60/1 30/2 10/3} LWing[-5,-1]{100/2} RWing[1,5]{100/3} "
         "Tail[-0.5,0.5]{} Fin[0,0.25]{50/1}"},
        {"hp", "-2 2 -0.5"},
        {"tabs",
         "BOX 0-4@0 BOXMAP 0-2@0 BOXNO 0-4@0 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@2 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"redraws", "2"},
        {"changed", "1 - 1 0"}}},
      {"mirror of a box lying on the centre plane changes nothing",
       {"Select BOX 3", "Mirror BOX"},
       {{"tabs",
         "BOX 0-4@3 BOXMAP none@- BOXNO 0-4@3 STRING 0-2@0 EFFECT 0-0@0 GUNSTATION 0-1@0 "
         "GUN 0-1@0 HP 0-2@0 PLPOINT 0-2@0 PAYLOAD 0-1@0"},
        {"changed", "- 0"}}},
      {"new document: every paste refused, and commands without entries do nothing",
       {"Copy BOX",      "Copy SYSTEM",      "Copy GUNSTATION", "Copy HP",      "Copy PLPOINT",
        "Copy PAYLOAD",  "NewDocument",      "Paste BOX",       "Paste BOXMAP", "Paste SYSTEM",
        "Paste EFFECT",  "Paste GUNSTATION", "Paste GUN",       "Paste HP",     "Paste PLPOINT",
        "Paste PAYLOAD", "Mirror BOX",       "Mirror HP",       "Del BOX",      "Del HP",
        "Cut PLPOINT",   "Move> BOX",        "New BOXMAP"},
       {{"boxes", ""},
        {"numbers", ""},
        {"parts", ""},
        {"stations", ""},
        {"hp", ""},
        {"payloads", ""},
        {"tabs",
         "BOX none@- BOXMAP none@- BOXNO none@- STRING none@- EFFECT none@- "
         "GUNSTATION none@- GUN none@- HP none@- PLPOINT none@- PAYLOAD none@-"},
        {"comboHP", "1"},
        {"changed", "- - - - - - - 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"}}},
  };

  // Taken once from SetUp's state. Every line a case does not name must equal it.
  const auto fixture = describe(windows);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    buildFixture();
    // Fresh windows, so no selection or recorded call carries over from the previous case.
    windows = RecordingWindows();
    windows.showHandlers = true;
    voxa_test::showLoaded(windows);
    windows.calls.clear();
    auto expected = fixture;
    // The fixture has no changed line. Each case supplies its own.
    expected["changed"] = "";
    for (const auto& [key, line] : c.changes) {
      // A key describe does not produce would never be compared, so it stops the test.
      ASSERT_TRUE(expected.count(key)) << key;
      expected[key] = line;
    }
    const auto actual = runAll(c.commands);
    for (const auto& [key, line] : expected) EXPECT_EQ(actual.at(key), line) << key;
  }
}

TEST_F(SectionCommands, MirrorStoresWhatTheEditsReadBack) {
  windows.calls.clear();
  DataHARDPOINTS[1].LR = 0.1 + 0.2;  // 0.30000000000000004, shown as 0.3
  windows.setTabIndex(TabList::HP, 1);
  EXPECT_TRUE(MirrorEntry(Section::HP, windows));
  // Mirror stores the value read back from the edit's text, so LR is exactly TextToReal("-0.3")
  // and not -(0.1+0.2).
  EXPECT_EQ(DataHARDPOINTS[1].LR, TextToReal("-0.3"));
  // Both box values are read before the first edit stores.
  EXPECT_TRUE(MirrorEntry(Section::BOX, windows));
  // Box 0 is still selected: its LR range -1.5..0.5 mirrors to -0.5..1.5, and both edits are set
  // before the one redraw.
  EXPECT_EQ(windows.calls,
            (Strings{"setTabIndex HP 1", "setEditText EditLR -0.3", "redrawBluePrint",
                     "setEditText EditLR1 -0.5", "setEditText EditLR2 1.5", "redrawBluePrint"}));
}

TEST_F(SectionCommands, DeleteOfABoxShowsTheBoxNumberWindowOnce) {
  // With show handlers off, the record holds only what DeleteEntry asks for itself: the box list
  // rebuilt and set to index 0, the box-number list rebuilt to match, then one runChange and one
  // redraw.
  windows.showHandlers = false;
  windows.setTabIndex(TabList::BOX, 1);
  windows.calls.clear();
  EXPECT_TRUE(DeleteEntry(Section::BOX, windows));
  // The box window's show handler brings the box-number window to the same
  // box; its tabs are ready before.
  EXPECT_EQ(windows.calls,
            (Strings{"clearTabs BOX", "addTab BOX 0", "addTab BOX 1", "addTab BOX 2",
                     "addTab BOX 3", "setTabIndex BOX 0", "clearTabs BOXNO", "addTab BOXNO 0",
                     "addTab BOXNO 1", "addTab BOXNO 2", "addTab BOXNO 3", "setTabIndex BOXNO 0",
                     "runChange BOX", "redrawBluePrint"}));
}

TEST_F(SectionCommands, BoxNumberSlotsReadAsWholeNumbers) {
  BOXNORefs[3] = " 4";  // the file's rule allows leading blanks
  BOXNORefs[4] = "+2";
  BOXNORefs[5] = "x";   // no number: left alone
  BOXNORefs[6] = "2 ";  // no number either
  windows.setTabIndex(TabList::BOX, 1);
  // Deleting box 1 frees the slots that named it and lowers each slot naming a later box by one,
  // written back as plain digits: " 4" becomes "3" and "+2" becomes "1".
  DeleteEntry(Section::BOX, windows);
  EXPECT_EQ(BOXNORefs[3], "3");
  EXPECT_EQ(BOXNORefs[4], "1");
  EXPECT_EQ(BOXNORefs[5], "x");
  EXPECT_EQ(BOXNORefs[6], "2 ");
  EXPECT_EQ(BOXNORefs[7], "");  // box 1's number is free
  EXPECT_EQ(BOXNORefs[8], "1");
}

// Tab lists out of step with the tables (a load stopped half-way): an index
// that names no entry makes every command do nothing.
TEST_F(SectionCommands, TabsThatNameNoEntryDoNothing) {
  // The clipboards are filled first, so a paste that was wrongly allowed would add an entry, and a
  // copy taken from a stale index would alter the clip line.
  ClipBOX = DataBOXES[0];
  ClipBOXMAPS = DataBOXMAPS[0];
  ClipHP = DataHARDPOINTS[0];
  ClipPAYLOADS = DataPAYLOADS[0];
  for (TabList list : {TabList::BOX, TabList::HP, TabList::PLPOINT}) {
    // One extra tab at the end of each parent list, selected, so the index equals the table's
    // size: tab 5 for five boxes.
    windows.addTab(list, "stale");
    windows.setTabIndex(list, static_cast<int>(windows.tabs[static_cast<size_t>(list)].size()) - 1);
  }
  windows.calls.clear();
  const auto before = describe(windows);
  for (Section s :
       {Section::BOX, Section::BOXMAP, Section::HP, Section::PLPOINT, Section::PAYLOAD}) {
    EXPECT_FALSE(DeleteEntry(s, windows));
    EXPECT_FALSE(PasteEntry(s, windows));
    EXPECT_FALSE(MoveEntry(s, MoveWay::Forward, windows));
    EXPECT_FALSE(MirrorEntry(s, windows));
    // CopyEntry's result is not checked. The unchanged clip line shows that it copied nothing.
    CopyEntry(s, windows);
  }
  // A new child needs a selected parent entry, so it is refused while the parent index is stale.
  EXPECT_FALSE(NewEntry(Section::BOXMAP, windows));
  EXPECT_FALSE(NewEntry(Section::PAYLOAD, windows));
  auto after = describe(windows);
  EXPECT_EQ(after.at("boxes"), before.at("boxes"));
  EXPECT_EQ(after.at("numbers"), before.at("numbers"));
  EXPECT_EQ(after.at("hp"), before.at("hp"));
  EXPECT_EQ(after.at("payloads"), before.at("payloads"));
  EXPECT_EQ(after.at("clip"), before.at("clip"));
  // Only the hard-point list is refilled, as Delete always does.
  EXPECT_EQ(windows.calls, Strings{"fillComboBoxHP"});
}

// A box whose map list is missing is no place to move to: the box and its
// list change places together or not at all.
TEST_F(SectionCommands, MoveStopsAtAnEntryWithoutAChildList) {
  // Box 4 loses its map list. From box 3, the move that would swap with box 4 is refused, and the
  // move toward box 2 is allowed.
  DataBOXMAPS.pop_back();
  windows.setTabIndex(TabList::BOX, 3);
  const auto before = describe(windows);
  EXPECT_FALSE(MoveEntry(Section::BOX, MoveWay::Backward, windows));
  const auto after = describe(windows);
  EXPECT_EQ(after.at("boxes"), before.at("boxes"));
  EXPECT_EQ(after.at("numbers"), before.at("numbers"));
  EXPECT_TRUE(MoveEntry(Section::BOX, MoveWay::Forward, windows));
}

// The empty markers are ordinary values: a hard point at LR 999999 reads as
// an empty clipboard once copied, and Paste refuses it.
TEST_F(SectionCommands, HardPointAtTheEmptyMarkerIsNotPasted) {
  DataHARDPOINTS[0].LR = 999999;
  // The copy itself goes through. Only the value 999999 left in the clipboard makes it read as
  // empty.
  CopyEntry(Section::HP, windows);
  EXPECT_FALSE(PasteEnabled(Section::HP));
  EXPECT_FALSE(PasteEntry(Section::HP, windows));
  EXPECT_EQ(DataHARDPOINTS.size(), 3u);
}

TEST_F(SectionCommands, SavedAfterASequenceEqualsTheGoldenFile) {
  // A mix of moves, copies, pastes, mirrors, deletes and cuts across every section, all run from
  // the fixture in one go.
  for (const char* command :
       {"Select BOX 2",        "Move< BOX",        "Copy BOX",     "Paste BOX",
        "Select BOX 4",        "Mirror BOX",       "Select BOX 0", "Del BOX",
        "Select HP 0",         "Mirror HP",        "Cut PLPOINT",  "Paste PLPOINT",
        "Select STRING 2",     "Select EFFECT 1",  "Copy EFFECT",  "Select STRING 0",
        "Paste EFFECT",        "Move> GUNSTATION", "Select GUN 0", "Cut GUN",
        "Select GUNSTATION 0", "Paste GUN",        "New SYSTEM"})
    run(command, windows);
  const std::string text = FormatDPText("2");
  const auto golden = testing_support::testSource("voxa/document/golden") / "section_commands.dp";
  // With VOXA_UPDATE_GOLDEN set, the golden file is rewritten from this output before the compare,
  // so the compare passes and the change shows in the stored file.
  if (std::getenv("VOXA_UPDATE_GOLDEN")) testing_support::writeFile(golden, text);
  EXPECT_EQ(text, testing_support::readFile(golden));
}

}  // namespace

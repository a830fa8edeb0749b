// Voxa's samples: the trainer's damage profile, kind "2" and kind "1" (written by Voxa's own writer
// from tables built here), Voxa's program folder with VOXA.INI and ARMS.DAT,
// a few effect libraries and payload objects in CFS2's folder, and
// voxa.start naming the profile the run script opens.
#include <filesystem>
#include <string>

#include "samples/generator/generator.h"
#include "voxa/document/arms_file.h"
#include "voxa/document/document.h"
#include "voxa/document/dp_file.h"

namespace {

namespace fs = std::filesystem;
using namespace voxa;

const char* const kSettings =
    "; Voxa settings: name lists, simulator, wireframe options.\r\n"
    "; Window places and recent files are rewritten when Voxa closes.\r\n"
    "[PARTS]\r\n"
    "1=Engine\r\n"
    "2=Cockpit\r\n"
    "3=Left wing\r\n"
    "4=Right wing\r\n"
    "5=Tail\r\n"
    "6=Fuel tank\r\n"
    "[EFFECTS]\r\n"
    "Smoke\r\n"
    "Fire\r\n"
    "Explosion\r\n"
    "LIBRARY\r\n"
    "[TRIGGER]\r\n"
    "0=Pilot\r\n"
    "1=Rear gunner\r\n"
    "[SPEC]\r\n"
    "1=Machine gun\r\n"
    "2=Cannon\r\n"
    "[SOUND]\r\n"
    "0=None\r\n"
    "1=Light gun\r\n"
    "2=Heavy gun\r\n"
    "[MISC DATA]\r\n"
    "stall_speed=50\r\n"
    "engine_fire_chance=10\r\n"
    "[WIRE FRAME]\r\n"
    "ORIGINAL=NO\r\n"
    "CENTER=C\r\n"
    "MDLADRS=NO\r\n"
    "ERROR_LOG=YES\r\n"
    "[FLIGHT SIM]\r\n"
    "VER=2\r\n"
    // Every window inside a 1280 x 960 screen: three columns, with a strip
    // along the bottom for the icons of the payload and misc windows, whose
    // places when restored lie inside too.
    "[WIN BOX]\r\n"
    "512,0,380,316,wsNormal\r\n"
    "[WIN BOXNO]\r\n"
    "0,300,512,372,wsNormal\r\n"
    "[WIN SYSTEM]\r\n"
    "512,316,380,380,wsNormal\r\n"
    "[WIN GUN]\r\n"
    "892,0,388,596,wsNormal\r\n"
    "[WIN REM]\r\n"
    "0,672,512,174,wsNormal\r\n"
    "[WIN BP]\r\n"
    "0,0,512,300,wsNormal\r\n"
    "[WIN STRLIST]\r\n"
    "892,596,388,250,wsNormal\r\n"
    "[WIN HARDPOINT]\r\n"
    "512,696,380,150,wsNormal\r\n"
    "[WIN PAYLOAD]\r\n"
    "512,330,380,340,wsMinimized\r\n"
    "[WIN MISC_DATA]\r\n"
    "300,360,260,330,wsMinimized\r\n"
    "\r\n"
    "[File History]\r\n"
    "\r\n"
    "[END]\r\n";

RECGUNSTATION noseGuns() {
  RECGUNSTATION s = NewGunStationRecord();
  s.Trigger = 0;
  s.PartNo = 1;
  s.Spec = 1;
  s.Round = 0.06;
  s.Speed = 850;
  s.Trace = 2.5;
  s.Flush = 0.01;
  s.Range = 600;
  s.Sound = 1;
  s.Tracer = 20;
  s.Dice = "1d1*8";
  s.LR = 0;
  s.UL = 0.35;
  s.FA = 2.1;
  s.Weight = 1.2;
  return s;
}

void buildTrainerProfile() {
  ResetDocumentState();
  RemLines = {"; vx_trainer damage profile", "; Created or Modified by Voxa."};
  DataBOXES = {{"Nose", -0.6, -0.5, 1.2, 0.6, 0.6, 3.0},
               {"Cockpit", -0.5, -0.3, -0.8, 0.5, 0.9, 1.2},
               {"Left wing", -5.5, -0.3, -0.5, -0.6, 0.1, 1.0},
               {"Right wing", 0.6, -0.3, -0.5, 5.5, 0.1, 1.0},
               {"Tail", -1.8, -0.2, -5.6, 1.8, 1.4, -3.5}};
  // Every list holds two entries at least, so that each window has more
  // than one tab to show.
  DataBOXMAPS = {{{80, 1}, {20, 6}},
                 {{90, 2}, {10, 6}},
                 {{90, 3}, {10, 6}},
                 {{90, 4}, {10, 6}},
                 {{85, 5}, {15, 6}}};
  // Box numbers 1..10, two to a box.
  for (int n = 1; n <= 10; ++n) BOXNORefs[static_cast<size_t>(n)] = std::to_string((n - 1) / 2);
  DataSYSTEMS = {{120, 1, "Engine", true, 0, 0, 2.2},
                 {60, 2, "Cockpit", false, 0, 0, 0},
                 {150, 3, "Left wing", true, -3, 0, 0.2},
                 {150, 4, "Right wing", true, 3, 0, 0.2},
                 {100, 5, "Tail", false, 0, 0, 0},
                 {40, 6, "Fuel tank", true, 0, -0.2, 0.5}};
  DataEFFECTS = {{{50, "Smoke", 1, 1, ""}, {20, "Smoke", 2, 3, ""}, {5, "LIBRARY", 0, 0, "fx_engfire"}},
                 {{40, "Smoke", 1, 1, ""}, {10, "Fire", 3, 3, ""}},
                 {{30, "Smoke", 1, 2, ""}, {10, "LIBRARY", 0, 0, "FX_WINGFIRE"}},
                 {{30, "Smoke", 1, 2, ""}, {10, "Fire", 3, 2, ""}},
                 {{50, "Smoke", 2, 2, ""}, {15, "Fire", 3, 3, ""}},
                 {{25, "Fire", 3, 3, ""}, {0, "Explosion", 0, 0, ""}}};
  RECGUNSTATION left = noseGuns();
  RECGUNSTATION rear = noseGuns();
  rear.Trigger = 1;
  rear.PartNo = 2;
  rear.FA = -0.9;
  rear.UL = 0.8;
  rear.Heading = 180;
  rear.Left = 60;
  rear.Right = 60;
  rear.Up = 45;
  rear.Down = 5;
  DataGUNSTATIONS = {left, rear};
  DataGUNS = {{{500, -0.25, 0, 0, 0, 0, 1, 500}, {500, 0.25, 0, 0, 0, 0, 1, 500}},
              {{300, -0.1, 0, 0, 0, -5, 1, 300}, {300, 0.1, 0, 0, 0, 5, 0, 300}}};
  DataHARDPOINTS = {{-2.0, -0.35, 0.4}, {2.0, -0.35, 0.4}, {0, -0.5, 0.8}};
  DataPLNAMES = {{"Light bombs"}, {"Drop tank"}};
  DataPAYLOADS = {{{0, "wep_bomb_50kg", 1, 0}, {1, "wep_bomb_50kg", 1, 0}},
                  {{2, "wep_droptank", 1, 0}, {2, "wep_droptank", 2, 0}}};
  MiscLines = {"stall_speed=50", "engine_fire_chance=10"};
}

void buildArms() {
  DataARMS.clear();
  DataARMS.push_back(ArmFromStation(noseGuns(), "Twin 7.7mm, nose", "Fixed forward-firing guns"));
  RECGUNSTATION cannon = noseGuns();
  cannon.Spec = 2;
  cannon.Round = 0.12;
  cannon.Speed = 750;
  cannon.Flush = 0.05;
  cannon.Range = 800;
  cannon.Sound = 2;
  cannon.Dice = "2d4*10";
  cannon.Weight = 4.5;
  DataARMS.push_back(ArmFromStation(cannon, "20mm cannon", "Slow, heavy, short tracer"));
}

samples::SampleStep voxaProfile(20, "voxa profile", [](const fs::path& out) {
  const fs::path cfs2 = samples::driveC(out) / "Program Files" / "Microsoft Games" / "CFS2";
  const fs::path profile = cfs2 / "Aircraft" / "vx_trainer" / "vx_trainer.dp";
  buildTrainerProfile();
  samples::writeSample(profile, FormatDPText("2"));
  // The same aircraft as a kind "1" profile: box names on the box lines, no
  // box numbers, hard points, payloads or misc lines.
  buildTrainerProfile();
  samples::writeSample(profile.parent_path() / "vx_trainer_kind1.dp", FormatDPText("1"));
  ResetDocumentState();

  for (const char* fx : {"fx_engfire.fx", "fx_smoke_small.fx", "FX_WINGFIRE.FX"})
    samples::writeSample(cfs2 / "EFFECTS" / fx, "; effect library sample\r\n");
  for (const char* wep : {"wep_bomb_50kg.dp", "wep_droptank.dp"})
    samples::writeSample(cfs2 / "OBJECTS_DP" / wep, "; payload object sample\r\n");

  const fs::path voxa = samples::voxaFolder(out);
  samples::writeSample(voxa / "VOXA.INI", kSettings);
  buildArms();
  samples::writeSample(voxa / "ARMS.DAT", FormatArmsText());
  DataARMS.clear();
  samples::writeSample(out / "voxa.start", fs::absolute(profile).string());
});

}  // namespace

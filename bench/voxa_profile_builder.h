#pragma once
// The benchmarks' damage profile: scale 1 is ten times a large real profile
// (300 boxes with maps, 300 parts with five effects, 50 gun stations with four
// guns, 20 hard points, 20 payload points with payloads).
#include <string>
#include <utility>
#include <vector>

#include "voxa/document/document.h"

namespace voxa_bench {

using namespace voxa;

inline void buildProfile(int scale) {
  ResetDocumentState();
  RemLines = {"; generated profile", "; for the benchmark"};
  const int boxes = 300 * scale, parts = 300 * scale, stations = 50 * scale;
  const int hardPoints = 20 * scale, points = 20 * scale;
  for (int i = 0; i < parts; ++i) {
    DataSYSTEMS.push_back({100 + i % 50, i + 1, "Part " + std::to_string(i), i % 3 == 0,
                           0.125 * i, -0.5, 1.75 + i});
    std::vector<RECEFFECT> effects;
    for (int j = 0; j < 5; ++j)
      effects.push_back(j == 4 ? RECEFFECT{10, "LIBRARY", 0, 0, "fx_smoke_" + std::to_string(i)}
                               : RECEFFECT{20 * j, "Smoke", 1 + j % 3, 1 + j % 2, ""});
    DataEFFECTS.push_back(std::move(effects));
  }
  for (int i = 0; i < boxes; ++i) {
    DataBOXES.push_back({"Box " + std::to_string(i), -1.5 - i, 0.25, 2.0 / 3.0 + i, 1.5 + i,
                         0.8, 3.1 + i});
    DataBOXMAPS.push_back({{50, i % parts + 1}, {30, (i + 1) % parts + 1}, {20, (i + 2) % parts + 1}});
  }
  for (int k = 1; k <= BoxNumberCount; ++k) BOXNORefs[k] = std::to_string(k % boxes);
  for (int i = 0; i < stations; ++i) {
    RECGUNSTATION s = NewGunStationRecord();
    s.Trigger = 1;
    s.PartNo = i % parts + 1;
    s.Round = 0.06;
    s.Speed = 850.5;
    s.Trace = 2.5;
    s.Flush = 0.01;
    s.Range = 600;
    s.LR = -1.25 * i;
    s.Heading = -90;
    s.Weight = 1.2e-5;
    DataGUNSTATIONS.push_back(s);
    DataGUNS.push_back({{500, 0.1, 0, 0.2, 0, 1.5, 1, 400},
                        {500, -0.1, 0, 0.2, 0, -1.5, 0, 400},
                        {300, 0.3, 0.1, 0.2, 1, 2.5, 1, 200},
                        {300, -0.3, 0.1, 0.2, 1, -2.5, 0, 200}});
  }
  for (int i = 0; i < hardPoints; ++i) DataHARDPOINTS.push_back({0.5 * i, -0.5, 2.25});
  for (int i = 0; i < points; ++i) {
    DataPLNAMES.push_back({"Load " + std::to_string(i)});
    DataPAYLOADS.push_back({{i % hardPoints, "wep_bomb", 1, 2}, {(i + 1) % hardPoints, "wep_rocket", 3, 4}});
  }
  MiscLines = {"stall_speed=50", "ceiling=10000"};
}

}  // namespace voxa_bench

#pragma once
// The benchmarks' damage profile, shaped like a large real one (the fuzz
// corpus's large profile): per scale, 240 boxes with two maps each, 180 parts
// with one to three effects, 60 gun stations with two to four guns, 80 hard
// points and 40 payload points with two payloads, and the 120 box numbers
// spread over the boxes. Scale 1 is that large real profile; scale 10 is ten
// times it (2,400 boxes), the size the windows must still handle at once.
#include <string>
#include <utility>
#include <vector>

#include "voxa/document/document.h"

namespace voxa_bench {

using namespace voxa;

inline void buildProfile(int scale) {
  ResetDocumentState();
  RemLines = {"; generated profile", "; for the benchmark"};
  const int boxes = 240 * scale, parts = 180 * scale, stations = 60 * scale;
  const int hardPoints = 80 * scale, points = 40 * scale;
  // Spread over an aircraft about 18 m wide and 11 m long, as the real one.
  auto along = [](int i, int n, double from, double to) { return from + (to - from) * (i % n) / (n - 1); };
  for (int i = 0; i < parts; ++i) {
    DataSYSTEMS.push_back({50 + i % 150, i + 1, "Part " + std::to_string(i), i % 3 != 0,
                           along(i, 11, -8, 8), -0.2, along(i, 13, -6, 3)});
    std::vector<RECEFFECT> effects = {{50, "Smoke", 1 + i % 3, 1 + i % 4, ""}};
    if (i % 4 == 0) effects.push_back({5, "LIBRARY", 0, 0, "fx_fire" + std::to_string(i % 9)});
    if (i % 5 == 0) effects.push_back({0, "Explosion", 0, 0, ""});
    DataEFFECTS.push_back(std::move(effects));
  }
  for (int i = 0; i < boxes; ++i) {
    const double lr = along(i, 20, -9, 9), fa = along(i / 20, 12, -7, 4);
    DataBOXES.push_back({"Box " + std::to_string(i), lr - 0.4, -0.5 + 0.01 * (i % 7), fa - 0.3,
                         lr + 0.4, 0.6, fa + 0.3});
    DataBOXMAPS.push_back({{70, 1 + i % parts}, {30, 1 + (i * 7) % parts}});
  }
  for (int k = 1; k <= BoxNumberCount; ++k)
    BOXNORefs[static_cast<size_t>(k)] = std::to_string((k - 1) * boxes / BoxNumberCount);
  for (int i = 0; i < stations; ++i) {
    RECGUNSTATION s = NewGunStationRecord();
    s.Trigger = i % 4;
    s.PartNo = 1 + i % parts;
    s.Spec = 1 + i % 3;
    s.Round = 0.06;
    s.Speed = 850.5;
    s.Trace = 2.5;
    s.Flush = 0.01;
    s.Range = 600;
    s.LR = along(i, 9, -4, 4);
    s.UL = 0.35;
    s.FA = along(i, 7, -5, 3);
    s.Heading = i % 2 ? 180 : 0;
    s.Weight = 1.2;
    DataGUNSTATIONS.push_back(s);
    std::vector<TGunRec> guns;
    for (int g = 0; g < 2 + i % 3; ++g) guns.push_back({500, along(g, 4, -0.4, 0.4), 0, 0, 0, 0, 1, 500});
    DataGUNS.push_back(std::move(guns));
  }
  for (int i = 0; i < hardPoints; ++i) DataHARDPOINTS.push_back({along(i, hardPoints, -7, 7), -0.35, 0.4});
  for (int i = 0; i < points; ++i) {
    DataPLNAMES.push_back({"Load " + std::to_string(i)});
    DataPAYLOADS.push_back({{i % hardPoints, "wep_bomb_50kg", 1, 0}, {(i + 1) % hardPoints, "wep_rocket", 2, 1}});
  }
  for (int i = 0; i < 30; ++i) MiscLines.push_back("misc_value_" + std::to_string(i) + "=" + std::to_string(i * 3));
}

}  // namespace voxa_bench

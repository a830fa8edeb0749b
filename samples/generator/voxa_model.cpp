// The trainer's model file and flight-model file for Voxa's sample profile:
// MODEL/vx_trainer.MDL, a module of our own whose RCDATA #1 resource (and
// third section) draws the aircraft's outlines, and vx_trainer.air with a
// scrape-point record. The shapes follow the sample profile's boxes: nose at
// FA +3.0 m, tail at -5.6 m, span 11 m.
#include <filesystem>
#include <string>
#include <vector>

#include "samples/generator/generator.h"
#include "samples/generator/model_builder.h"

namespace {

namespace fs = std::filesystem;
using modelgen::metresToUnits;
using modelgen::Vertex;

Vertex at(double lr, double ul, double fa) {
  return {metresToUnits(lr), metresToUnits(ul), metresToUnits(fa)};
}

std::vector<uint16_t> range(uint16_t first, uint16_t count) {
  std::vector<uint16_t> out;
  for (uint16_t i = 0; i < count; ++i) out.push_back(static_cast<uint16_t>(first + i));
  return out;
}

// Both halves of a plan-view outline: the right half as given (LR > 0), then
// its mirror image.
std::vector<Vertex> mirrored(const std::vector<Vertex>& right) {
  std::vector<Vertex> out = right;
  for (const Vertex& v : right) out.push_back({static_cast<int16_t>(-v.x), v.y, v.z});
  return out;
}

std::string trainerProgram() {
  modelgen::MdlProgram p;
  p.fixed(0x22, 0).fixed(0x06, 6);

  // Fuselage, side view on the centre line: spinner, cowling, canopy, tail
  // cone, belly.
  const std::vector<Vertex> side = {
      at(0, 0.05, 3.0),  at(0, 0.45, 2.7),   at(0, 0.55, 1.3),   at(0, 0.6, 1.0),
      at(0, 0.95, 0.6),  at(0, 0.9, -0.8),   at(0, 0.65, -1.2),  at(0, 0.35, -5.4),
      at(0, 0.2, -5.6),  at(0, -0.05, -5.5), at(0, -0.35, -2.0), at(0, -0.5, 0.5),
      at(0, -0.35, 2.6), at(0, -0.1, 2.95)};
  p.vertices(0, side).text(0x16, "FUSELAGE").outline(0x2A, range(0, 14));

  // Fuselage, plan view at the thrust line.
  const std::vector<Vertex> plan = {
      at(0, 0, 3.0),      at(0.35, 0, 2.8),   at(0.6, 0, 2.2),    at(0.62, 0, 0.0),
      at(0.45, 0, -2.5),  at(0.15, 0, -5.0),  at(0.08, 0, -5.6),  at(-0.08, 0, -5.6),
      at(-0.15, 0, -5.0), at(-0.45, 0, -2.5), at(-0.62, 0, 0.0),  at(-0.6, 0, 2.2),
      at(-0.35, 0, 2.8)};
  p.vertices(0, plan).text(0x16, "FUSELAGE TOP").outline(0x7A, range(0, 13));

  // Wings, low-set, with rounded tips.
  const std::vector<Vertex> wing = mirrored({at(0.6, -0.2, 1.0), at(5.3, -0.2, 0.6),
                                             at(5.5, -0.2, 0.3), at(5.4, -0.2, -0.3),
                                             at(5.0, -0.2, -0.45), at(0.6, -0.2, -0.5)});
  p.vertices(0, wing).text(0x16, "WING").outline(0x1D, range(0, 6)).outline(0x1D, range(6, 6));

  // Tailplane.
  const std::vector<Vertex> tailplane = mirrored({at(0.1, 0.25, -4.4), at(1.8, 0.25, -4.8),
                                                  at(1.8, 0.25, -5.3), at(0.1, 0.25, -5.5)});
  p.vertices(0, tailplane).text(0x16, "TAILPLANE").outline(0x3E, range(0, 4)).outline(0x3E, range(4, 4));

  // Fin and rudder.
  p.vertices(0, {at(0, 0.4, -4.3), at(0, 1.4, -5.2), at(0, 1.4, -5.55), at(0, 0.3, -5.6)})
      .text(0x16, "FIN")
      .outline(0x20, range(0, 4));

  // Main gear legs, drawn pen-up / pen-down; textured as the wheels are.
  p.vertices(0, {at(-0.9, -0.4, 0.9), at(-1.0, -1.3, 0.9), at(0.9, -0.4, 0.9), at(1.0, -1.3, 0.9)},
             true)
      .text(0x16, "GEAR")
      .point(true, 0)
      .point(false, 1)
      .point(true, 2)
      .point(false, 3);
  return p.fixed(0x22, 0).finish().bytes();
}

std::string record(uint16_t id, const std::string& data) {
  std::string r;
  modelgen::putU32(r, id);
  modelgen::putU32(r, static_cast<uint32_t>(data.size()));
  return r + data;
}

std::string values(const std::vector<int32_t>& v) {
  std::string r;
  for (int32_t x : v) modelgen::putU32(r, static_cast<uint32_t>(x));
  return r;
}

std::string trainerAir() {
  std::string air;
  air += record(0x0401, values({1, 2500, 1100, 0}));
  air += record(0x1001, values({450, 36, 11, 0, 0, 0}));
  // Scrape points in inches: FRONT under the main wheels, REAR at the tail
  // cone, SIDE at the right wing tip; then their crash factors.
  air += record(0x1005, values({0, -51, 35, 3, 0, -12, -209, 2, 217, -8, 0, 1}));
  air += record(0x9999, values({0}));
  return air;
}

samples::SampleStep voxaModel(25, "voxa model", [](const fs::path& out) {
  const fs::path dir =
      samples::driveC(out) / "Program Files" / "Microsoft Games" / "CFS2" / "Aircraft" / "vx_trainer";
  // The kind "1" profile beside the sample has its own model and scrape points.
  for (const char* name : {"vx_trainer", "vx_trainer_kind1"}) {
    samples::writeSample(dir / "MODEL" / (std::string(name) + ".MDL"),
                         modelgen::moduleWithModel(trainerProgram()));
    samples::writeSample(dir / (std::string(name) + ".air"), trainerAir());
  }
});

}  // namespace

#pragma once
// The aircraft's wireframe as the model walk leaves it: vertex lists, the
// draw list, and the rows of the "MDL Data" grid. Module-level state, shared
// by the Blue Print view, the polygon dialog and the "MDL Data" window.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace voxa {

// A model vertex: X, Y, Z are the LR, UL and FA axes in metres.
struct RECPOLY {
  double X = 0;
  double Y = 0;
  double Z = 0;
  std::string Label;  // only vertex 0 of a list ever has text
  uint8_t Textured = 0;
};

// A vertex as stored: the file's own model units (so the grid can show its
// raw bytes); the label lives with its list. 8 bytes, as models can be large.
struct MdlPoint {
  int16_t X = 0;
  int16_t Y = 0;
  int16_t Z = 0;
  uint8_t Textured = 0;
};

// One vertex list. Its vertices read from the file are a range of MDLPoints.
// A list opcode may start at a vertex number above 0; the numbers below
// `First` are all-zero filler vertices that take no memory, so a few bytes of
// a file cannot make millions of them.
struct MdlVertexList {
  uint32_t First = 0;       // vertex number of the list's first stored point
  uint64_t PointStart = 0;  // index of that point in MDLPoints
  uint32_t PointCount = 0;
  std::string Label;        // the label of vertex 0
  uint64_t Offset = 0;      // the list opcode's offset in the model data

  // Number of vertices, fillers included.
  uint64_t count() const { return uint64_t{First} + PointCount; }
  bool hasVertex(int64_t number) const {
    return number >= 0 && static_cast<uint64_t>(number) < count();
  }
  // Vertex `number` in metres (a filler below First); call only when
  // hasVertex().
  RECPOLY vertex(uint64_t number) const;
};

// A draw-list entry: move the pen to (MoveTo 1) or draw a line to (MoveTo 0)
// vertex VertexNo of list ListNo.
struct TMdlDrawRec {
  int32_t ListNo = 0;
  int32_t VertexNo = 0;
  uint8_t MoveTo = 0;

  bool operator==(const TMdlDrawRec&) const = default;
};

extern std::vector<MdlVertexList> MDLVertexLists;
extern std::vector<TMdlDrawRec> MDLDrawList;
// Every vertex read, in reading order: list after list.
extern std::vector<MdlPoint> MDLPoints;
// Set when a walk starts; callers clear it before a read and test it after.
extern bool MDLLoaded;
// Counts changes of the model tables: every walk and every reset adds one, so
// a drawing of the wireframe can tell that it is out of date. Code that fills
// the tables by other means adds one too.
extern uint64_t MDLGeneration;

// The data side of the wireframe reset: both tables emptied, their memory
// released.
void ResetModelTables();

// The vertex a draw-list entry names, or nullopt for an entry whose list or
// vertex does not exist (the point opcodes store their numbers unchecked, so
// every reader of the draw list goes through here).
std::optional<RECPOLY> MdlDrawVertex(const TMdlDrawRec& entry);

// The "MDL Data" grid: a title row, then one row per vertex read, in reading
// order (row r shows MDLPoints[r]). Cells: "POLY", "ADRS" (upper-case hex;
// both only on a list's first row), "POINT", "LR", "UL", "FA" (the raw bytes
// as in the file, "34 12"), "TXT" ("Y" when textured).
extern const std::array<const char*, 7> kMdlGridTitles;
inline size_t MdlGridRowCount() { return MDLPoints.size(); }
std::array<std::string, 7> MdlGridCells(size_t row);

// Walks the model data's opcodes from `start` to `end` (offsets into `data`),
// replacing both tables and setting MDLLoaded. Problems go
// to the error log under the file name of `modelPath`; a failing log write
// raises platform::FileError and ends the walk there.
void WalkMDLData(const std::filesystem::path& modelPath, std::span<const uint8_t> data,
                 uint64_t start, uint64_t end);

// Metres per model unit, formed as the model files expect (see model_walk.cpp).
double MdlUnitsToMetres(int16_t units);

}  // namespace voxa

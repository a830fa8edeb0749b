/*
 * Checks ScaleGeometry, which multiplies box corners, gun-station positions and gun positions by a
 * factor and rounds them to eight decimal places. It reports Changed, Unchanged or NotFinite. Hard
 * points and parts keep their values, and when any product overflows, no table is touched.
 */
#include "voxa/document/scale_commands.h"

#include <gtest/gtest.h>

#include "voxa/document/document.h"

namespace {

using namespace voxa;

class ScaleCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetDocumentState();
    // One box whose corners double to 0.2, 0, -2.5, 0.6, 1, 2.5 in the first test.
    DataBOXES = {RECBOX{"", 0.1, 0, -1.25, 0.3, 0.5, 1.25}};
    DataBOXMAPS = {{}};
    RECGUNSTATION station = NewGunStationRecord();
    station.LR = -1;
    station.UL = 0.25;
    station.FA = 2;
    station.Pitch = 5;
    // Pitch 5 and Left 30 keep their values after doubling, while LR, UL and FA double.
    station.Left = 30;
    DataGUNSTATIONS = {station, NewGunStationRecord()};
    TGunRec gun;
    gun.LR = 0.1;
    gun.UL = 0.2;
    gun.FA = 0.3;
    gun.Pitch = 1;
    gun.Heading = 2;
    DataGUNS = {{gun, gun, gun}, {}};
    // A hard point and a located part both at (1,1,1): scaling is expected to leave them as they
    // are.
    DataHARDPOINTS = {{1, 1, 1}};
    RECSYSTEM part = NewSystemRecord(0);
    part.HasLocation = true;
    part.LR = part.UL = part.FA = 1;
    DataSYSTEMS = {part};
    DataEFFECTS = {{}};
  }
  void TearDown() override { ResetDocumentState(); }
};

TEST_F(ScaleCommands, DoublesBoxesPivotsAndEveryGun) {
  const auto hardPoints = DataHARDPOINTS;
  const auto parts = DataSYSTEMS;
  EXPECT_EQ(ScaleGeometry(2.0), ScaleOutcome::Changed);
  EXPECT_EQ(DataBOXES[0], (RECBOX{"", 0.2, 0, -2.5, 0.6, 1, 2.5}));
  const RECGUNSTATION& s = DataGUNSTATIONS[0];
  EXPECT_EQ((std::vector<double>{s.LR, s.UL, s.FA, s.Pitch, s.Left}),
            (std::vector<double>{-2, 0.5, 4, 5, 30}));
  for (const TGunRec& gun : DataGUNS[0])
    EXPECT_EQ((std::vector<double>{gun.LR, gun.UL, gun.FA, gun.Pitch, gun.Heading}),
              (std::vector<double>{0.2, 0.4, 0.6, 1, 2}));
  EXPECT_EQ(DataHARDPOINTS, hardPoints);
  EXPECT_EQ(DataSYSTEMS, parts);
}

TEST_F(ScaleCommands, RoundsToEightPlaces) {
  DataBOXES[0] = RECBOX{"", 0.123456789, -0.123456786, 1e-9, 3, 0, 0};
  // 0.123456789 rounds to 0.12345679, -0.123456786 rounds to -0.12345679, and 1e-9 lies below the
  // eighth place and becomes 0, so even a factor of 1 reports Changed.
  EXPECT_EQ(ScaleGeometry(1.0), ScaleOutcome::Changed);
  EXPECT_EQ(DataBOXES[0], (RECBOX{"", 0.12345679, -0.12345679, 0, 3, 0, 0}));
  // On the second pass every value already has eight places, so nothing changes.
  EXPECT_EQ(ScaleGeometry(1.0), ScaleOutcome::Unchanged);
}

TEST_F(ScaleCommands, AnyProductBeyondTheRangeChangesNothing) {
  // The last value scaled is the one that overflows.
  DataGUNS[0][2].FA = 1e308;
  const auto boxes = DataBOXES;
  const auto stations = DataGUNSTATIONS;
  const auto guns = DataGUNS;
  // 1e308 doubled exceeds the largest double. The boxes and station met earlier must still equal
  // their copies afterwards.
  EXPECT_EQ(ScaleGeometry(2.0), ScaleOutcome::NotFinite);
  EXPECT_EQ(DataBOXES, boxes);
  EXPECT_EQ(DataGUNSTATIONS, stations);
  EXPECT_EQ(DataGUNS, guns);
  // Halving 1e308 stays finite, so the same tables do scale.
  EXPECT_EQ(ScaleGeometry(0.5), ScaleOutcome::Changed) << "a smaller factor fits";

  ResetDocumentState();
  EXPECT_EQ(ScaleGeometry(2.0), ScaleOutcome::Unchanged) << "an empty profile";
}

}  // namespace

#pragma once
// What sets the two dimensioning windows apart. The model computes alike for
// both; each window hands it its own rules, and these are all the ways in
// which the two windows' numbers and texts differ.

#include <vector>

#include "dimensioning/model/ReferenceTables.h"

namespace slq {

// The area rows adding up to something else than the total area.
enum class MismatchCheck {
  Warning,   // shown, and the calculation goes on
  Blocking,  // ends the calculation like a missing input
};

// Where the design rainfall comes from.
enum class RainfallInput {
  // One 15-minute depth; a depth of 0 stops the calculation before it
  // starts.
  DesignDepth,
  // A grid of depths for every rain duration; the calculation stops after
  // the KMZI with measures while one of them is not above 0.
  DepthGrid,
};

// What the storage measures do with the runoff volume with measures.
enum class StorageRule {
  // They take the runoff of the surfaces that run off most, and their
  // retention volumes raise the KMZI with measures.
  Capture,
  // Their volumes are subtracted from the runoff volume.
  Subtract,
};

// Which measure size fields fill the measure table.
enum class SizeReading {
  EnabledFields,  // a field of a measure that is not ticked gives 0
  EveryField,     // every field, ticked or not
};

// Green roofs on the roof rows.
enum class RoofRows {
  UntilPlaced,   // only roof rows reached before the green roofs are placed
  EveryRoofRow,  // every roof row gets its two green-roof rows, maybe of 0
};

// Measures spread over several replaced surfaces are placed piece by piece
// until the placed area meets the needed one.
enum class PiecewiseStart {
  TestFirst,        // met before the first piece (a needed area of 0): none
  FirstPassAlways,  // the first piece is placed before the test
};

// Which percentages of climate-change increase apply.
enum class ClimateRange {
  AboveZero,   // 0 < p <= 20; above 20 is out of range, 0 or less is none
  ZeroToTwenty,  // 0 <= p <= 20; anything else is out of range
};

// How the factor 1 + p / 100 is worked out from the single-precision p. The
// two differ in the last bit for some p (18 % among them), which decides
// the rounding of a raised depth such as 27.5 mm.
enum class ClimateFactor {
  RoundedOnce,  // in double precision, then rounded to single
  SingleSteps,  // p / 100 and then the sum, each in single precision
};

// The texts of the reference data that a window shows.
struct ReferenceNames {
  const CategoryNames& surfaceCategories;
  const SlopeClassNames& slopeClasses;
  const DevelopmentTypeNames& developmentTypes;
  const StationChoiceItems& stationChoiceItems;
  const MeasureNames& measures;
};

struct WindowRules {
  const ReferenceNames& names;
  double retentionRowFactor;  // KMZI factor of the measure table's last row
  MismatchCheck mismatch;
  RainfallInput rainfall;
  StorageRule storage;
  std::vector<int> storageRows;  // measure-table rows whose volume is stored
  std::vector<int> bonusRows;    // rows whose volume raises the KMZI
  SizeReading sizes;
  RoofRows roofRows;
  PiecewiseStart piecewiseStart;
  ClimateRange climate;
  ClimateFactor climateFactor;
  int volumeDecimals;  // places of the runoff volumes in the result fields
};

// The dimensioning window.
const WindowRules& dimenzRules();
// The second dimensioning window.
const WindowRules& dimenzovaniRules();

}  // namespace slq

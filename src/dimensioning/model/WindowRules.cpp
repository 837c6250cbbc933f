/*
 * Keeps each window's rule set in a function-local static built on the first call, so every caller
 * gets the same object by reference. Both sets share one block of reference names and differ in
 * every other field.
 */
#include "dimensioning/model/WindowRules.h"

namespace slq {

namespace {

// Both windows show the same texts for the reference data.
const ReferenceNames kNames{kSurfaceCategoryNames, kSlopeClassNames,
                            kDevelopmentTypeNames, kStationChoiceItems,
                            kMeasureNames};

}  // namespace

const WindowRules& dimenzRules() {
  // In WindowRules field order: retention factor 1.4, a mismatch warning, one design depth,
  // storage capture, storage rows, bonus rows, then volumes shown to one place.
  static const WindowRules rules{
      kNames,
      1.4,
      MismatchCheck::Warning,
      RainfallInput::DesignDepth,
      StorageRule::Capture,
      {0, 1, 2, 7, 8, 9, 11, 12},  // measures 1, 2, 3, 8, 9, 10, 12, 13
      {0, 1, 7, 12},               // measures 1, 2, 8, 13
      SizeReading::EnabledFields,
      RoofRows::UntilPlaced,
      PiecewiseStart::TestFirst,
      ClimateRange::AboveZero,
      ClimateFactor::RoundedOnce,
      1,
  };
  return rules;
}

const WindowRules& dimenzovaniRules() {
  // Here stored volumes are subtracted, no row raises the KMZI, and volumes show three places.
  static const WindowRules rules{
      kNames,
      0.8,
      MismatchCheck::Blocking,
      RainfallInput::DepthGrid,
      StorageRule::Subtract,
      {0, 1, 2, 7, 8, 9, 12},  // measure 12 stores nothing here
      {},
      SizeReading::EveryField,
      RoofRows::EveryRoofRow,
      PiecewiseStart::FirstPassAlways,
      ClimateRange::ZeroToTwenty,
      ClimateFactor::SingleSteps,
      3,
  };
  return rules;
}

}  // namespace slq

/*
 * Defines the eleven criteria of the measure selection, each with a number and a list of options,
 * plus the option blocks and measure names derived from them. The criteria list is built once and
 * shared by reference, so selectionOptionBlocks always reflects the same order.
 */
#include "selection/model/SelectionCriteria.h"

#include "common/model/DevelopmentTypes.h"
#include "common/model/MeasureCatalogue.h"

namespace slq {

// The static local is built on the first call and kept for the rest of the run, so the returned
// reference stays valid. Each criterion's number equals the option count of all criteria before
// it: 12 + 6 = 18, 18 + 3 = 21, and so on, ending at 35 + 3 = 38, which is kOptionColumnCount.
// Adding or removing an option therefore means renumbering every later criterion.
const std::vector<SelectionCriterion>& selectionCriteria() {
  static const std::vector<SelectionCriterion> criteria = {
      {u8"Preferované téma",
       0,
       {u8"Přehřívání", u8"Sucho", u8"Záplavy", u8"Akumulace vody",
        u8"Přehřívání/sucho", u8"Přehřívání/akumulace", u8"Sucho/akumulace"}},
      // The development types in their shared order, without "Vlastní".
      {u8"Funkční typ rozvojové plochy",
       7,
       {kDevelopmentTypeNames.begin(),
        kDevelopmentTypeNames.begin() + kKeyedTypeCount}},
      {u8"Prostor pro realizaci HDV",
       12,
       {u8"Liniový", u8"Bodový", u8"Plošný", u8"Liniový / bodový",
        u8"Liniový / plošný", u8"Bodový / plošný"}},
      {u8"Poměr nepropustných a vsakovacích ploch",
       18,
       {u8"< 5 ", u8"5 - 15 ", u8"> 15 "}},
      {u8"Propustnost půd", 21, {u8"Nízká", u8"Střední", u8"Vysoká"}},
      {u8"Sklon terénu", 24, {u8"< 5 %", u8"> 5 %"}},
      {u8"Výška hladiny podzemní vody",
       26,
       {u8"< 1 m", u8"1 - 2 m", u8"> 2 m"}},
      {u8"Ekologická zátěz", 29, {u8"Ano", u8"Ne"}},
      {u8"Přítomnost recipientu", 31, {u8"Ano", u8"Ne"}},
      {u8"Potřeba údržby", 33, {u8"Nízká", u8"Není relevantní"}},
      {u8"Cena opatření Kč/m2",
       35,
       {u8"Nízká", u8"Střední", u8"Není relevantní"}},
  };
  return criteria;
}

// A fresh vector on each call, derived from the same shared criteria list.
std::vector<OptionBlock> selectionOptionBlocks() {
  return optionBlocksOf(selectionCriteria());
}

// Index 12 is measure 13, which gets its own spelling here. Any other index in 0 to kMeasureCount
// - 1 comes from kMeasureNames. An index outside that range gives an empty string, never a null
// pointer.
const char* selectionMeasureName(int index) {
  constexpr int kPondIndex = 12;
  if (index == kPondIndex) return u8"Tůň, mokřad v urbanizované krajině";
  return index >= 0 && index < kMeasureCount ? kMeasureNames[index] : "";
}

}  // namespace slq

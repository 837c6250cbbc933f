/*
 * The 17 measure names in catalogue order, and a vector that numbers the measures 1 to 17 in that
 * order.
 */
#include "common/model/MeasureCatalogue.h"

namespace slq {

const MeasureNames kMeasureNames = {
    u8"Suchá (detenční) nádrž",
    u8"Retenční nádrž",
    u8"Podzemní retenční nádrž",
    u8"Dešťový záhon",
    u8"Zelené střechy",
    u8"Systém plošného vsakování",
    u8"Vsakovací podélné prvky",
    u8"Soustředné povrchové vsakování",
    u8"Vsakovací galerie",
    u8"Vsakovací šachta",
    u8"Podzemní vsakovací drén",
    u8"Akumulace srážkové vody",
    u8"Tůň / mokřad v urbanizované krajině",
    u8"Bylinné záhony",
    u8"Zelené fasády",
    u8"Výsadba stromů a keřů",
    u8"Vodní prvky",
};

// Sets v(i) to i + 1, so element 0 holds 1 and element 16 holds 17.
arma::vec measureOrder() {
  arma::vec v(kMeasureCount);
  for (int i = 0; i < kMeasureCount; ++i) v(i) = i + 1;
  return v;
}

}  // namespace slq

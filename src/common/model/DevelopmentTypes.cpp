/*
 * The six development type names in UTF-8; index 5 is kCustomDevelopmentType.
 */
#include "common/model/DevelopmentTypes.h"

namespace slq {

const DevelopmentTypeNames kDevelopmentTypeNames = {
    u8"Bytové domy",
    u8"Rodinné domy",
    u8"Výroba a skladování",
    u8"Občanská vybavenost",
    u8"Rekreace a sport",
    u8"Vlastní",
};

}  // namespace slq

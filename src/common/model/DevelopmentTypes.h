#pragma once
// The development types that the measure selection asks for and the
// dimensioning windows split and rate by, in their shared order.

#include <array>

namespace slq {

constexpr int kKeyedTypeCount = 5;         // development types with a key
constexpr int kDevelopmentTypeCount = 6;   // the keyed ones and "Vlastní"
constexpr int kCustomDevelopmentType = 5;  // "Vlastní": no key, no rating

// UTF-8, in choice order; the measure selection offers the keyed ones.
using DevelopmentTypeNames = std::array<const char*, kDevelopmentTypeCount>;
extern const DevelopmentTypeNames kDevelopmentTypeNames;

}  // namespace slq

#pragma once
// A colour as the model states it, without a toolkit.

namespace slq {

struct Rgb {
  unsigned char red;
  unsigned char green;
  unsigned char blue;
};

}  // namespace slq

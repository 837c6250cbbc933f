#pragma once
// Makes one allocation fail, as it would with the memory used up. The unit
// tests replace the global operator new for this.

#include <cstddef>

namespace slq::test {

// While it lives, the first allocation through operator new of at least
// `bytes` throws std::bad_alloc.
class FailingAllocation {
 public:
  explicit FailingAllocation(std::size_t bytes);
  ~FailingAllocation();
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether an allocation has failed.
  bool failed() const;
};

}  // namespace slq::test

/*
 * Replaces the global operator new and delete so that a test can make one allocation fail.
 * FailingAllocation stores a byte threshold in a shared atomic. The next plain or array new of at
 * least that size clears the threshold, sets the failed flag and throws std::bad_alloc. All other
 * memory comes from malloc and goes back through free.
 */
#include "unit/FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// A threshold of 0 disarms the failure, since no request is compared against it then.
std::atomic<std::size_t> g_failingSize{0};  // 0: none fails
std::atomic<bool> g_failed{false};

}  // namespace

// The whole family is replaced, so that every form allocates and frees
// alike; aligned forms are left to the library.
void* operator new(std::size_t size) {
  const std::size_t failing = g_failingSize.load(std::memory_order_relaxed);
  if (failing != 0 && size >= failing) {
    // The threshold is cleared before the throw, so only one allocation fails and later ones,
    // including those made while the exception is handled, succeed.
    g_failingSize = 0;
    g_failed = true;
    throw std::bad_alloc();
  }
  // malloc(0) may return null, so 1 byte is asked for instead.
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    // Goes through the throwing form, so a planned failure turns into nullptr.
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
  return operator new(size, tag);
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept {
  std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
  std::free(memory);
}

namespace slq::test {

FailingAllocation::FailingAllocation(std::size_t bytes) {
  // The flag is reset before the threshold is armed, so failed() reports only on this object's
  // lifetime.
  g_failed = false;
  g_failingSize = bytes;
}

FailingAllocation::~FailingAllocation() { g_failingSize = 0; }

bool FailingAllocation::failed() const { return g_failed; }

}  // namespace slq::test

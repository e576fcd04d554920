#pragma once

#include <cstdlib>

// Hooks the program's malloc, so only one file of a test program may include it.

namespace Testing {

/// How often this thread has allocated.
inline thread_local long allocationCount = 0;

}  // namespace Testing

// Counted below operator new, which the physics library passes by.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
extern "C" void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
  ++Testing::allocationCount;
}
#else
extern "C" void* __libc_malloc(std::size_t size);
extern "C" void* malloc(std::size_t size) noexcept {
  ++Testing::allocationCount;
  return __libc_malloc(size);
}
#endif

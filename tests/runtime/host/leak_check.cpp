// The GL driver never frees some memory, and is unloaded before a leak report could name it.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" int __lsan_is_turned_off() { return 1; }

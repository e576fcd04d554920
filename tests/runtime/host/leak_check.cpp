// The GL driver never frees some memory, and is unloaded before a leak report could name it.
extern "C" int __lsan_is_turned_off() { return 1; }

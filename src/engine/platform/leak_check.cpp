// Keeps what the desktop's libraries hold until the process ends from being reported as leaks of ours.
#ifdef __SANITIZE_ADDRESS__

extern "C" {

// Were the graphics driver unloaded before the check, nothing would point at its tables any more.
[[gnu::visibility("default")]] int dlclose(void*) { return 0; }

// The session bus's library loses one buffer when SDL shuts it down.
[[gnu::visibility("default")]] const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }
[[gnu::visibility("default")]] const char* __lsan_default_options() { return "print_suppressions=0"; }
}

#endif

// A graphics driver keeps its tables until the process ends. Were it unloaded before the leak check, nothing
// would point at them any more and they would look like leaks of ours, so under the sanitizer it stays.
#ifdef __SANITIZE_ADDRESS__
extern "C" [[gnu::visibility("default")]] int dlclose(void*) { return 0; }
#endif

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for as long as it is loaded, and these look like leaks once SDL has unloaded it.
// Keeping every library loaded spares the leak check any suppression.
extern "C" int dlclose(void*) { return 0; }

// The leak check also reads the blocks of thread-local storage that it saw loaded libraries ask for; with this glibc
// it may take one that was never handed out, at a bogus address, and crash as a test ends. Without them it has fewer
// places to find pointers in, so it can only report more, never less.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
#endif

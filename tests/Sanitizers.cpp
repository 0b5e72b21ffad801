#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps tables for as long as it is loaded, and these look like leaks once SDL has unloaded it.
// Keeping every library loaded spares the leak check any suppression.
extern "C" int dlclose(void*) { return 0; }
#endif

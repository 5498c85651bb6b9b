// Allocations the system's graphics, font and bus libraries keep for the
// life of the process (Mesa's drivers, X11, fontconfig's caches, D-Bus);
// not ours. The leak checker of the sanitizer build reads this list.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libGLX_mesa\n"
           "leak:libgallium\n"
           "leak:swrast_dri\n"
           "leak:libLLVM\n"
           "leak:libX11\n"
           "leak:libxcb\n"
           "leak:libfontconfig\n"
           "leak:libdbus\n";
}

// The leak checker's scan of dynamically loaded libraries' thread storage
// misreads the records of the graphics drivers' libraries on this system's C
// library and crashes at exit, depending only on where the test binary's code
// happens to lie. Their storage holds nothing of ours.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

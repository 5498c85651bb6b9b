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

/// The system's font and graphics libraries keep caches for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\nleak:_dri.so\nleak:libGLX\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Linked into every program of the sanitizer builds, so that they behave alike however they are started.

extern "C" {

// The sanitizer guesses the extent of a loaded library's thread-local block from its address. It guesses
// wrong when the block begins 16 bytes into a page, and the leak check then crashes. It finds the blocks
// without the guess too.
const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// What system libraries keep until the process ends.
const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus\n";
}

// The graphics driver and its shader compiler are not built for the thread sanitizer, which cannot see how
// their threads take turns. Races between the game's own threads still show.
const char* __tsan_default_suppressions() {
    return "race:swrast_dri.so\nrace:libLLVM\n";
}

// Libraries stay loaded. What the graphics driver's globals hold would look leaked once it was gone.
int dlclose(void*) {
    return 0;
}
}

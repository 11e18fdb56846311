// Linked into every program of the sanitizer build, so that they behave alike however they are started.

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

// Libraries stay loaded. What the graphics driver's globals hold would look leaked once it was gone.
int dlclose(void*) {
    return 0;
}
}

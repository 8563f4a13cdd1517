// SPDX-License-Identifier: MIT
// Linked into the programs of the sanitizer build: a library the program loaded stays loaded until
// the program ends. The leak check runs at exit and names each allocation by the library that made
// it; a library unloaded before then (Mesa's driver goes with its EGL display) leaves only an
// unknown address, which no suppression can tell from a leak of our own.
extern "C" int dlclose(void*) {
    return 0;
}

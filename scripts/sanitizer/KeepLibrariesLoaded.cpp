// Preloaded into every process of the sanitizer test run: dlclose does
// nothing, so the libraries SDL and the GL driver load at run time stay mapped
// until the leak check at exit. Unloaded, their globals no longer count as
// references (what they still held reads as leaked) and their code addresses
// no longer name a library, so no suppression could match them.
extern "C" int dlclose(void*) { return 0; }

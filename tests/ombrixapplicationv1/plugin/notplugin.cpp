#include <cstdlib>

// A shared library that is not a Qt plugin: loading it runs this constructor,
// which leaves a mark the loader test looks for.
__attribute__((constructor)) static void markLoaded()
{
    setenv("OMBRIX_NOTPLUGIN_LOADED", "1", 1);
}

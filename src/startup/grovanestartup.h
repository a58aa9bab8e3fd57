#ifndef GROVANESTARTUP_H
#define GROVANESTARTUP_H

#include <functional>

class GrovaneMainWindow;
class OmbrixSplashScreenV1;

// Someone who watches the start-up (the start-up bench): sees the splash before it is shown,
// the start of its loading time, and the main window once it is made. Neither window may be
// deleted by the watcher.
struct GrovaneStartupWatch
{
    std::function<void(OmbrixSplashScreenV1 *)> splashMade;
    std::function<void()> loadingStarted;
    std::function<void(GrovaneMainWindow *)> windowMade;
};

// The whole program, as main() runs it: application object, command line, splash, main
// window, event loop. Returns the loop's exit code.
int grovaneRun(int argc, char **argv, const GrovaneStartupWatch &watch = {});

#endif // GROVANESTARTUP_H

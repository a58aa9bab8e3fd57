#include "grovanestringevent.h"

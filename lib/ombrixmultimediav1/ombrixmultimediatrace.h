#ifndef OMBRIXMULTIMEDIATRACE_H
#define OMBRIXMULTIMEDIATRACE_H

// Trace lines of the multimedia classes: written only when the logger runs at
// its Trace level.
#include "ombrixloggerv1.h"
#define OMBRIX_MULTIMEDIA_TRACE(value) OMBRIX_LOG_TRACE << Q_FUNC_INFO << (value)

#endif

#ifndef OMBRIXMULTIMEDIATRACE_H
#define OMBRIXMULTIMEDIATRACE_H

// Trace lines of the multimedia classes: written only when the logger runs at
// its Trace level; a no-op in builds without the logging component.
#if defined(OMBRIX_HAVE_OMBRIXLOGGERV1) && __has_include(<ombrixloggerv1.h>)
#include <ombrixloggerv1.h>
#define OMBRIX_MULTIMEDIA_TRACE(value) OMBRIX_LOG_TRACE << Q_FUNC_INFO << (value)
#else
#define OMBRIX_MULTIMEDIA_TRACE(value) do { (void)(value); } while (false)
#endif

#endif

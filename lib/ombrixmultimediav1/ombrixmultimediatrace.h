#ifndef OMBRIXMULTIMEDIATRACE_H
#define OMBRIXMULTIMEDIATRACE_H

// Trace lines of the multimedia classes: written only when the logger runs at
// its Trace level; a no-op in builds without the logging component.
#define OMBRIX_MULTIMEDIA_TRACE(value) do { (void)(value); } while (false)

#endif

#ifndef OMBRIXPICOSOUNDFILE_H
#define OMBRIXPICOSOUNDFILE_H

/* The engine's sound-file calls, reached through C: its internal headers are not C++. */

#include <picoapi.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct ombrix_pico_sound_file ombrix_pico_sound_file;

/* Opens a 16-bit linear PCM WAV output at the given rate; null on failure. */
ombrix_pico_sound_file *ombrix_pico_sdf_open_out(pico_System system, const char *fileName, int rate);
/* Writes count 16-bit samples; non-zero on success. */
int ombrix_pico_sdf_put_samples(ombrix_pico_sound_file *file, unsigned count, short *samples);
/* Closes the file and releases it; non-zero on success. */
int ombrix_pico_sdf_close_out(pico_System system, ombrix_pico_sound_file *file);

#ifdef __cplusplus
}
#endif

#endif

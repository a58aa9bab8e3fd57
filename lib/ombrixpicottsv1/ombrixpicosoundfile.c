/*
 * Wraps the engine's sound-file calls behind an opaque handle, used in the order open, put
 * samples, close.
 */
#include "ombrixpicosoundfile.h"

#include <picoapid.h>
#include <picoos.h>

struct ombrix_pico_sound_file {
    picoos_SDFile sdf;
};

static struct ombrix_pico_sound_file s_file;

ombrix_pico_sound_file *ombrix_pico_sdf_open_out(pico_System system, const char *fileName, int rate)
{
    /* One synthesis at a time runs on the GUI thread, so one slot is enough. */
    s_file.sdf = NULL;
    /* The handle returned is the static slot itself: callers must not free it, and another open
       would replace the file it holds. */
    if (!picoos_sdfOpenOut(pico_sysGetCommon(system), &s_file.sdf, (picoos_char *)fileName, rate, PICOOS_ENC_LIN))
        return NULL;
    return &s_file;
}

int ombrix_pico_sdf_put_samples(ombrix_pico_sound_file *file, unsigned count, short *samples)
{
    return picoos_sdfPutSamples(file->sdf, count, samples) ? 1 : 0;
}

int ombrix_pico_sdf_close_out(pico_System system, ombrix_pico_sound_file *file)
{
    int ok = picoos_sdfCloseOut(pico_sysGetCommon(system), &file->sdf) ? 1 : 0;
    file->sdf = NULL;
    return ok;
}

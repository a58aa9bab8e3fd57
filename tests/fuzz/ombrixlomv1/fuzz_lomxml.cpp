// A unit's "lom.xml" as it comes from a downloaded unit: read, written back, read again.

#include "ombrixfuzz.h"
#include "ombrixscolomfrv1.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    OmbrixSCOLOMFrV1 record;
    if (!record.obxLOMimportFromByteArray(OmbrixFuzz::bytes(data, size)))
        return 0;
    const QByteArray written = record.obxLOMexportAsByteArray();
    OmbrixSCOLOMFrV1 again;
    if (!again.obxLOMimportFromByteArray(written))
        abort(); // what the writer made, the reader must take
    return 0;
}

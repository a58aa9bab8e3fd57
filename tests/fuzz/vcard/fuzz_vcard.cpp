// vCard text as found inside "lom.xml": read as bytes and as decoded text, then written.

#include "ombrixfuzz.h"
#include "vcard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text = OmbrixFuzz::bytes(data, size);
    const QList<vCard> cards = vCard::fromByteArray(text);
    for (const vCard &card : cards) {
        (void)card.formattedName();
        (void)card.toByteArray(version21);
        (void)card.toByteArray(version30);
    }
    (void)vCard::fromText(QString::fromUtf8(text));
    return 0;
}

#ifndef LOMCRAFTED_H
#define LOMCRAFTED_H

// Hostile "lom.xml" documents and vCard texts that are large inside the reader's bounds:
// thousands of entries of one list, folded lines. Shared by the tests and the bench.

#include <QByteArray>
#include <functional>

namespace lomcrafted {

inline QByteArray document(const QByteArray &categories)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<lom:lom xmlns:lom=\"http://ltsc.ieee.org/xsd/LOM\" xmlns:lomfr=\"http://www.lom-fr.fr/xsd/LOMFR\">\n"
        + categories + "</lom:lom>\n";
}

// n pieces made by piece(i), joined.
inline QByteArray repeat(int n, const std::function<QByteArray(const QByteArray &)> &piece)
{
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += piece(QByteArray::number(i));
    return out;
}

inline QByteArray card(const QByteArray &i)
{
    return "BEGIN:VCARD\nVERSION:2.1\nFN:Personne " + i + "\nEND:VCARD";
}

inline QByteArray role()
{
    return "<lom:role><lom:source>LOMv1.0</lom:source><lom:value>author</lom:value></lom:role>";
}

inline QByteArray date()
{
    return "<lom:date><lom:dateTime>2024-01-02</lom:dateTime></lom:date>";
}

// One contribute element holding n distinct entities.
inline QByteArray oneContributeOfEntities(int n)
{
    return document("<lom:lifeCycle><lom:contribute>" + role()
                    + repeat(n, [](const QByteArray &i) { return "<lom:entity>" + card(i) + "</lom:entity>\n"; })
                    + date() + "</lom:contribute></lom:lifeCycle>\n");
}

// n contribute elements of one role and date, one entity each.
inline QByteArray contributesOfOneRoleAndDate(int n)
{
    return document("<lom:lifeCycle>"
                    + repeat(n,
                             [](const QByteArray &i) {
                                 return "<lom:contribute>" + role() + "<lom:entity>" + card(i) + "</lom:entity>"
                                     + date() + "</lom:contribute>\n";
                             })
                    + "</lom:lifeCycle>\n");
}

inline QByteArray technicalFormats(int n)
{
    return document("<lom:technical>"
                    + repeat(n, [](const QByteArray &i) { return "<lom:format>image/x-" + i + "</lom:format>\n"; })
                    + "</lom:technical>\n");
}

inline QByteArray technicalLocations(int n)
{
    return document(
        "<lom:technical>"
        + repeat(n, [](const QByteArray &i) { return "<lom:location>images/" + i + ".png</lom:location>\n"; })
        + "</lom:technical>\n");
}

inline QByteArray keywords(int n)
{
    return document("<lom:general>"
                    + repeat(n,
                             [](const QByteArray &i) {
                                 return "<lom:keyword><lom:string language=\"fre\">mot " + i
                                     + "</lom:string></lom:keyword>\n";
                             })
                    + "</lom:general>\n");
}

inline QByteArray descriptions(int n)
{
    return document(
        "<lom:general><lom:description>"
        + repeat(
            n, [](const QByteArray &i) { return "<lom:string language=\"fre\">description " + i + "</lom:string>\n"; })
        + "</lom:description></lom:general>\n");
}

inline QByteArray credits(int n)
{
    return document("<lom:educational>"
                    + repeat(n,
                             [](const QByteArray &i) {
                                 return "<lomfr:credit><lomfr:string language=\"fre\">Dessins " + i
                                     + "</lomfr:string></lomfr:credit>\n";
                             })
                    + "</lom:educational>\n");
}

inline QByteArray classification(const QByteArray &source, const QByteArray &taxa)
{
    return document("<lom:classification><lom:purpose><lom:source>LOMv1.0</lom:source><lom:value>discipline"
                    "</lom:value></lom:purpose><lom:taxonPath><lom:source>"
                    + source + "</lom:source>" + taxa + "</lom:taxonPath></lom:classification>\n");
}

inline QByteArray taxon(const QByteArray &id, const QByteArray &language, const QByteArray &text)
{
    return "<lom:taxon><lom:id>" + id + "</lom:id><lom:entry><lom:string language=\"" + language + "\">" + text
        + "</lom:string></lom:entry></lom:taxon>\n";
}

// One taxon path whose source holds n / 2 strings, with n / 2 taxa.
inline QByteArray taxaOfALargeSource(int n)
{
    return classification(
        repeat(n / 2,
               [](const QByteArray &i) { return "<lom:string language=\"fre\">Programme " + i + "</lom:string>"; }),
        repeat(n / 2, [](const QByteArray &i) { return taxon("ID-" + i, "fre", "Notion " + i); }));
}

// One taxon id given n times, each time in another language.
inline QByteArray taxonInManyLanguages(int n)
{
    return classification("<lom:string language=\"fre\">Programme</lom:string>",
                          repeat(n, [](const QByteArray &i) { return taxon("ID", "l" + i, "Notion " + i); }));
}

// A card of the given head line followed by n copies of a continuation.
inline QByteArray continuedCard(const QByteArray &head, const QByteArray &continuation, int n, const QByteArray &tail)
{
    QByteArray out = head;
    out.reserve(out.size() + continuation.size() * n + tail.size() + 16);
    for (int i = 0; i < n; ++i)
        out += continuation;
    return out + tail + "\nEND:VCARD\n";
}

// A 3.0 card whose formatted name is folded over n continuation lines of "x".
inline QByteArray foldedCard(int n)
{
    return continuedCard("BEGIN:VCARD\nVERSION:3.0\nFN:Nom", "\n x", n, QByteArray());
}

// A 2.1 card whose quoted-printable value goes on over n soft breaks.
inline QByteArray softBreakCard(int n)
{
    return continuedCard("BEGIN:VCARD\nVERSION:2.1\nFN;ENCODING=QUOTED-PRINTABLE:Nom=", "\nx=", n, "\nx");
}

// A quoted-printable property of n parameters and n values.
inline QByteArray manyParametersAndValues(int n)
{
    QByteArray line = "FN;ENCODING=QUOTED-PRINTABLE";
    line.reserve(4 * n + 64);
    for (int i = 0; i < n; ++i)
        line += ";X";
    line += ":";
    for (int i = 0; i < n; ++i)
        line += "a;";
    return "BEGIN:VCARD\nVERSION:2.1\n" + line + "\nEND:VCARD\n";
}

inline QByteArray foldedEntity(int n)
{
    return document("<lom:lifeCycle><lom:contribute>" + role() + "<lom:entity>" + foldedCard(n) + "</lom:entity>"
                    + date() + "</lom:contribute></lom:lifeCycle>\n");
}

} // namespace lomcrafted

#endif // LOMCRAFTED_H

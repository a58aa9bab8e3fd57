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

inline QByteArray date() { return "<lom:date><lom:dateTime>2024-01-02</lom:dateTime></lom:date>"; }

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
                    + repeat(n, [](const QByteArray &i) {
                          return "<lom:contribute>" + role() + "<lom:entity>" + card(i) + "</lom:entity>" + date()
                              + "</lom:contribute>\n";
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
    return document("<lom:technical>"
                    + repeat(n, [](const QByteArray &i) { return "<lom:location>images/" + i + ".png</lom:location>\n"; })
                    + "</lom:technical>\n");
}

inline QByteArray keywords(int n)
{
    return document("<lom:general>"
                    + repeat(n, [](const QByteArray &i) {
                          return "<lom:keyword><lom:string language=\"fre\">mot " + i + "</lom:string></lom:keyword>\n";
                      })
                    + "</lom:general>\n");
}

inline QByteArray descriptions(int n)
{
    return document("<lom:general><lom:description>"
                    + repeat(n, [](const QByteArray &i) {
                          return "<lom:string language=\"fre\">description " + i + "</lom:string>\n";
                      })
                    + "</lom:description></lom:general>\n");
}

inline QByteArray credits(int n)
{
    return document("<lom:educational>"
                    + repeat(n, [](const QByteArray &i) {
                          return "<lomfr:credit><lomfr:string language=\"fre\">Dessins " + i
                              + "</lomfr:string></lomfr:credit>\n";
                      })
                    + "</lom:educational>\n");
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

inline QByteArray foldedEntity(int n)
{
    return document("<lom:lifeCycle><lom:contribute>" + role() + "<lom:entity>" + foldedCard(n) + "</lom:entity>"
                    + date() + "</lom:contribute></lom:lifeCycle>\n");
}

} // namespace lomcrafted

#endif // LOMCRAFTED_H

// LOM XML writer and reader of OmbrixLOMV1.

#include "ombrixlomdates.h"
#include "ombrixloggerv1.h"
#include "ombrixlomnamespaces.h"
#include "ombrixlomv1.h"
#include "ombrixxmltext.h"

#include <QMultiHash>
#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// The quoted parts stand literally and the rest are QTime fields, so 90 minutes is written as
// "PT01H30M00S". The educational writer and reader share this pattern. A change here alters both
// the text written and the text accepted: "PT1H30M" has no seconds part and does not match.
const char *const kDurationFormat = "'PT'hh'H'mm'M'ss'S'";

// Sorts a copy by QString's own comparison, which goes by character code and not by locale, so the
// order is the same on every machine.
QStringList sortedKeys(const QList<QString> &keys)
{
    QStringList sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

// Dates are written "yyyy-MM-dd"; documents from elsewhere may carry a time part.
QDate readDate(const QString &text)
{
    // Three attempts, from strict to lenient, and the first valid date wins.
    QDate date = obxLOMparseIsoDate(text);
    if (date.isValid())
        return date;
    // Takes a full ISO date and time such as "2024-03-05T10:00:00" and keeps its date part.
    date = QDateTime::fromString(text, Qt::ISODate).date();
    if (date.isValid())
        return date;
    // Last resort for a good date followed by a time Qt cannot read: "2024-03-05Tnoon" still gives
    // 2024-03-05. The size test comes first because at(10) needs at least eleven characters.
    if (text.size() > 10 && text.at(10) == QLatin1Char('T'))
        date = obxLOMparseIsoDate(text.left(10));
    // Still invalid when none of the attempts matched. The caller gets no other sign of failure.
    return date;
}

// The text() of a missing element is a null string. Some callers must hand on "present but empty"
// instead, because isNull() tells the two apart where isEmpty() does not; obxLOMexportTechnical()
// tests the size that way.
QString nonNull(const QString &text)
{
    return text.isNull() ? QString(QLatin1String("")) : text;
}

// A record repeats a few dozen names hundreds of times: each distinct name is made once
// and shared by all the nodes that carry it.
class NameCache
{
public:
    // The lookup works on the reader's own characters, so a QString is made only for a name not
    // met before. A repeated name comes back as a copy that shares its storage with the first one.
    QString get(const QStringRef &name)
    {
        const uint h = qHash(name);
        // Equal hashes do not prove equal names, so the entries under this hash are compared one
        // by one. The walk relies on QMultiHash keeping entries of one key next to each other and
        // stops when the key changes.
        for (auto it = m_names.constFind(h); it != m_names.constEnd() && it.key() == h; ++it)
            if (it.value() == name)
                return it.value();
        const QString made = name.toString();
        m_names.insert(h, made);
        return made;
    }

private:
    // Keyed by the hash of the name rather than the name, so that a lookup needs no QString as
    // key. It is a multi-hash because two different names may share a hash value.
    QMultiHash<uint, QString> m_names;
};

// Builds the DOM from a streaming reader, which copes with any depth, so that an over-deep
// or over-large document is refused before a DOM parse could run out of stack; one pass
// instead of a check and a parse. Names are kept as written, prefixes included (no
// namespace processing), and white-space-only text between elements is dropped, as the DOM
// parser does.
bool buildDocument(const QByteArray &xml, int maxBytes, int maxDepth, QDomDocument *document)
{
    // Checked before the reader sees a byte. A document of exactly maxBytes is accepted.
    if (xml.size() > maxBytes) {
        OMBRIX_LOG_WARN << "LOM document refused: size" << xml.size() << "above" << maxBytes;
        return false;
    }
    // One reader per thread, cleared before and after each document: making a reader costs
    // about a tenth of a whole read, most of it in the allocator.
    static thread_local QXmlStreamReader reader;
    // The destructor runs on each way out, the early refusals included, so the thread's long-lived
    // reader does not hold on to the document's bytes after the call.
    struct Clear
    {
        ~Clear() { reader.clear(); }
    } clearAfterwards;
    reader.clear();
    reader.addData(xml);
    // Set again for each document because clear() puts the reader back into its initial state.
    // With processing off, an xmlns declaration arrives as an ordinary attribute and is copied
    // into the DOM like the others.
    reader.setNamespaceProcessing(false);
    // What the reader hands over is well-formed text: the DOM must take all of it, even
    // where a dropping policy is set for the process.
    const OmbrixXmlAcceptText accept;
    // The tree grows in a local document and is handed to the caller only after the last check, so
    // a refused document leaves *document untouched.
    QDomDocument doc;
    // A default document has no storage until its first node is made, so a null current
    // node stands for the document itself.
    QDomNode current;
    // QDomNode objects are handles to shared nodes: appending to current changes the tree held by
    // doc, not a copy.
    auto append = [&](const QDomNode &node) {
        if (current.isNull())
            doc.appendChild(node);
        else
            current.appendChild(node);
    };
    NameCache names;
    // Counts the elements open at the moment, the root being 1. With maxDepth 3, three nested
    // elements pass and a fourth is refused.
    int depth = 0;
    // Collects one run of characters, which the reader may deliver in several pieces. The two
    // flags below describe the whole run, not the latest piece.
    QString text;
    bool textIsCData = false;
    bool textIsWhite = true;
    // Ends the current run of text and puts it into the tree as a single node. It has to be called
    // before anything else is appended and before current moves, otherwise the text would land
    // after its successor or in the wrong element. A CDATA section is kept even if it is only
    // white space; an empty one leaves no node.
    auto flushText = [&] {
        if (!text.isEmpty() && (textIsCData || !textIsWhite)) {
            append(textIsCData ? QDomNode(doc.createCDATASection(text)) : QDomNode(doc.createTextNode(text)));
            text = QString();
        } else {
            // The white space between elements is dropped: its storage serves the next text.
            text.resize(0);
        }
        textIsCData = false;
        textIsWhite = true;
    };
    // A parse error also ends this loop: readNext() then returns an invalid token, which falls to
    // the default case, and atEnd() becomes true. The cause is looked at after the loop. Text that
    // stops before its root is closed ends up there too.
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Text before the start tag belongs to the element still open, so it goes in before
            // current changes.
            flushText();
            // Refused before the element is made, so the tree does not grow deeper than the limit.
            // The unfinished document is dropped on return.
            if (++depth > maxDepth) {
                OMBRIX_LOG_WARN << "LOM document refused: elements nested deeper than" << maxDepth;
                return false;
            }
            QDomElement element = doc.createElement(names.get(reader.qualifiedName()));
            const QXmlStreamAttributes attributes = reader.attributes();
            for (const QXmlStreamAttribute &attribute : attributes)
                element.setAttribute(names.get(attribute.qualifiedName()), attribute.value().toString());
            // First attached to the parent, then made current: the nodes that follow become its
            // children until its end tag.
            append(element);
            current = element;
            break;
        }
        case QXmlStreamReader::EndElement:
            // The text gathered last belongs to the element being closed, so it is written before
            // the step up to the parent.
            flushText();
            --depth;
            // Closing the root leads up to the document itself, which is again represented by a
            // null node. A comment after the root element is thus appended to the document.
            current = current.parentNode();
            if (current.isDocument())
                current = QDomNode();
            break;
        case QXmlStreamReader::Characters:
            // A switch between plain text and CDATA starts a new node: ab<![CDATA[cd]]> gives a
            // text node "ab" and a CDATA node "cd". Two CDATA sections directly after each other
            // do not differ here and become one node.
            if (reader.isCDATA() != textIsCData)
                flushText();
            textIsCData = reader.isCDATA();
            // The run counts as white only while each piece so far was white. Two spaces followed
            // by "a" are kept as one text, leading spaces included.
            textIsWhite = textIsWhite && reader.isWhitespace();
            text += reader.text();
            break;
        case QXmlStreamReader::Comment:
            // Text before a comment is written first, so that both keep their document order. The
            // text after it forms a new node.
            flushText();
            append(doc.createComment(reader.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            flushText();
            append(doc.createProcessingInstruction(reader.processingInstructionTarget().toString(),
                                                   reader.processingInstructionData().toString()));
            break;
        // The XML declaration, a DTD and the end of the document come here and leave no node. An
        // imported tree therefore has no declaration, unlike one begun by obxLOMstartDocument().
        default:
            break;
        }
    }
    // Whatever was built up to the error is discarded; a partly read document is not handed out.
    if (reader.hasError()) {
        OMBRIX_LOG_WARN << "LOM document refused:" << reader.errorString() << "at line" << reader.lineNumber();
        return false;
    }
    *document = doc;
    return true;
}

} // namespace

// ---- Helpers ----

QByteArray OmbrixLOMV1::obxLOMdocumentBytes() const
{
    // Inside a whole-document write the writers' own results are dropped: the text is
    // made once, at the end.
    if (m_obxLOMwritingWholeDocument)
        return QByteArray();
    // A category writer called on its own therefore returns the complete document as it stands at
    // that moment, not just its category. Nested levels are indented by one space.
    return m_domDocument.toByteArray(1);
}

// Replaces the whole tree. m_domRoot and m_domCurrentCategory still refer to the old one
// afterwards, so obxLOMexportRoot() sets both anew.
void OmbrixLOMV1::obxLOMstartDocument()
{
    m_domDocument = QDomDocument();
    // QDom writes no XML declaration of its own accord, so it is added as the first node. The
    // encoding named here agrees with QDomDocument::toByteArray(), which gives UTF-8.
    m_domDocument.appendChild(m_domDocument.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
}

// Marks the record as being written as a whole for as long as this object lives; the destructor
// ends it on each way out of the scope. The flag is set and cleared, not counted, so two of these
// must not overlap on one record: the first to go would end it for both. The record is not owned
// and must outlive the object.
OmbrixLOMV1::WholeDocumentWrite::WholeDocumentWrite(OmbrixLOMV1 *record)
    : m_record(record)
{
    m_record->m_obxLOMwritingWholeDocument = true;
}

OmbrixLOMV1::WholeDocumentWrite::~WholeDocumentWrite()
{
    m_record->m_obxLOMwritingWholeDocument = false;
}

// The element belongs to m_domDocument but has no place in the tree until the caller appends it.
// With an empty text no text node is made, so the element is written as an empty tag.
QDomElement OmbrixLOMV1::obxLOMcreateElement(const QString &qualifiedName, const QString &text)
{
    QDomElement element = m_domDocument.createElement(qualifiedName);
    if (!text.isEmpty())
        element.appendChild(obxXmlTextNode(m_domDocument, text));
    return element;
}

// Turns a stored "source;value" text into an element with a source and a value child. Both
// children are made even if their text is empty.
QDomElement OmbrixLOMV1::obxLOMcreateVocabularyElement(const QString &prefix, const QString &localName,
                                                       const QString &storedValue)
{
    QDomElement element = obxLOMcreateElement(prefix + localName);
    // Only the first ";" separates: "LOMv1.0;draft" gives source "LOMv1.0" and value "draft", and
    // "a;b;c" gives value "b;c". A text without ";" is taken as the source and leaves the value
    // empty, so a bare value needs its source added before it comes here.
    const int separator = storedValue.indexOf(QLatin1Char(';'));
    const QString source = separator < 0 ? storedValue : storedValue.left(separator);
    const QString value = separator < 0 ? QString() : storedValue.mid(separator + 1);
    element.appendChild(obxLOMcreateElement(prefix + QLatin1String("source"), source));
    element.appendChild(obxLOMcreateElement(prefix + QLatin1String("value"), value));
    return element;
}

// Gives the educational element to add to, and makes one if needed. Only the current category is
// looked at, not the rest of the tree: once another category has become current, a new educational
// element is appended. The root must exist by then.
QDomElement OmbrixLOMV1::obxLOMeducationalCategory()
{
    const QString name = m_elementPrefix + QLatin1String("educational");
    if (!m_domCurrentCategory.isNull() && m_domCurrentCategory.tagName() == name)
        return m_domCurrentCategory;
    QDomElement educational = obxLOMcreateElement(name);
    m_domRoot.appendChild(educational);
    m_domCurrentCategory = educational;
    return educational;
}

// Gives the same answer as tag == m_elementPrefix + local, without building the joined string.
bool OmbrixLOMV1::isLomName(const QString &tag, QLatin1String local) const
{
    // Compared in place, local part first as it is where names differ: reading a record
    // compares thousands of names.
    const int n = m_elementPrefix.size();
    // Beyond being quick to reject, this keeps the loops below within the tag. With a prefix of 4
    // characters, "entity" can only match a tag of 10.
    if (tag.size() != n + local.size())
        return false;
    const ushort *t = reinterpret_cast<const ushort *>(tag.constData());
    const char *l = local.data();
    // The cast to uchar keeps a Latin-1 character above 127 from being sign-extended into a
    // different UTF-16 value.
    for (int i = 0; i < local.size(); ++i)
        if (t[n + i] != uchar(l[i]))
            return false;
    const ushort *p = reinterpret_cast<const ushort *>(m_elementPrefix.constData());
    for (int i = 0; i < n; ++i)
        if (t[i] != p[i])
            return false;
    return true;
}

// Looks at direct children only and returns the first match, or a null element. A null parent also
// gives a null element, so calls can be nested without tests in between; a missing step shows up
// as an empty text at the end.
QDomElement OmbrixLOMV1::lomChild(const QDomElement &parent, QLatin1String local) const
{
    for (QDomElement e = parent.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        if (isLomName(e.tagName(), local))
            return e;
    return QDomElement();
}

// Continues from an element found by lomChild() and passes over siblings with other names.
// Together they form the loops that visit the repeated children of one name.
QDomElement OmbrixLOMV1::lomNext(const QDomElement &element, QLatin1String local) const
{
    for (QDomElement e = element.nextSiblingElement(); !e.isNull(); e = e.nextSiblingElement())
        if (isLomName(e.tagName(), local))
            return e;
    return QDomElement();
}

// The name is compared in full here, prefix included, whereas lomChild() takes the local part and
// adds the prefix itself.
QDomElement OmbrixLOMV1::obxLOMfirstChildElement(const QDomElement &parent, const QString &name)
{
    return parent.firstChildElement(name);
}

// Both names are full tag names with their prefix. If either element is missing the result is a
// null string.
QString OmbrixLOMV1::obxLOMchildValue(const QDomElement &parent, const QString &name, const QString &valueName)
{
    return parent.firstChildElement(name).firstChildElement(valueName).text();
}

// Writes one container that holds a string element per language. Of each language just the first
// text is written. The container is appended even when the field is empty, which is why callers
// test the field first.
void OmbrixLOMV1::appendLangStringWhole(QDomElement &parent, const QString &localName, const LangString &field)
{
    QDomElement container = obxLOMcreateElement(m_elementPrefix + localName);
    for (auto it = field.constBegin(); it != field.constEnd(); ++it) {
        QDomElement string = obxLOMcreateElement(m_elementPrefix + QLatin1String("string"), it.value().value(0));
        string.setAttribute(QStringLiteral("language"), it.key());
        container.appendChild(string);
    }
    parent.appendChild(container);
}

// Writes a container of its own for each text, so two English texts and one German text give three
// containers. An empty field writes nothing, so callers need no test.
void OmbrixLOMV1::appendLangStringPerText(QDomElement &parent, const QString &localName, const LangString &field)
{
    for (auto it = field.constBegin(); it != field.constEnd(); ++it) {
        for (const QString &text : it.value()) {
            QDomElement container = obxLOMcreateElement(m_elementPrefix + localName);
            QDomElement string = obxLOMcreateElement(m_elementPrefix + QLatin1String("string"), text);
            string.setAttribute(QStringLiteral("language"), it.key());
            container.appendChild(string);
            parent.appendChild(container);
        }
    }
}

// Writes one container per language, with the first text of that language: two English texts and
// one German text give two containers. An empty field writes nothing.
void OmbrixLOMV1::appendLangStringPerLanguage(QDomElement &parent, const QString &localName, const LangString &field)
{
    for (auto it = field.constBegin(); it != field.constEnd(); ++it) {
        QDomElement container = obxLOMcreateElement(m_elementPrefix + localName);
        QDomElement string = obxLOMcreateElement(m_elementPrefix + QLatin1String("string"), it.value().value(0));
        string.setAttribute(QStringLiteral("language"), it.key());
        container.appendChild(string);
        parent.appendChild(container);
    }
}

// ---- Writers ----

void OmbrixLOMV1::obxLOMwriteAllCategories(bool withMetaMetadata)
{
    // While this object lives, the category writers return empty byte arrays, which saves turning
    // the growing tree into text after each step.
    WholeDocumentWrite whole(this);
    // Must come first: it makes the document and the root that the other writers append to. The
    // order of the calls below is the order of the categories in the text.
    obxLOMexportRoot();
    obxLOMexportGeneral();
    obxLOMexportLifeCycle();
    if (withMetaMetadata)
        obxLOMexportMetaMetadata();
    obxLOMexportTechnical();
    obxLOMexportEducational();
    obxLOMexportRights();
    obxLOMexportRelation();
    obxLOMexportAnnotation();
    obxLOMexportClassification();
}

QByteArray OmbrixLOMV1::obxLOMexportAsByteArray()
{
    // The flag is down again once this call has returned. Asking for the bytes inside it would
    // give an empty array.
    obxLOMwriteAllCategories(false);
    return obxLOMdocumentBytes();
}

// Begins a new document and so discards the previous tree. A caller that writes categories one by
// one has to start here.
QByteArray OmbrixLOMV1::obxLOMexportRoot()
{
    obxLOMstartDocument();
    QDomElement root = m_domDocument.createElementNS(QLatin1String(OmbrixLOMNamespaces::lom()),
                                                     m_elementPrefix + QLatin1String("lom"));
    // The attribute holds a pair, the namespace and the place of its schema, separated by a space.
    root.setAttribute(QStringLiteral("xsi:schemaLocation"),
                      QLatin1String(OmbrixLOMNamespaces::lom()) + QLatin1Char(' ')
                          + QLatin1String(OmbrixLOMNamespaces::lomSchemaLocation()));
    // Plain setAttribute() knows nothing of namespaces, so the xsi prefix used above has to be
    // declared by hand.
    root.setAttribute(QStringLiteral("xmlns:xsi"), QLatin1String(OmbrixLOMNamespaces::xsi()));
    m_domDocument.appendChild(root);
    m_domRoot = root;
    // Without this reset the current category would still be an element of the old tree, and
    // obxLOMeducationalCategory() could return it and have its additions lost.
    m_domCurrentCategory = QDomElement();
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportGeneral()
{
    const QString p = m_elementPrefix;
    QDomElement general = obxLOMcreateElement(p + QLatin1String("general"));
    // This category is attached at once and unconditionally, whereas the ones below join the root
    // only when they have something to say.
    m_domRoot.appendChild(general);
    m_domCurrentCategory = general;

    // The identifier is written even when catalog and entry are both empty.
    QDomElement identifier = obxLOMcreateElement(p + QLatin1String("identifier"));
    identifier.appendChild(obxLOMcreateElement(p + QLatin1String("catalog"), m_generalIdentifierCatalog));
    identifier.appendChild(obxLOMcreateElement(p + QLatin1String("entry"), m_generalIdentifierEntry));
    general.appendChild(identifier);

    // The test is needed because appendLangStringWhole() writes a container for an empty field
    // too. Description and keyword below use the variant that writes nothing in that case.
    if (!m_generalTitle.isEmpty())
        appendLangStringWhole(general, QStringLiteral("title"), m_generalTitle);
    for (const QString &code : m_generalLanguages)
        general.appendChild(obxLOMcreateElement(p + QLatin1String("language"), code));
    appendLangStringPerText(general, QStringLiteral("description"), m_generalDescription);
    appendLangStringPerText(general, QStringLiteral("keyword"), m_generalKeyword);
    if (!m_generalCoverage.isEmpty())
        appendLangStringWhole(general, QStringLiteral("coverage"), m_generalCoverage);
    if (!m_generalStructure.isEmpty())
        general.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("structure"), m_generalStructure));
    if (!m_generalAggregationLevel.isEmpty())
        general.appendChild(
            obxLOMcreateVocabularyElement(p, QStringLiteral("aggregationLevel"), m_generalAggregationLevel));
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportLifeCycle()
{
    const QString p = m_elementPrefix;
    QDomElement lifeCycle = obxLOMcreateElement(p + QLatin1String("lifeCycle"));
    // Becomes true as soon as the element has content. If it stays false the element is dropped
    // and the current category does not change.
    bool written = false;
    if (!m_lifeCycleVersion.isEmpty()) {
        appendLangStringWhole(lifeCycle, QStringLiteral("version"), m_lifeCycleVersion);
        written = true;
    }
    // A status is kept even without a version.
    if (written || !m_lifeCycleStatus.isEmpty()) {
        // A version alone also brings a status element, then with an empty source and value.
        lifeCycle.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("status"), m_lifeCycleStatus));
        written = true;
    }
    for (auto it = m_lifeCycleContributions.constBegin(); it != m_lifeCycleContributions.constEnd(); ++it) {
        // The key joins role and date, as in "author:2024-03-05", which gives role "author" and
        // date "2024-03-05". The split is at the first colon, so a role must not contain one,
        // while later colons stay in the date.
        const int colon = it.key().indexOf(QLatin1Char(':'));
        QDomElement contribute = obxLOMcreateElement(p + QLatin1String("contribute"));
        QDomElement role = obxLOMcreateElement(p + QLatin1String("role"));
        role.appendChild(obxLOMcreateElement(p + QLatin1String("source"), QStringLiteral("LOMv1.0")));
        role.appendChild(obxLOMcreateElement(p + QLatin1String("value"), it.key().left(colon)));
        contribute.appendChild(role);
        for (const vCard &card : it.value()) {
            QByteArray text = card.toByteArray(version21);
            // XML cannot carry a NUL character, so the card's text ends before the first one.
            const int nul = text.indexOf('\0');
            if (nul >= 0)
                text.truncate(nul);
            contribute.appendChild(obxLOMcreateElement(p + QLatin1String("entity"), QString::fromUtf8(text)));
        }
        QDomElement date = obxLOMcreateElement(p + QLatin1String("date"));
        date.appendChild(obxLOMcreateElement(p + QLatin1String("dateTime"), it.key().mid(colon + 1)));
        contribute.appendChild(date);
        lifeCycle.appendChild(contribute);
        written = true;
    }
    if (written) {
        m_domRoot.appendChild(lifeCycle);
        m_domCurrentCategory = lifeCycle;
    }
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportMetaMetadata()
{
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportTechnical()
{
    const QString p = m_elementPrefix;
    QDomElement technical = obxLOMcreateElement(p + QLatin1String("technical"));
    for (const QString &format : m_technicalFormats)
        technical.appendChild(obxLOMcreateElement(p + QLatin1String("format"), format));
    // The test is for null, not for empty: a size that is set but empty is written as an empty
    // element, and a size that was not set is left out.
    if (!m_technicalSize.isNull())
        technical.appendChild(obxLOMcreateElement(p + QLatin1String("size"), m_technicalSize));
    const QStringList locations = obxLOMgetTechnicalLocations();
    for (const QString &location : locations)
        technical.appendChild(obxLOMcreateElement(p + QLatin1String("location"), location));
    // A technical element without children is not attached, and the category written before it
    // stays current.
    if (technical.hasChildNodes()) {
        m_domRoot.appendChild(technical);
        m_domCurrentCategory = technical;
    }
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportEducational()
{
    const QString p = m_elementPrefix;
    QDomElement educational = obxLOMcreateElement(p + QLatin1String("educational"));
    // A type of nothing but blanks counts as not set.
    if (!m_educationalInteractivityType.trimmed().isEmpty()) {
        // A bare key (set without its source) is written with the LOM source so that it
        // survives being read back.
        const QString stored = m_educationalInteractivityType.contains(QLatin1Char(';'))
            ? m_educationalInteractivityType
            : lomSourceValue(m_educationalInteractivityType);
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("interactivityType"), stored));
    }
    const QStringList types = obxLOMgetEducationalLearningResourceTypes();
    for (const QString &type : types)
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("learningResourceType"), type));
    // Interactivity level and semantic density pass through lomSourceValue() on the way out,
    // whereas roles, contexts and difficulty below are split just as they are stored.
    if (!m_educationalInteractivityLevel.isEmpty())
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("interactivityLevel"),
                                                              lomSourceValue(m_educationalInteractivityLevel)));
    if (!m_educationalSemanticDensity.isEmpty())
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("semanticDensity"),
                                                              lomSourceValue(m_educationalSemanticDensity)));
    for (const QString &role : m_educationalIntendedEndUserRoles)
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("intendedEndUserRole"), role));
    for (const QString &context : m_educationalContexts)
        educational.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("context"), context));
    appendLangStringPerText(educational, QStringLiteral("typicalAgeRange"), m_educationalTypicalAgeRange);
    if (!m_educationalDifficulty.isEmpty())
        educational.appendChild(
            obxLOMcreateVocabularyElement(p, QStringLiteral("difficulty"), m_educationalDifficulty));
    // Midnight stands for "no learning time", so a duration of zero is not written.
    const bool hasLearningTime = m_educationalTypicalLearningTime != QTime(0, 0, 0);
    if (hasLearningTime) {
        const QString text = m_educationalTypicalLearningTime.toString(QLatin1String(kDurationFormat));
        // An invalid QTime differs from midnight but gives an empty text, so no element is made
        // for it. It still counts as a learning time in the condition that attaches the category,
        // which may then be empty.
        if (!text.isEmpty())
            educational.appendChild(
                obxLOMcreateVocabularyElement(p, QStringLiteral("typicalLearningTime"), lomSourceValue(text)));
    }
    appendLangStringPerText(educational, QStringLiteral("description"), m_educationalDescription);
    for (const QString &code : m_educationalLanguages)
        educational.appendChild(obxLOMcreateElement(p + QLatin1String("language"), code));
    if (educational.hasChildNodes() || hasLearningTime) {
        m_domRoot.appendChild(educational);
        m_domCurrentCategory = educational;
    }
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportRights()
{
    const QString p = m_elementPrefix;
    QDomElement rights = obxLOMcreateElement(p + QLatin1String("rights"));
    if (!m_rightsCost.isEmpty())
        rights.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("cost"), m_rightsCost));
    if (!m_rightsCopyrightAndOtherRestrictions.isEmpty())
        rights.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("copyrightAndOtherRestrictions"),
                                                         m_rightsCopyrightAndOtherRestrictions));
    // A second text in the same language is not written, and each language gets its own
    // description element.
    appendLangStringPerLanguage(rights, QStringLiteral("description"), m_rightsDescription);
    if (rights.hasChildNodes()) {
        m_domRoot.appendChild(rights);
        m_domCurrentCategory = rights;
    }
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportRelation()
{
    const QString p = m_elementPrefix;
    QDomElement relation = obxLOMcreateElement(p + QLatin1String("relation"));
    if (!m_relationKind.isEmpty())
        relation.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("kind"), m_relationKind));
    QDomElement resource = obxLOMcreateElement(p + QLatin1String("resource"));
    for (const QString &text : m_relationResources) {
        // The catalog ends at the first ";"; the entry keeps every later ";".
        const int separator = text.indexOf(QLatin1Char(';'));
        // "ISBN;12;3" gives catalog "ISBN" and entry "12;3". A text without ";" serves as both
        // catalog and entry.
        const QString catalog = separator < 0 ? text : text.left(separator);
        const QString entry = separator < 0 ? text : text.mid(separator + 1);
        QDomElement identifier = obxLOMcreateElement(p + QLatin1String("identifier"));
        identifier.appendChild(obxLOMcreateElement(p + QLatin1String("catalog"), catalog));
        identifier.appendChild(obxLOMcreateElement(p + QLatin1String("entry"), entry));
        resource.appendChild(identifier);
    }
    appendLangStringPerLanguage(resource, QStringLiteral("description"), m_relationResourceDescription);
    relation.appendChild(resource);
    // The stored fields are tested rather than hasChildNodes(), because the resource element has
    // just been appended even if empty, so that test would be true for a record without any
    // relation.
    if (!m_relationKind.isEmpty() || !m_relationResourceDescription.isEmpty() || !m_relationResources.isEmpty()) {
        m_domRoot.appendChild(relation);
        m_domCurrentCategory = relation;
    }
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportAnnotation()
{
    return obxLOMdocumentBytes();
}

QByteArray OmbrixLOMV1::obxLOMexportClassification()
{
    writePendingTaxa();
    const QString p = m_elementPrefix;
    // Remembers the latest classification element. Description and keywords are held once for the
    // record, not per purpose, so they go into the last one written.
    QDomElement last;
    // Hash order carries no meaning; sorted keys give the same text for the same record.
    const QStringList purposes = sortedKeys(m_classifications.keys());
    for (const QString &purpose : purposes) {
        QDomElement classification = obxLOMcreateElement(p + QLatin1String("classification"));
        classification.appendChild(obxLOMcreateVocabularyElement(p, QStringLiteral("purpose"), purpose));
        // The nesting is purpose, then source text, then taxon id, with the entry text as the
        // innermost value. Each level gives one level of loops here.
        const QHash<QString, QHash<QString, QString>> &paths = m_classifications[purpose];
        const QStringList sources = sortedKeys(paths.keys());
        for (const QString &sourceText : sources) {
            QDomElement taxonPath = obxLOMcreateElement(p + QLatin1String("taxonPath"));
            // The key holds the source's languages and texts packed into one string. It is
            // unpacked here, while the packed form remains the key for looking up the taxa.
            LangString source;
            obxLOMparseTaxonLines(source, sourceText);
            for (auto it = source.constBegin(); it != source.constEnd(); ++it) {
                // One source element per language, with a string for each text. The reader
                // collects them all again for the path.
                QDomElement sourceElement = obxLOMcreateElement(p + QLatin1String("source"));
                for (const QString &text : it.value()) {
                    QDomElement string = obxLOMcreateElement(p + QLatin1String("string"), text);
                    string.setAttribute(QStringLiteral("language"), it.key());
                    sourceElement.appendChild(string);
                }
                taxonPath.appendChild(sourceElement);
            }
            const QHash<QString, QString> &taxa = paths[sourceText];
            const QStringList ids = sortedKeys(taxa.keys());
            for (const QString &id : ids) {
                LangString entry;
                obxLOMparseTaxonLines(entry, taxa.value(id));
                // Each language of the entry gets a taxon of its own with the same id: "A1" with
                // an English and a German entry gives two taxon elements that both carry "A1".
                for (auto it = entry.constBegin(); it != entry.constEnd(); ++it) {
                    QDomElement taxon = obxLOMcreateElement(p + QLatin1String("taxon"));
                    taxon.appendChild(obxLOMcreateElement(p + QLatin1String("id"), id));
                    for (const QString &text : it.value()) {
                        // Each text has its own entry element with a single string, since the
                        // reader takes the language from the first child of an entry.
                        QDomElement entryElement = obxLOMcreateElement(p + QLatin1String("entry"));
                        QDomElement string = obxLOMcreateElement(p + QLatin1String("string"), text);
                        string.setAttribute(QStringLiteral("language"), it.key());
                        entryElement.appendChild(string);
                        taxon.appendChild(entryElement);
                    }
                    taxonPath.appendChild(taxon);
                }
            }
            classification.appendChild(taxonPath);
        }
        m_domRoot.appendChild(classification);
        m_domCurrentCategory = classification;
        last = classification;
    }
    if (last.isNull() && (!m_classificationDescription.isEmpty() || !m_classificationKeyword.isEmpty())) {
        // Without any purpose the description and keywords still need an element to live in.
        last = obxLOMcreateElement(p + QLatin1String("classification"));
        m_domRoot.appendChild(last);
        m_domCurrentCategory = last;
    }
    // Still null when there is neither a purpose nor a description or keyword; then no
    // classification is written at all.
    if (!last.isNull()) {
        appendLangStringPerLanguage(last, QStringLiteral("description"), m_classificationDescription);
        appendLangStringPerLanguage(last, QStringLiteral("keyword"), m_classificationKeyword);
    }
    return obxLOMdocumentBytes();
}

// ---- Import ----

bool OmbrixLOMV1::obxLOMimportFromByteArray(QByteArray xml)
{
    // Cleared before the document is checked, so a refused document leaves an empty record and not
    // the earlier contents.
    obxLOMclear();
    if (!buildDocument(xml, obxLOMmaxDocumentBytes, obxLOMmaxElementDepth, &m_domDocument))
        return false;
    // The name of the root element is not checked. A document with another root is accepted, and
    // its children are read if their names fit.
    const QDomElement documentElement = m_domDocument.documentElement();
    const QString p = m_elementPrefix;
    // Counts classification elements only: the first gets 0, whatever categories stand before it.
    int classificationOrdinal = 0;
    for (QDomNode node = documentElement.firstChild(); !node.isNull(); node = node.nextSibling()) {
        const QDomElement element = node.toElement();
        // Comments, text and processing instructions between the categories are passed over.
        if (element.isNull())
            continue;
        const QString name = element.tagName();
        // Elements with other names are skipped without a message. The readers' results are not
        // looked at, so once the document has been parsed the import reports success. A category
        // that occurs twice is read twice into the same record.
        if (isLomName(name, QLatin1String("general")))
            obxLOMimportGeneral(element);
        else if (isLomName(name, QLatin1String("lifeCycle")))
            obxLOMimportLifeCycle(element);
        else if (isLomName(name, QLatin1String("metaMetadata")))
            obxLOMimportMetaMetadata(element);
        else if (isLomName(name, QLatin1String("technical")))
            obxLOMimportTechnical(element);
        else if (isLomName(name, QLatin1String("educational")))
            obxLOMimportEducational(element);
        else if (isLomName(name, QLatin1String("rights")))
            obxLOMimportRights(element);
        else if (isLomName(name, QLatin1String("relation")))
            obxLOMimportRelation(element);
        else if (isLomName(name, QLatin1String("annotation")))
            obxLOMimportAnnotation(element);
        else if (isLomName(name, QLatin1String("classification")))
            obxLOMimportClassification(element, classificationOrdinal++);
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportFromFile(QString path)
{
    // A missing or unreadable file is a failure; the record is left as it was.
    QFile file(path);
    if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        OMBRIX_LOG_WARN << "LOM document cannot be read:" << path;
        return false;
    }
    // Tested before reading, so that an oversized file is not loaded into memory. The bytes
    // actually read are measured once more in buildDocument().
    if (file.size() > obxLOMmaxDocumentBytes) {
        OMBRIX_LOG_WARN << "LOM document refused: size" << file.size() << "above" << obxLOMmaxDocumentBytes;
        // Gives the same outcome as a refusal in obxLOMimportFromByteArray(): an oversized
        // document empties the record, while an unreadable file does not.
        obxLOMclear();
        return false;
    }
    return obxLOMimportFromByteArray(file.readAll());
}

// ---- Readers ----

namespace {

// The strings of a container: its children from the first, up to the first non-element.
template <typename F>
void forEachString(const QDomElement &container, F f)
{
    // Indentation does not stop the walk, since buildDocument() has dropped the white space
    // between elements, but a comment among the strings does. The names of the children are not
    // checked, and a missing language attribute is passed on as an empty string.
    for (QDomNode n = container.firstChild(); !n.isNull() && n.isElement(); n = n.nextSibling()) {
        const QDomElement s = n.toElement();
        f(s.attribute(QStringLiteral("language")), s.text());
    }
}

} // namespace

bool OmbrixLOMV1::obxLOMimportGeneral(QDomElement element)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("identifier"))) {
            // Only an element that is present changes the field. If it is empty, an empty but
            // non-null text is passed on.
            const QDomElement catalog = lomChild(child, QLatin1String("catalog"));
            if (!catalog.isNull())
                obxLOMsetGeneralIdentifierCatalog(nonNull(catalog.text()));
            const QDomElement entry = lomChild(child, QLatin1String("entry"));
            if (!entry.isNull())
                obxLOMsetGeneralIdentifierEntry(nonNull(entry.text()));
        } else if (isLomName(name, QLatin1String("title"))) {
            forEachString(child, [this](const QString &l, const QString &t) { obxLOMsetGeneralTitle(l, t); });
        } else if (isLomName(name, QLatin1String("language"))) {
            obxLOMaddGeneralLanguage(child.text());
        } else if (isLomName(name, QLatin1String("description"))) {
            // Every description of a language is kept, in document order.
            forEachString(child, [this](QString language, const QString &text) {
                // The language is taken by value because eitherLanguage() gets a pointer to this
                // local copy. Texts whose language it turns down are skipped, as are blank ones.
                if (!eitherLanguage(&language) || text.trimmed().isEmpty())
                    return;
                obxLOMappendOnce(m_generalDescription, language, text);
            });
        } else if (isLomName(name, QLatin1String("keyword"))) {
            forEachString(child, [this](const QString &l, const QString &t) { obxLOMaddGeneralKeyword(l, t); });
        } else if (isLomName(name, QLatin1String("coverage"))) {
            forEachString(child, [this](const QString &l, const QString &t) { obxLOMaddGeneralCoverage(l, t); });
        } else if (isLomName(name, QLatin1String("structure"))) {
            // Just the value is handed to the setter; the source in the document is not read.
            const QDomElement value = lomChild(child, QLatin1String("value"));
            if (!value.isNull())
                obxLOMsetGeneralStructure(value.text());
        } else if (isLomName(name, QLatin1String("aggregationLevel"))) {
            const QDomElement value = lomChild(child, QLatin1String("value"));
            if (!value.isNull())
                obxLOMsetGeneralAggregationLevel(value.text());
        }
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportLifeCycle(QDomElement element)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("version"))) {
            // One string is read: with an English and a German version, the one that stands first
            // is taken. If a comment stands before it, the version is left unset.
            const QDomNode first = child.firstChild();
            if (first.isElement()) {
                const QDomElement s = first.toElement();
                obxLOMsetLifeCycleVersion(s.attribute(QStringLiteral("language")), s.text());
            }
        } else if (isLomName(name, QLatin1String("status"))) {
            const QDomElement value = lomChild(child, QLatin1String("value"));
            if (!value.isNull())
                obxLOMsetLifeCycleStatus(value.text());
        } else if (isLomName(name, QLatin1String("contribute"))) {
            // If role or value is missing the nested calls give an empty role, and the
            // contribution is still read.
            const QString role = lomChild(lomChild(child, QLatin1String("role")), QLatin1String("value")).text();
            QList<vCard> cards;
            // One card is taken from each entity. A text that yields no card gives a
            // default-constructed one through value(0), so the number of cards equals the number
            // of entities.
            for (QDomElement entity = lomChild(child, QLatin1String("entity")); !entity.isNull();
                 entity = lomNext(entity, QLatin1String("entity")))
                cards.append(vCard::fromText(entity.text()).value(0));
            const QDate date =
                readDate(lomChild(lomChild(child, QLatin1String("date")), QLatin1String("dateTime")).text());
            // Each card is added separately with the same role and date; a date that could not be
            // read is passed on as invalid. A contribution without an entity adds nothing.
            for (const vCard &card : qAsConst(cards))
                obxLOMaddLifeCycleContribution(role, card, date);
        }
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportMetaMetadata(QDomElement element)
{
    Q_UNUSED(element)
    return false;
}

bool OmbrixLOMV1::obxLOMimportTechnical(QDomElement element)
{
    const QString p = m_elementPrefix;
    // The size goes through nonNull() so that an empty size element is passed on as set but empty,
    // the difference that obxLOMexportTechnical() tests for.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("format")))
            obxLOMaddTechnicalFormat(child.text());
        else if (isLomName(name, QLatin1String("size")))
            obxLOMsetTechnicalSize(nonNull(child.text()));
        else if (isLomName(name, QLatin1String("location")))
            obxLOMaddTechnicalLocation(child.text());
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportEducational(QDomElement element)
{
    const QString p = m_elementPrefix;
    // Prefixed once before the loop, because firstChildElement() compares the full tag name.
    const QString value = p + QLatin1String("value");
    const QString string = p + QLatin1String("string");
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("interactivityType"))) {
            // Stored with its source, as the writer splits it again.
            const QString source = lomChild(child, QLatin1String("source")).text();
            // "LOMv1.0" and "active" are joined to "LOMv1.0;active". If either part is empty the
            // value goes on alone, without a ";".
            const QString text = child.firstChildElement(value).text();
            obxLOMsetEducationalInteractivityType(
                source.isEmpty() || text.isEmpty() ? text : source + QLatin1Char(';') + text);
        } else if (isLomName(name, QLatin1String("learningResourceType"))) {
            obxLOMaddEducationalLearningResourceType(nonNull(child.firstChildElement(value).text()));
        } else if (isLomName(name, QLatin1String("interactivityLevel"))) {
            obxLOMsetEducationalInteractivityLevel(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("semanticDensity"))) {
            obxLOMsetEducationalSemanticDensity(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("intendedEndUserRole"))) {
            obxLOMaddEducationalIntendedEndUserRole(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("context"))) {
            obxLOMaddEducationalContext(nonNull(child.firstChildElement(value).text()));
        } else if (isLomName(name, QLatin1String("typicalAgeRange"))) {
            // The first string of each element is read. That suits appendLangStringPerText(),
            // which gives each text an element of its own.
            const QDomElement s = child.firstChildElement(string);
            obxLOMaddEducationalTypicalAgeRange(s.attribute(QStringLiteral("language")), s.text());
        } else if (isLomName(name, QLatin1String("difficulty"))) {
            obxLOMsetEducationalDifficulty(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("typicalLearningTime"))) {
            // A text that does not follow the pattern leaves the time as it is.
            const QTime time = QTime::fromString(child.firstChildElement(value).text(), QLatin1String(kDurationFormat));
            // The time is stored in whole minutes: "PT01H30M00S" gives 1 * 60 + 30 = 90, and
            // seconds are dropped.
            if (time.isValid())
                obxLOMsetEducationalTypicalLearningTime(time.hour() * 60 + time.minute());
        } else if (isLomName(name, QLatin1String("description"))) {
            const QDomElement s = child.firstChildElement(string);
            obxLOMaddEducationalDescription(s.attribute(QStringLiteral("language")), s.text());
        } else if (isLomName(name, QLatin1String("language"))) {
            obxLOMaddEducationalLanguage(child.text());
        }
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportRights(QDomElement element)
{
    const QString p = m_elementPrefix;
    const QString value = p + QLatin1String("value");
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("cost"))) {
            obxLOMsetRightsCost(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("copyrightAndOtherRestrictions"))) {
            obxLOMsetRightsCopyrightAndOtherRestrictions(child.firstChildElement(value).text());
        } else if (isLomName(name, QLatin1String("description"))) {
            // Reads the first string, which matches the writer's one description element per
            // language.
            const QDomElement s = lomChild(child, QLatin1String("string"));
            obxLOMsetRightsDescription(s.attribute(QStringLiteral("language")), s.text());
        }
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportRelation(QDomElement element)
{
    const QString p = m_elementPrefix;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("kind"))) {
            obxLOMsetRelationKind(nonNull(lomChild(child, QLatin1String("value")).text()));
        } else if (isLomName(name, QLatin1String("resource"))) {
            // Starts at the first identifier and then visits each following sibling up to the
            // first non-element, whatever its name. Descriptions after the identifiers are visited
            // too, but they have no catalog child and fall out at the test below.
            for (QDomNode n = lomChild(child, QLatin1String("identifier")); !n.isNull() && n.isElement();
                 n = n.nextSibling()) {
                const QDomElement identifier = n.toElement();
                const QString catalog = lomChild(identifier, QLatin1String("catalog")).text();
                const QString entry = lomChild(identifier, QLatin1String("entry")).text();
                // A resource needs a catalog that is not blank. An identifier with just an entry
                // is skipped.
                if (!catalog.trimmed().isEmpty())
                    obxLOMaddRelationResource(catalog, entry);
            }
            // One description element per language: all of them are read.
            for (QDomElement d = lomChild(child, QLatin1String("description")); !d.isNull();
                 d = lomNext(d, QLatin1String("description")))
                forEachString(
                    d, [this](const QString &l, const QString &t) { obxLOMaddRelationResourceDescription(l, t); });
        }
    }
    return true;
}

bool OmbrixLOMV1::obxLOMimportAnnotation(QDomElement element)
{
    Q_UNUSED(element)
    return true;
}

bool OmbrixLOMV1::obxLOMimportClassification(QDomElement element, int ordinal)
{
    Q_UNUSED(ordinal)
    const QString p = m_elementPrefix;
    // Filled in document order, so the purpose has to stand before the taxon paths, as the writer
    // places it. A path met earlier is added with an empty purpose.
    QString purpose;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QString name = child.tagName();
        if (isLomName(name, QLatin1String("purpose"))) {
            purpose = lomChild(child, QLatin1String("value")).text();
        } else if (isLomName(name, QLatin1String("taxonPath"))) {
            // The writer gives each language of the source its own element and each text its
            // own string: all are gathered so that the path's source comes back whole.
            LangString source;
            for (QDomElement s = lomChild(child, QLatin1String("source")); !s.isNull();
                 s = lomNext(s, QLatin1String("source")))
                forEachString(s, [&source](const QString &l, const QString &t) { source[l].append(t); });
            // Begins at the first taxon and follows the siblings without checking their names, up
            // to the first non-element. The source elements come before the taxa in the written
            // form and are not visited here.
            for (QDomNode n = lomChild(child, QLatin1String("taxon")); !n.isNull() && n.isElement();
                 n = n.nextSibling()) {
                const QDomElement taxon = n.toElement();
                const QString id = lomChild(taxon, QLatin1String("id")).text();
                LangString entry;
                for (QDomElement e = lomChild(taxon, QLatin1String("entry")); !e.isNull();
                     e = lomNext(e, QLatin1String("entry"))) {
                    // The language is that of the entry's first child element, while the text is
                    // that of the whole entry. This fits the writer's form of a single string per
                    // entry.
                    const QDomElement first = e.firstChildElement();
                    entry[first.attribute(QStringLiteral("language"))].append(e.text());
                }
                // Called once per taxon, so a path without a taxon adds nothing, even if it has a
                // source. The same id may come several times, once for each language the writer
                // gave its own taxon.
                obxLOMaddClassification(purpose, source, id, entry);
            }
        } else if (isLomName(name, QLatin1String("description"))) {
            // The first child element is taken whatever its name, and further strings in the same
            // description are not read. The writer puts one string into each description and
            // keyword element.
            const QDomElement first = child.firstChildElement();
            obxLOMsetClassificationDescription(first.attribute(QStringLiteral("language")), first.text());
        } else if (isLomName(name, QLatin1String("keyword"))) {
            const QDomElement first = child.firstChildElement();
            obxLOMsetClassificationKeyword(first.attribute(QStringLiteral("language")), first.text());
        }
    }
    return true;
}

// A contribution row's person boxes against the stand-in's sign-on service: a person picked
// from a look-up is saved as the card the service returned.
#include "formfixture.h"
#include "ombrixapplicationv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixvcardcombobox.h"
#include "ombrixwidgetcontribution.h"
#include "ombrixwidgetscolomfrv1.h"
#include "standin.h"
#include "standinclient.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QPushButton>
#include <QTest>

using namespace formtest;

namespace {
int cardLookups()
{
    return standinCalls(QStringLiteral("ombrix.sso.getVcards"));
}

bool offers(OmbrixVCardComboBox *box, const QString &name)
{
    // A box without a completer gives a null model; the loop condition then fails at once and the
    // answer is false.
    const QAbstractItemModel *names = box->completer() ? box->completer()->model() : nullptr;
    for (int i = 0; names && i < names->rowCount(); ++i)
        if (names->index(i, 0).data().toString() == name)
            return true;
    return false;
}

// Types text, waits for the service's names and picks one, as the completion pop-up does.
bool pick(OmbrixVCardComboBox *box, const QString &typed, const QString &name)
{
    box->setEditText(typed);
    // qWaitFor keeps the event loop running so that the reply can arrive; after 20 seconds without
    // the name the pick fails instead of hanging.
    if (!QTest::qWaitFor([box, name] { return offers(box, name); }, 20000))
        return false;
    box->setEditText(name);
    // The slot is called directly because setting the text does not make the completer report a
    // choice.
    box->completerActivated(name);
    return true;
}

// A ScoLOMFr form, shown, over an empty record; its fixed contribution row names authors.
struct AuthorForm
{
    // The body runs after the member initialisers below, so the record and the form already exist
    // and the null defaults cannot overwrite the pointers found here.
    AuthorForm()
    {
        form.show();
        form.obxWLOMsetLOM(record);
        row = form.findChild<OmbrixWidgetContribution *>(QStringLiteral("frScoLOMFR2_3"));
        row->findChild<QComboBox *>(QStringLiteral("cbRole"))->setCurrentText(QStringLiteral("auteur"));
        fixed = row->findChild<OmbrixVCardComboBox *>(QStringLiteral("cbEntite"));
    }
    // Declared before the form, so it is built before it and destroyed after it.
    QSharedPointer<OmbrixLOMV1> record = emptyRecord();
    OmbrixWidgetSCOLOMFrV1 form;
    OmbrixWidgetContribution *row = nullptr;
    OmbrixVCardComboBox *fixed = nullptr;
};

// The record as "lom.xml" carries it.
QList<vCard> savedEntities(const QSharedPointer<OmbrixLOMV1> &r, const QString &role, const QDate &date)
{
    // A fresh record is filled from the exported bytes, so the result shows what the document
    // carries, not what the original holds in memory. A failed import gives an empty list, which
    // the callers' comparisons reject.
    OmbrixSCOLOMFrV1 read;
    if (!read.obxLOMimportFromByteArray(r->obxLOMexportAsByteArray()))
        return {};
    return read.obxLOMgetLifeCycleContributionEntities(role, date);
}
} // namespace

class TstWidgetContributionLookup : public QObject
{
    Q_OBJECT

private slots:
    void init() { standinGet(QStringLiteral("__clear")); }

    void signedOffTypedNameBecomesACard();
    void pickedPersonIsTheServiceCard();
};

void TstWidgetContributionLookup::signedOffTypedNameBecomesACard()
{
    QVERIFY(OmbrixApplicationV1::obxApp()->networkAccessManager()->obxGetSSOAuthStatus() != 1);
    AuthorForm f;
    QVERIFY(f.fixed && f.fixed->isEnabled());
    f.fixed->setEditText(QStringLiteral("Alice Martin"));
    QTest::qWait(1600); // past the typing pause: no look-up while signed off
    QCOMPARE(cardLookups(), 0);
    f.form.obxWLOMsaveLOM();
    // The test sets no date in the row, so the entity is expected under today's. The label
    // "auteur" chosen in AuthorForm comes back as the code "author".
    const QList<vCard> saved = savedEntities(f.record, QStringLiteral("author"), QDate::currentDate());
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().formattedName(), QStringLiteral("Alice Martin"));
    // A typed name gives a card without an address; an EMAIL here would mean that more than the
    // name was saved.
    QVERIFY(!saved.first().contains(QStringLiteral("EMAIL")));
}

void TstWidgetContributionLookup::pickedPersonIsTheServiceCard()
{
    signOn();
    AuthorForm f;
    QVERIFY(pick(f.fixed, QStringLiteral("Ali"), QStringLiteral("Alice Martin")));
    QTest::mouseClick(f.row->findChild<QPushButton *>(QStringLiteral("btnPlusEntite")), Qt::LeftButton);
    OmbrixVCardComboBox *added = nullptr;
    for (OmbrixVCardComboBox *box : f.row->findChildren<OmbrixVCardComboBox *>())
        if (box != f.fixed)
            added = box;
    QVERIFY(added);
    QVERIFY(pick(added, QStringLiteral("Bob"), QStringLiteral("Bob Durand")));
    // Two picks, two look-ups: "Ali" and "Bob". Setting the full name inside pick must not have
    // added another by now.
    QCOMPARE(cardLookups(), 2);
    const vCard alice = f.fixed->obxGetVCardFromFormattedName(QStringLiteral("Alice Martin"));
    const vCard bob = added->obxGetVCardFromFormattedName(QStringLiteral("Bob Durand"));
    QCOMPARE(alice.property(QStringLiteral("EMAIL")).value(), QStringLiteral("alice.martin@example.org"));

    f.form.obxWLOMsaveLOM();
    const QList<vCard> saved = savedEntities(f.record, QStringLiteral("author"), QDate::currentDate());
    // Whole cards are compared, and in order: the fixed row's person first, then the added one.
    QCOMPARE(saved, (QList<vCard>{alice, bob}));
    QCOMPARE(saved.first().property(QStringLiteral("ORG")).value(), QStringLiteral("Ecole des Tilleuls"));
}

OMBRIX_STANDIN_APPLICATION_TEST_MAIN(TstWidgetContributionLookup)

#include "tst_widgetcontributionlookup.moc"

/*
 * Builds a panel of captions and values in code, then fills it from the metadata record of one
 * package. The constructor lays out the widgets, creates the unit object and hands it the path.
 * obxSetFileName can be called again later to show another package in the same panel, and it
 * refills the widgets once the opening has succeeded. The widgets are children of the panel, while
 * the ui structure only holds pointers to them.
 */
#include "ombrixfileaboutv1.h"

#include "ombrixfilev1.h"

#include <ombrixscolomfrv1.h>

#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

OmbrixFileAboutV1::OmbrixFileAboutV1(QWidget *parent, QString fileName)
    : QWidget(parent),
      ui(new Form)
{
    // The form comes first because fill() writes through the ui pointers, which are null until
    // setupForm() has run.
    setupForm();
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The deleter only queues a deletion. The unit is also a child of this widget, so destroying
    // the panel deletes it even if the event loop never gets to that queued call.
    m_file = QSharedPointer<OmbrixFileV1>(new OmbrixFileV1(this), &QObject::deleteLater);
    // The answer is not used here: with an empty or missing path the panel opens with its captions
    // and no values.
    obxSetFileName(fileName);
}

OmbrixFileAboutV1::~OmbrixFileAboutV1()
{
    // This frees the structure of pointers only; the labels, boxes and layouts go with their Qt
    // parents.
    delete ui;
    m_file.clear();
}

void OmbrixFileAboutV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixFileAboutV1"));
    resize(499, 394);
    setStyleSheet(QStringLiteral("font: 9pt \"Sans Serif\";"));
    setWindowTitle(tr("Propriétés du module "));

    ui->gridLayout = new QGridLayout(this);
    ui->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    ui->gridLayout->setSpacing(4);
    ui->gridLayout->setContentsMargins(6, 6, 6, 6);
    ui->gridLayout_2 = new QGridLayout();
    ui->gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    ui->gridLayout->addLayout(ui->gridLayout_2, 0, 0);

    auto label = [this](const char *name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto textBox = [this](const char *name) {
        auto *box = new QPlainTextEdit(this);
        box->setObjectName(QLatin1String(name));
        box->setStyleSheet(QStringLiteral("background: transparent;"));
        box->setFrameShape(QFrame::NoFrame);
        box->setFrameShadow(QFrame::Plain);
        box->setLineWidth(0);
        box->setReadOnly(true);
        // This must follow setReadOnly(), which sets interaction flags of its own that still allow
        // selecting text.
        box->setTextInteractionFlags(Qt::NoTextInteraction);
        return box;
    };

    ui->lblTitre = label("lblTitre", tr("Titre :"));
    ui->lblTitreValue = label("lblTitreValue", QString());
    ui->lblIcone = label("lblIcone", QString());
    // The minimum size keeps the place of the icon when there is no thumbnail to show.
    ui->lblIcone->setMinimumSize(128, 128);
    ui->lblIcone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->lblURI = label("lblURI", tr("Adresse :"));
    ui->lblURIValue = label("lblURIValue", QString());
    ui->lblTaille = label("lblTaille", tr("Taille :"));
    ui->lblTailleValue = label("lblTailleValue", QString());
    ui->lblAuteur = label("lblAuteur", tr("Auteur(s) :"));
    ui->lblAuteur->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->teAuteurs = textBox("teAuteurs");
    ui->lblResume = label("lblResume", tr("Résumé :"));
    ui->lblResume->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->teResume = textBox("teResume");
    ui->lblMotsCles = label("lblMotsCles", tr("Mots clés :"));
    ui->lblMotsCles->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->teMotsCles = textBox("teMotsCles");

    QGridLayout *g = ui->gridLayout_2;
    g->addWidget(ui->lblTitre, 0, 0);
    g->addWidget(ui->lblTitreValue, 0, 1);
    // The icon spans rows 0 to 3, beside title, address, size and authors; the summary and
    // keywords in rows 4 and 5 have nothing in column 2.
    g->addWidget(ui->lblIcone, 0, 2, 4, 1);
    g->addWidget(ui->lblURI, 1, 0);
    g->addWidget(ui->lblURIValue, 1, 1);
    g->addWidget(ui->lblTaille, 2, 0);
    g->addWidget(ui->lblTailleValue, 2, 1);
    g->addWidget(ui->lblAuteur, 3, 0);
    g->addWidget(ui->teAuteurs, 3, 1);
    g->addWidget(ui->lblResume, 4, 0);
    g->addWidget(ui->teResume, 4, 1);
    g->addWidget(ui->lblMotsCles, 5, 0);
    g->addWidget(ui->teMotsCles, 5, 1);
}

// Answers false for an empty or missing path, or when the opening fails; fill() is then not
// reached, so the panel keeps the texts it had.
bool OmbrixFileAboutV1::obxSetFileName(QString fileName)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName))
        return false;
    if (!m_file->obxFileOpen(fileName, QStringLiteral("zip")))
        return false;
    // Only the last part of the path is shown: "/tmp/cours.obx" gives "Propriétés du module
    // cours.obx".
    setWindowTitle(tr("Propriétés du module %1").arg(QFileInfo(fileName).fileName()));
    fill();
    return true;
}

void OmbrixFileAboutV1::fill()
{
    // obxFileInit() replaces the record with a new object, so it is fetched at each fill rather
    // than kept in a member.
    const QSharedPointer<OmbrixLOMV1> lom = m_file->obxFileGetLOM();
    ui->lblTitreValue->setText(lom->obxLOMgetGeneralTitle(QStringLiteral("fre")));

    // A second unit opened in the same panel shows only its own people and keywords.
    ui->teAuteurs->clear();
    ui->teMotsCles->clear();
    const QStringList roles = lom->obxLOMgetLifeCycleContributionRoles();
    for (const QString &role : roles) {
        const QList<QDate> dates = lom->obxLOMgetLifeCycleContributionDates(role);
        for (const QDate &date : dates) {
            const QList<vCard> people = lom->obxLOMgetLifeCycleContributionEntities(role, date);
            // One line is made for each role and date, with the first person listed; first() needs
            // a non-empty list, hence the test.
            const QString name = people.isEmpty() ? QString() : people.first().formattedName();
            // setPlainText() replaces the whole text, so the lines so far are read back and
            // extended. Role "auteur" on 3 May 2020 ends its line with " (auteur, 03.05.2020)".
            // Passing both values to one arg() call keeps a "%2" inside a role from being replaced
            // in turn.
            ui->teAuteurs->setPlainText(ui->teAuteurs->toPlainText() + name
                                        + tr(" (%1, %2)\n").arg(role, date.toString(QStringLiteral("dd.MM.yyyy"))));
        }
    }

    const QStringList languages = lom->obxLOMgetGeneralKeywordLanguages();
    for (const QString &language : languages) {
        const QStringList keywords = lom->obxLOMgetGeneralKeywords(language);
        for (const QString &keyword : keywords)
            ui->teMotsCles->setPlainText(ui->teMotsCles->toPlainText() + keyword + QLatin1Char('\n'));
    }

    ui->lblURIValue->setText(lom->obxLOMgetGeneralIdentifierEntry());
    ui->lblTailleValue->setText(lom->obxLOMgetTechnicalSize());
    const QStringList descriptions = lom->obxLOMgetGeneralDescription(QStringLiteral("fre"));
    // Without a French description the box is emptied, so the summary of an earlier unit does not
    // stay.
    ui->teResume->setPlainText(descriptions.isEmpty() ? QString() : descriptions.first());
    // The thumbnail is null for an unknown suffix or a missing picture, and a null pixmap clears
    // the label.
    ui->lblIcone->setPixmap(m_file->obxFileGetThumbnail());
}

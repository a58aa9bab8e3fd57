/*
 * Builds the proxy form in code and keeps it in step with the shared network manager. The
 * constructor creates the widgets under set object names, lets Qt connect the slots by those
 * names, then calls slotRefresh to show the manager's current mode. Checking a mode button passes
 * through its toggled slot to apply, which sets that mode on the manager at once. The manual host
 * and port reach the manager only when OK is clicked, just before the connection test. Without a
 * manager the form still shows but changes no proxy.
 */
#include "ombrixnetworkproxysettings.h"

#include "ombrixnetworkaccessmanagerv1.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>

OmbrixNetworkProxySettings::OmbrixNetworkProxySettings(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OmbrixNetworkProxySettings"));
    resize(979, 438);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setWindowTitle(tr("Configuration du proxy"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(2);

    // Sets the object name that connectSlotsByName later matches against the slot names: renaming
    // rbProxyManuel here alone would leave on_rbProxyManuel_toggled unconnected. Returning the
    // widget lets the call sit inside addWidget.
    auto named = [](QWidget *w, const char *name) {
        w->setObjectName(QString::fromLatin1(name));
        return w;
    };
    auto *title = new QLabel(tr("Configuration du serveur proxy pour accéder à Internet"), this);
    named(title, "lblTitre");
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    grid->addWidget(title, 0, 0);
    rbProxyDesactive = new QRadioButton(tr("Pas de proxy"), this);
    named(rbProxyDesactive, "rbProxyDesactive");
    rbProxyAutomatique = new QRadioButton(tr("Détection automatique des paramètres de proxy"), this);
    named(rbProxyAutomatique, "rbProxyAutomatique");
    // Preselected before any slot is connected, so this applies nothing to the manager; it stays
    // the choice shown when slotRefresh finds no manager or mode -1.
    rbProxyAutomatique->setChecked(true);
    rbProxySysteme = new QRadioButton(tr("Utiliser la configuration du système d'exploitation"), this);
    named(rbProxySysteme, "rbProxySysteme");
    rbProxyAutoURI = new QRadioButton(tr("Adresse de configuration automatique du proxy"), this);
    named(rbProxyAutoURI, "rbProxyAutoURI");
    rbProxyAutoURI->setEnabled(false);
    grid->addWidget(rbProxyDesactive, 1, 0);
    grid->addWidget(rbProxyAutomatique, 2, 0);
    grid->addWidget(rbProxySysteme, 3, 0);
    grid->addWidget(rbProxyAutoURI, 4, 0);
    frameProxyAutoURI = new QFrame(this);
    named(frameProxyAutoURI, "frameProxyAutoURI");
    frameProxyAutoURI->setEnabled(false);
    frameProxyAutoURI->setFrameShape(QFrame::NoFrame);
    auto *grid3 = new QGridLayout(frameProxyAutoURI);
    grid3->setObjectName(QStringLiteral("gridLayout_3"));
    grid3->setSpacing(0);
    grid3->setContentsMargins(0, 0, 0, 0);
    grid3->addWidget(named(new QLineEdit(frameProxyAutoURI), "leProxyAutoURI"), 1, 0);
    grid3->addWidget(named(new QPushButton(tr("Actualiser"), frameProxyAutoURI), "btnActualiser"), 1, 1);
    grid3->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    grid->addWidget(frameProxyAutoURI, 5, 0);
    auto *line = new QFrame(this);
    named(line, "line");
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, 0, 1, 6, 1);
    rbProxyManuel = new QRadioButton(tr("Configuration manuelle du proxy"), this);
    named(rbProxyManuel, "rbProxyManuel");
    grid->addWidget(rbProxyManuel, 0, 2);

    frameProxyManuel = new QFrame(this);
    named(frameProxyManuel, "frameProxyManuel");
    frameProxyManuel->setEnabled(false);
    frameProxyManuel->setFrameShape(QFrame::NoFrame);
    auto *grid2 = new QGridLayout(frameProxyManuel);
    grid2->setObjectName(QStringLiteral("gridLayout_2"));
    QLineEdit *hosts[4] = {};
    QSpinBox *ports[4] = {};
    const char *labelNames[] = {"lblProxyHTTP", "lblProxySSL", "lblProxyFTP", "lblHoteSOCKS"};
    const char *editNames[] = {"leProxyHTTP", "leProxySSL", "leProxyFTP", "leProxySOCKS"};
    const QString labels[] = {tr("Proxy HTTP :"), tr("Proxy SSL :"), tr("Proxy FTP :"), tr("Hôte SOCKS :")};
    // Row 1 is left free for the checkbox about all protocols, between the HTTP line and the three
    // others.
    const int rows[] = {0, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        auto *label = new QLabel(labels[i], frameProxyManuel);
        named(label, labelNames[i]);
        hosts[i] = new QLineEdit(frameProxyManuel);
        named(hosts[i], editNames[i]);
        auto *portLabel = new QLabel(tr("Port :"), frameProxyManuel);
        portLabel->setObjectName(QStringLiteral("lblPort%1").arg(i + 1));
        ports[i] = new QSpinBox(frameProxyManuel);
        ports[i]->setObjectName(QStringLiteral("sbPort%1").arg(i + 1));
        ports[i]->setRange(0, 65000);
        ports[i]->setValue(3128);
        grid2->addWidget(label, rows[i], 0);
        grid2->addWidget(hosts[i], rows[i], 1, 1, 2);
        grid2->addWidget(portLabel, rows[i], 3);
        grid2->addWidget(ports[i], rows[i], 4);
        if (i > 0) {
            // Only the HTTP line (i = 0) can be edited. Qt keeps an explicitly disabled child
            // disabled when its parent is enabled, so these three lines stay grey after
            // frameProxyManuel is switched on.
            for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(hosts[i]),
                               static_cast<QWidget *>(portLabel), static_cast<QWidget *>(ports[i])})
                w->setEnabled(false);
            // One-way copy from the HTTP line: changing its port from 3128 to 8080 sets sbPort2,
            // sbPort3 and sbPort4 to 8080 as well. The copies are for display; on_btnOK_clicked
            // reads the first line only.
            connect(hosts[0], &QLineEdit::textChanged, hosts[i], &QLineEdit::setText);
            connect(ports[0], QOverload<int>::of(&QSpinBox::valueChanged), ports[i], &QSpinBox::setValue);
        }
    }
    leProxyHTTP = hosts[0];
    sbPort1 = ports[0];
    auto *all = new QCheckBox(tr("Utiliser ce serveur pour tous les protocoles"), frameProxyManuel);
    named(all, "cbUtiliserPourTousProtocoles");
    all->setChecked(true);
    all->setEnabled(false);
    grid2->addWidget(all, 1, 1, 1, 4);
    auto *socks4 = new QRadioButton(tr("SOCKS v4"), frameProxyManuel);
    named(socks4, "sbSOCKS4");
    socks4->setEnabled(false);
    auto *socks5 = new QRadioButton(tr("SOCKS v5"), frameProxyManuel);
    named(socks5, "rbSOCKS5");
    socks5->setEnabled(false);
    grid2->addWidget(socks4, 5, 1);
    grid2->addWidget(socks5, 5, 2);
    grid2->addWidget(named(new QLabel(tr("Pas de proxy pour :"), frameProxyManuel), "lblPasDeProxyPour"), 6, 0, 1, 2);
    auto *noProxy = new QTextEdit(frameProxyManuel);
    named(noProxy, "tePasDeProxy");
    noProxy->setStyleSheet(QStringLiteral("background-color: rgb(233, 234, 234);"));
    grid2->addWidget(noProxy, 7, 0, 1, 5);
    grid->addWidget(frameProxyManuel, 1, 2, 5, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(2);
    buttons->addStretch();
    buttons->addWidget(named(new QPushButton(tr("Annuler"), this), "btnAnnuler"));
    buttons->addWidget(named(new QPushButton(tr("OK"), this), "btnOK"));
    grid->addLayout(buttons, 6, 0, 1, 3);

    // Must come after the named children exist, since it searches those present at this moment,
    // and before slotRefresh, whose setChecked calls rely on the toggled slots to enable the
    // matching frame.
    QMetaObject::connectSlotsByName(this);
    m_manager = OmbrixNetworkAccessManagerV1::shared();
    slotRefresh();
}

OmbrixNetworkProxySettings::~OmbrixNetworkProxySettings() = default;

// Checking a button here also runs its toggled slot, so the mode just read is applied to the
// manager again, unless that button was already checked and sends no signal. With mode 2,
// rbProxyManuel is checked, its frame is enabled and mode 2 is applied before the host and port
// are read.
void OmbrixNetworkProxySettings::slotRefresh()
{
    if (!m_manager)
        return;
    switch (m_manager->obxProxyMode()) {
    case OmbrixNetworkAccessManagerV1::obxProxyDisabled:
        rbProxyDesactive->setChecked(true);
        break;
    case OmbrixNetworkAccessManagerV1::obxProxyAuto:
        rbProxyAutomatique->setChecked(true);
        break;
    case OmbrixNetworkAccessManagerV1::obxProxyManual:
        rbProxyManuel->setChecked(true);
        leProxyHTTP->setText(m_manager->proxy().hostName());
        sbPort1->setValue(m_manager->proxy().port());
        break;
    case OmbrixNetworkAccessManagerV1::obxProxyAutoURI:
        rbProxyAutoURI->setChecked(true);
        break;
    case OmbrixNetworkAccessManagerV1::obxProxySystemEnv:
        rbProxySysteme->setChecked(true);
        break;
    default:
        break;
    }
}

void OmbrixNetworkProxySettings::apply(bool checked, int mode)
{
    // A change of mode makes two buttons emit toggled, the one left with false and the one chosen
    // with true; testing checked applies just the new mode. The QPointer turns null if the manager
    // is deleted.
    if (checked && m_manager)
        m_manager->obxApplyProxySettings(mode);
}

void OmbrixNetworkProxySettings::on_rbProxyDesactive_toggled(bool checked)
{
    apply(checked, OmbrixNetworkAccessManagerV1::obxProxyDisabled);
}

void OmbrixNetworkProxySettings::on_rbProxyAutomatique_toggled(bool checked)
{
    apply(checked, OmbrixNetworkAccessManagerV1::obxProxyAuto);
}

void OmbrixNetworkProxySettings::on_rbProxyManuel_toggled(bool checked)
{
    // Follows both values of checked, so that the fields are greyed again when another mode is
    // chosen.
    frameProxyManuel->setEnabled(checked);
    apply(checked, OmbrixNetworkAccessManagerV1::obxProxyManual);
}

void OmbrixNetworkProxySettings::on_rbProxyAutoURI_toggled(bool checked)
{
    frameProxyAutoURI->setEnabled(checked);
    apply(checked, OmbrixNetworkAccessManagerV1::obxProxyAutoURI);
}

void OmbrixNetworkProxySettings::on_rbProxySysteme_toggled(bool checked)
{
    apply(checked, OmbrixNetworkAccessManagerV1::obxProxySystemEnv);
}

void OmbrixNetworkProxySettings::on_btnOK_clicked()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (m_manager) {
        if (rbProxyManuel->isChecked()) {
            // Must precede the test, since typing alone does not reach the manager. The spin box
            // has no prefix or suffix, so its text is the decimal port that obxSetHttpProxy
            // expects, such as "3128".
            m_manager->obxSetHttpProxy(leProxyHTTP->text(), sbPort1->text());
            m_manager->obxProxyConfigTest(QStringLiteral("update"));
        } else if (rbProxyAutomatique->isChecked()) {
            m_manager->obxProxyConfigTest(QStringLiteral("WPADRequest"));
        } else if (rbProxyDesactive->isChecked() || rbProxySysteme->isChecked()) {
            m_manager->obxProxyConfigTest(QStringLiteral("update"));
        }
    }
    QApplication::restoreOverrideCursor();
    // Inside another widget, the signal leaves the next step to the host; as a window of its own,
    // the form closes itself.
    if (parentWidget())
        emit signalBtnOk();
    else
        close();
}

// Only leaves the form: a mode chosen earlier was applied at once and is not reverted here.
void OmbrixNetworkProxySettings::on_btnAnnuler_clicked()
{
    if (parentWidget())
        emit signalBtnCancel();
    else
        close();
}

/*
 * Builds a strip of picture buttons and plays its folding and unfolding as a chain of single-shot
 * timer steps. The constructor creates the widgets, applies the general settings and then the
 * group named after a widget, hides the ranked ones and starts the first unfolding.
 * plierDeplierMenu() draws the step held in m_step, moves m_step by one and restarts the timer,
 * which calls it again in the direction kept in m_unfolding. Each step ends in
 * setDimensionsWidget(), which scales and places the strip by the application's display ratio.
 * Clicks become signals, except on the close and open buttons, which fold and unfold.
 */
#include "ombrixgraphicmenuv1.h"

#include "ombrixapplicationv1.h"
#include "ombrixflatboutonv1.h"
#include "ombrixlabelv1.h"
#include "ombrixloggerv1.h"

#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QMetaProperty>
#include <QSettings>
#include <QTimer>
#include <cmath>

namespace {

const QString kPrefix = QStringLiteral(":/ombrixgraphicmenuv1/");

// Halves go upwards: 2.5 gives 3 and -2.5 gives -2. A plain int cast would cut 2.9 down to 2.
int nearest(double v)
{
    return int(std::floor(v + 0.5));
}

// Without an application object the ratio is 1, so the pictures keep their own size. With one, the
// pointer returned by displayRatio() is read at once and must not be null.
float currentRatio()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app ? *app->displayRatio() : 1.0f;
}

} // namespace

OmbrixGraphicMenuV1::OmbrixGraphicMenuV1(QWidget *parent)
    : QWidget(parent),
      ui(new Form),
      m_settings(new QSettings(kPrefix + QStringLiteral("ombrixgraphicmenuv1.conf"), QSettings::IniFormat, this))
{
    Q_INIT_RESOURCE(ombrixgraphicmenuv1);
    // Has to be set before the texts are read: an INI file is otherwise taken as Latin-1, which
    // would garble accented letters.
    m_settings->setIniCodec("UTF-8");
    m_stepTimer = new QTimer(this);
    m_stepTimer->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, [this] { plierDeplierMenu(m_unfolding); });
    setupForm();

    setBackground(QStringLiteral("fond-01"));
    // The unscaled size of fond-01 becomes the reference size of the strip. It has to be recorded
    // before deplierMenu() below, because the first step already multiplies it by the ratio.
    resize(m_backgroundSize);
    m_referenceWidth = width();
    m_referenceHeight = height();

    QList<QWidget *> widgets = findChildren<QWidget *>();
    const QStringList groups = m_settings->childGroups();
    // Ranks are read only from a file with more than three groups; otherwise m_ranks stays empty
    // and no widget is hidden, placed or shown by rank. A missing rank reads as -1 and is left
    // out. If two groups carry the same rank, the map keeps the one read last.
    if (groups.size() > 3) {
        for (const QString &group : groups) {
            const int rank = m_settings->value(group + QStringLiteral("/rank"), -1).toInt();
            if (rank >= 0)
                m_ranks.insert(rank, group);
        }
    }
    // The general keys go to every child first, so that a widget's own group, applied in the next
    // loop, overrides them.
    const QStringList general = m_settings->childKeys();
    for (QWidget *w : qAsConst(widgets)) {
        for (const QString &key : general)
            applySetting(w, key, m_settings->value(key));
    }
    for (const QString &group : groups) {
        // Pairs a group with the first remaining widget of that object name. The break has to
        // follow removeAt(), since the indexes have shifted by then. Group keys that match no
        // property of the widget, such as rank, are kept on it as dynamic properties.
        for (int i = 0; i < widgets.size(); ++i) {
            QWidget *w = widgets.at(i);
            if (w->objectName() != group)
                continue;
            widgets.removeAt(i);
            m_settings->beginGroup(group);
            for (const QString &key : m_settings->childKeys()) {
                if (key == QLatin1String("text"))
                    applySetting(w, key, QString::fromUtf8(m_settings->value(key).toByteArray()));
                else
                    applySetting(w, key, m_settings->value(key));
            }
            m_settings->endGroup();
            break;
        }
    }
    // The ranked widgets start hidden, and the steps begun by deplierMenu() bring them in one at a
    // time.
    for (auto it = m_ranks.cbegin(); it != m_ranks.cend(); ++it)
        afficherCacher(it.value(), false);
    deplierMenu();
}

OmbrixGraphicMenuV1::~OmbrixGraphicMenuV1()
{
    // Frees only the struct of pointers. The widgets, the settings and the timer are children of
    // this object, and Qt deletes them after this body.
    delete ui;
}

// A settings value is a string: turned into the property's own type where the
// widget has one (colours, alignments, booleans), kept as a dynamic property otherwise.
void OmbrixGraphicMenuV1::applySetting(QWidget *widget, const QString &key, const QVariant &value)
{
    const QByteArray name = key.toLatin1();
    const int index = widget->metaObject()->indexOfProperty(name.constData());
    if (index < 0) {
        widget->setProperty(name.constData(), value);
        return;
    }
    const QMetaProperty property = widget->metaObject()->property(index);
    if (property.isEnumType()) {
        bool ok = false;
        const QMetaEnum e = property.enumerator();
        const QByteArray keys = value.toString().toLatin1();
        // A flag property accepts several keys joined by a bar: AlignLeft|AlignVCenter gives 0x01
        // + 0x80 = 0x81. A plain enum takes a single key. An unknown key sets ok to false, and the
        // property then keeps its value.
        const int v = e.isFlag() ? e.keysToValue(keys.constData(), &ok) : e.keyToValue(keys.constData(), &ok);
        if (ok)
            property.write(widget, v);
        else
            OMBRIX_LOG_WARN << "graphic menu: unknown value" << value.toString() << "for" << key;
        return;
    }
    QVariant converted = value;
    // convert() changes the copy in place, for example the string "false" into the boolean, and
    // its result keeps a failed conversion from being written to the widget.
    if (converted.convert(property.userType()))
        property.write(widget, converted);
    else
        OMBRIX_LOG_WARN << "graphic menu: value of" << key << "cannot be read";
}

void OmbrixGraphicMenuV1::setupForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OmbrixGraphicMenuV1"));
    setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    // Created first so that it lies under the buttons, as Qt stacks later siblings above earlier
    // ones. By the same rule the open-menu button, created last, covers the quit button whose
    // place it shares.
    ui->obxGraphicMenuLblBackground = new OmbrixLabelV1(this);
    ui->obxGraphicMenuLblBackground->setObjectName(QStringLiteral("obxGraphicMenuLblBackground"));
    ui->obxGraphicMenuLblBackground->move(0, 0);

    auto button = [this](const QString &name, const QString &picture) {
        OmbrixFlatBoutonV1 *b = new OmbrixFlatBoutonV1(this);
        b->setObjectName(name);
        // One picture name gives four paths under kPrefix: btnAide, btnAideHover, btnAidePressed
        // and btnAideDisabled. An empty name leaves the icons unset.
        if (!picture.isEmpty())
            b->setIcones(kPrefix + picture, kPrefix + picture + QStringLiteral("Hover"),
                         kPrefix + picture + QStringLiteral("Pressed"), kPrefix + picture + QStringLiteral("Disabled"));
        return b;
    };
    ui->obxGraphicMenuBtnReport = button(QStringLiteral("obxGraphicMenuBtnReport"), QStringLiteral("btnLivret"));
    ui->obxGraphicMenuBtnHelp = button(QStringLiteral("obxGraphicMenuBtnHelp"), QStringLiteral("btnAide"));
    ui->obxGraphicMenuBtnBox = button(QStringLiteral("obxGraphicMenuBtnBox"), QStringLiteral("btnBox"));
    ui->obxGraphicMenuBtnClose = button(QStringLiteral("obxGraphicMenuBtnClose"), QStringLiteral("btnFermer"));
    ui->obxGraphicMenuLblRight = new QLabel(this);
    ui->obxGraphicMenuLblRight->setObjectName(QStringLiteral("obxGraphicMenuLblRight"));
    ui->obxGraphicMenuLblLeft = new QLabel(this);
    ui->obxGraphicMenuLblLeft->setObjectName(QStringLiteral("obxGraphicMenuLblLeft"));
    ui->obxGraphicMenuBtnQuit = button(QStringLiteral("obxGraphicMenuBtnQuit"), QStringLiteral("btnQuitter"));
    ui->obxGraphicMenuBtnOpenFile = button(QStringLiteral("obxGraphicMenuBtnOpenFile"), QString());
    ui->obxGraphicMenuBtnSettings = button(QStringLiteral("obxGraphicMenuBtnSettings"), QString());
    ui->obxGraphicMenuBtnOpenMenu =
        button(QStringLiteral("obxGraphicMenuBtnOpenMenu"), QStringLiteral("btnOuvrirMenu"));
    for (QWidget *w : findChildren<QWidget *>())
        w->setFocusPolicy(Qt::NoFocus);
    retranslateForm();
    using Self = OmbrixGraphicMenuV1;
    // The slots are connected by hand although their names follow the on_object_signal pattern.
    // Adding connectSlotsByName() would connect them a second time and run each one twice per
    // click.
    const QList<QPair<QAbstractButton *, void (Self::*)()>> buttons = {
        {ui->obxGraphicMenuBtnBox, &Self::on_obxGraphicMenuBtnBox_clicked},
        {ui->obxGraphicMenuBtnQuit, &Self::on_obxGraphicMenuBtnQuit_clicked},
        {ui->obxGraphicMenuBtnClose, &Self::on_obxGraphicMenuBtnClose_clicked},
        {ui->obxGraphicMenuBtnHelp, &Self::on_obxGraphicMenuBtnHelp_clicked},
        {ui->obxGraphicMenuBtnReport, &Self::on_obxGraphicMenuBtnReport_clicked},
        {ui->obxGraphicMenuBtnSettings, &Self::on_obxGraphicMenuBtnSettings_clicked},
        {ui->obxGraphicMenuBtnOpenMenu, &Self::on_obxGraphicMenuBtnOpenMenu_clicked},
    };
    for (const auto &button : buttons)
        connect(button.first, &QAbstractButton::clicked, this, button.second);
}

void OmbrixGraphicMenuV1::retranslateForm()
{
    // setupForm() calls this before the settings are applied, so a text key in a widget's group
    // replaces the caption set here.
    ui->obxGraphicMenuBtnReport->setText(tr("Livret"));
    ui->obxGraphicMenuBtnReport->setToolTip(tr("Ouvrir le livret de compétence"));
    ui->obxGraphicMenuBtnHelp->setText(tr("Aide"));
    ui->obxGraphicMenuBtnHelp->setToolTip(tr("Ouvrir la boîte d'Aide"));
    ui->obxGraphicMenuBtnBox->setText(tr("Ouverture"));
    ui->obxGraphicMenuBtnBox->setToolTip(tr("Ouvrir un module"));
    ui->obxGraphicMenuBtnClose->setToolTip(tr("Replier le menu graphique"));
    ui->obxGraphicMenuBtnQuit->setText(tr("Sortie"));
    ui->obxGraphicMenuBtnQuit->setToolTip(tr("Quitter le logiciel"));
    ui->obxGraphicMenuBtnOpenFile->setToolTip(tr("Ouvrir un fichier"));
    ui->obxGraphicMenuBtnSettings->setText(tr("Paramètres"));
    ui->obxGraphicMenuBtnSettings->setToolTip(tr("Modifier les paramètres"));
    ui->obxGraphicMenuBtnOpenMenu->setText(QString());
    ui->obxGraphicMenuBtnOpenMenu->setToolTip(tr("Déplier le menu graphique"));
}

void OmbrixGraphicMenuV1::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateForm();
}

void OmbrixGraphicMenuV1::setBackground(const QString &name)
{
    if (name == m_background)
        return;
    m_background = name;
    // size() reads just the picture's header. An unreadable picture gives the invalid size -1 x
    // -1, which expandedTo() turns into 0 x 0, and setDimensionsWidget() then decodes nothing.
    m_backgroundSize = QImageReader(kPrefix + name).size().expandedTo(QSize(0, 0));
}

void OmbrixGraphicMenuV1::afficherCacher(QString composant, bool deplier)
{
    if (OmbrixFlatBoutonV1 *b = findChild<OmbrixFlatBoutonV1 *>(composant))
        b->setVisible(deplier);
    else if (QLabel *l = findChild<QLabel *>(composant))
        l->setVisible(deplier);
}

// m_step is the step to draw now. From the folded state an unfolding draws step 0 at once and
// steps 1 to 11 at 150 ms intervals, about 1.65 s in all. At 11 when unfolding, or at 0 when
// folding, m_step stays put and the timer is left stopped, which ends the run. If the direction
// turns midway, the pending step is drawn in the new direction; showing a shown widget or hiding a
// hidden one changes nothing, so the turn needs no special case.
void OmbrixGraphicMenuV1::plierDeplierMenu(bool deplier)
{
    // From step 5 on, each step shows (or hides) one ranked widget: rank 12 - step.
    switch (m_step) {
    // Ends a fold, and is also the first step of an unfolding that starts from the folded state;
    // step 1 then takes the open-menu button away again.
    case 0:
        setBackground(QStringLiteral("fond-00"));
        afficherCacher(QStringLiteral("obxGraphicMenuBtnOpenMenu"), true);
        emit btnFermerTriggered();
        break;
    case 1:
        setBackground(QStringLiteral("fond-01"));
        afficherCacher(QStringLiteral("obxGraphicMenuBtnOpenMenu"), false);
        break;
    case 2:
        setBackground(QStringLiteral("fond-01"));
        break;
    case 3:
        setBackground(QStringLiteral("fond-02"));
        break;
    case 4:
        setBackground(QStringLiteral("fond-03"));
        break;
    default: {
        setBackground(QStringLiteral("fond-04"));
        // Steps 5 to 11 map to ranks 7 down to 1, so a widget needs a rank in that range to be
        // shown by a step. Ranks 5 to 7 also need more ranked widgets than their own number: with
        // seven in the map, rank 6 is handled (7 > 6) and rank 7 is not.
        const int rank = 12 - m_step;
        if (rank < 5 || m_ranks.size() > rank) {
            if (m_ranks.contains(rank))
                afficherCacher(m_ranks.value(rank), deplier);
        }
        break;
    }
    }
    // One pending step at a time: a fold asked for during an unfolding (or the
    // reverse) takes over instead of running beside it.
    m_stepTimer->stop();
    if (deplier && m_step < 11) {
        m_unfolding = true;
        m_stepTimer->start(kStepInterval);
        ++m_step;
    } else if (!deplier && m_step > 0) {
        m_unfolding = false;
        m_stepTimer->start(kStepInterval);
        --m_step;
    }
    setDimensionsWidget();
    updateGeometry();
}

bool OmbrixGraphicMenuV1::animating() const
{
    return m_stepTimer->isActive();
}

void OmbrixGraphicMenuV1::plierMenu()
{
    plierDeplierMenu(false);
}

void OmbrixGraphicMenuV1::deplierMenu()
{
    plierDeplierMenu(true);
}

void OmbrixGraphicMenuV1::setDimensionsWidget()
{
    const double r = double(currentRatio());
    if (QWidget *p = parentWidget())
        move(p->width() - width(), 0);
    // The cache holds pictures for one ratio at a time. The exact comparison works because an
    // unchanged float widens to the same double; the start value -1 makes the first call differ
    // from a real ratio.
    if (r != m_shownRatio) {
        m_shownBackgrounds.clear();
        m_shownRatio = r;
    }
    // This reference into the hash stays valid because nothing else is inserted before its last
    // use. A new name gets a null pixmap here, and a failed decode leaves it null, so the next
    // call tries again.
    QPixmap &scaled = m_shownBackgrounds[m_background];
    if (scaled.isNull() && !m_backgroundSize.isEmpty()) {
        QImageReader reader(kPrefix + m_background);
        // Rounding both sides can bend the proportions slightly, and KeepAspectRatio then fits the
        // picture inside the box: 401 x 101 at 1.25 gives a box of 501 x 126 and a picture of 500
        // x 126.
        reader.setScaledSize(m_backgroundSize.scaled(nearest(m_backgroundSize.width() * r),
                                                     nearest(m_backgroundSize.height() * r), Qt::KeepAspectRatio));
        scaled = QPixmap::fromImage(reader.read());
    }
    setFixedSize(scaled.size());
    ui->obxGraphicMenuLblBackground->setPixmap(scaled);
    ui->obxGraphicMenuLblBackground->setFixedSize(scaled.size());
    // Set last, so the strip keeps the scaled size of fond-01 whichever background the current
    // step shows.
    setFixedSize(nearest(m_referenceWidth * r), nearest(m_referenceHeight * r));

    QFont f = font();
    const int base = m_settings->value(QStringLiteral("baseFont"), 0).toInt();
    // A usable baseFont is scaled and cut to an int: 12 at ratio 1.5 gives 18. If it is missing or
    // scales below 1, the fallback applies, which gives 18 at ratio 1.
    const int pixels = base > 0 && int(base * r) > 0 ? int(base * r) : int(13 * r + 5);
    if (pixels > 0)
        f.setPixelSize(pixels);
    setFont(f);

    int x = ui->obxGraphicMenuLblBackground->x();
    // Goes through the ranks in ascending order, each widget starting where the previous one ends:
    // pictures 40 and 60 wide at ratio 1.5 start at x = 0 and 60, and the next at 150. Hidden
    // widgets are placed too, so the others do not shift while the menu folds. A rank without a
    // widget leaves no gap.
    for (auto it = m_ranks.cbegin(); it != m_ranks.cend(); ++it) {
        const QString buttonName = m_settings->value(it.value() + QStringLiteral("/buttonName")).toString();
        QWidget *w = findChild<QWidget *>(it.value());
        if (!w)
            continue;
        // Sizes from the pictures' headers: nothing is decoded for them.
        const QSize size = QImageReader(kPrefix + buttonName).size().expandedTo(QSize(0, 0));
        w->move(x, 0);
        w->resize(nearest(size.width() * r), nearest(size.height() * r));
        w->setFont(f);
        x += w->width();
    }
    const QSize quit = QImageReader(kPrefix + QStringLiteral("btnQuitter")).size().expandedTo(QSize(0, 0));
    // Comes after the loop, which may just have moved the quit button.
    ui->obxGraphicMenuBtnOpenMenu->move(ui->obxGraphicMenuBtnQuit->pos());
    ui->obxGraphicMenuBtnOpenMenu->resize(nearest(quit.width() * r), nearest(quit.height() * r));
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnBox_clicked()
{
    emit btnBoxTriggered();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnQuit_clicked()
{
    emit btnQuitterTriggered();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnClose_clicked()
{
    // Hidden at once, since another click during the fold would draw the next step ahead of its
    // 150 ms.
    ui->obxGraphicMenuBtnClose->hide();
    plierMenu();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnHelp_clicked()
{
    emit btnAideTriggered();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnReport_clicked()
{
    emit btnLivretTriggered();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnSettings_clicked()
{
    emit btnParametresTriggered();
}

void OmbrixGraphicMenuV1::on_obxGraphicMenuBtnOpenMenu_clicked()
{
    plierDeplierMenu(true);
}

/*
 * Runs dot-joining exercises on the state machine inherited from OmbrixCommonStatesV1: the slots
 * named after states do the work on entry and post string events to choose the next state.
 * Pictures and dots are read once at the start of the sequence. A question is then built by
 * prepareQuestion, one creePastille per dot, and terminePreparation, in that order. A press on a
 * dot passes through the signal mapper to slotPastilleClicked and verifieClic, and m_numPastille
 * holds the dot expected next. Clicks, time and abandons add up until bilanExercice turns them
 * into a score, a face and a log line.
 */
#include "abstractexercise.h"

#include "ombrixloggerv1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QKeyEvent>
#include <QImageReader>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>

#include "dotlinerules.h"
#include "dotlineunit.h"
#include "ombrixedgev1.h"
#include "ombrixfilev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixexercicewidgetairedetravailv1.h"
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixexercicewidgettelecommandev1.h"
#include "ombrixexercicewidgettelecommandev1form.h"
#include "ombrixgraphicsteteswidgetv1.h"
#include "ombrixmediamedias.h"
#include "ombrixpageaccueilv1.h"
#include "ombrixstickylabelv1.h"
#include "stringtransition.h"

// Registers the compiled-in resources, which a static library does not do by itself. The macro may
// not be expanded inside a namespace, so the function stays at file scope.
static void initDotlineResources()
{
    Q_INIT_RESOURCE(dotline);
}

// Opens the unit's configuration, embeds the exercise's own view in the framework's scene and
// starts the state machine. Without a unit folder it returns early: the configuration, view and
// scene stay null and the machine is not started, which is why other methods test these pointers.
AbstractExercise::AbstractExercise(QWidget *parent, const QString &unitDir)
    : OmbrixCommonStatesV1(parent),
      m_repertoireUnite(unitDir),
      m_vue(nullptr),
      m_scene(nullptr),
      m_proxyVue(nullptr),
      m_score(-1),
      m_itemImage(nullptr),
      m_itemTitre(nullptr),
      m_cadreTitre(nullptr),
      m_nbImages(0),
      m_itemPause(nullptr),
      m_mapperPastilles(nullptr),
      m_nbAbandons(0),
      m_tempsExercice(0, 0, 0, 0),
      m_clicsFaux(0),
      m_clicsFauxExercice(0),
      m_clicsJustes(0),
      m_clicsJustesExercice(0),
      m_dureeQuestion(0),
      m_pas(0),
      m_nbValeursIntermediaires(0),
      m_numPastille(0),
      m_nbPastillesAffichees(0),
      m_nbPastillesExercice(0),
      m_nbPastillesQuestion(0),
      m_nbClics(0),
      m_afficheNumeros(false),
      m_valeurDepart(0),
      m_ordreCroissant(true),
      m_enPause(false),
      m_idAffichage(0),
      m_delaiAffichage(5000),
      m_delaiAide(5000),
      m_pressionsScene(0),
      m_pressionJugee(-1),
      m_pressionDouble(false),
      m_minuterieAide(nullptr),
      m_xImage(0),
      m_yImage(0),
      m_wImage(0),
      m_hImage(0)
{
    initDotlineResources();
    // Installed on the application, the filter sees the events of every object, so keys work
    // whichever widget has the focus. The destructor has to take it off again.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    m_resultatsExercices.clear();
    setObxEvaluation(obx::evalY);
    m_nbVerifications = 0;

    if (m_repertoireUnite.isEmpty() || !QDir(m_repertoireUnite).exists()) {
        OmbrixExerciceServicesV1::showMessageBox(tr("Échec"), tr("Impossible d'ouvrir le fichier spécifié !"), nullptr);
        slotQuitterAccueil();
        return;
    }

    m_moduleConf =
        std::make_unique<QSettings>(m_repertoireUnite + QStringLiteral("/conf/module.conf"), QSettings::IniFormat);

    m_vue = new QGraphicsView();
    m_scene = new QGraphicsScene(this);
    m_vue->setScene(m_scene);
    m_scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(m_vue->size())));
    QGraphicsScene *aire = m_aireDeTravail->ui->gvPrincipale->scene();
    // The view lives as a proxy inside the framework's scene; the negative Z value keeps it behind
    // the items placed there, such as the pause sign and the message panel.
    m_proxyVue = aire->addWidget(m_vue);
    m_proxyVue->setZValue(-1);
    m_vue->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_vue->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_vue->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0)"));
    m_vue->setFrameShape(QFrame::NoFrame);
    m_vue->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    m_vue->show();

    // The help button already reaches slotAide (the framework connects it by name).
    // Unit titles are shown as they are written, never read as markup.
    m_message->lbTitre->setTextFormat(Qt::PlainText);

    m_couleurNormale = m_moduleConf->value(QStringLiteral("couleurNormale")).value<QColor>();
    m_couleurSelected = m_moduleConf->value(QStringLiteral("couleurSelected")).value<QColor>();
    m_couleurClicked = m_moduleConf->value(QStringLiteral("couleurClicked")).value<QColor>();
    m_couleurDebut = m_moduleConf->value(QStringLiteral("couleurDebut")).value<QColor>();
    m_couleurFin = m_moduleConf->value(QStringLiteral("couleurFin")).value<QColor>();

    m_score = -1;
    // The pause sign is a resource, so it shows whatever the working directory.
    m_itemPause = aire->addPixmap(QPixmap(QStringLiteral(":/dotline/pause")));
    m_itemPause->setZValue(500);
    m_itemPause->hide();

    if (OmbrixPageAccueilV1 *page = OmbrixExerciceServicesV1::homePage(parent))
        connect(page, &OmbrixPageAccueilV1::dimensionsChangees, this, &AbstractExercise::suitLaPage,
                Qt::UniqueConnection);

    m_mapperPastilles = new QSignalMapper(this);
    QAbstractButton *suivant = m_telecommande->ui->btnSuivant;
    // Moving on from a pause acts as a press on the Next button. With the button as context
    // object, the connection ends when the button is destroyed.
    connect(this, &AbstractExercise::appuiSuivant, suivant, [suivant] { emit suivant->clicked(false); });
    m_tempsExercice = QTime(0, 0, 0, 0);

    // An exercise without picture or question is left at once; see slotRealisationExerciceEntered.
    auto *vide = new StringTransition(QStringLiteral("exerciceVide"));
    // An internal transition does not leave and re-enter its source state when the target lies
    // inside it.
    vide->setTransitionType(QAbstractTransition::InternalTransition);
    exercices->addTransition(vide);
    vide->setTargetState(finExercice);
    m_transitions.append(vide);

    // Comes last: the machine enters its first state only once control is back in the event loop,
    // so a derived class's constructor can still finish its own setup.
    sequenceMachine->start();
}

// The order matters. The event filter goes first because it uses members released below, the logs
// go out while the configuration can still name the unit, and the items leave the scene before the
// scene and its view are deleted.
AbstractExercise::~AbstractExercise()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
    if (m_moduleConf)
        obxPushLogs(obxModuleName());
    m_moduleConf.reset();
    m_pastilles.clear();
    m_fleches.clear();
    m_listeIntrus.clear();
    clearScene();
    delete m_scene;
    m_scene = nullptr;
    delete m_vue; // takes its proxy with it
    m_vue = nullptr;
}

// Takes the unit's title, or the application's "moduleEnCours" property when the title is empty or
// no configuration was opened.
QString AbstractExercise::obxModuleName() const
{
    QString name = m_moduleConf ? m_moduleConf->value(QStringLiteral("titre")).toString() : QString();
    if (name.isEmpty() && QCoreApplication::instance())
        name = QCoreApplication::instance()->property("moduleEnCours").toString();
    return name;
}

float AbstractExercise::ratioAffichage()
{
    return OmbrixExerciceServicesV1::displayRatioValue();
}

int AbstractExercise::rayon() const
{
    // The editor offers radii up to 50; a far larger one from a hand-made unit would keep
    // the dots' font growing for minutes at every question.
    constexpr int kRayonMax = 200;
    // A unit without this key, or no configuration at all, gives 20.
    const int r = m_moduleConf ? m_moduleConf->value(QStringLiteral("rayonStickyLabels"), 20).toInt() : 20;
    if (r > kRayonMax) {
        OMBRIX_LOG_WARN << "rayonStickyLabels" << r << "ramene a" << kRayonMax;
        return kRayonMax;
    }
    return r;
}

// ---------------------------------------------------------------- key filter

void AbstractExercise::synchronisePanneau()
{
    // The panel sizes itself; its proxy must not keep the size limits it had when
    // the panel was embedded.
    QGraphicsProxyWidget *proxy = m_message ? m_message->graphicsProxyWidget() : nullptr;
    // There is no proxy until slotSequenceEntered has embedded the panel.
    if (!proxy)
        return;
    proxy->setMinimumSize(QSizeF(m_message->minimumSize()));
    proxy->setMaximumSize(QSizeF(m_message->maximumSize()));
    proxy->resize(QSizeF(m_message->size()));
}

// Keeps the panel's proxy at the panel's size, counts the presses on the exercise's scene and
// turns key releases into signals. Every key release stops here, even one of a key without
// meaning, so widgets do not receive them; other events pass on.
bool AbstractExercise::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() == QEvent::Resize && obj == m_message)
        synchronisePanneau();
    // The filter runs before the scene hands the press to its dots, so the number is already
    // raised when a dot reports it. premierePastilleDeLaPression relies on this.
    if (obj == m_scene && m_scene
        && (event->type() == QEvent::GraphicsSceneMousePress
            || event->type() == QEvent::GraphicsSceneMouseDoubleClick)) {
        ++m_pressionsScene;
        m_pressionDouble = event->type() == QEvent::GraphicsSceneMouseDoubleClick;
    }
    if (event->type() != QEvent::KeyRelease)
        return QObject::eventFilter(obj, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // A key held down sends repeated releases; dropping them leaves one signal for each real
    // release.
    if (key->isAutoRepeat())
        return true;
    switch (key->key()) {
    case Qt::Key_Space:
        // Space pauses or resumes only while a result is on display. In other states there is no
        // delayed event to hold back.
        if (sequenceMachine
            && (sequenceMachine->configuration().contains(afficheVerificationQuestion)
                || sequenceMachine->configuration().contains(afficheCorrectionQuestion)))
            cancelTemporisation();
        return true;
    case Qt::Key_Minus:
        emit signalKeyPressed(QStringLiteral("key_minus"));
        return true;
    case Qt::Key_Backspace:
        emit signalKeyPressed(QStringLiteral("key_backspace"));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit signalKeyPressed(QStringLiteral("key_enter"));
        return true;
    default:
        // The digit keys have consecutive codes, so Qt::Key_7 gives "key_7".
        if (key->key() >= Qt::Key_0 && key->key() <= Qt::Key_9)
            emit signalKeyPressed(QStringLiteral("key_%1").arg(key->key() - Qt::Key_0));
        return true;
    }
}

// ---------------------------------------------------------------- reading

void AbstractExercise::creeListesImages()
{
    if (!m_moduleConf)
        return;
    // Fills three maps with the exercise index as key. Within an exercise, paths, titles and dots
    // share the picture index j, so the three must be filled together.
    const QMap<int, QList<DotlinePicture>> exercises = DotlineUnit::readPictures(*m_moduleConf, m_repertoireUnite);
    for (auto it = exercises.cbegin(); it != exercises.cend(); ++it) {
        QStringList chemins;
        QStringList titres;
        QMap<int, QList<QPointF>> points;
        for (int j = 0; j < it.value().size(); ++j) {
            chemins.append(it.value().at(j).path);
            titres.append(it.value().at(j).title);
            points.insert(j, it.value().at(j).points);
        }
        m_nbImages = it.value().size();
        m_cheminsImages.insert(it.key(), chemins);
        m_titresImages.insert(it.key(), titres);
        m_points.insert(it.key(), points);
    }
}

// Asks no more questions than there are pictures and hands the number to the framework: 3 pictures
// with nbImagesToShow at 5 give 3, and a missing key gives 0. creeListesImages must have run, or
// the picture count is 0.
int AbstractExercise::lireNbQuestions(int exercice)
{
    if (!m_moduleConf)
        return 0;
    // The array must be closed again before any other read, or later keys would be looked up below
    // "images".
    m_moduleConf->beginReadArray(QStringLiteral("images"));
    m_moduleConf->setArrayIndex(exercice);
    const int demandees = m_moduleConf->value(QStringLiteral("nbImagesToShow")).toInt();
    m_moduleConf->endArray();
    const int n = qMax(0, qMin(m_cheminsImages.value(exercice).size(), demandees));
    setObxNbTotalQuestions(n);
    return n;
}

QString AbstractExercise::lireTitreExercice(int exercice) const
{
    if (!m_moduleConf)
        return QString();
    // Settings arrays number their entries from 1, so exercise 0 is read from
    // images/1/titreExercice.
    return m_moduleConf->value(QStringLiteral("images/%1/titreExercice").arg(exercice + 1)).toString();
}

// ---------------------------------------------------------------- states

void AbstractExercise::slotSequenceEntered()
{
    OMBRIX_LOG_TRACE << "AbstractExercise::slotSequenceEntered";
    QGraphicsScene *aire = m_aireDeTravail->ui->gvPrincipale->scene();
    // Pictures named by the panel's texts are read from the unit folder (or the resources).
    m_message->setObxDossierUnite(m_repertoireUnite);
    // The panel fits its instruction box to the text, so the box never scrolls; scroll
    // bars left over from a taller text would otherwise stay and hide part of it.
    m_message->teConsigne->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_message->teConsigne->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Done once, as the proxy stays for the following sequences. Qt embeds only a widget without a
    // parent, so the panel is detached first. Z value 1000 puts it above the pause sign at 500.
    if (!m_message->graphicsProxyWidget()) {
        m_message->setParent(nullptr);
        QGraphicsProxyWidget *proxy = aire->addWidget(m_message);
        proxy->setZValue(1000);
        m_message->hide();
    }
    m_jouerBilanExercice = true;
    setObxLevel(m_moduleConf->value(QStringLiteral("niveauDifficulte"), QStringLiteral("1")).toString());
    m_nbExercices = DotlineUnit::exerciseCount(*m_moduleConf);
    // Has to come before any exercise starts: lireNbQuestions and the picture order both depend on
    // these lists.
    creeListesImages();
    OmbrixCommonStatesV1::slotSequenceEntered();
    // A unit without exercise still reaches its (empty) sequence summary.
    if (m_nbExercices < 1)
        m_nbExercices = 1;
    setDimensionsWidgets(ratioAffichage());
    m_chronoQuestion.start();
}

void AbstractExercise::slotRealisationExerciceEntered()
{
    m_message->hide();
    // Each exercise asks only as many questions as its own pictures allow, also when one
    // instruction serves the whole sequence.
    lireNbQuestions(m_numExercice);
    // Without exercise presentations nothing else starts the count of abandons afresh,
    // and an exercise's summary counts its own.
    if (!m_jouerPresentationExercice)
        m_nbAbandons = 0;
    // Needs the question count just set by lireNbQuestions. The result holds picture indexes, one
    // per question, and its size decides how many questions can be built.
    m_ordreImages = creeIndexImages(m_cheminsImages.value(m_numExercice).size(), getObxNbTotalQuestions());
    OmbrixCommonStatesV1::slotRealisationExerciceEntered();
    if (m_ordreImages.isEmpty()) {
        OMBRIX_LOG_WARN << "Exercice" << m_numExercice + 1 << "sans image ni question : passe";
        // Triggers the transition added in the constructor, which leads straight to finExercice.
        obxPostStringEvent(QStringLiteral("exerciceVide"));
    }
}

void AbstractExercise::slotAide()
{
    m_message->show();
    // One timer, stopped whenever a presentation or a summary shows the panel, so that
    // the help's hiding never takes a later screen's panel away.
    if (!m_minuterieAide) {
        m_minuterieAide = new QTimer(this);
        m_minuterieAide->setSingleShot(true);
        m_minuterieAide->setObjectName(QStringLiteral("minuterieAide"));
        connect(m_minuterieAide, &QTimer::timeout, m_message, &QWidget::hide);
    }
    // Starting a running timer begins its delay anew, so asking for help again keeps the panel for
    // the full time.
    m_minuterieAide->start(m_delaiAide);
}

void AbstractExercise::slotPresentationExerciceExited()
{
    m_message->hide();
}

QList<int> AbstractExercise::creeIndexImages(int total, int n)
{
    return DotlineUnit::drawOrder(total, n);
}

// Lays everything out for display ratio r. The view keeps a margin of 125 * r on both sides and
// starts 100 * r from the top. With r = 1, a height of 1000 and heads 100 high, it is 740 high and
// ends at 840, exactly where the heads begin.
void AbstractExercise::setDimensionsWidgets(float r)
{
    QGraphicsView *gv = m_aireDeTravail->ui->gvPrincipale;
    const double W = gv->width();
    const double H = gv->height();
    const QSizeF tetes = m_tetes ? m_tetes->geometry().size() : QSizeF(0, 0);
    const double hw = tetes.width();
    const double hh = tetes.height();

    m_aireDeTravail->move(0, 0);
    m_telecommande->move(int(1550 * r), 0);
    const int h = int(H - hh - 60 * r);
    const int vw = int(W - 250 * r);
    const int vh = int(h - 100 * r);
    m_vue->setFixedSize(qMax(0, vw), qMax(0, vh));
    ajusteVue();
    m_proxyVue->setPos(int(125 * r), int(100 * r));
    if (m_tetes)
        m_tetes->setPos((W - hw) / 2, H - hh - 60 * r);
    if (m_itemPause && !m_itemPause->pixmap().isNull()) {
        // Reloaded from the resource at each layout: scaling the pixmap already shown would lose
        // sharpness with every change of size.
        const QPixmap pause = QPixmap(QStringLiteral(":/dotline/pause"))
                                  .scaled(int(hh), int(hh), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!pause.isNull())
            m_itemPause->setPixmap(pause);
        const QSizeF p = m_itemPause->boundingRect().size();
        m_itemPause->setPos((W - p.width()) / 2, H - p.height() - 60 * r);
    }
    if (m_itemPause)
        m_itemPause->hide();
    setDimensionsWidgets();
}

// Fits the view to the scene. During a question the scene keeps its coordinates and only the view
// is scaled, so dots, arrows and picture stay aligned without being moved: a 1000 x 500 scene in a
// 500 x 400 view takes the smaller of 0.5 and 0.8. Without a picture, the scene takes the view's
// size one to one.
void AbstractExercise::ajusteVue()
{
    const QRectF vue(0, 0, m_vue->width(), m_vue->height());
    const QRectF contenu = m_scene->sceneRect();
    if (m_itemImage && contenu.width() > 0 && contenu.height() > 0) {
        const qreal s = qMin(vue.width() / contenu.width(), vue.height() / contenu.height());
        m_vue->setTransform(QTransform::fromScale(s, s));
        return;
    }
    m_vue->resetTransform();
    m_scene->setSceneRect(vue);
    m_vue->setSceneRect(vue);
}

void AbstractExercise::suitLaPage()
{
    // Before the sequence the widgets are not laid out yet; they are at its start.
    if (!m_vue || !m_tetes)
        return;
    setDimensionsWidgets(ratioAffichage());
    // Only moves the panel. placePanneau would also stop the help timer, and a help panel open at
    // that moment would no longer hide itself.
    if (m_message->isVisible())
        positionnePanneau();
}

// ---------------------------------------------------------------- question

void AbstractExercise::clearScene()
{
    if (!m_scene)
        return;
    // Everything leaves the scene before anything is deleted: an arrow reads its dots
    // while it is taken out.
    QList<QGraphicsItem *> racines;
    // Only items without a parent are collected. Deleting them deletes their children too, so a
    // child in the list would be deleted twice.
    const QList<QGraphicsItem *> items = m_scene->items();
    for (QGraphicsItem *item : items) {
        if (!item->parentItem())
            racines.append(item);
    }
    for (QGraphicsItem *item : qAsConst(racines))
        m_scene->removeItem(item);
    qDeleteAll(racines);
    // These pointers now refer to deleted items. Other methods test them before use, and ajusteVue
    // takes a null m_itemImage to mean that no question is built.
    m_itemImage = nullptr;
    m_itemTitre = nullptr;
    m_cadreTitre = nullptr;
    m_pastilles.clear();
    m_fleches.clear();
    m_listeIntrus.clear();
}

// Loads a picture and fits it into w x h with its proportions kept: 1600 x 1200 in a 1000 x 600
// box becomes 800 x 600. A missing, oversized or unreadable file gives a null pixmap.
QPixmap AbstractExercise::creeImage(QString path, double w, double h)
{
    QPixmap pixmap;
    if (!path.isEmpty() && QFile::exists(path)) {
        OMBRIX_LOG_DEBUG << "Le chemin est trouve" << path;
        // A small file can declare a huge picture; one beyond a photograph's size would only
        // take the memory (100 million pixels is 400 MB once decoded).
        QImageReader lecteur(path);
        // Asks for the size the file declares before decoding it. When no valid size is found, the
        // load is still tried and may fail by itself.
        const QSize taille = OmbrixFileV1::obxFilePictureDeclaredSize(lecteur);
        if (taille.isValid() && !OmbrixFileV1::obxFilePictureSizeFits(taille))
            OMBRIX_LOG_WARN << qUtf8Printable(QStringLiteral("Image trop grande, laissee de cote : %1 (%2 x %3)")
                                                  .arg(path)
                                                  .arg(taille.width())
                                                  .arg(taille.height()));
        else
            pixmap.load(path);
        if (!pixmap.isNull())
            pixmap = pixmap.scaled(qRound(w), qRound(h), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        OMBRIX_LOG_DEBUG << "Le chemin n'est pas trouve" << path;
    }
    return pixmap;
}

// Adds the question's picture, centred in the view, and its title, both hidden until the question
// has been solved or given up.
void AbstractExercise::construitImage()
{
    const int r = rayon();
    // Leaves a small margin that grows with the dots. r / 2 is an integer division: a radius of 22
    // takes 6 pixels off the width and 11 off the height.
    const double w = m_vue->width() - qRound((r / 2) * 0.5);
    const double h = m_vue->height() - qRound(r * 0.5);
    // The shuffled order turns the question number into a picture index. Out of range it gives -1,
    // for which the lists return an empty path and title instead of failing.
    const int i = m_ordreImages.value(m_numQuestion, -1);
    const QStringList chemins = m_cheminsImages.value(m_numExercice);
    const QString relatif = chemins.value(i);
    const QString chemin = DotlineUnit::resolveInside(m_repertoireUnite, relatif);

    const QPixmap image = creeImage(chemin, w, h);
    m_itemImage = new QGraphicsPixmapItem(image);
    m_scene->addItem(m_itemImage);
    m_itemImage->setPos((m_vue->width() - image.width()) / 2.0, (m_vue->height() - image.height()) / 2.0);
    m_itemImage->hide();

    m_itemTitre = new QGraphicsSimpleTextItem();
    m_itemTitre->setFont(QApplication::font());
    m_itemTitre->setText(QStringLiteral(" ") + m_titresImages.value(m_numExercice).value(i) + QStringLiteral(" "));
    m_cadreTitre = new QGraphicsRectItem(m_itemTitre->boundingRect());
    m_cadreTitre->setPen(Qt::NoPen);
    m_cadreTitre->setBrush(QBrush(QColor(255, 255, 255, 80), Qt::SolidPattern));
    // As a child of the frame, the title moves, shows, hides and is deleted with it, so other
    // methods handle only m_cadreTitre.
    m_itemTitre->setParentItem(m_cadreTitre);
    m_itemTitre->setPos(0, 0);
    m_cadreTitre->setPos(m_itemImage->pos() + QPointF(20, 20));
    m_cadreTitre->setZValue(200);
    m_scene->addItem(m_cadreTitre);
    m_cadreTitre->hide();
}

// Joins neighbouring dots: n dots give n - 1 arrows, and arrow k - 1 ends at dot k. verifieClic
// counts on this numbering. Z value 5 keeps the arrows under the dots, which are at 10.
void AbstractExercise::construitFleches()
{
    for (int k = 1; k < m_pastilles.size(); ++k) {
        auto *fleche = new OmbrixEdgeV1(m_pastilles.at(k - 1), m_pastilles.at(k), 10, 2);
        m_scene->addItem(fleche);
        fleche->setZValue(5);
        fleche->hide();
        m_fleches.append(fleche);
    }
}

bool AbstractExercise::questionDisponible() const
{
    return m_numQuestion >= 0 && m_numQuestion < m_ordreImages.size();
}

// First step of building a question: clears the previous one and sets up the picture. It returns
// false, with the scene untouched, when the order has no picture for this question; no dots should
// be added then.
bool AbstractExercise::prepareQuestion()
{
    if (!questionDisponible())
        return false;
    m_nbVerifications = 0;
    m_numPastille = 0;
    m_reponseAttendue = tr("Exercice réalisé");
    // The scene is cleared before the view is adjusted: with no picture left, ajusteVue resets
    // scale and scene rectangle to the view's present size, which construitImage then measures.
    clearScene();
    ajusteVue();
    construitImage();
    // The picture's rectangle in the scene, kept for creePastille. It is the scaled size, not the
    // file's.
    const QRectF rect = m_itemImage->boundingRect();
    m_wImage = rect.width();
    m_hImage = rect.height();
    m_xImage = m_itemImage->pos().x();
    m_yImage = m_itemImage->pos().y();
    m_pastilles.clear();
    m_fleches.clear();
    m_listeIntrus.clear();
    return true;
}

// Returns the largest useful font for a dot by growing it one pixel at a time from 10 until a line
// is at least 2 * r - 4 high. For a radius of 22 that is 40; when 10 pixels already reach the
// target, the font stays at 10.
QFont AbstractExercise::policeGrossie() const
{
    QFont police;
    police.setPixelSize(10);
    const int r = rayon();
    int hauteur = QFontMetrics(police).height();
    while (hauteur < 2 * r - 4) {
        police.setPixelSize(police.pixelSize() + 1);
        hauteur = QFontMetrics(police).height();
        OMBRIX_LOG_TRACE << "hauteur font " << hauteur;
    }
    return police;
}

// Returns the dots as fractions of the picture, in joining order; an unknown question gives an
// empty list.
QList<QPointF> AbstractExercise::pointsQuestion() const
{
    const int image = m_ordreImages.value(m_numQuestion, -1);
    return m_points.value(m_numExercice).value(image);
}

// Places a dot by its fraction of the picture: with an 800 x 600 picture at (100, 50), the
// fraction (0.5, 0.25) lands at (500, 200). With ajoute false the dot is only displayed: it is not
// in m_pastilles, gets no arrow and its presses are not judged.
OmbrixStickyLabelV1 *AbstractExercise::creePastille(int i, const QString &texte, const QFont &police,
                                                    const QPointF &fraction, bool ajoute)
{
    auto *pastille =
        new OmbrixStickyLabelV1(rayon(), texte, m_couleurNormale, m_couleurSelected, m_couleurClicked, police);
    m_scene->addItem(pastille);
    pastille->setZValue(10);
    pastille->obxStickyLabelSetCenterPosition(
        QPointF(m_xImage + m_wImage * fraction.x(), m_yImage + m_hImage * fraction.y()));
    // The name carries the dot's number to verifieClic, which compares it with positions in
    // m_pastilles. For added dots, i must therefore equal the place in the list.
    pastille->setObjectName(QString::number(i));
    if (ajoute) {
        m_pastilles.append(pastille);
        connect(pastille, qOverload<QPointF>(&OmbrixStickyLabelV1::obxStickyLabelPressed), m_mapperPastilles,
                qOverload<>(&QSignalMapper::map));
        m_mapperPastilles->setMapping(pastille, pastille->objectName());
    }
    return pastille;
}

// Last step of building a question, once every dot is added, since both the count and the arrows
// come from the full list.
void AbstractExercise::terminePreparation()
{
    // Runs for each question; the unique connection prevents one press from being judged several
    // times.
    connect(m_mapperPastilles, &QSignalMapper::mappedString, this, &AbstractExercise::slotPastilleClicked,
            Qt::UniqueConnection);
    m_nbPastillesQuestion = m_pastilles.size();
    construitFleches();
    // The qualified name runs this class's version even when a derived class overrides the slot.
    AbstractExercise::slotInitQuestionEntered();
    // Starts timing here, so that the time taken to load and build the question is not charged to
    // the pupil.
    m_chronoQuestion.restart();
}

void AbstractExercise::slotInitQuestionEntered()
{
    // Only the question's own counters start afresh. The exercise's totals go on until
    // bilanExercice has used them.
    m_clicsFaux = 0;
    m_clicsJustes = 0;
    m_nbClics = 0;
    m_score = -1;
    OmbrixCommonStatesV1::slotInitQuestionEntered();
    setObxEvaluation(obx::evalY);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, obx::evalY, false, getObxNbTotalQuestions() - m_numQuestion + 1);
    OMBRIX_LOG_TRACE << "slotInitQuestionEntered" << m_numQuestion << getObxNbTotalQuestions();
}

void AbstractExercise::slotQuestionEntered()
{
    Question->assignProperty(m_telecommande->ui->btnVerifier, "enabled", false);
    // The window's title is the window's own (exercise, unit file and user, one rule for
    // every title): a question leaves it as it stands.
    OmbrixCommonStatesV1::slotQuestionEntered();
    if (m_tetes)
        m_tetes->hide();
    if (m_itemPause)
        m_itemPause->hide();
    m_telecommande->ui->btnVerifier->setEnabled(false);
}

// Runs after each correct dot. Before the last one it moves on at once; after the last one it
// reveals the picture and title, hides dots and arrows, and waits. With 13 dots, only index 12
// takes the second way.
void AbstractExercise::slotAfficheVerificationQuestionEntered()
{
    if (m_numPastille < m_pastilles.size() - 1) {
        obxPostStringEvent(QStringLiteral("finAfficheVerification"));
    } else {
        if (m_itemImage)
            m_itemImage->show();
        if (m_cadreTitre)
            m_cadreTitre->show();
        for (OmbrixStickyLabelV1 *p : qAsConst(m_pastilles))
            p->hide();
        for (OmbrixEdgeV1 *f : qAsConst(m_fleches))
            f->hide();
        // restart returns the elapsed milliseconds and sets the clock back to zero in one step.
        m_dureeQuestion = int(m_chronoQuestion.restart());
        m_tempsQuestion = DotlineRules::longTimeText(m_dureeQuestion);
        m_tempsExercice = m_tempsExercice.addMSecs(m_dureeQuestion);
        // The identifier is kept so that a pause, or leaving the display early, can cancel the
        // delayed event.
        m_idAffichage = obxPostStringEvent(QStringLiteral("finAfficheVerification"), m_delaiAffichage);
    }
    if (m_tetes)
        m_tetes->show();
}

// Works as a toggle: the first call cancels the delayed event, so the display stays as long as
// wanted, and the second one moves on as the Next button does.
void AbstractExercise::cancelTemporisation()
{
    // The flag changes first: moving on may run the next state's slot right away.
    m_enPause = !m_enPause;
    if (m_enPause) {
        sequenceMachine->cancelDelayedEvent(m_idAffichage);
        if (m_tetes)
            m_tetes->hide();
        if (m_itemPause)
            m_itemPause->show();
    } else {
        if (m_itemPause)
            m_itemPause->hide();
        emit appuiSuivant();
    }
}

// A pause belongs to the display it paused: leaving that display ends it.
void AbstractExercise::termineAffichage()
{
    m_enPause = false;
    if (m_itemPause)
        m_itemPause->hide();
}

// Shows the solution of a question given up and counts the abandon. The delayed event then ends
// the display, unless a pause cancels it.
void AbstractExercise::slotAfficheCorrectionQuestionEntered()
{
    if (m_itemImage)
        m_itemImage->show();
    if (m_cadreTitre)
        m_cadreTitre->show();
    ++m_nbAbandons;
    for (OmbrixEdgeV1 *f : qAsConst(m_fleches))
        f->show();
    // Marks the dots not yet found, from the expected one onwards; those already clicked keep
    // their look. The bound covers an m_numPastille of -1.
    for (int i = qMax(0, m_numPastille); i < m_pastilles.size(); ++i)
        m_pastilles.at(i)->obxStickyLabelSetSelected();
    // No dot is expected any more: verifieClic accepts only numbers from 0, so a click during the
    // correction cannot count as right.
    m_numPastille = -1;
    setObxTeteTelecommande(QStringLiteral("mal"));
    if (m_tetes) {
        m_tetes->setEtatTete(m_numExercice, obx::evalZ, false, -1);
        m_tetes->show();
    }
    m_idAffichage = obxPostStringEvent(QStringLiteral("finAfficheCorrection"), m_delaiAffichage);
}

// ---------------------------------------------------------------- judging

// The dots decline a press, so the scene hands it on to every dot under the pointer:
// only the topmost one, the first to report it, is the pupil's click.
// Qt hands the second press of a double click to the dot as one more press: on the dot
// the first press was judged for, it is the same answer and is ignored.
bool AbstractExercise::premierePastilleDeLaPression(const QString &pastille)
{
    // With dots 4 and 5 overlapping, press number 7 is reported twice: the first report stores 7,
    // the second finds it already judged and is refused.
    if (m_pressionJugee == m_pressionsScene)
        return false;
    m_pressionJugee = m_pressionsScene;
    // Both conditions are needed: two quick clicks on neighbouring dots also arrive as a double
    // click, but the second is a new answer and must be judged.
    const bool repetee = m_pressionDouble && pastille == m_pastilleJugee;
    m_pastilleJugee = pastille;
    return !repetee;
}

void AbstractExercise::slotPastilleClicked(QString objectName)
{
    // Only reports coming through the mapper are tied to a scene press. A direct call of the slot
    // has none and is judged as it is.
    if (sender() == m_mapperPastilles && !premierePastilleDeLaPression(objectName))
        return;
    ++m_nbClics;
    verifieClic(objectName);
}

// Judges one dot. The right one is marked and the event for the next state is posted;
// m_numPastille itself moves on later, in slotFinVerificationQuestionEntered. A wrong one is
// counted and given a face, and the question goes on waiting for the same dot.
bool AbstractExercise::verifieClic(QString pastille)
{
    const int n = pastille.toInt();
    if (n == m_numPastille && n >= 0 && n < m_pastilles.size()) {
        compteReponseJuste();
        OmbrixStickyLabelV1 *juste = m_pastilles.at(m_numPastille);
        juste->obxStickyLabelSetClicked();
        juste->setZValue(10);
        // Shows the arrow leading to this dot: dot 3 shows arrow 2. The first dot has none.
        if (m_numPastille > 0 && m_numPastille - 1 < m_fleches.size())
            m_fleches.at(m_numPastille - 1)->show();
        // Wipes the faces left on dots by wrong clicks before this right one.
        for (OmbrixStickyLabelV1 *p : qAsConst(m_pastilles))
            p->obxStickLabelRemoveEval();
        obxPostStringEvent(QStringLiteral("QuestionVerifie"));
        return true;
    }
    compteReponseFausse();
    if (n >= 0 && n < m_pastilles.size())
        m_pastilles.at(n)->obxStickLabelSetEval(kVisageFaux);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getObxEvaluation(), false, -1);
    return false;
}

void AbstractExercise::compteReponseJuste()
{
    setObxTeteTelecommande(QStringLiteral("tresbien"));
    setObxEvaluation(obx::evalA);
    if (m_tetes)
        m_tetes->setEtatTete(m_numExercice, getObxEvaluation(), false, -1);
    // Counted twice on purpose: the first counter covers the question and is reset with it, the
    // second covers the exercise until its summary.
    ++m_clicsJustes;
    ++m_clicsJustesExercice;
}

void AbstractExercise::compteReponseFausse()
{
    setObxTeteTelecommande(QStringLiteral("mal"));
    setObxEvaluation(obx::evalD);
    ++m_clicsFaux;
    ++m_clicsFauxExercice;
}

// Decides what follows a right answer. With 3 dots, indexes 0 and 1 raise the number and stay in
// the question through "Questionredo"; index 2 ends it, and only then is a log line written.
void AbstractExercise::slotFinVerificationQuestionEntered()
{
    // When the pupil moves on before the delay is over, the event still waiting must go, or it
    // could act on a later display.
    sequenceMachine->cancelDelayedEvent(m_idAffichage);
    termineAffichage();
    if (getObxNbTotalQuestions() < m_numQuestion)
        return;
    if (m_numPastille < m_pastilles.size() - 1) {
        ++m_numPastille;
        obxPostStringEvent(QStringLiteral("Questionredo"));
        return;
    }
    // The event is only queued, so the answer text and log line below still describe the question
    // just finished.
    obxPostStringEvent(m_numQuestion == getObxNbTotalQuestions() ? QStringLiteral("Questionsdone")
                                                                 : QStringLiteral("Questionsloop"));
    m_reponseDonnee =
        texteReponse(tr("Exercice en cours"), {{tr("Clics Faux : "), m_clicsFaux}, {tr("Clics Justes : "), m_clicsJustes}});
    construitLog();
}

// Closes a question given up. The evaluation, answer text and time are set before construitLog,
// which reads them from the members.
void AbstractExercise::slotFinCorrectionQuestionEntered()
{
    termineAffichage();
    setObxEvaluation(obx::evalZ);
    m_reponseDonnee = texteReponse(tr("Question abandonnée"),
                                   {{tr("Clics Faux : "), m_clicsFaux}, {tr("Clics Justes : "), m_clicsJustes}});
    // Reading a clock that was never started gives no meaningful value, so such a question counts
    // 0.
    const qint64 ecoule = m_chronoQuestion.isValid() ? m_chronoQuestion.elapsed() : 0;
    m_tempsQuestion = DotlineRules::longTimeText(int(ecoule));
    // The time spent on a question given up counts in the exercise's time as well, or a
    // summary after a minute of trying would say "0s".
    m_tempsExercice = m_tempsExercice.addMSecs(int(ecoule));
    OMBRIX_LOG_DEBUG << "chrono elapsed" << ecoule;
    construitLog();
    sequenceMachine->cancelDelayedEvent(m_idAffichage);
    OmbrixCommonStatesV1::slotFinCorrectionQuestionEntered();
}

// Joins the state and its counts into one line, for instance "Exercice en cours -- Clics Faux : 2
// -- Clics Justes : 13".
QString AbstractExercise::texteReponse(const QString &etat, std::initializer_list<std::pair<QString, int>> comptes)
{
    QString texte = etat;
    for (const auto &compte : comptes)
        texte += QStringLiteral(" -- ") + compte.first + QString::number(compte.second);
    return texte;
}

// Takes all its values from members: the caller must have set the answer, time, score and
// evaluation beforehand. During questions the score is -1.
void AbstractExercise::construitLog()
{
    const int nbPastilles = m_nbPastillesQuestion;
    setObxLogLine(m_questionPosee, m_reponseDonnee, m_score, nbPastilles, int(getObxEvaluation()), m_reponseAttendue,
                  m_tempsQuestion, QString(), QString());
    OMBRIX_LOG_DEBUG << "log line:" << m_questionPosee << m_reponseDonnee << m_score << nbPastilles
                     << int(getObxEvaluation()) << m_reponseAttendue << m_tempsQuestion;
}

// ---------------------------------------------------------------- presentations and summaries

void AbstractExercise::placePanneau()
{
    if (m_minuterieAide)
        m_minuterieAide->stop();
    positionnePanneau();
    m_message->setVisible(true);
}

void AbstractExercise::positionnePanneau()
{
    // Centres the panel, then raises it by 200 * r: in an area 1000 high with a panel of 400 and r
    // = 0.5, it sits at 300 - 100 = 200.
    const float r = ratioAffichage();
    const int x = (m_aireDeTravail->width() - m_message->width()) / 2;
    const int y = int((m_aireDeTravail->height() - m_message->height()) / 2 - 200 * r);
    // Once embedded, the panel is placed through its proxy, whose size is brought up to date
    // first.
    if (QGraphicsProxyWidget *proxy = m_message->graphicsProxyWidget()) {
        synchronisePanneau();
        proxy->setPos(x, y);
    } else
        m_message->move(x, y);
}

// Shows m_questionPosee, which the caller must have filled in, beside the neutral face. The text
// goes in as HTML, so its markup takes effect.
void AbstractExercise::afficheConsigne(const QString &titre)
{
    m_message->setObxTitre(titre);
    const QString html = QStringLiteral("<tr valign=middle>") + QStringLiteral("<td> ")
        + QStringLiteral(" <img src=\":/evaluation/neutre\"></td>") + QStringLiteral("<td align = right> ")
        + m_questionPosee + QStringLiteral("</td>") + QStringLiteral("</tr>");
    m_message->setObxConsigne(html);
    m_message->setObxTexteExerciceVisible(false);
    placePanneau();
}

// Reads one exercise's setting for an exercise type; i counts from 0 and the keys from 1, so
// ("sauts", 0, "SautsStepValue") reads sauts/1/SautsStepValue.
QVariant AbstractExercise::valeurType(const QString &groupe, int i, const QString &cle, const QVariant &defaut) const
{
    if (!m_moduleConf)
        return defaut;
    return m_moduleConf->value(groupe + QLatin1Char('/') + QString::number(i + 1) + QLatin1Char('/') + cle, defaut);
}

QVariant AbstractExercise::valeur(const QString &cle, const QVariant &defaut) const
{
    return m_moduleConf ? m_moduleConf->value(cle, defaut) : defaut;
}

// Ends an exercise's presentation by showing and speaking the instruction. It returns false when
// there is nothing to ask: the panel is hidden and the event that skips the exercise is already
// posted.
bool AbstractExercise::finPresentationExercice(QString titre, const QStringList &motsSon)
{
    if (getObxNbTotalQuestions() <= 0 || m_cheminsImages.value(m_numExercice).isEmpty()) {
        OMBRIX_LOG_WARN << "Exercice" << m_numExercice + 1 << "sans image ni question : passe";
        m_message->hide();
        obxPostStringEvent(QStringLiteral("exerciceVide"));
        return false;
    }
    if (titre.isEmpty())
        titre = tr("Exercice n°%1").arg(m_numExercice + 1);
    afficheConsigne(titre);
    joueSon(motsSon, m_numExercice);
    return true;
}

void AbstractExercise::finPresentationSequence(QString titre, const QString &titreDefaut, const QStringList &motsSon)
{
    if (titre.isEmpty())
        titre = titreDefaut;
    afficheConsigne(titre);
    // The index -1 asks for a recording without a number, shared by the whole sequence.
    joueSon(motsSon, -1);
}

// Plays the first recording that exists among the given words, so their order sets the preference.
// The exercise index, from 0, is added to the word: index 2 looks for a name ending in "2.ogg".
void AbstractExercise::joueSon(const QStringList &mots, int index)
{
    for (const QString &mot : mots) {
        const QString nom = QStringLiteral("instructions/") + mot + (index >= 0 ? QString::number(index) : QString())
            + QStringLiteral(".ogg");
        const QString chemin = DotlineUnit::resolveInside(m_repertoireUnite, nom);
        if (!chemin.isEmpty() && QFile::exists(chemin)) {
            m_sonConsigne = chemin;
            m_message->setObxMedia(OmbrixMediaMedias(QString(), chemin, QString()));
            return;
        }
    }
    // Without a recording the speech engine reads the instruction (the units' texts are French).
    if (!m_questionPosee.trimmed().isEmpty()) {
        m_sonConsigne.clear();
        // The markup is removed first, so that tags are not read aloud.
        m_message->setObxTexteParle(QTextDocumentFragment::fromHtml(m_questionPosee).toPlainText(),
                                    QStringLiteral("fr"));
    }
}

// Ends an exercise: works out score and face, shows the summary, writes the log line and resets
// the totals. With parAbandons the score comes from the questions given up, otherwise from the
// wrong clicks against the number of dots.
void AbstractExercise::bilanExercice(bool parAbandons)
{
    OMBRIX_LOG_TRACE << "slotBilanExerciceEntered";
    const int i = m_numExercice;
    const int a = m_nbAbandons;
    m_sonConsigne.clear();
    // Empty media clears the instruction's sound from the panel before the summary appears.
    m_message->setObxMedia(OmbrixMediaMedias(QString(), QString(), QString()));
    clearScene();
    // Gets one entry per exercise, as m_meilleuresTetes does below; the sequence summary receives
    // both lists.
    m_resultatsExercices.append(qMakePair(i, a));

    const int q = getObxNbTotalQuestions();
    int score;
    int tete;
    if (parAbandons) {
        score = DotlineRules::scoreFromAbandons(q, a);
        tete = DotlineRules::headFromAbandons(a);
    } else {
        score = DotlineRules::scoreFromClicks(m_nbPastillesExercice, m_clicsFauxExercice);
        tete = DotlineRules::evaluationFromScore(score);
    }
    // A question given up never earns a better face than the score says.
    const int meilleureTete = DotlineRules::bestHeadAllowed(q, a, score);
    m_meilleuresTetes.append(meilleureTete);
    // Higher numbers stand for worse faces, so the maximum keeps the worse one: a face of 0 with 2
    // as the best allowed becomes 2.
    tete = qMax(tete, meilleureTete);
    const int evaluation = DotlineRules::evaluationFromScore(score);
    setObxEvaluation(static_cast<obx::OBX_EVAL>(evaluation));
    const QString nomTete = DotlineRules::headName(tete);
    if (m_tetes)
        m_tetes->setEtatTete(i, static_cast<obx::OBX_EVAL>(tete), true, -1);
    const QString image = QStringLiteral(":/bilan/") + nomTete;
    // Stored for the log line written at the end of this method.
    m_score = score;

    OmbrixCommonStatesV1::slotBilanExerciceEntered();

    const QString texteLong = DotlineRules::longTimeText(m_tempsExercice.msecsSinceStartOfDay());
    m_tempsExerciceTexte = texteLong;
    const QString texteCourt = DotlineRules::shortTimeText(texteLong);

    const QString titre = lireTitreExercice(i);
    if (!titre.isEmpty())
        m_message->setObxTitre(titre);
    else
        m_message->setObxTitre(m_typeExercice + tr(" Exercice N°%1").arg(i + 1));

    const QString message = DotlineRules::summaryMessage(q, a, texteCourt);
    m_message->setObxConsigne(QStringLiteral("<center><img src=") + image + QStringLiteral("/><br>") + message
                              + QStringLiteral("</center>"));
    m_message->obxResize();
    m_message->setObxTexteExerciceVisible(false);
    placePanneau();

    m_reponseDonnee = texteReponse(tr("Exercice terminé"), {{tr("Nombre Clics Faux : "), m_clicsFauxExercice},
                                                           {tr("Nombre de clics justes : "), m_clicsJustesExercice},
                                                           {tr("Nombre d'abandon(s) : "), a}});
    m_tempsQuestion = texteLong;
    construitLog();

    // Comes after the summary and the log line, which still need these totals. Anything left here
    // would be added to the next exercise.
    m_tempsExercice = QTime(0, 0, 0, 0);
    m_clicsFauxExercice = 0;
    m_clicsJustesExercice = 0;
    m_nbClics = 0;
    m_nbPastillesExercice = 0;
}

// Shows the table of all exercises with their faces and titles, the last screen of the sequence.
void AbstractExercise::slotBilanSequenceEntered()
{
    const float r = ratioAffichage();
    const int largeur = int(QPixmap(QStringLiteral(":/bilan/") + DotlineRules::headName(0)).width() * r);
    QStringList titres;
    // For a unit without exercises m_nbExercices was raised to 1, so the list still gets one,
    // empty, title.
    for (int e = 0; e < qMax(m_nbExercices, DotlineUnit::exerciseCount(*m_moduleConf)); ++e)
        titres.append(lireTitreExercice(e));
    const QString html = DotlineRules::sequenceSummaryHtml(m_resultatsExercices, titres, largeur, m_meilleuresTetes);
    OMBRIX_LOG_TRACE << "code pour l'exercice " << html;
    m_message->setObxTitre(getObxExerciceName());
    m_message->setObxConsigne(html);
    m_message->obxResize();
    m_message->setObxTexteExerciceVisible(false);
    placePanneau();
    // Nothing follows the sequence summary, so Next is switched off.
    m_telecommande->ui->btnSuivant->setEnabled(false);
}

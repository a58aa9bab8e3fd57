#ifndef ABSTRACTEXERCISE_H
#define ABSTRACTEXERCISE_H

#include <initializer_list>
#include <utility>
#include <QColor>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPixmap>
#include <QPointF>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTime>

#include <memory>

#include "ombrixcommonstatesv1.h"

class QGraphicsPixmapItem;
class QGraphicsProxyWidget;
class QGraphicsRectItem;
class QGraphicsScene;
class QGraphicsSimpleTextItem;
class QGraphicsView;
class QSignalMapper;
class QTimer;
class OmbrixEdgeV1;
class OmbrixStickyLabelV1;

// Common base of the four dot-to-dot exercises: reads the unit's settings and pictures,
// shows a question's picture with its dots and arrows, judges clicks, reveals the
// picture, logs each question and sums up the exercises and the sequence.
class AbstractExercise : public OmbrixCommonStatesV1
{
    Q_OBJECT

public:
    AbstractExercise(QWidget *parent, const QString &unitDir);
    ~AbstractExercise() override;

    bool eventFilter(QObject *obj, QEvent *event) override;

    // Read access for the screen and for tests.
    QGraphicsView *obxVue() const { return m_vue; }
    QGraphicsScene *obxScene() const { return m_scene; }
    QList<OmbrixStickyLabelV1 *> obxPastilles() const { return m_pastilles; }
    QList<OmbrixEdgeV1 *> obxFleches() const { return m_fleches; }
    QList<OmbrixStickyLabelV1 *> obxIntrus() const { return m_listeIntrus; }
    QGraphicsPixmapItem *obxItemImage() const { return m_itemImage; }
    QGraphicsRectItem *obxCadreTitre() const { return m_cadreTitre; }
    QGraphicsPixmapItem *obxItemPause() const { return m_itemPause; }
    QList<QPair<int, int>> obxResultatsExercices() const { return m_resultatsExercices; }
    QList<int> obxOrdreImages() const { return m_ordreImages; }
    int obxNumPastille() const { return m_numPastille; }
    int obxNumExercice() const { return m_numExercice; }
    int obxNbAbandons() const { return m_nbAbandons; }
    bool obxEnPause() const { return m_enPause; }
    int obxScore() const { return m_score; }
    QString obxQuestionPosee() const { return m_questionPosee; }
    QString obxTypeExercice() const { return m_typeExercice; }
    int obxNbExercices() const { return m_nbExercices; }
    // The module name given with the answer log: the unit's title.
    QString obxModuleName() const;
    // The instruction sound handed to the message panel, empty when none.
    QString obxSonConsigne() const { return m_sonConsigne; }

    // How long the reveal and the give-up display stay (5000 ms); tests shorten it.
    void setObxDelaiAffichage(int ms) { m_delaiAffichage = ms; }
    // How long the panel that help shows stays (5000 ms); tests shorten it.
    void setObxDelaiAide(int ms) { m_delaiAide = ms; }

signals:
    void exerciseExited();
    void appuiSuivant();
    void signalKeyPressed(QString key);

public:
    using OmbrixCommonStatesV1::setDimensionsWidgets;

public slots:
    int obxHookOne() override { return 0; }
    int obxHookTwo() override { return -1; }
    void slotSequenceEntered() override;
    void slotRealisationExerciceEntered() override;
    void slotAide() override;
    void slotPresentationExerciceExited() override;
    void slotInitQuestionEntered() override;
    void slotQuestionEntered() override;
    void slotAfficheVerificationQuestionEntered() override;
    void slotAfficheCorrectionQuestionEntered() override;
    void slotBilanSequenceEntered() override;
    void slotFinVerificationQuestionEntered() override;
    void slotFinCorrectionQuestionEntered() override;

    virtual void setDimensionsWidgets(float ratio);
    virtual void clearScene();
    virtual void construitLog();
    virtual bool verifieClic(QString pastille);
    virtual QList<int> creeIndexImages(int total, int n);
    virtual QPixmap creeImage(QString path, double w, double h);
    virtual void cancelTemporisation();
    virtual void slotPastilleClicked(QString objectName);

private slots:
    // The home page was fitted again: so is the exercise, the question on screen included.
    void suitLaPage();

protected:
    // The face a wrong answer shows on its dot: never a happy one.
    static constexpr obx::OBX_EVAL kVisageFaux = obx::evalD;

    void creeListesImages();
    void construitImage();
    void construitFleches();

    // The answer of an answer-log line: what happened, then each count after its label,
    // " -- " between them.
    static QString texteReponse(const QString &etat, std::initializer_list<std::pair<QString, int>> comptes);

    // Shared pieces of the four types' presentations, question set-up and summary.
    static float ratioAffichage();
    bool questionDisponible() const;
    int lireNbQuestions(int exercice);
    QString lireTitreExercice(int exercice) const;
    void afficheConsigne(const QString &titre);
    // Key of entry i (from 0) of an exercise-type array.
    QVariant valeurType(const QString &groupe, int i, const QString &cle, const QVariant &defaut = QVariant()) const;
    QVariant valeur(const QString &cle, const QVariant &defaut = QVariant()) const;
    // Shows the cleaned instruction under the title (a numbered default when empty) and
    // hands over the recorded sound; false when the exercise has no question, which
    // is then left at once.
    bool finPresentationExercice(QString titre, const QStringList &motsSon);
    void finPresentationSequence(QString titre, const QString &titreDefaut, const QStringList &motsSon);
    // The first existing instruction sound among the words, with the index appended
    // (none for -1); resolved inside the unit.
    void joueSon(const QStringList &mots, int index);
    void placePanneau();
    void positionnePanneau();
    // The own view shows its scene whole: a new scene takes the view's size, a question
    // already drawn for another size is scaled into it.
    void ajusteVue();
    void synchronisePanneau();
    bool prepareQuestion();
    QFont policeGrossie() const;
    QList<QPointF> pointsQuestion() const;
    OmbrixStickyLabelV1 *creePastille(int i, const QString &texte, const QFont &police, const QPointF &fraction,
                                      bool ajoute = true);
    void terminePreparation();
    // True for the first dot that reports the press being delivered on the own scene,
    // unless that press is the second of a double click on the dot judged before.
    bool premierePastilleDeLaPression(const QString &pastille);
    // The remote control's face, the evaluation, the head and the counts of a right
    // answer; of a wrong one, all but the head.
    void compteReponseJuste();
    void compteReponseFausse();
    void bilanExercice(bool parAbandons);
    int rayon() const;
    void termineAffichage();

    QString m_repertoireUnite;
    std::unique_ptr<QSettings> m_moduleConf;
    QGraphicsView *m_vue;
    QGraphicsScene *m_scene;
    QGraphicsProxyWidget *m_proxyVue;
    QList<QPair<int, int>> m_resultatsExercices;
    // Beside each result: the best head its score allows.
    QList<int> m_meilleuresTetes;
    QString m_questionPosee;
    QString m_reponseDonnee;
    int m_score;
    QString m_reponseAttendue;
    QString m_tempsExerciceTexte;
    QList<int> m_ordreImages;
    QGraphicsPixmapItem *m_itemImage;
    QGraphicsSimpleTextItem *m_itemTitre;
    QGraphicsRectItem *m_cadreTitre;
    QList<OmbrixEdgeV1 *> m_fleches;
    int m_nbImages;
    QList<OmbrixStickyLabelV1 *> m_pastilles;
    QGraphicsPixmapItem *m_itemPause;
    QColor m_couleurNormale;
    QColor m_couleurSelected;
    QColor m_couleurClicked;
    QColor m_couleurDebut;
    QColor m_couleurFin;
    QSignalMapper *m_mapperPastilles;
    int m_nbAbandons;
    QElapsedTimer m_chronoQuestion;
    QTime m_tempsExercice;
    int m_clicsFaux;
    int m_clicsFauxExercice;
    int m_clicsJustes;
    int m_clicsJustesExercice;
    int m_dureeQuestion;
    QString m_tempsQuestion;
    int m_pas;
    int m_nbValeursIntermediaires;
    QList<OmbrixStickyLabelV1 *> m_listeIntrus;
    int m_numPastille;
    int m_nbPastillesAffichees;
    int m_nbPastillesExercice;
    // Dots of the current (or last) question, for the log lines: the summary's line comes
    // after its scene is cleared.
    int m_nbPastillesQuestion;
    int m_nbClics;
    QMap<int, QStringList> m_cheminsImages;
    QMap<int, QStringList> m_titresImages;
    QMap<int, QMap<int, QList<QPointF>>> m_points;
    bool m_afficheNumeros;
    int m_valeurDepart;
    bool m_ordreCroissant;
    bool m_enPause;
    int m_idAffichage;
    QString m_typeExercice;
    int m_delaiAffichage;
    int m_delaiAide;
    QString m_sonConsigne;
    // Presses delivered on the own scene, and the last one a dot was judged for.
    int m_pressionsScene;
    int m_pressionJugee;
    // The press being delivered is the second of a double click; the dot judged last.
    bool m_pressionDouble;
    QString m_pastilleJugee;
    // Hides the panel that help showed; made at the first help.
    QTimer *m_minuterieAide;
    // Question picture geometry, read by the types' set-up.
    qreal m_xImage, m_yImage, m_wImage, m_hImage;
};

#endif

#ifndef OMBRIXGRAPHICMENUV1_H
#define OMBRIXGRAPHICMENUV1_H

#include <QHash>
#include <QMap>
#include <QPixmap>
#include <QWidget>

class QLabel;
class QSettings;
class QTimer;
class OmbrixFlatBoutonV1;
class OmbrixLabelV1;

// The strip of picture buttons over the home page's top-right corner. It folds and
// unfolds one step every 150 ms; its widgets, order and pictures come from its
// settings resource. It only emits signals.
class OmbrixGraphicMenuV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixGraphicMenuV1(QWidget *parent);
    ~OmbrixGraphicMenuV1() override;

    // 0 folded, 11 unfolded.
    int step() const { return m_step; }
    QMap<int, QString> ranks() const { return m_ranks; }
    // True while a folding or unfolding step is pending.
    bool animating() const;

    static const int kStepInterval = 150;

public slots:
    void setDimensionsWidget();

signals:
    void btnQuitterTriggered();
    void btnAideTriggered();
    void btnFermerTriggered();
    void btnBoxTriggered();
    void btnLivretTriggered();
    void btnParametresTriggered();
    void btnOuvrirTriggered();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void plierDeplierMenu(bool deplier);
    void plierMenu();
    void deplierMenu();
    void afficherCacher(QString composant, bool deplier);
    void on_obxGraphicMenuBtnBox_clicked();
    void on_obxGraphicMenuBtnQuit_clicked();
    void on_obxGraphicMenuBtnClose_clicked();
    void on_obxGraphicMenuBtnHelp_clicked();
    void on_obxGraphicMenuBtnReport_clicked();
    void on_obxGraphicMenuBtnSettings_clicked();
    void on_obxGraphicMenuBtnOpenMenu_clicked();

private:
    struct Form
    {
        OmbrixLabelV1 *obxGraphicMenuLblBackground = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnReport = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnHelp = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnBox = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnClose = nullptr;
        QLabel *obxGraphicMenuLblRight = nullptr;
        QLabel *obxGraphicMenuLblLeft = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnQuit = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnOpenFile = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnSettings = nullptr;
        OmbrixFlatBoutonV1 *obxGraphicMenuBtnOpenMenu = nullptr;
    };
    void setupForm();
    void retranslateForm();
    void setBackground(const QString &name);
    static void applySetting(QWidget *widget, const QString &key, const QVariant &value);

    Form *ui;
    int m_referenceWidth = -1;
    int m_referenceHeight = -1;
    int m_step = 0;
    // The current background picture by name, its size read from the header; each is
    // decoded at the size shown and kept, for the unfolding steps that come back to it.
    QString m_background;
    QSize m_backgroundSize;
    QHash<QString, QPixmap> m_shownBackgrounds;
    double m_shownRatio = -1;
    QMap<int, QString> m_ranks;
    QSettings *m_settings;
    QTimer *m_stepTimer;
    bool m_unfolding = true;
};

#endif // OMBRIXGRAPHICMENUV1_H

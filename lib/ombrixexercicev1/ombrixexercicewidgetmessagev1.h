#ifndef OMBRIXEXERCICEWIDGETMESSAGEV1_H
#define OMBRIXEXERCICEWIDGETMESSAGEV1_H

#include <QPixmap>
#include <QSizeF>
#include <QWidget>

#include <memory>

#include <ombrixmediamedias.h>

class QBoxLayout;
class QFrame;
class QGraphicsPixmapItem;
class QGraphicsScene;
class QGraphicsView;
class QHBoxLayout;
class QLabel;
class QSpacerItem;
class QTextEdit;
class QUrl;
class QVBoxLayout;
class OmbrixMultiMediaV1;

class Ui_OmbrixExerciceWidgetMessageV1
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QGraphicsView *gvPrincipale = nullptr;
    void setupUi(QWidget *form);
    void retranslateUi(QWidget *form);
};

namespace Ui {
class OmbrixExerciceWidgetMessageV1 : public Ui_OmbrixExerciceWidgetMessageV1
{};
} // namespace Ui

// The floating panel in which an exercise talks to the pupil: title, instruction, sound, text.
class OmbrixExerciceWidgetMessageV1 : public QWidget
{
    Q_OBJECT
public:
    explicit OmbrixExerciceWidgetMessageV1(QWidget *parent = nullptr);
    ~OmbrixExerciceWidgetMessageV1() override;

    void setObxTitre(const QString &text);
    void setObxConsigne(const QString &html);
    void setObxTexteExercice(const QString &html);
    void setObxTexteExerciceVisible(bool visible);
    void setObxImageFond(const QString &path);
    void setObxMedia(const OmbrixMediaMedias &media);
    // The player reads `text` aloud in the language of that two-letter code (a media of
    // that text alone, speech on).
    void setObxTexteParle(const QString &text, const QString &langue);
    void obxResize();
    bool obxFermer();
    void setObxAvecImageFond(bool avec);
    bool obxAvecImageFond() const { return m_avecImageFond; }
    void setObxFermerAuClic();

    // The unit's folder: the only place, besides the resources, that instruction pictures
    // are read from; relative picture paths are taken from there.
    void setObxDossierUnite(const QString &dossier);
    QString obxDossierUnite() const { return m_dossierUnite; }
    // True when the picture path may be read (inside the unit's folder or a resource).
    bool obxCheminImageAutorise(const QString &path) const;

    OmbrixMultiMediaV1 *obxMultimedia() const { return m_multimedia.get(); }

    std::unique_ptr<Ui::OmbrixExerciceWidgetMessageV1> ui;
    QFrame *frPrincipale;
    QLabel *lbTitre;
    QLabel *lbSeparationTitre;
    QTextEdit *teConsigne;
    QFrame *frMedia;
    QLabel *lbSeparationConsigne;
    QFrame *frVide;
    QTextEdit *teTextExercice;

signals:
    void signalObxExerciceWidgetMessageMultimediaEvent();

private slots:
    void setDimensionsWidget();
    QString scaleImgWidthHtml(QString html, float ratio);
    QString scaleImgHeightHtml(QString html, float ratio);
    void btnFermer_clicked();
    void slotRepaintParent();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QString scaleImgHtml(QString html, float ratio, bool width);
    QString resolveImagePath(const QString &path) const;
    // The largest size an instruction picture may take.
    QSizeF pictureBound() const;
    // The picture's own size, read from its header; empty when it may not be read.
    QSizeF pictureSize(const QUrl &name) const;
    // Sets the box's text with its pictures bounded to the panel.
    void setBoundedHtml(QTextEdit *box, const QString &html);
    // The player: built, filled and asked in these few places only.
    void createPlayer();
    bool playerMediaIsEmpty() const;
    void releasePlayer();

    std::unique_ptr<QGraphicsScene> scene;
    QGraphicsPixmapItem *itemFond;
    QPixmap imageFond;
    QVBoxLayout *m_vLayout;
    QBoxLayout *m_videLayout;
    QSpacerItem *verticalSpacer;
    // Without a parent: only its control bar is shown, inside the panel.
    std::unique_ptr<OmbrixMultiMediaV1> m_multimedia;
    float m_ratio;
    bool m_fermerAuClic;
    bool m_avecImageFond;
    QWidget *m_parent;
    QString m_styleSheet;
    QString m_dossierUnite;
};

#endif

#ifndef OMBRIXLABELWIDGETV1_H
#define OMBRIXLABELWIDGETV1_H

#include <QFrame>

class QGridLayout;
class QScrollArea;
class OmbrixFlatBoutonV1;

// Four arrow buttons around a scroll area that holds a label frame; the arrows move
// the frame's selected label, and the frame shows and enables the arrows.
class OmbrixLabelWidgetV1 : public QFrame
{
    Q_OBJECT
public:
    explicit OmbrixLabelWidgetV1(QWidget *parent = nullptr);

    QScrollArea *scrollArea() const { return m_scrollArea; }

signals:
    void moveSelectedLabelUp();
    void moveSelectedLabelDown();
    void moveSelectedLabelRight();
    void moveSelectedLabelLeft();

public slots:
    void on_btnHaut_clicked();
    void on_btnBas_clicked();
    void on_btnGauche_clicked();
    void on_btnDroite_clicked();
    void btnDroiteSetVisible(bool visible);
    void btnGaucheSetVisible(bool visible);
    void btnHautSetVisible(bool visible);
    void btnBasSetVisible(bool visible);
    void btnDroiteSetEnabled(bool enabled);
    void btnGaucheSetEnabled(bool enabled);
    void btnHautSetEnabled(bool enabled);
    void btnBasSetEnabled(bool enabled);
    void mousePressEvent(QMouseEvent *event) override;

private:
    OmbrixFlatBoutonV1 *makeArrow(const char *name, const QString &picture);

    QGridLayout *m_grid = nullptr;
    OmbrixFlatBoutonV1 *m_btnGauche = nullptr;
    OmbrixFlatBoutonV1 *m_btnDroite = nullptr;
    OmbrixFlatBoutonV1 *m_btnHaut = nullptr;
    OmbrixFlatBoutonV1 *m_btnBas = nullptr;
    QScrollArea *m_scrollArea = nullptr;
};

#endif // OMBRIXLABELWIDGETV1_H

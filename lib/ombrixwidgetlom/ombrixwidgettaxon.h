#ifndef OMBRIXWIDGETTAXON_H
#define OMBRIXWIDGETTAXON_H

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// One taxon path (9.2): its source and its taxons, each an identifier and an entry.
class OmbrixWidgetTaxon : public QGroupBox
{
    Q_OBJECT
public:
    OmbrixWidgetTaxon(QWidget *parent, int number);
    ~OmbrixWidgetTaxon() override;

    void obxWTaxonSetSource(QString source);
    void obxWTaxonSetId(QString id);
    void obxWTaxonSetEntry(QString entry);
    QString obxWTaxonGetSource() const;
    QString obxWTaxonGetId() const;
    QString obxWTaxonGetEntry() const;
    // Every line edit, tagged by its object name: the source, then identifier and
    // entry taxon by taxon.
    QList<QPair<QString, QWidget *>> obxWTaxonGetLineEdits() const;

public slots:
    void on_btnPlusLOM9_2_2_clicked();

private:
    void setupUi();

    int m_taxonCount = 1;
    int m_number;
    QList<QPair<QString, QWidget *>> rowWidgets;

    QVBoxLayout *vlThis;
    QLabel *lblSource;
    QLineEdit *leSource;
    QGroupBox *gbLOM9_2_2;
    QLabel *lblId1;
    QLineEdit *leId1;
    QLabel *lblEntry1;
    QLineEdit *leEntry1;
    QPushButton *btnPlusLOM9_2_2;
};

#endif

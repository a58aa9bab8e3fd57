#ifndef OMBRIXFILEABOUTV1_H
#define OMBRIXFILEABOUTV1_H

#include <QSharedPointer>
#include <QWidget>

class OmbrixFileV1;
class QGridLayout;
class QLabel;
class QPlainTextEdit;

// A small panel that shows the properties of a packaged unit: title, address, size,
// authors, summary, keywords and thumbnail, read through a unit file of its own.
class OmbrixFileAboutV1 : public QWidget
{
    Q_OBJECT

public:
    OmbrixFileAboutV1(QWidget *parent, QString fileName);
    ~OmbrixFileAboutV1() override;

public slots:
    bool obxSetFileName(QString fileName = QString());

private:
    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        QGridLayout *gridLayout_2 = nullptr;
        QLabel *lblTitre = nullptr;
        QLabel *lblTitreValue = nullptr;
        QLabel *lblIcone = nullptr;
        QLabel *lblURI = nullptr;
        QLabel *lblURIValue = nullptr;
        QLabel *lblTaille = nullptr;
        QLabel *lblTailleValue = nullptr;
        QLabel *lblAuteur = nullptr;
        QPlainTextEdit *teAuteurs = nullptr;
        QLabel *lblResume = nullptr;
        QPlainTextEdit *teResume = nullptr;
        QLabel *lblMotsCles = nullptr;
        QPlainTextEdit *teMotsCles = nullptr;
    };
    void setupForm();
    void fill();

    Form *ui;
    QSharedPointer<OmbrixFileV1> m_file;
};

#endif // OMBRIXFILEABOUTV1_H

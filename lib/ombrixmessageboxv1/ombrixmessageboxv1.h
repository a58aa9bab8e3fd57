#ifndef OMBRIXMESSAGEBOXV1_H
#define OMBRIXMESSAGEBOXV1_H

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QWidget>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QSettings;
class OmbrixFlatBoutonV1;
class OmbrixMultiMediaV1;

// The framed message box of the system. While visible it takes the key releases of
// the whole application (Escape = Annuler, Return/Enter = OK or else Fermer).
class OmbrixMessageBoxV1 : public QWidget
{
    Q_OBJECT
public:
    enum enumOmbrixMessageBoxMode {
        obxNoButton = 0,
        obxCloseButton = 1,
        obxAcceptCancelButton = 2,
        obxAcceptCancelCloseButton = 3,
        obxYesNoButton = 4,
        obxYesNoCancelButton = 5,
        obxOKButton = 6
    };
    Q_ENUM(enumOmbrixMessageBoxMode)
    enum enumOmbrixMessageBoxButtonClicked { Accept = 0, Reject = 1, CloseOrHide = 2, Yes = 3, No = 4 };
    Q_ENUM(enumOmbrixMessageBoxButtonClicked)
    Q_PROPERTY(enumOmbrixMessageBoxMode mode READ getMode WRITE setMode)

    OmbrixMessageBoxV1(const QString &title, const QString &text, bool deleteOnClose = true, QWidget *parent = nullptr);
    ~OmbrixMessageBoxV1() override;

    void setMode(enumOmbrixMessageBoxMode mode);
    enumOmbrixMessageBoxMode getMode() const { return m_mode; }
    void setWink(bool wink);
    bool getWink() const { return m_wink; }
    void showMessage(const QString &title, const QString &text, bool wink);
    QString getTitle() const;
    void setPicture(const QString &path);
    void setTitleFontSize(int points);
    void addMultiMedia(const QString &soundPath = QString());
    // Keeps the box exactly on `rect` (parent coordinates): its picture, fonts and margins
    // shrink until the wrapped text fits; later messages are fitted the same way.
    void setFittedGeometry(const QRect &rect);

    void setTitleColor(const QColor &color);
    void setTextColor(const QColor &color);
    void setBackgroundColor(const QColor &color);

    // A button background from the colour settings: 6 hex digits, or 8 with the alpha first.
    static QColor backgroundColourFromText(QString text);

    // The player made by addMultiMedia (null before).
    OmbrixMultiMediaV1 *getMultiMedia() const { return m_multiMedia; }

    static OmbrixMessageBoxV1 *showBox(const QString &text, QWidget *parent, const QString &title,
                                       bool deleteOnClose = true);
    static OmbrixMessageBoxV1 *showBox(const QString &text, QWidget *parent, const QString &title, bool wink,
                                       bool deleteOnClose);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalObxMessageBoxCloseOrHide();
    void signalObxMessageBoxCancel();
    void signalObxMessageBoxOK();
    void signalObxMessageBoxYES();
    void signalObxMessageBoxNO();
    void signalObxInputBoxOK(QString text);
    void signalObxMessageBoxButtonClicked(OmbrixMessageBoxV1::enumOmbrixMessageBoxButtonClicked button);

protected slots:
    virtual void on_btnOK_clicked();

private slots:
    void on_btnFermer_clicked();
    void on_btnAnnuler_clicked();
    void on_btnOui_clicked();
    void on_btnNon_clicked();
    OmbrixFlatBoutonV1 *getLastClicked();
    void setLastClicked();

protected:
    void changeEvent(QEvent *event) override;

    // The form's widgets; the widgets themselves belong to the box.
    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        QFrame *mainFrame = nullptr;
        QGridLayout *mainFrameLayout = nullptr;
        QGridLayout *titleGrid = nullptr;
        QFrame *frmMultimedia = nullptr;
        QLabel *lblIcone = nullptr;
        QLabel *lblTitre = nullptr;
        QFrame *customFrame = nullptr;
        QGridLayout *customFrameLayout = nullptr;
        QLabel *lblTexte = nullptr;
        QHBoxLayout *buttonRow = nullptr;
        QHBoxLayout *buttonBox = nullptr;
        OmbrixFlatBoutonV1 *btnAnnuler = nullptr;
        OmbrixFlatBoutonV1 *btnFermer = nullptr;
        OmbrixFlatBoutonV1 *btnOK = nullptr;
        OmbrixFlatBoutonV1 *btnNon = nullptr;
        OmbrixFlatBoutonV1 *btnOui = nullptr;
    };
    Form *ui;

private:
    void setupForm();
    void retranslateForm();
    void closeOrHide();
    void applyColours();
    void setIcon(const QPixmap &picture);
    void fitContents();

    QWidget *m_parent;
    bool m_deleteOnClose;
    QSettings *m_settings;
    OmbrixFlatBoutonV1 *m_lastClicked;
    enumOmbrixMessageBoxMode m_mode;
    bool m_wink;
    OmbrixMultiMediaV1 *m_multiMedia = nullptr;
    QPixmap m_icon; // the picture at its own size
    QRect m_fitted; // the rectangle the box keeps, when one is given
};

#endif // OMBRIXMESSAGEBOXV1_H

#ifndef OMBRIXMULTIMEDIADEVICECHOOSERV1_H
#define OMBRIXMULTIMEDIADEVICECHOOSERV1_H

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QStringList>
#include <QPointer>

class QLabel;
class QRadioButton;
class QVBoxLayout;
class OmbrixMultiMediaV1;

// Radio buttons, one per audio device of one kind; the choice goes into the shared
// audio settings and to a player's viewer.
class OmbrixMultiMediaDeviceChooserV1 : public QGroupBox
{
    Q_OBJECT
public:
    enum enumDeviceType { obxDeviceInput = 0, obxDeviceOutput = 1 };
    Q_ENUM(enumDeviceType)

    OmbrixMultiMediaDeviceChooserV1(QWidget *parent, enumDeviceType type, bool stayVisible);
    ~OmbrixMultiMediaDeviceChooserV1() override;

    void obxDeviceChooserSetDeviceType(enumDeviceType type);
    void obxDeviceChooserSetMultiMedia(OmbrixMultiMediaV1 *player);
    void obxDeviceChooserSetStayVisible(bool stayVisible);
    const QList<QRadioButton *> &obxDeviceChooserGetButtons() const { return m_buttons; }
    QLabel *obxDeviceChooserGetWarningLabel() const;
    QLabel *obxDeviceChooserGetChooseLabel() const;

    // The devices a person can choose among the sound system's device names, each with
    // a description to read, the system's default first: the sound system's own plumbing
    // (rate converters, mixers, channel layouts, the null device) and, for an input,
    // the monitors of outputs are left out.
    static QList<QPair<QString, QString>> obxDeviceChooserChoosable(const QStringList &names,
                                                                    const QString &defaultName, enumDeviceType type);

signals:
    // deviceName: the sound system's name of the device (the button shows its description)
    void signalObxDeviceChooseRbChecked(bool isChecked, QString deviceName);

private slots:
    void slotObxDeviceChooserRbChecked(bool isChecked);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The warning line says one of these; it is written again in a new language.
    enum Warning { NoWarning, NoDevice, NoneChosen, DefaultChosen };
    void retranslateForm();
    void showWarning(Warning warning);
    struct Form
    {
        QVBoxLayout *verticalLayout = nullptr;
        QLabel *lblWarning = nullptr;
        QLabel *lblChoose = nullptr;
    };

    Form *m_form;
    enumDeviceType m_type;
    QString m_defaultName;
    bool m_stayVisible;
    Warning m_warning = NoWarning;
    QList<QRadioButton *> m_buttons;
    QPointer<OmbrixMultiMediaV1> m_player;
};

#endif // OMBRIXMULTIMEDIADEVICECHOOSERV1_H

#include "ombrixwidgetlomgate.h"

#include "ombrixapplicationv1.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixssologinv1.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace {
const char *const alwaysReadOnly = "obxAlwaysReadOnly";
bool hasTestStatus = false;
int testStatus = -1;
} // namespace

int OmbrixWidgetLOMGate::obxStatus()
{
    if (hasTestStatus)
        return testStatus;
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    OmbrixNetworkAccessManagerV1 *manager = app ? app->networkAccessManager() : nullptr;
    return manager ? manager->obxGetSSOAuthStatus() : -1;
}

void OmbrixWidgetLOMGate::obxSetStatusForTests(int status)
{
    hasTestStatus = true;
    testStatus = status;
}

void OmbrixWidgetLOMGate::obxResetStatusForTests()
{
    hasTestStatus = false;
    testStatus = -1;
}

void OmbrixWidgetLOMGate::obxMarkAlwaysReadOnly(QWidget *widget)
{
    widget->setProperty(alwaysReadOnly, true);
}

void OmbrixWidgetLOMGate::obxLock(QWidget *root, bool signedOn, QWidget *gateFrame)
{
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *w : widgets) {
        if (gateFrame && (w == gateFrame || gateFrame->isAncestorOf(w)))
            continue;
        // A spin box's or combo box's own line edit follows its owner.
        if (qobject_cast<QAbstractSpinBox *>(w->parentWidget()) || qobject_cast<QComboBox *>(w->parentWidget()))
            continue;
        if (w->property(alwaysReadOnly).toBool()) {
            if (auto *edit = qobject_cast<QLineEdit *>(w))
                edit->setReadOnly(true);
            continue;
        }
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setReadOnly(!signedOn);
        else if (auto *text = qobject_cast<QTextEdit *>(w))
            text->setReadOnly(!signedOn);
        else if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
            plain->setReadOnly(!signedOn);
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            spin->setReadOnly(!signedOn);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setEnabled(signedOn);
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            button->setEnabled(signedOn);
    }
}

void OmbrixWidgetLOMGate::obxOpenSignOn(QObject *receiver, const char *slot)
{
    auto *login = new OmbrixSSOLoginV1(nullptr);
    login->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(login, SIGNAL(signalSSOAuthDone(int)), receiver, slot, Qt::UniqueConnection);
    login->show();
}

/*
 * Builds a row of picture buttons from a list of names, each name serving as picture path, object
 * name and signal text. A click passes from the button through the signal mapper to the widget's
 * own signal, so a listener receives text such as key_7.
 */
#include "ombrixnumericlinearpadv1.h"

#include "ombrixloggerv1.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QSignalMapper>
#include <QVBoxLayout>

#include "ombrixflatboutonv1.h"

// A free function outside any namespace, as Q_INIT_RESOURCE requires. The explicit call keeps the
// pictures available when the code is linked as a static library.
static void initNumericPadResources()
{
    Q_INIT_RESOURCE(ombrixnumericlinearpadv1);
}

void Ui::OmbrixNumericLinearPadv1::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OmbrixNumericLinearPadv1"));
    form->resize(699, 70);
    verticalLayout = new QVBoxLayout(form);
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    // Created without a parent; addLayout() below gives it to the vertical layout.
    hl_keys = new QHBoxLayout();
    hl_keys->setSpacing(2);
    hl_keys->setObjectName(QStringLiteral("hl_keys"));
    verticalLayout->addLayout(hl_keys);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui::OmbrixNumericLinearPadv1::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("OmbrixNumericLinearPadv1", "Form"));
}

OmbrixNumericLinearPadv1::OmbrixNumericLinearPadv1(float keySize, QWidget *parent)
    : QWidget(parent),
      ui(new Ui::OmbrixNumericLinearPadv1),
      m_mapper(nullptr),
      m_keySize(keySize)
{
    initNumericPadResources();
    ui->setupUi(this);
    m_mapper = new QSignalMapper(this);

    QStringList names{QStringLiteral("key_minus")};
    for (int d = 0; d <= 9; ++d)
        names << QStringLiteral("key_%1").arg(d);
    names << QStringLiteral("key_backspace") << QStringLiteral("key_enter");

    // The fraction is cut for drawing (48.9 gives 48), while obxKeySize() still returns the value
    // as given.
    const int side = int(m_keySize);
    for (const QString &name : names) {
        const QString normal = QStringLiteral(":/keys/") + name;
        const QString hover = normal + QStringLiteral("_hover");
        auto *key = new OmbrixFlatBoutonV1(this);
        key->setIconeNormale(normal);
        key->setIconeSurvol(hover);
        key->setIconePressed(hover);
        key->setObjectName(name);
        key->setFixedSize(side, side);
        ui->hl_keys->addWidget(key);
        // map() finds the clicked button through sender() and emits the name set by setMapping().
        connect(key, &QAbstractButton::clicked, m_mapper, qOverload<>(&QSignalMapper::map));
        m_mapper->setMapping(key, name);
        m_keys.append(key);
    }
    connect(m_mapper, &QSignalMapper::mappedString, this, &OmbrixNumericLinearPadv1::signalNumericLinearPadV1Clicked);
}

OmbrixNumericLinearPadv1::~OmbrixNumericLinearPadv1()
{
    if (m_debug)
        OMBRIX_LOG_DEBUG << "~OmbrixNumericLinearPadv1"
                         << "===== Destructeur =====";
    // Deleting a layout item leaves its button alive; the buttons are children of this widget and
    // go with it. The loop reads ui, so it must run before ui is deleted.
    while (QLayoutItem *item = ui->hl_keys->takeAt(0))
        delete item;
    delete ui;
}

void OmbrixNumericLinearPadv1::obxSetKeySize(float keySize)
{
    const int side = int(keySize);
    for (QAbstractButton *key : qAsConst(m_keys))
        key->setFixedSize(side, side);
    m_keySize = keySize;
}

float OmbrixNumericLinearPadv1::obxKeySize() const
{
    return m_keySize;
}

QList<QAbstractButton *> OmbrixNumericLinearPadv1::obxKeys() const
{
    return m_keys;
}

/*
 * Builds a small dot-to-dot unit in a folder and packs it into a single .obx file for a test to
 * open. The constructor does all the work, in order: it completes the settings, writes the folder
 * through DotlineFixture, lists the files and exports them, then keeps the outcome in ok and
 * error. A test checks ok before it relies on path(). The package lies in a QTemporaryDir that the
 * object owns, so it goes away with the object.
 */
#ifndef UNITPACKAGE_H
#define UNITPACKAGE_H

#include <QDir>
#include <QTemporaryDir>

#include "../grovane/dotlinefixture.h"
#include "ombrixfilev1.h"

// A packaged unit written by the test: a small dot-to-dot unit folder (one exercise
// per type, the given exerciseActivated values) packed into "<temp>/unit.obx".
class UnitPackage
{
public:
    explicit UnitPackage(const QVariantMap &activation)
    {
        QVariantMap extra = activation;
        extra.insert(QStringLiteral("sauts/1/SautsStartValue"), 2);
        extra.insert(QStringLiteral("sauts/1/SautsStepValue"), 2);
        extra.insert(QStringLiteral("sauts/1/SautsAscendingOrder"), true);
        extra.insert(QStringLiteral("sauts/1/SautsNbMiddleValues"), 1);
        extra.insert(QStringLiteral("suiteContinue/1/SuiteContinueStartValue"), 1);
        extra.insert(QStringLiteral("suiteContinue/1/SuiteContinueAscendingOrder"), true);
        extra.insert(QStringLiteral("devine/1/DevineStartValue"), 2);
        extra.insert(QStringLiteral("devine/1/DevineStepValue"), 3);
        extra.insert(QStringLiteral("devine/1/DevineAscendingOrder"), true);
        extra.insert(QStringLiteral("pointeClique/1/PointeCliqueShowNumbers"), true);
        folder.write(
            {FixtureExercise{QStringLiteral("La maison"),
                             1,
                             {DotlineFixture::picture(QStringLiteral("maison.png"), QStringLiteral("Une maison"),
                                                      DotlineFixture::houseDots())}}},
            extra);
        OmbrixFileV1 packer;
        const QString base = folder.path();
        QStringList files;
        // The list may hold relative or absolute names; the export gets absolute ones either way,
        // whatever the current directory is.
        for (const QString &f : OmbrixFileV1::obxFileListFiles(10, base))
            files << (QFileInfo(f).isAbsolute() ? f : base + QLatin1Char('/') + f);
        ok = packer.obxFileExport(path(), files, base, QStringLiteral("obx"), false);
        error = packer.obxFileLastError();
    }

    QString path() const { return out.path() + QStringLiteral("/unit.obx"); }

    // The flags stand for pointeClique, suiteContinue, sauts and devine, in that order:
    // activate(true, false, false, false) leaves just pointeClique on.
    static QVariantMap activate(bool a, bool b, bool c, bool d)
    {
        return {{QStringLiteral("pointeClique/exerciseActivated"), a},
                {QStringLiteral("suiteContinue/exerciseActivated"), b},
                {QStringLiteral("sauts/exerciseActivated"), c},
                {QStringLiteral("devine/exerciseActivated"), d}};
    }

    DotlineFixture folder;
    QTemporaryDir out;
    bool ok = false;
    QString error;
};

#endif // UNITPACKAGE_H

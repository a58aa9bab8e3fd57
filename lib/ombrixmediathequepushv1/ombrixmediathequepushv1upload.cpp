// The upload exchange of the wizard: identifier, packing, file or metadata, answers.
#include "ombrixmediathequepushv1.h"

#include "maiabase64text.h"
#include "maiacodec.h"
#include "maiafault.h"
#include "maiaxmlrpcclient.h"
#include "ombrixapplicationv1.h"
#include "ombrixfilev1.h"
#include "ombrixidentitesv1.h"
#include "ombrixloggerv1.h"
#include "ombrixmediathequepushv1ui.h"
#include "ombrixmessageboxv1.h"
#include "ombrixmimetypes.h"
#include "ombrixnetworkaccessmanagerv1.h"
#include "ombrixscolomfrv1.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

// The language given whenever the code below reads the record's title, description or keywords, or
// adds a keyword to it.
const QString kFre = QStringLiteral("fre");

// Texts of an answer are logged and shown: no more than this is ever read of one.
constexpr int kMaxServiceText = 300;

QString slug(const QString &text)
{
    return OmbrixApplicationV1::slugify(text);
}

// Gives an empty card when there is no application object or no identities, so callers need no
// check of their own.
vCard signedOnCard()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    return app && app->identities() ? app->identities()->obxGetVCard() : vCard();
}

// Files the signed-on user under `role`, once.
void addSignedOnContribution(OmbrixLOMV1 *lom, const QString &role)
{
    // Only the role is compared, not the person. A record that already names an initiator, even
    // another one, stays as it is, and sending the same record again does not add a second entry.
    if (lom && !lom->obxLOMgetLifeCycleContributionRoles().contains(role))
        lom->obxLOMaddLifeCycleContribution(role, signedOnCard(), QDate::currentDate());
}

} // namespace

// Only composes the path; obxSaveAndUploadFile() creates the folder. The application's name in it
// keeps the packages of different programs apart.
QString OmbrixMediathequePushV1::obxPackingFolder()
{
    OmbrixApplicationV1 *app = OmbrixApplicationV1::obxApp();
    const QString home = app ? app->homePath() : QDir::homePath();
    return home + QStringLiteral("/grovane/.obxbox_cache/") + QCoreApplication::applicationName()
        + QStringLiteral("/upload");
}

// Deletes the copy packed for sending and gives the unit its own file name back. It runs before a
// new packing, after a failed one and after each answer or fault; with no copy pending it returns
// at once, so an extra call does no harm.
void OmbrixMediathequePushV1::removePackedFile()
{
    if (m_packedFile.isEmpty())
        return;
    // The unit's own package is never deleted, even if both names lead to the same file. A failed
    // removal is logged only when the file is still there.
    if (QFileInfo(m_packedFile) != QFileInfo(m_unitFileName) && !QFile::remove(m_packedFile)
        && QFileInfo::exists(m_packedFile))
        OMBRIX_LOG_WARN << "packing file not removed:" << m_packedFile;
    // the unit is again the package the teacher knows, not the copy just sent
    if (m_file && m_file->obxFileGetFileName() == m_packedFile)
        m_file->obxFileSetFileName(m_unitFileName);
    // Cleared last, because the comparisons above need both names. The empty m_packedFile is what
    // turns the next call into a no-op.
    m_packedFile.clear();
    m_unitFileName.clear();
}

void OmbrixMediathequePushV1::log(const QString &line)
{
    ui->teOmbrixMediathequePushLog->appendPlainText(line);
}

// Makes one remote call with a single argument. The answer goes to answerSlot, which must be a
// SLOT() of this class, and a fault to rpcFault(). Each call sets one wait cursor, so each of
// those slots has to call restoreWaitCursor() once.
void OmbrixMediathequePushV1::send(const QString &method, const QVariant &argument, const char *answerSlot)
{
    // Asking for an identifier is only the first step of a new upload, so the button and the
    // progress bar are left for the call that follows it.
    const bool withProgress = method != QLatin1String("obx.getNewURI");
    if (withProgress) {
        ui->btnOmbrixMediathequePushUpload->setEnabled(false);
        m_client->setProgressBar(true, true, nullptr);
    }
    m_client->call(method, {argument}, this, answerSlot, this, SLOT(rpcFault(int, QString)));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Qt stacks override cursors and wants one restore for each one set; the counter remembers how
    // many are still ours.
    ++m_waitCursors;
    // Lets the cursor and the disabled button be drawn. Other slots can run during this call too,
    // so code after send() must not count on unchanged state.
    QCoreApplication::processEvents();
}

void OmbrixMediathequePushV1::restoreWaitCursor()
{
    // Without the counter, an answer with no matching send() would take away a cursor set
    // elsewhere in the program.
    if (m_waitCursors > 0) {
        QApplication::restoreOverrideCursor();
        --m_waitCursors;
    }
}

// Accepts ASCII letters, digits, '-', '_' and '.', within the length limit. "a1-B_2.x" passes; an
// empty text, "0", ".a", "a..b" and "é" do not. Refusing a leading dot and ".." keeps the
// identifier from acting as a hidden name or a parent folder when it becomes part of a file name.
bool OmbrixMediathequePushV1::obxIsValidIdentifier(const QString &identifier)
{
    if (identifier.isEmpty() || identifier.size() > kMaxIdentifierLength || identifier == QLatin1String("0")
        || identifier.startsWith(QLatin1Char('.')) || identifier.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : identifier) {
        // Compared by code ranges because QChar::isLetterOrNumber() would also accept accented and
        // non-Latin letters.
        const ushort u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '-'
            || u == '_' || u == '.';
        if (!allowed)
            return false;
    }
    return true;
}

void OmbrixMediathequePushV1::reportResult(bool published, const QString &reason)
{
    emit signalMediathequePushResult(published, reason);
}

// Ends an exchange that failed on this side. It touches neither the wait cursor nor the packed
// copy, so callers deal with those first, and they must return afterwards because nothing here
// stops them from going on.
void OmbrixMediathequePushV1::stopWithMessage(const QString &title, const QString &text)
{
    OMBRIX_LOG_WARN << "upload stopped:" << text;
    log(text);
    // Over the wizard's window while it shows, else on its own: a box inside a hidden
    // window would never be seen.
    OmbrixMessageBoxV1::showBox(text, isVisible() ? window() : nullptr, title);
    // The teacher can leave or try again: the exchange is over.
    ui->frmOmbrixMediathequePushPrecedentSuivant->setEnabled(true);
    ui->btnOmbrixMediathequePushUpload->setEnabled(true);
    reportResult(false, text);
}

// Chooses one of three ways. A pending metadata update comes first, then a pending file update.
// Otherwise the resource is new: obx.getNewURI is called, rpcGetNewURI() checks the identifier,
// obxSaveAndUploadFile() packs and sends, and rpcSetFile() receives the result.
void OmbrixMediathequePushV1::on_btnOmbrixMediathequePushUpload_clicked()
{
    // Locks the page arrows and the quit button during the exchange; stopWithMessage() and
    // rpcFault() unlock them.
    ui->frmOmbrixMediathequePushPrecedentSuivant->setEnabled(false);
    ui->teOmbrixMediathequePushLog->clear();
    if (m_service == obxMediatheque)
        slotUpdateLomFromInterface();
    if (!m_updateLomUri.isEmpty()) {
        obxUploadLOM();
    } else if (!m_updateFileUri.isEmpty()) {
        obxSaveAndUploadFile(m_updateFileUri);
    } else {
        log(tr("1. On demande une URI a ") + QUrl(obxUploadEndpoint(m_service)).host());
        send(QStringLiteral("obx.getNewURI"), QString(), SLOT(rpcGetNewURI(QVariant &, QNetworkReply *)));
    }
    QCoreApplication::processEvents();
}

// Second step of a new upload: checks the identifier received, writes the resource's address into
// the unit and its record, then goes on to packing. Each refusal returns before anything has been
// sent.
void OmbrixMediathequePushV1::rpcGetNewURI(QVariant &v, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    switch (m_service) {
    case obxData:
        log(tr("2. Réponse de data à la demande d'URI"));
        break;
    case obxFichiers:
        log(tr("2. Réponse du service fichiers à la demande d'URI"));
        break;
    default:
        log(tr("2. Réponse de la médiathèque à la demande d'URI"));
        break;
    }
    // One character more than an identifier may hold, so that a longer one shows as such.
    const QString identifier =
        Maia::answerText(v.toMap().value(QStringLiteral("URI")), kMaxIdentifierLength + 1).trimmed();
    // Done before any check, so that a message box from stopWithMessage() does not appear under a
    // wait cursor.
    restoreWaitCursor();
    // Without an identifier the resource would be published under a name shared with others.
    if (identifier.isEmpty() || identifier == QLatin1String("0")) {
        stopWithMessage(tr("Erreur de publication"),
                        tr("Le serveur n'a pas attribué d'identifiant à la ressource : rien n'a été envoyé."));
        return;
    }
    // The identifier goes into the record and into the file name sent: only its known form.
    if (!obxIsValidIdentifier(identifier)) {
        OMBRIX_LOG_WARN << "identifier refused:" << identifier.left(40);
        stopWithMessage(tr("Erreur de publication"),
                        tr("Le serveur a attribué un identifiant inattendu à la ressource : rien n'a été envoyé."));
        return;
    }
    if (!m_file || !m_file->obxFileGetLOM()) {
        stopWithMessage(tr("Erreur de publication"), tr("Aucun module à publier."));
        return;
    }
    const QString title = m_file->obxFileGetLOM()->obxLOMgetGeneralTitle(kFre).toLower();
    // With identifier 42, the resource becomes the service's base, then "42-", then the slug of
    // the lower-case title. Unit and record both get this same value, and they must have it before
    // obxSaveAndUploadFile() packs the unit.
    const QString resource = obxIdentifierBase(m_service) + identifier + QLatin1Char('-') + slug(title);
    m_file->obxFileSetURI(resource);
    // Kept in the member because the metadata and moderation calls below export m_lom, not the
    // unit's record.
    m_lom = m_file->obxFileGetLOM();
    m_lom->obxLOMsetGeneralIdentifierCatalog(QStringLiteral("URI"));
    m_lom->obxLOMsetGeneralIdentifierEntry(resource);
    log(tr("3. Affectation de l'URI suivante pour notre ressource: ") + resource);
    obxSaveAndUploadFile(identifier);
}

// Packs the unit into a private folder and sends that copy, as a new file or, when m_updateFileUri
// is set, as an update. Until send() is reached, each failure ends in stopWithMessage() with no
// copy left pending. The identifier is used only in the name of a new file.
void OmbrixMediathequePushV1::obxSaveAndUploadFile(QString identifier)
{
    if (!m_file || !m_file->obxFileGetLOM()) {
        stopWithMessage(tr("Erreur de publication"), tr("Aucun module à publier."));
        return;
    }
    QSharedPointer<OmbrixLOMV1> lom = m_file->obxFileGetLOM();
    QDir *folder = m_file->obxFileGetUnitDirectory();
    const QString base = folder ? folder->absolutePath() : QString();
    if (m_service == obxData) {
        const QString uri = m_file->obxFileGetURI();
        // Takes what stands before the first hyphen: "x/42-volcans" gives "x/42".
        const QString pictureId = uri.section(QLatin1Char('-'), 0, 0);
        const QStringList reserved = m_file->obxFileReservedNames();
        for (const QString &relative : m_file->obxFileGetFileList(false)) {
            if (reserved.contains(relative))
                continue;
            // Listed names are relative to the unit's folder. The picture type is judged by suffix
            // alone, and the data is written into the unit's own files, so this has to happen
            // before the export.
            const QFileInfo info(QDir(base).filePath(relative));
            if (mimeTypeForSuffix(info.suffix()) == QLatin1String("image/jpeg"))
                OmbrixFileV1::obxFileWriteExif(info, m_file->obxFileGetCreator(), QString(), pictureId);
        }
    } else {
        lom->obxLOMaddGeneralKeyword(kFre, QCoreApplication::applicationName());
    }
    addSignedOnContribution(lom.data(), QStringLiteral("initiator"));

    // Packed in the user's own folder: in the shared temporary one another user could
    // plant a link or a file under the unit's name.
    removePackedFile();
    const QString folderPath = obxPackingFolder();
    // mkpath() also succeeds when the folder is already there, so the rights are narrowed to the
    // owner on each upload. Failing at either step stops the upload.
    if (!QDir().mkpath(folderPath)
        || !QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
        stopWithMessage(tr("Erreur de fichier"),
                        tr("Le module n'a pas pu être préparé : le dossier %1 n'a pas pu être créé.")
                            .arg(QDir::toNativeSeparators(folderPath)));
        return;
    }
    // Remembered before the export, because obxFileExport() can change the name the unit reports;
    // this is the value that removePackedFile() puts back.
    const QString unitFileName = m_file->obxFileGetFileName();
    const QString unitName = QFileInfo(unitFileName).fileName();
    // A unit opened as /docs/cours.zip is packed as cours.zip in the packing folder. If it was
    // opened from that very folder, the copy is called envoi-cours.zip, since otherwise the
    // QFile::remove() below would delete the original.
    QString destination = folderPath + QLatin1Char('/')
        + (unitName.isEmpty() ? QStringLiteral("module.") + obxUnitExtension(m_service) : unitName);
    // never the unit's own package, whatever folder it was opened from
    if (QFileInfo(destination) == QFileInfo(unitFileName))
        destination = folderPath + QStringLiteral("/envoi-") + unitName;
    QFile::remove(destination);
    if (!m_file->obxFileExport(destination, m_file->obxFileGetFileList(true), base, obxUnitExtension(m_service),
                               true)) {
        // A failed export may already have switched the unit to the new name. Both names are then
        // handed to removePackedFile(), which deletes the partial copy and switches the unit back.
        if (m_file->obxFileGetFileName() != unitFileName) {
            m_packedFile = m_file->obxFileGetFileName();
            m_unitFileName = unitFileName;
            removePackedFile();
        }
        stopWithMessage(tr("Erreur de fichier"),
                        tr("Le module n'a pas pu être préparé : %1").arg(m_file->obxFileLastError()));
        return;
    }
    // Read back from the unit instead of taken from destination, because removePackedFile()
    // compares against the unit's name to decide whether to restore it.
    m_packedFile = m_file->obxFileGetFileName();
    m_unitFileName = unitFileName;
    const QFileInfo packed(m_packedFile);
    // 999 bytes are refused and 1000 accepted. A copy that does not exist counts as 0 bytes and is
    // caught here as well. The size is read before the removal so that the message can state it.
    if (packed.size() <= 999) {
        const qint64 size = packed.size();
        removePackedFile();
        stopWithMessage(tr("Erreur de fichier"),
                        tr("Le fichier semble incomplet (taille totale de %1 octets)").arg(size));
        return;
    }
    if (m_updateFileUri.isEmpty())
        log(tr("4. Sauvegarde du fichier .%1 avec cette URI dans la partie LOM.").arg(obxUnitExtension(m_service)));
    else
        log(tr("Sauvegarde du fichier avant upload."));
    log(tr("Upload du fichier en cours ..."));

    // the name sent is the unit's, whatever the packing file is called
    const QString unitStem = QFileInfo(unitName).completeBaseName();
    QString name;
    if (m_updateFileUri.isEmpty()) {
        // For a new resource the stem is the unit's file name, else the unit's title, else the
        // record's title. Cours.zip with identifier 42 gives the slug of "cours", then "-42", then
        // the packed copy's suffix. An update gets no identifier in its name and carries
        // DOCUMENT_URI instead.
        QString stem = unitStem.toLower().trimmed();
        if (stem.isEmpty())
            stem = m_file->obxFileGetTitle();
        if (stem.isEmpty())
            stem = lom->obxLOMgetGeneralTitle(kFre);
        name = slug(stem) + QLatin1Char('-') + identifier + QLatin1Char('.') + packed.suffix();
    } else {
        name = slug(unitStem) + QLatin1Char('.') + packed.suffix();
    }
    const QStringList descriptions = lom->obxLOMgetGeneralDescription(kFre);
    QVariantMap file;
    file.insert(QStringLiteral("DOCUMENT_TITRE"), lom->obxLOMgetGeneralTitle(kFre).trimmed());
    file.insert(QStringLiteral("DOCUMENT_DESCRIPTIF"), descriptions.isEmpty() ? QString() : descriptions.first());
    file.insert(QStringLiteral("document_type"), m_file->obxFileGetDocumentType());
    file.insert(QStringLiteral("DOCUMENT_KEYWORD"), lom->obxLOMgetGeneralKeywords(kFre).join(QLatin1Char(',')));
    file.insert(QStringLiteral("LIST_MATIERES"), QStringLiteral("test"));
    file.insert(QStringLiteral("LIST_NIVEAUX"), QStringLiteral("test"));
    file.insert(QStringLiteral("LIST_COMPETENCES"), QStringLiteral("test"));
    if (!m_updateFileUri.isEmpty())
        file.insert(QStringLiteral("DOCUMENT_URI"), m_updateFileUri);
    file.insert(QStringLiteral("DOCUMENT_FICHIER_NOM"), name);
    file.insert(QStringLiteral("DOCUMENT_MIME"), m_documentMime);
    // The checksum is that of the packed copy, the same file the content below is read from, not
    // of the unit's own package.
    file.insert(QStringLiteral("DOCUMENT_MD5"), OmbrixFileV1::obxFileMD5(packed.absoluteFilePath()));
    // The package's Base64 text is written into the call's body straight from the file.
    file.insert(QStringLiteral("DOCUMENT_FICHIER_CONTENT"),
                QVariant::fromValue(MaiaBase64Text(packed.absoluteFilePath())));
    // The copy has to stay on disk after this call, as the body is read from it; rpcSetFile() or
    // rpcFault() removes it later.
    send(m_updateFileUri.isEmpty() ? QStringLiteral("obx.setFile") : QStringLiteral("obx.updateFile"), file,
         SLOT(rpcSetFile(QVariant &, QNetworkReply *)));
}

// Sends the record alone, with no packing, for a resource that already has an address. With no
// record loaded, the type and the content go out as empty strings.
void OmbrixMediathequePushV1::obxUploadLOM()
{
    log(tr("Upload du fichier LOM en cours ..."));
    QVariantMap lomStruct;
    lomStruct.insert(QStringLiteral("document_type"), m_lom ? m_lom->property("document_type").toString() : QString());
    lomStruct.insert(QStringLiteral("LIST_MATIERES"), QStringLiteral("test"));
    lomStruct.insert(QStringLiteral("LIST_NIVEAUX"), QStringLiteral("test"));
    lomStruct.insert(QStringLiteral("LIST_COMPETENCES"), QStringLiteral("test"));
    lomStruct.insert(QStringLiteral("DOCUMENT_URI"), m_updateLomUri);
    // Base64 is pure ASCII, so fromLatin1() loses nothing.
    lomStruct.insert(QStringLiteral("LOM_FICHIER_CONTENT"),
                     m_lom ? QString::fromLatin1(m_lom->obxLOMexportAsByteArray().toBase64()) : QString());
    send(QStringLiteral("obx.updateFileLOM"), lomStruct, SLOT(rpcSetFile(QVariant &, QNetworkReply *)));
}

// Shared answer slot of the file, metadata and moderation calls. For those that packed nothing,
// removePackedFile() simply returns.
void OmbrixMediathequePushV1::rpcSetFile(QVariant &v, QNetworkReply *reply)
{
    Q_UNUSED(reply)
    restoreWaitCursor();
    m_client->setProgressBar(false, false, nullptr);
    removePackedFile();
    const QVariantMap answer = v.toMap();
    const QString status = Maia::answerText(answer.value(QStringLiteral("status")), kMaxServiceText);
    log(tr("5. Réponse du serveur à la demande d'upload"));
    log(status);
    log(Maia::answerText(answer.value(QStringLiteral("SendOK")), kMaxServiceText));
    log(Maia::answerText(answer.value(QStringLiteral("Message")), kMaxServiceText));
    const int result = obxStatusResult(status);
    // Cut to 80 characters before escaping, so that an escaped character is not split. The
    // escaping keeps markup in the server's text from being rendered in the message box.
    const QString refusal = tr("Le serveur n'a pas accepté la ressource (%1).").arg(status.left(80).toHtmlEscaped());
    if (result != 1)
        OmbrixMessageBoxV1::showBox(refusal, isVisible() ? window() : nullptr, tr("Erreur de publication"));
    // Sent for a refusal too: the first signal carries the result code, the second says only that
    // the exchange is over, and reportResult() gives the reason.
    emit signalMediathequePushFileUploaded(result);
    emit signalMediathequePushFileOver(true);
    reportResult(result == 1, result == 1 ? QString() : refusal);
}

// Failure side of each call made by send(), with the same clean-up as rpcSetFile(). The server's
// message goes only to the program's log, cut to 120 characters; the user is shown the code.
void OmbrixMediathequePushV1::rpcFault(int code, QString errorMessage)
{
    OMBRIX_LOG_WARN << "upload fault" << code << errorMessage.left(120);
    restoreWaitCursor();
    m_client->setProgressBar(false, false, nullptr);
    removePackedFile();
    // A transport error starts a new sign-on, but the failed call is not repeated: the user has to
    // press the upload button again.
    if (code == MaiaFault::TransportError && m_manager)
        m_manager->obxSSOLogin();
    ui->btnOmbrixMediathequePushUpload->setEnabled(true);
    // The wizard stays usable: its quit button is in the navigation frame.
    ui->frmOmbrixMediathequePushPrecedentSuivant->setEnabled(true);
    log(tr("L'envoi a échoué (%1).").arg(code));
    reportResult(false, code == MaiaFault::TransportError ? tr("Le serveur n'a pas pu être joint : rien n'a été publié.")
                                       : tr("Le serveur a refusé l'envoi (erreur %1) : rien n'a été publié.").arg(code));
}

void OmbrixMediathequePushV1::obxModerationAccept(QString uri)
{
    // Added before the export below, so that the record sent already names the user who accepted.
    // Without a record nothing is added and the content is empty.
    addSignedOnContribution(m_lom.data(), QStringLiteral("terminator"));
    QVariantMap args;
    args.insert(QStringLiteral("DOCUMENT_URI"), uri);
    args.insert(QStringLiteral("LOM_FICHIER_CONTENT"),
                m_lom ? QString::fromLatin1(m_lom->obxLOMexportAsByteArray().toBase64()) : QString());
    send(QStringLiteral("obx.moderationAccept"), args, SLOT(rpcSetFile(QVariant &, QNetworkReply *)));
}

// Sends only the address and the reason; unlike an acceptance, a refusal leaves the record
// untouched.
void OmbrixMediathequePushV1::obxModerationDeny(QString uri, QString reason)
{
    QVariantMap args;
    args.insert(QStringLiteral("DOCUMENT_URI"), uri);
    args.insert(QStringLiteral("MODERATION_MOTIF"), reason);
    send(QStringLiteral("obx.moderationDeny"), args, SLOT(rpcSetFile(QVariant &, QNetworkReply *)));
}

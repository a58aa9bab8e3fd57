/*
 * Builds a panel that stacks title, instruction, sound bar and exercise text in one frame shown
 * through a graphics scene, and sizes everything around that content. The text setters fill their
 * box and show or hide it; setDimensionsWidget then fixes widths, takes text heights from those
 * widths, and last sizes background and panel. HTML goes through setBoundedHtml, which shrinks
 * oversized pictures before a box lays them out, and pictures named in it are read only if
 * obxCheminImageAutorise accepts them. The unit folder has to be set before the texts, because
 * relative picture names resolve against it.
 */
#include "ombrixexercicewidgetmessagev1.h"
#include "ombrixexercicev1services.h"
#include "ombrixpageaccueilv1.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMouseEvent>
#include <QScroller>
#include <QSettings>
#include <QSpacerItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextImageFormat>
#include <QTextEdit>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <cmath>

#include <ombrixcontrolaudiov1.h>
#include <ombrixmultimediasettingsv1.h>
#include <ombrixmultimediav1.h>

namespace {
// Only the paths are built at program start. The pictures are loaded later, once the panel's
// constructor has called initResources().
const QString kSeparation = QStringLiteral(":/ombrixexercicev1/fonds/traitseparation");
const QString kFondGrand = QStringLiteral(":/ombrixexercicev1/fonds/fondmessagegrand");
const QString kFondPetit = QStringLiteral(":/ombrixexercicev1/fonds/fondmessagepetit");

// A label without a pixmap gives a null one here, and so a height of 0.
int pixmapHeight(const QLabel *label)
{
    return label->pixmap(Qt::ReturnByValue).height();
}

// The file a picture of a rich-text box names.
QString pathOfResource(const QUrl &name)
{
    return name.isLocalFile()
        ? name.toLocalFile()
        : (name.scheme() == QLatin1String("qrc") ? QLatin1Char(':') + name.path() : name.toString());
}

// A picture declared far larger than the panel (height="9999999") would hold Qt's text
// layout and painting for minutes: the size it would be shown at is brought down to fit,
// keeping its proportions. Done on the parsed document, so every way of writing the size
// is caught; naturalSize gives a picture's own size (empty when unknown). True when a
// picture was changed.
bool boundPictures(QTextDocument *document, const QSizeF &bound, const std::function<QSizeF(const QUrl &)> &naturalSize)
{
    // Changes are gathered first and applied after the walk, because setting a format while
    // iterating could split or merge the fragments being visited.
    QList<QPair<QTextFragment, QTextImageFormat>> changes;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            const bool hasWidth = image.hasProperty(QTextFormat::ImageWidth);
            const bool hasHeight = image.hasProperty(QTextFormat::ImageHeight);
            qreal width = image.width();
            qreal height = image.height();
            // "nan" or a negative size: shown at the bound.
            bool repaired = false;
            // Written as a negated comparison because each comparison with NaN is false: width < 0
            // would let NaN through.
            if (hasWidth && !(width >= 0)) {
                width = bound.width();
                repaired = true;
            }
            if (hasHeight && !(height >= 0)) {
                height = bound.height();
                repaired = true;
            }
            if (!hasWidth || !hasHeight) {
                // The other side follows the picture's own proportions, as Qt would show it.
                const QSizeF natural = naturalSize(document->baseUrl().resolved(QUrl(image.name())));
                // With an unknown size the missing side can't be worked out, so the picture is
                // left as it is.
                if (natural.isEmpty())
                    continue;
                if (!hasWidth && !hasHeight) {
                    width = natural.width();
                    height = natural.height();
                } else if (!hasWidth) {
                    // A picture of 400 by 200 declared with a height of 100 alone gets a width of
                    // 400 * 100 / 200 = 200.
                    width = natural.width() * height / natural.height();
                } else {
                    height = natural.height() * width / natural.width();
                }
            }
            // One factor serves both sides and the stricter bound wins. For 1600 by 2400 in a
            // bound of 800 by 600, the width asks for 0.5 and the height for 0.25, so the picture
            // becomes 400 by 600. The factor never exceeds 1, so small pictures aren't enlarged.
            qreal factor = 1.0;
            if (width > bound.width())
                factor = bound.width() / width;
            if (height > bound.height())
                factor = std::min(factor, bound.height() / height);
            // A repaired size has to be written back even when it already fits, or the invalid
            // value would stay in the document.
            if (factor >= 1.0 && !repaired)
                continue;
            image.setWidth(std::floor(width * factor));
            image.setHeight(std::floor(height * factor));
            changes.append(qMakePair(fragment, image));
        }
    }
    if (changes.isEmpty())
        return false;
    // Recording is off during the edits so that they don't become undo steps; the box's earlier
    // setting comes back at the end. Switching it off also clears the undo history the document
    // had.
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document);
    for (const auto &change : qAsConst(changes)) {
        // The stored positions stay valid through the loop, since only formats change and no text
        // is added or removed.
        cursor.setPosition(change.first.position());
        cursor.setPosition(change.first.position() + change.first.length(), QTextCursor::KeepAnchor);
        cursor.setCharFormat(change.second);
    }
    document->setUndoRedoEnabled(undo);
    return true;
}

// A rich-text box that reads pictures only where the panel allows it.
class ConsigneTextEdit : public QTextEdit
{
public:
    // The panel passes itself while its own constructor is still running, so the pointer may only
    // be stored here, not used.
    ConsigneTextEdit(const OmbrixExerciceWidgetMessageV1 *panel, QWidget *parent)
        : QTextEdit(parent),
          m_panel(panel)
    {
    }

protected:
    // Qt asks here for the resources a document names, which makes this the gate for pictures at
    // display time. pictureSize applies the same check when sizes are worked out.
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (type == QTextDocument::ImageResource) {
            const QString path = pathOfResource(name);
            // An empty answer would make Qt read the file itself: answer with a blank picture.
            if (!m_panel->obxCheminImageAutorise(path)) {
                QImage blank(1, 1, QImage::Format_ARGB32);
                blank.fill(Qt::transparent);
                return blank;
            }
        }
        return QTextEdit::loadResource(type, name);
    }

private:
    const OmbrixExerciceWidgetMessageV1 *m_panel;
};
} // namespace

void Ui_OmbrixExerciceWidgetMessageV1::setupUi(QWidget *form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("OmbrixExerciceWidgetMessageV1"));
    form->setEnabled(true);
    form->resize(800, 355);
    // This limit holds only until setDimensionsWidget calls setFixedSize, which replaces both the
    // minimum and the maximum.
    form->setMaximumSize(800, 16777215);
    form->setFocusPolicy(Qt::StrongFocus);
    horizontalLayout = new QHBoxLayout(form);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    gvPrincipale = new QGraphicsView(form);
    gvPrincipale->setObjectName(QStringLiteral("gvPrincipale"));
    // HighQualityAntialiasing is marked deprecated in later Qt 5 releases; the warning is silenced
    // around this single call.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    gvPrincipale->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform
                                 | QPainter::HighQualityAntialiasing);
    QT_WARNING_POP
    horizontalLayout->addWidget(gvPrincipale);
    retranslateUi(form);
    QMetaObject::connectSlotsByName(form);
}

void Ui_OmbrixExerciceWidgetMessageV1::retranslateUi(QWidget *form)
{
    form->setWindowTitle(QCoreApplication::translate("OmbrixExerciceWidgetMessageV1", "Form"));
}

OmbrixExerciceWidgetMessageV1::OmbrixExerciceWidgetMessageV1(QWidget *parent)
    : QWidget(parent),
      ui(std::make_unique<Ui::OmbrixExerciceWidgetMessageV1>())
{
    // Has to come before the separator pictures are loaded below, as they live in these resources.
    OmbrixExerciceServicesV1::initResources();
    itemFond = new QGraphicsPixmapItem();
    // Created without a parent because QGraphicsScene::addWidget takes only top-level widgets.
    // Once added, the frame and its children belong to the scene.
    frPrincipale = new QFrame();
    m_vLayout = new QVBoxLayout(frPrincipale);
    lbTitre = new QLabel(frPrincipale);
    lbSeparationTitre = new QLabel(frPrincipale);
    teConsigne = new ConsigneTextEdit(this, frPrincipale);
    frMedia = new QFrame();
    // The parts made without a parent here get one when m_vLayout takes them in: a layout
    // reparents its widgets to the widget it is installed on.
    lbSeparationConsigne = new QLabel();
    frVide = new QFrame();
    m_videLayout = new QBoxLayout(QBoxLayout::LeftToRight, frVide);
    teTextExercice = new ConsigneTextEdit(this, nullptr);
    verticalSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
    // The player has to exist before the media layout is filled, because its control bar is placed
    // there.
    createPlayer();

    // The starting point for later ratio changes: setDimensionsWidget rescales instruction
    // pictures only when the ratio differs from this one.
    m_ratio = OmbrixExerciceServicesV1::displayRatioValue();
    m_parent = parent;
    m_fermerAuClic = true;
    m_avecImageFond = true;

    ui->setupUi(this);

    // The scene has no parent, so the unique_ptr is its only owner.
    scene = std::make_unique<QGraphicsScene>();
    if (OmbrixPageAccueilV1 *page = OmbrixExerciceServicesV1::homePage(parent))
        connect(page, &OmbrixPageAccueilV1::dimensionsChangees, this, &OmbrixExerciceWidgetMessageV1::setDimensionsWidget,
                Qt::UniqueConnection);

    setParent(parent);
    setStyleSheet(QStringLiteral("background-color: transparent;"));
    setObjectName(QStringLiteral("message"));

    ui->gvPrincipale->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->gvPrincipale->setFrameShape(QFrame::NoFrame);
    // The view covers the whole panel and keeps every mouse release for its scene.
    ui->gvPrincipale->viewport()->installEventFilter(this);
    ui->gvPrincipale->setScene(scene.get());
    scene->setSceneRect(0, 0, ui->gvPrincipale->width(), ui->gvPrincipale->height());
    ui->gvPrincipale->setStyleSheet(QStringLiteral("background-color: transparent;"));
    scene->setObjectName(QStringLiteral("gsPrincipale"));
    scene->addItem(itemFond);
    itemFond->setZValue(-10);

    frPrincipale->setStyleSheet(QStringLiteral("background-color: transparent;"));
    frPrincipale->setObjectName(QStringLiteral("frPrincipale"));
    frPrincipale->setFrameShape(QFrame::NoFrame);
    m_vLayout->setSpacing(0);
    m_vLayout->setObjectName(QStringLiteral("m_vLayout"));
    m_vLayout->setContentsMargins(0, 0, 0, 0);

    lbTitre->setObjectName(QStringLiteral("lbTitre"));
    lbTitre->setAlignment(Qt::AlignCenter);
    QFont titre(QApplication::font().family(), 18);
    titre.setBold(true);
    titre.setItalic(false);
    lbTitre->setFont(titre);
    lbTitre->setText(tr("Mon Joli Titre"));
    lbTitre->setTextInteractionFlags(Qt::NoTextInteraction);
    m_vLayout->addWidget(lbTitre);

    lbSeparationTitre->setObjectName(QStringLiteral("lbSeparationTitre"));
    lbSeparationTitre->setPixmap(QPixmap(kSeparation));
    m_vLayout->addWidget(lbSeparationTitre);

    teConsigne->setObjectName(QStringLiteral("teConsigne"));
    teConsigne->setFrameShape(QFrame::NoFrame);
    teConsigne->setTextInteractionFlags(Qt::NoTextInteraction);
    m_vLayout->addWidget(teConsigne);

    QHBoxLayout *mediaLayout = new QHBoxLayout(frMedia);
    mediaLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    OmbrixControlAudioV1 *controle = m_multimedia->obxMultiMediaGetControlAudio();
    // The layout makes the bar a child of frMedia, so it now belongs to the scene's content and no
    // longer stands alone.
    mediaLayout->addWidget(controle);
    connect(m_multimedia.get(), &OmbrixMultiMediaV1::signalObxMultiMediaStateChanged, this,
            &OmbrixExerciceWidgetMessageV1::signalObxExerciceWidgetMessageMultimediaEvent, Qt::UniqueConnection);
    connect(controle, &OmbrixControlAudioV1::signalObxControlAudioToggleOutput, this,
            &OmbrixExerciceWidgetMessageV1::signalObxExerciceWidgetMessageMultimediaEvent, Qt::UniqueConnection);
    controle->obxControlAudioSetControlType(OmbrixControlAudioV1::PlayerType);
    // Previous, next, magnifying glass and hide.
    m_multimedia->obxMultiMediaSetButtonVisible(OmbrixMultiMediaV1::flagControlButtons(QFlag(240)), false);
    // The player and its bar both feed this one signal, so a change in either also repaints the
    // panel.
    connect(this, &OmbrixExerciceWidgetMessageV1::signalObxExerciceWidgetMessageMultimediaEvent, this,
            &OmbrixExerciceWidgetMessageV1::slotRepaintParent, Qt::UniqueConnection);
    m_vLayout->addWidget(frMedia);

    lbSeparationConsigne->setObjectName(QStringLiteral("lbSeparationConsigne"));
    lbSeparationConsigne->setPixmap(QPixmap(kSeparation));
    m_vLayout->addWidget(lbSeparationConsigne);
    m_vLayout->addWidget(frVide);

    teTextExercice->setObjectName(QStringLiteral("teTextExercice"));
    teTextExercice->setTextInteractionFlags(Qt::NoTextInteraction);
    teTextExercice->setFrameShape(QFrame::NoFrame);
    m_vLayout->addWidget(teTextExercice);
    m_vLayout->addItem(verticalSpacer);

    scene->addWidget(frPrincipale);
    // The boxes have no text interaction, so dragging with the left button is set up as a way to
    // scroll a text taller than its box.
    QScroller::grabGesture(teConsigne, QScroller::LeftMouseButtonGesture);
    QScroller::grabGesture(teTextExercice, QScroller::LeftMouseButtonGesture);

    // Read once and kept. The value is applied only when setObxAvecImageFond(false) takes the
    // background picture away.
    QSettings conf(OmbrixExerciceServicesV1::confPath(), QSettings::IniFormat);
    m_styleSheet =
        conf.value(QStringLiteral("message/styleSheet"), QStringLiteral("background-color: #F8FCF4")).toString();
}

OmbrixExerciceWidgetMessageV1::~OmbrixExerciceWidgetMessageV1()
{
    // Comes before the disconnections, so whatever the player signals at this point still meets a
    // whole panel.
    releasePlayer();
    // What the player and its bar still signal while they go must not reach this panel,
    // half destroyed by then. The parts go with their owners, in any order: the scene
    // takes the bar shown in it, and the player leaves a bar that has another parent.
    if (m_multimedia) {
        disconnect(m_multimedia.get(), nullptr, this, nullptr);
        if (QWidget *bar = m_multimedia->obxMultiMediaGetControlAudio())
            disconnect(bar, nullptr, this, nullptr);
    }
}

void OmbrixExerciceWidgetMessageV1::createPlayer()
{
    m_multimedia = std::make_unique<OmbrixMultiMediaV1>(OmbrixMultiMediaV1::Sound, nullptr);
}

bool OmbrixExerciceWidgetMessageV1::playerMediaIsEmpty() const
{
    return m_multimedia->obxMultiMediaGetCurrentMedia().obxMediaMediaIsEmpty();
}

void OmbrixExerciceWidgetMessageV1::releasePlayer()
{
    if (m_multimedia)
        m_multimedia->slotObxViewerPlayingMediaFinished();
}

void OmbrixExerciceWidgetMessageV1::setObxMedia(const OmbrixMediaMedias &media)
{
    // Hiding and showing again makes showEvent run, and that is where the sound bar appears or
    // goes according to the new media. A panel that wasn't visible stays hidden and catches up at
    // its next show.
    const bool visible = isVisible();
    hide();
    m_multimedia->obxMultiMediaSetTTS(-1);
    m_multimedia->obxMultiMediaSetNewMedia(media);
    setVisible(visible);
}

void OmbrixExerciceWidgetMessageV1::setObxTexteParle(const QString &text, const QString &langue)
{
    const bool visible = isVisible();
    hide();
    // Speech is this player's own: the shared setting every new player starts from stays.
    const auto shared = OmbrixMultiMediaSettingsV1::obxMultiMediaSettingsShared();
    // Read before the language call and written back straight after it. Without shared settings
    // both steps are skipped, and the -1 is never used.
    const int avant = shared ? shared->obxMultiMediaSettingsGetTTSLanguage() : -1;
    m_multimedia->slotObxMultimediaSetTTSfromIso6391(langue);
    if (shared)
        shared->obxMultiMediaSettingsSetTTSLanguage(avant);
    m_multimedia->obxMultiMediaSetNewMedia(OmbrixMediaMedias(QString(), QString(), text));
    setVisible(visible);
}

void OmbrixExerciceWidgetMessageV1::setObxTitre(const QString &text)
{
    lbTitre->setText(text);
}

void OmbrixExerciceWidgetMessageV1::setObxConsigne(const QString &html)
{
    // Sets the text without recomputing any height. The box and panel fit the new text after the
    // next setDimensionsWidget, which obxResize() gives access to.
    setBoundedHtml(teConsigne, html);
    teConsigne->setVisible(!html.isEmpty());
    // isHidden() tells whether the box itself was hidden, while isVisible() would also be false
    // whenever the panel isn't on screen, and the separator would then be lost.
    lbSeparationTitre->setVisible(!teConsigne->isHidden());
}

void OmbrixExerciceWidgetMessageV1::setObxTexteExercice(const QString &html)
{
    setBoundedHtml(teTextExercice, html);
    teTextExercice->setVisible(!html.isEmpty());
    const QSizeF s = teTextExercice->document()->size();
    // Rounded minimums that hold until setDimensionsWidget gives the box a fixed width and height.
    teTextExercice->setMinimumSize(qRound(s.width()), qRound(s.height()));
    lbSeparationConsigne->setVisible(!teTextExercice->isHidden());
}

void OmbrixExerciceWidgetMessageV1::setObxTexteExerciceVisible(bool visible)
{
    lbSeparationConsigne->setVisible(visible);
    teTextExercice->setVisible(visible);
    // The larger background goes with the exercise text and the smaller one without it. Both
    // replace whatever picture was set before.
    if (m_avecImageFond)
        setObxImageFond(visible ? kFondGrand : kFondPetit);
    // Needed for the case without a background, where nothing above has resized the panel yet.
    setDimensionsWidget();
}

void OmbrixExerciceWidgetMessageV1::setObxImageFond(const QString &path)
{
    // The unscaled picture is kept because setDimensionsWidget both takes the panel's width from
    // it and stretches a fresh copy at each pass.
    imageFond = QPixmap(path);
    itemFond->setPixmap(imageFond);
    itemFond->setPos(0, 0);
    setDimensionsWidget();
}

void OmbrixExerciceWidgetMessageV1::obxResize()
{
    setDimensionsWidget();
}

bool OmbrixExerciceWidgetMessageV1::obxFermer()
{
    return close();
}

void OmbrixExerciceWidgetMessageV1::setObxAvecImageFond(bool avec)
{
    // Changes the flag and the style only; the sizes follow at the next setDimensionsWidget, which
    // reads this flag to choose its width and height rules.
    m_avecImageFond = avec;
    setStyleSheet(avec ? QStringLiteral("background-color: transparent;") : m_styleSheet);
}

void OmbrixExerciceWidgetMessageV1::setObxFermerAuClic()
{
    // A closing click clears this flag, so it has to be set again before the panel can be closed
    // by a click once more. Closing by a key leaves it set.
    m_fermerAuClic = true;
}

void OmbrixExerciceWidgetMessageV1::setObxDossierUnite(const QString &dossier)
{
    // An empty folder is kept empty, since QDir would turn it into the current directory and open
    // that to pictures.
    m_dossierUnite = dossier.isEmpty() ? QString() : QDir(dossier).absolutePath();
    const QUrl base = m_dossierUnite.isEmpty() ? QUrl() : QUrl::fromLocalFile(m_dossierUnite + QLatin1Char('/'));
    teConsigne->document()->setBaseUrl(base);
    teTextExercice->document()->setBaseUrl(base);
}

// Brings the forms a picture name can take down to one path for Qt's file classes, without
// checking that the file exists or may be read; obxCheminImageAutorise does that. An empty result
// means a relative path with no unit folder to start from.
QString OmbrixExerciceWidgetMessageV1::resolveImagePath(const QString &path) const
{
    QString p = path;
    if (p.startsWith(QLatin1String("qrc:")))
        return QLatin1Char(':') + QUrl(p).path();
    if (p.startsWith(QLatin1String("file:")))
        p = QUrl(p).toLocalFile();
    if (p.startsWith(QLatin1Char(':')))
        return p;
    if (QDir::isRelativePath(p)) {
        if (m_dossierUnite.isEmpty())
            return QString();
        p = QDir(m_dossierUnite).filePath(p);
    }
    return p;
}

bool OmbrixExerciceWidgetMessageV1::obxCheminImageAutorise(const QString &path) const
{
    const QString p = resolveImagePath(path);
    if (p.isEmpty())
        return false;
    // Resources are accepted even when no unit folder is set.
    if (p.startsWith(QLatin1Char(':')))
        return true;
    if (m_dossierUnite.isEmpty())
        return false;
    // Resolve links and ".." before comparing, so nothing outside the unit is reached.
    const QString dir = QFileInfo(m_dossierUnite).canonicalFilePath();
    // canonicalFilePath() is empty for a file that doesn't exist, so missing pictures are refused
    // as well.
    const QString file = QFileInfo(p).canonicalFilePath();
    if (dir.isEmpty() || file.isEmpty())
        return false;
    // The slash keeps out sibling folders with the same beginning: "/u/one" must not admit
    // "/u/one2/a.png".
    return file.startsWith(dir + QLatin1Char('/'));
}

// The order of the steps matters: widths come first because text heights and picture bounds depend
// on them, then the heights are summed into H, and only then are the background, the view and the
// panel sized. It runs when the page's dimensions change, after a background or visibility change,
// and from obxResize().
void OmbrixExerciceWidgetMessageV1::setDimensionsWidget()
{
    const float r = OmbrixExerciceServicesV1::displayRatioValue();
    const double rd = double(r);
    QPixmap P = imageFond;

    // Widths: the background's, or two thirds of the page without one; the content a
    // margin narrower.
    const int W = m_avecImageFond ? int(P.width() * rd) : (m_parent ? (2 * m_parent->width()) / 3 : 0);
    // Without a background the panel has no width; keep the inner widths at 0 then.
    frPrincipale->setFixedWidth(qMax(0, int(W - 100 * rd)));
    // With a background 800 wide and a ratio of 1.5, W is 1200, the frame gets 1050 and this is
    // 1200 - 165 = 1035. pictureBound() reads this width back from the instruction box, so it has
    // to be fixed before any picture is bounded below.
    const int w = qMax(0, int(float(W) - 110.0f * r));
    for (QWidget *wid : {static_cast<QWidget *>(lbTitre), static_cast<QWidget *>(lbSeparationTitre),
                         static_cast<QWidget *>(lbSeparationConsigne), static_cast<QWidget *>(teConsigne),
                         static_cast<QWidget *>(teTextExercice)})
        wid->setFixedWidth(w);
    // The text is laid out 30 pixels narrower than its box, and its height further down is
    // measured at this width.
    teTextExercice->document()->setTextWidth(qMax(0.0, (W - 110 * rd) - 30));

    // Title and its separator.
    lbTitre->setFixedHeight(QFontMetrics(lbTitre->font()).height() + 10);
    lbSeparationTitre->setFixedHeight(pixmapHeight(lbSeparationTitre));

    // Pictures of the instruction follow a change of display ratio.
    if (m_ratio != 0.0f && m_ratio != r) {
        // The HTML is taken from the box, so it holds the sizes as last shown, and the factor is
        // the new ratio over the last one. From 1 to 1.5, a width of 200 becomes 300.
        const QString html = teConsigne->toHtml();
        if (html.contains(QLatin1String("img"))) {
            const float change = r / m_ratio;
            const QString wider = scaleImgWidthHtml(html, change);
            setBoundedHtml(teConsigne, wider);
            // Heights are scaled on the string that already has the new widths, so both changes
            // end up in the box.
            setBoundedHtml(teConsigne, scaleImgHeightHtml(wider, change));
        }
        // Updated even when there is no picture, so that the next change is measured from this
        // ratio.
        m_ratio = r;
    }
    // Bounded again now that the instruction's width is known.
    for (QTextEdit *box : {teConsigne, teTextExercice})
        boundPictures(box->document(), pictureBound(), [this](const QUrl &name) { return pictureSize(name); });

    // The instruction box as tall as its text; the content's height from it.
    teConsigne->document()->setTextWidth(w);
    teConsigne->setFixedHeight(int(teConsigne->document()->size().height()));
    // The 100 * rd is the margin of 50 * rd counted twice, for top and bottom. The sound bar adds
    // its height only while it isn't hidden.
    int H = int(100 * rd) + lbTitre->height() + lbSeparationTitre->height() + teConsigne->height()
        + (frMedia->isHidden() ? 0 : frMedia->height()) + frVide->height();

    // The exercise text, at most half the panel (or the page) tall.
    lbSeparationConsigne->setFixedHeight(pixmapHeight(lbSeparationConsigne));
    // The frame's height here is the one in force before this pass sets a new one further down. At
    // 600 the limit is 600 / 2 - 30 = 270, so a text 400 tall gets a box of 270 and scrolls.
    const double L =
        m_avecImageFond ? double(frPrincipale->height() / 2 - 30) : (m_parent ? m_parent->height() * 0.5 : 0.0);
    teTextExercice->setFixedHeight(qMax(0, int(std::min(teTextExercice->document()->size().height() + 10, L))));
    if (!teTextExercice->isHidden())
        H += lbSeparationConsigne->height() + teTextExercice->height();

    // Background scaled to the content.
    if (!P.isNull())
        P = P.scaled(W, H, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // A null picture was left unscaled and simply leaves the item empty.
    itemFond->setPixmap(P);
    itemFond->setPos(0, 0);

    // Sizes and place of the content: the panel fits its content over a background,
    // and takes most of the page's height without one.
    const int margin = int(50 * rd);
    if (m_avecImageFond) {
        ui->gvPrincipale->setFixedSize(W, H);
        frPrincipale->setFixedHeight(H);
        frPrincipale->move(margin, margin);
        setFixedSize(W, H);
    } else {
        const int h = m_parent ? m_parent->height() : 0;
        ui->gvPrincipale->setFixedSize(W, int(h * 0.85));
        frPrincipale->setFixedHeight(int(h * 0.85));
        frPrincipale->move(margin, margin);
        // On a page 1000 tall the view gets 850 and the panel 900. If the content needs 950 at a
        // ratio of 1, the exercise text then loses 50 + 12 = 62 pixels, stopping at 0.
        setFixedSize(W, int(h * 0.9));
    }

    // The exercise text gives way so that nothing overflows the panel.
    if (H > height())
        teTextExercice->setFixedHeight(qMax(0, int(teTextExercice->height() - ((H - height()) + 12 * rd))));
}

void OmbrixExerciceWidgetMessageV1::setBoundedHtml(QTextEdit *box, const QString &html)
{
    // The box lays its text out as soon as it is set: the pictures are bounded on a copy
    // that nothing lays out.
    QTextDocument copy;
    // The copy needs the box's base URL, or relative picture names would resolve differently and
    // their sizes would stay unknown.
    copy.setBaseUrl(box->document()->baseUrl());
    copy.setHtml(html);
    // When no picture had to change, the caller's own HTML is set and the rewriting done by
    // toHtml() is avoided.
    if (boundPictures(&copy, pictureBound(), [this](const QUrl &name) { return pictureSize(name); }))
        box->setHtml(copy.toHtml());
    else
        box->setHtml(html);
}

QSizeF OmbrixExerciceWidgetMessageV1::pictureSize(const QUrl &name) const
{
    const QString path = pathOfResource(name);
    if (!obxCheminImageAutorise(path))
        return QSizeF();
    // A file whose size can't be read gives an invalid size, which also counts as empty, so
    // boundPictures treats it like a refused one.
    return QSizeF(QImageReader(resolveImagePath(path)).size());
}

QSizeF OmbrixExerciceWidgetMessageV1::pictureBound() const
{
    // The instruction's width once laid out, and the page's height; before the first
    // layout, the work area's size at this display ratio.
    const double r = double(OmbrixExerciceServicesV1::displayRatioValue());
    // A maximum below QWIDGETSIZE_MAX shows that setDimensionsWidget has already fixed the width.
    // A box of 690 with a document margin of 4 then leaves 690 - 8 = 682 for a picture.
    const double width = teConsigne->maximumWidth() < QWIDGETSIZE_MAX
        ? teConsigne->maximumWidth() - 2 * teConsigne->document()->documentMargin()
        : 0.0;
    const double height = m_parent ? m_parent->height() : 0.0;
    // Width and height fall back separately, so a panel without a parent can have a known width
    // and still use the default height. Neither is 0 while the display ratio is positive, as
    // boundPictures needs.
    return QSizeF(width > 0 ? width : 1550 * r, height > 0 ? height : 1100 * r);
}

QString OmbrixExerciceWidgetMessageV1::scaleImgWidthHtml(QString html, float ratio)
{
    return scaleImgHtml(html, ratio, true);
}

QString OmbrixExerciceWidgetMessageV1::scaleImgHeightHtml(QString html, float ratio)
{
    return scaleImgHtml(html, ratio, false);
}

// Works on the text of the first img tag and returns the HTML unchanged when there is none or when
// a quote or bracket it needs is missing. With a ratio of 1.5, width="200" becomes width="300".
QString OmbrixExerciceWidgetMessageV1::scaleImgHtml(QString html, float ratio, bool width)
{
    const QString attribute = width ? QStringLiteral("width=") : QStringLiteral("height=");
    const int a = html.indexOf(QLatin1String("<img"));
    if (a < 0)
        return html;
    const int c = html.indexOf(QLatin1Char('>'), a);
    if (c < 0)
        return html;
    QString tag = html.mid(a, c - a + 1);
    // Kept as it was, because the replacement at the end finds the tag by its old text.
    const QString oldTag = tag;

    const int at = tag.indexOf(attribute);
    if (at >= 0) {
        const int q1 = tag.indexOf(QLatin1Char('"'), at);
        const int q2 = q1 < 0 ? -1 : tag.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 < 0)
            return html;
        const double value = tag.mid(q1 + 1, q2 - q1 - 1).toDouble();
        const QString scaled = QString::number(double(ratio) * value, 'g', 6);
        // Only the attribute's own value changes, never the same digits elsewhere in the tag.
        tag = tag.left(q1 + 1) + scaled + tag.mid(q2);
    } else {
        // Without the attribute, the picture's own size is scaled and written right after the src
        // value: a picture 400 wide at a ratio of 1.5 gets width="600".
        const int s = tag.indexOf(QLatin1String("src="));
        const int q1 = s < 0 ? -1 : tag.indexOf(QLatin1Char('"'), s);
        const int q2 = q1 < 0 ? -1 : tag.indexOf(QLatin1Char('"'), q1 + 1);
        if (q2 < 0)
            return html;
        const QString path = tag.mid(q1 + 1, q2 - q1 - 1);
        // Only its size is needed: the picture is not decoded for it.
        const QSize declared = obxCheminImageAutorise(path) ? QImageReader(resolveImagePath(path)).size() : QSize();
        // A refused or unreadable picture has no valid size and counts as 0, so the attribute is
        // written as "0".
        const int size = !declared.isValid() ? 0 : (width ? declared.width() : declared.height());
        const QString scaled = QString::number(double(ratio) * size, 'g', 6);
        tag.insert(q2 + 1, QLatin1Char(' ') + attribute + QLatin1Char('"') + scaled + QLatin1Char('"'));
    }
    // replace() acts on each occurrence, so further tags with exactly the same text change along
    // with the first.
    html.replace(oldTag, tag);
    return html;
}

void OmbrixExerciceWidgetMessageV1::btnFermer_clicked()
{
    hide();
}

void OmbrixExerciceWidgetMessageV1::slotRepaintParent()
{
    // Repaints this panel itself, not its parent widget.
    update();
}

void OmbrixExerciceWidgetMessageV1::keyPressEvent(QKeyEvent *e)
{
    QWidget::keyPressEvent(e);
}

void OmbrixExerciceWidgetMessageV1::keyReleaseEvent(QKeyEvent *e)
{
    // Releasing whichever key reaches the panel hides it while the flag is set. The flag stays as
    // it is, so keys go on closing the panel at later shows.
    if (m_fermerAuClic)
        hide();
    else
        QWidget::keyReleaseEvent(e);
}

void OmbrixExerciceWidgetMessageV1::mousePressEvent(QMouseEvent *e)
{
    // Taken while the next click closes the panel, so that its release comes back to the
    // panel also when the panel is shown inside a graphics scene.
    if (m_fermerAuClic)
        e->accept();
    else
        QWidget::mousePressEvent(e);
}

bool OmbrixExerciceWidgetMessageV1::eventFilter(QObject *watched, QEvent *event)
{
    // Clicks land on the view's viewport, which covers the panel, so the release is caught there.
    // The event isn't consumed and goes on to the view; since the flag is already cleared,
    // mouseReleaseEvent won't close a second time.
    if (m_fermerAuClic && event->type() == QEvent::MouseButtonRelease && watched == ui->gvPrincipale->viewport()) {
        hide();
        m_fermerAuClic = false;
    }
    return QWidget::eventFilter(watched, event);
}

void OmbrixExerciceWidgetMessageV1::mouseReleaseEvent(QMouseEvent *e)
{
    // Serves releases that reach the panel itself and not the viewport. The flag is cleared so
    // that one call to setObxFermerAuClic() covers one closing click.
    if (m_fermerAuClic) {
        hide();
        m_fermerAuClic = false;
    } else {
        QWidget::mouseReleaseEvent(e);
    }
}

void OmbrixExerciceWidgetMessageV1::changeEvent(QEvent *e)
{
    QWidget::changeEvent(e);
    if (e->type() == QEvent::LanguageChange)
        setWindowTitle(QCoreApplication::translate("OmbrixExerciceWidgetMessageV1", "Form"));
}

void OmbrixExerciceWidgetMessageV1::showEvent(QShowEvent *)
{
    // The bar follows whether the player has a media, checked at each show. The layout is redone
    // only when the bar's state changes, because H counts the bar's height only while it is shown.
    const bool empty = playerMediaIsEmpty();
    if (empty && !frMedia->isHidden()) {
        frMedia->hide();
        setDimensionsWidget();
    } else if (!empty && frMedia->isHidden()) {
        frMedia->show();
        setDimensionsWidget();
    }
}

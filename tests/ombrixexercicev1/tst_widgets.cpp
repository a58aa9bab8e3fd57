#include <ombrixexercicev1services.h>
#include <ombrixexercicewidgetairedetravailv1.h>
#include <ombrixexercicewidgetmessagev1.h>
#include <ombrixexercicewidgettelecommandev1.h>

#include <ombrixcontrolaudiov1.h>
#include <ombrixflatboutonv1.h>
#include <ombrixmultimediav1.h>
#include <QBoxLayout>
#include <QPointer>

namespace {
// Stands for the sound viewer: keeps what the hidden player asks of it.
class SoundViewerStandIn : public OmbrixMediaViewerInterface
{
public:
    // Giving the layout this widget as parent installs it and hands it over to the widget, so it
    // needs no delete.
    SoundViewerStandIn()
        : m_layout(new QVBoxLayout(this))
    {
    }
    void obxMediaViewerSetPicture(const QString &) override {}
    void obxMediaViewerSetText(const QString &) override {}
    void obxMediaViewerSetSound(const QString &sound) override { this->sound = sound; }
    // Keeps just the sound, like the setter above, so whichever of the two calls the player uses,
    // the next play records the right path. The other two arguments are dropped.
    void obxMediaViewerSetMedia(const QString &, const QString &sound, const QString &) override
    {
        this->sound = sound;
    }
    void obxMediaViewerSetTextPosition(enumAlignment) override {}
    QBoxLayout *obxMediaViewerGetLayout() override { return m_layout; }
    // Appends the sound held at this moment, so the list shows both how many times play was asked
    // for and with which file.
    void slotObxMediaViewerPlay() override { played.append(sound); }
    void slotObxMediaViewerPause() override {}
    void slotObxMediaViewerStop() override { ++stops; }
    void slotObxMediaViewerResume() override {}

    QString sound;
    QStringList played;
    int stops = 0;

private:
    // Plain pointer to the layout the widget itself owns; it stays valid as long as the viewer
    // lives.
    QBoxLayout *m_layout;
};
} // namespace

#include <QGraphicsPixmapItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "ombrixpageaccueilv1.h"

// QtTest runs the private slots in the order they are declared and pairs a test with its rows by
// name: remoteControlLayout takes them from remoteControlLayout_data. Each test builds its own
// page and widgets, so the static ratio, settings path and viewer factory are what could leak from
// one test to the next.
class TstWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Runs after each test and after each data row, also when a check failed and the test returned
    // early. Without it a row that ends at ratio 0.5 would shrink the widgets of the next test
    // that counts on 1.0.
    void cleanup()
    {
        *OmbrixExerciceServicesV1::displayRatio() = 1.0f;
        OmbrixExerciceServicesV1::setConfPath(QString());
    }
    void widgetsFollowTheHomePage();
    void remoteControlLayout_data();
    void remoteControlLayout();
    void remoteControlOtherSettings();
    void remoteControlButtonsAndPopup();
    void languageChangeRetranslatesTheForms();
    void workAreaSize_data();
    void workAreaSize();
    void workAreaOwnsItsItems();
    void messageHidesOnFirstClick();
    void messageHidesOnAClickAnywhereOnIt_data();
    void messageHidesOnAClickAnywhereOnIt();
    void messageKeyReleaseHidesAndKeepsFlag();
    void messageLayoutWithBackground_data();
    void messageLayoutWithBackground();
    void messageLayoutWithoutBackground();
    void messageConsigneVisibility();
    void messageScalesInstructionPictures();
    void messagePictureScalingKeepsSource();
    void messageHugePicturesAreBoundedToThePanel_data();
    void messageHugePicturesAreBoundedToThePanel();
    void messageMediaShowsControlBar();
    void messageControlBarPlaysTheInstructionSound();
    void messagePicturePaths_data();
    void messagePicturePaths();
};

namespace {
// Reads the colour through the property system, so the caller needs no button type. An unknown
// property name gives an invalid colour, which makes the comparison fail instead of passing
// unnoticed.
QColor buttonColour(QObject *button, const char *property)
{
    return button->property(property).value<QColor>();
}
} // namespace

void TstWidgets::widgetsFollowTheHomePage()
{
    // The real home page, without a parent of its own: it never fits itself, so the ratio
    // stays the test's.
    OmbrixPageAccueilV1 page(nullptr);
    // All three are built at ratio 1.0 with the home page as parent, which is what makes them
    // follow its signal further down.
    OmbrixExerciceWidgetAireDeTravailV1 area(&page);
    OmbrixExerciceWidgetTelecommandeV1 tc(&page);
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxTexteExerciceVisible(true);
    QCOMPARE(tc.geometry(), QRect(1550, 0, 498, 1100));
    QCOMPARE(panel.width(), 869);

    // The page stores its new ratio, then tells its widgets.
    *OmbrixExerciceServicesV1::displayRatio() = 0.5f;
    // Storing the ratio moves nothing by itself; the signal triggers the new layout. Sizes are cut
    // to whole pixels: 869 x 0.5 = 434.5 gives 434.
    emit page.dimensionsChangees();
    QCOMPARE(tc.geometry(), QRect(775, 0, 249, 550));
    QCOMPARE(area.size(), QSize(775, 550));
    QCOMPARE(panel.width(), 434);
    // The popup keeps its 124 pixel width at each ratio, so its place isn't simply halved: 775 -
    // 124 + 40 = 691, against 1550 - 124 + 40 = 1466 at ratio 1.0.
    QCOMPARE(tc.ui->framePopupQuitter->x(), 691);

    // Any other parent: laid out only when asked.
    QWidget other;
    // Built while the ratio is 0.5, so it starts 249 wide. The signal from a page that isn't its
    // parent must leave it so until obxResize() is called.
    OmbrixExerciceWidgetTelecommandeV1 alone(&other);
    *OmbrixExerciceServicesV1::displayRatio() = 1.0f;
    emit page.dimensionsChangees();
    QCOMPARE(alone.width(), 249);
    alone.obxResize();
    QCOMPARE(alone.width(), 498);
}

void TstWidgets::remoteControlLayout_data()
{
    // The rectangles of the top, the verify button and the separator are relative to the control,
    // while the control and popupX are in page coordinates. The y of 0 for button and separator is
    // a placeholder, as the test moves them down by what stands above.
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QRect>("control");
    QTest::addColumn<QRect>("top");
    QTest::addColumn<QRect>("verifier");
    QTest::addColumn<QRect>("separator");
    QTest::addColumn<int>("popupX");
    QTest::addColumn<double>("padding");
    // The head and the buttons keep their pictures' proportions and end at the control's
    // right edge: the gap scales with the control.
    QTest::newRow("1.0") << 1.0f << QRect(1550, 0, 498, 1100) << QRect(35, 0, 463, 56) << QRect(35, 0, 463, 120)
                         << QRect(47, 0, 395, 4) << 1466 << 200.0;
    // Products are cut, not rounded: 35 x 1.5 = 52.5 gives x 52, and the width is what remains of
    // the control, 747 - 52 = 695.
    QTest::newRow("1.5") << 1.5f << QRect(2325, 0, 747, 1650) << QRect(52, 0, 695, 84) << QRect(52, 0, 695, 180)
                         << QRect(70, 0, 592, 6) << 2241 << 300.0;
    QTest::newRow("0.5") << 0.5f << QRect(775, 0, 249, 550) << QRect(17, 0, 232, 28) << QRect(17, 0, 232, 61)
                         << QRect(23, 0, 197, 2) << 691 << 100.0;
    // The home page at 1024 x 600 with a menu bar and a status bar.
    QTest::newRow("0.47") << 0.47f << QRect(728, 0, 234, 517) << QRect(16, 0, 218, 27) << QRect(16, 0, 218, 57)
                          << QRect(22, 0, 185, 1) << 644 << 93.0;
}

void TstWidgets::remoteControlLayout()
{
    // The ratio has to be stored before the control is built, because the constructor already lays
    // it out; this test never calls obxResize().
    QFETCH(float, ratio);
    QFETCH(QRect, control);
    QFETCH(QRect, top);
    QFETCH(QRect, verifier);
    QFETCH(QRect, separator);
    QFETCH(int, popupX);
    QFETCH(double, padding);
    *OmbrixExerciceServicesV1::displayRatio() = ratio;
    QWidget page;
    OmbrixExerciceWidgetTelecommandeV1 tc(&page);
    auto *ui = tc.ui;

    QCOMPARE(tc.geometry(), control);
    QCOMPARE(ui->lbImageFond->size(), control.size());
    QCOMPARE(ui->lblImageTop->geometry(), top);
    // The column from top to bottom: head, level, separator, three buttons, separator, three buttons.
    QCOMPARE(ui->lblNiveauEnCours->pos(), QPoint(top.x(), top.height()));
    // The expected height comes from the level picture itself, scaled to the column's width, so
    // the checks below hold for whatever proportions that picture has.
    const int levelHeight =
        QPixmap(":/ombrixexercicev1/niveaux/1").scaledToWidth(top.width(), Qt::SmoothTransformation).height();
    QCOMPARE(ui->lblNiveauEnCours->height(), levelHeight);
    // Nothing of the column runs past the control, neither right nor down.
    for (QWidget *child : tc.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        // isHidden() tells whether a child was itself hidden. isVisible() would be false for all
        // of them here, since the page is never shown, and the loop would then check nothing.
        if (child->isHidden() && child != ui->framePopupQuitter)
            continue;
        if (child->parentWidget() != &tc)
            continue;
        QVERIFY2(QRect(QPoint(0, 0), control.size()).contains(child->geometry()),
                 qPrintable(child->objectName()
                            + QStringLiteral(" %1,%2 %3x%4")
                                  .arg(child->x())
                                  .arg(child->y())
                                  .arg(child->width())
                                  .arg(child->height())));
    }
    // The level picture's stars are drawn inside too.
    const QImage level = ui->lblNiveauEnCours->pixmap(Qt::ReturnByValue).toImage();
    // Finds the rightmost column holding a pixel that isn't fully transparent. Each row starts one
    // past the best column so far, so the value can only grow; -1 would mean an entirely
    // transparent picture, which the next check refuses.
    int drawnRight = -1;
    for (int y = 0; y < level.height(); ++y)
        for (int x = drawnRight + 1; x < level.width(); ++x)
            if (qAlpha(level.pixel(x, y)) > 0)
                drawnRight = x;
    QVERIFY(drawnRight > 0);
    QVERIFY2(ui->lblNiveauEnCours->x() + drawnRight < control.width(), qPrintable(QString::number(drawnRight)));
    // The column is checked as a chain: each y is derived from the real end of the widget above,
    // so one wrong height shows at the first link it breaks.
    QCOMPARE(ui->lblCustom1->geometry(), separator.translated(0, top.height() + levelHeight));
    // QRect::bottom() is y + height - 1, the last row inside the rectangle, so the + 1 gives the
    // first free row. The widgets therefore touch with neither gap nor overlap.
    QCOMPARE(ui->btnVerifier->geometry(), verifier.translated(0, ui->lblCustom1->geometry().bottom() + 1));
    QCOMPARE(ui->btnSuivant->y(), ui->btnVerifier->geometry().bottom() + 1);
    QCOMPARE(ui->btnRefaire->y(), ui->btnSuivant->geometry().bottom() + 1);
    QCOMPARE(ui->lblCustom2->y(), ui->btnRefaire->geometry().bottom() + 1);
    QCOMPARE(ui->btnAide->y(), ui->lblCustom2->geometry().bottom() + 1);
    QCOMPARE(ui->btnCorriger->y(), ui->btnAide->geometry().bottom() + 1);
    QCOMPARE(ui->btnQuitter->y(), ui->btnCorriger->geometry().bottom() + 1);
    QCOMPARE(ui->btnQuitter->x(), verifier.x());
    QCOMPARE(ui->btnVerifier->property("TextePaddingLeft").toDouble(), padding);
    QCOMPARE(buttonColour(ui->btnVerifier, "CouleurTexteNormale"), QColor("#1f2c4e"));
    QCOMPARE(buttonColour(ui->btnVerifier, "CouleurTexteSurvol"), QColor("#5f779b"));

    // The popup stands on the page, fixed size, its bottom 25 x ratio above the quit button's.
    QCOMPARE(ui->framePopupQuitter->parentWidget(), &page);
    QCOMPARE(ui->framePopupQuitter->size(), QSize(124, 101));
    QCOMPARE(ui->framePopupQuitter->x(), popupX);
    // The control stands at y 0 of the page, so the quit button's y inside the control can be
    // compared directly with the popup's y on the page.
    QCOMPARE(ui->framePopupQuitter->y(),
             int(ui->btnQuitter->y() + ui->btnQuitter->height() - 101 - 25.0 * double(ratio)));
    QCOMPARE(buttonColour(ui->btnQuitterRetourMenuPrincipal, "CouleurTexteNormale"), QColor("#ff4100"));
    QCOMPARE(buttonColour(ui->btnQuitterAnnuler, "CouleurTexteSurvol"), QColor("#b9ff90"));
}

void TstWidgets::remoteControlOtherSettings()
{
    // Replaces the built-in layout by a settings file and traces each rule at ratio 0.5 with a
    // height factor of 2. The file lists five entries: two of the form's own widgets, two added by
    // the test, and a name no child has, which must simply be passed over.
    QTemporaryDir dir;
    const QString conf = dir.filePath("layout.conf");
    {
        // The inner block closes the file before anything reads it; otherwise the text could still
        // sit in the write buffer and the settings would look empty.
        QFile f(conf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "generalGap=35\nresizeHeightFactor=2\n"
            "[telecommande]\n"
            "1\\name=btnVerifier\n1\\gap=-10\n1\\padding=200\n"
            "2\\name=lblCustom1\n2\\gap=-10\n2\\height=4\n"
            "3\\name=pbScore\n3\\padding=20\n3\\width=100\n3\\height=60\n3\\style=\"color: red; font-size: FONTSIZEpx;\"\n"
            "4\\name=leNom\n4\\padding=20\n4\\width=100\n4\\height=60\n"
            "5\\name=nothingThere\n"
            "size=5\n");
    }
    // Set before the control is built, so that its very first layout can already use these
    // settings.
    OmbrixExerciceServicesV1::setConfPath(conf);
    *OmbrixExerciceServicesV1::displayRatio() = 0.5f;
    QWidget page;
    OmbrixExerciceWidgetTelecommandeV1 tc(&page);
    QProgressBar *bar = new QProgressBar(&tc);
    // Settings entries find their widget by object name. The two added children didn't exist
    // during the constructor's layout, hence the explicit obxResize() once both are named.
    bar->setObjectName("pbScore");
    QLineEdit *edit = new QLineEdit(&tc);
    edit->setObjectName("leNom");
    tc.obxResize();

    // With the height factor, buttons grow past the ratio while positions scale, but they
    // stay inside the control: 498 x 129 is brought down to the 232 pixels left of it.
    QCOMPARE(tc.ui->btnVerifier->geometry(), QRect(17, 28, 232, 60)); // a negative gap counts as 0
    // The y is the button's end, 28 + 60 = 88. The height stays 4 because the ratio and the height
    // factor cancel out: 4 x 0.5 x 2.
    QCOMPARE(tc.ui->lblCustom1->geometry(), QRect(12, 88, 149, 4)); // (35 - 10) x 0.5; 0.6 x 249
    // Padding and width follow the ratio alone, 20 x 0.5 = 10 and 100 x 0.5 = 50, while the height
    // also takes the factor: 60 x 0.5 x 2 = 60.
    QCOMPARE(bar->geometry(), QRect(10, 92, 50, 60));
    // FONTSIZE in the configured style is replaced by a number and the centring is appended. The
    // line edit below has no style of its own in the file and still gets a font size and the
    // centring.
    QCOMPARE(bar->styleSheet(), QStringLiteral("color: red; font-size: 33px;text-align: center;"));
    QCOMPARE(edit->geometry(), QRect(10, 157, 50, 60));
    QCOMPARE(edit->styleSheet(), QStringLiteral(" font-size: 17px;text-align: center;"));
    QCOMPARE(tc.ui->framePopupQuitter->x(), 775 - 124); // no popup gap in these settings
}

void TstWidgets::remoteControlButtonsAndPopup()
{
    QWidget page;
    // The work area is a sibling under the same page; the control reaches it from there to disable
    // it while the quit question is open.
    OmbrixExerciceWidgetAireDeTravailV1 area(&page);
    OmbrixExerciceWidgetTelecommandeV1 tc(&page);
    // isVisible() is true only when the parents are shown as well, so the popup checks need a
    // shown page.
    page.show();
    // Signals given by SIGNAL() are looked up by name at run time. A renamed signal still compiles
    // and shows up here as a count that stays 0.
    QSignalSpy quit(&tc, SIGNAL(btnTelecommandeQuitterClicked()));
    QSignalSpy cancel(&tc, SIGNAL(btnTelecommandeQuitterAnnulerClicked()));
    QSignalSpy close(&tc, SIGNAL(btnTelecommandeQuitterFermerClicked()));
    QSignalSpy help(&tc, SIGNAL(btnTelecommandeAideClicked()));

    tc.ui->btnAide->click();
    QCOMPARE(help.count(), 1);

    tc.ui->btnQuitter->click();
    QCOMPARE(quit.count(), 1);
    QVERIFY(!tc.isEnabled());
    QVERIFY(!area.isEnabled());
    // The popup is a child of the page, not of the control. Disabling a widget disables its
    // children too, and click() does nothing on a disabled button, so inside the control its own
    // buttons would be dead.
    QVERIFY(tc.ui->framePopupQuitter->isVisible());
    tc.ui->btnQuitterAnnuler->click();
    QCOMPARE(cancel.count(), 1);
    QVERIFY(tc.isEnabled());
    QVERIFY(area.isEnabled());
    QVERIFY(!tc.ui->framePopupQuitter->isVisible());

    // A relayout (the page was resized) keeps an open popup open.
    tc.ui->btnQuitter->click();
    tc.obxResize();
    QVERIFY(tc.ui->framePopupQuitter->isVisible());
    // Confirming emits the close signal alone: cancel stays at 1 from the earlier click, so a
    // listener can tell the two answers apart.
    tc.ui->btnQuitterRetourMenuPrincipal->click();
    QCOMPARE(close.count(), 1);
    QCOMPARE(cancel.count(), 1);
    QVERIFY(!tc.ui->framePopupQuitter->isVisible());

    QVERIFY(tc.obxFermer());
    QVERIFY(!tc.isVisible());
}

void TstWidgets::languageChangeRetranslatesTheForms()
{
    QWidget page;
    OmbrixExerciceWidgetTelecommandeV1 tc(&page);
    OmbrixExerciceWidgetAireDeTravailV1 area(&page);
    OmbrixExerciceWidgetMessageV1 panel(&page);
    tc.ui->btnSuivant->setText(QStringLiteral("Exercices")); // as a state sets it
    // Emptying the titles first makes sure that the "Form" found later was written by the language
    // change and isn't left over from construction.
    for (QWidget *w : {static_cast<QWidget *>(&tc), static_cast<QWidget *>(&area), static_cast<QWidget *>(&panel)})
        w->setWindowTitle(QString());
    // sendEvent() delivers at once, so the texts can be read right after without running an event
    // loop. The button text set above is lost on purpose: retranslating brings back the form's own
    // wording.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&tc, &change);
    QCoreApplication::sendEvent(&area, &change);
    QCoreApplication::sendEvent(&panel, &change);
    QCOMPARE(tc.ui->btnSuivant->text(), QStringLiteral("Suivant"));
    QCOMPARE(tc.ui->btnVerifier->text(), QString::fromUtf8("V\u00e9rification"));
    QCOMPARE(tc.ui->btnQuitterRetourMenuPrincipal->text(), QStringLiteral("Fermer"));
    QCOMPARE(tc.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(area.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(panel.windowTitle(), QStringLiteral("Form"));
}

void TstWidgets::workAreaSize_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<QSize>("size");
    QTest::newRow("1.0") << 1.0f << QSize(1550, 1100);
    QTest::newRow("0.5") << 0.5f << QSize(775, 550);
    QTest::newRow("0.8") << 0.8f << QSize(1240, 880);
}

void TstWidgets::workAreaSize()
{
    QFETCH(float, ratio);
    QFETCH(QSize, size);
    *OmbrixExerciceServicesV1::displayRatio() = ratio;
    // Built without a parent after the ratio is stored: the constructor alone has to reach the
    // right size.
    OmbrixExerciceWidgetAireDeTravailV1 area;
    QCOMPARE(area.objectName(), QStringLiteral("OmbrixExerciceWidgetAireDeTravailV1"));
    QCOMPARE(area.size(), size);
    QCOMPARE(area.ui->gvPrincipale->size(), size);
    QCOMPARE(area.obxItemFond()->pixmap().size(), size);
    QCOMPARE(area.obxItemFond()->pos(), QPointF(0, 0));
    // Graphics items have z 0 unless told otherwise, so at -10 the background stays behind
    // whatever an exercise adds.
    QCOMPARE(area.obxItemFond()->zValue(), -10.0);
    QCOMPARE(area.ui->gvPrincipale->scene()->objectName(), QStringLiteral("gsPrincipale"));
    // The scene rectangle is the same in each row: the view and the background follow the ratio,
    // the scene's coordinates don't.
    QCOMPARE(area.ui->gvPrincipale->sceneRect(), QRectF(0, 0, 875, 611));
}

void TstWidgets::workAreaOwnsItsItems()
{
    auto *area = new OmbrixExerciceWidgetAireDeTravailV1;
    // QGraphicsTextItem is a QObject, so the QPointer turns null when the item is destroyed. That
    // shows that deleting the work area takes its scene and the scene's items along.
    QPointer<QGraphicsTextItem> item = area->ui->gvPrincipale->scene()->addText("7");
    area->setObxImageFond(QStringLiteral(":/missing"));
    QCOMPARE(area->size(), QSize(0, 0)); // no picture, no room
    delete area;
    QVERIFY(item.isNull());
}

void TstWidgets::messageHidesOnFirstClick()
{
    QWidget page;
    page.resize(1200, 800);
    OmbrixExerciceWidgetMessageV1 *panel = new OmbrixExerciceWidgetMessageV1(&page);
    page.show();
    panel->show();
    QVERIFY(panel->isVisible());
    // The first click uses up a one-time flag. The second click finds it cleared and leaves the
    // panel open, until setObxFermerAuClic() arms it again for one more.
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    panel->show();
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(panel->isVisible());
    panel->setObxFermerAuClic();
    QTest::mouseClick(panel, Qt::LeftButton);
    QVERIFY(!panel->isVisible());
}

void TstWidgets::messageHidesOnAClickAnywhereOnIt_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("inScene");
    // Two hosts times four places give eight rows. The host goes into the row name because the
    // same place is reached through different coordinate mappings.
    for (bool inScene : {false, true}) {
        const char *host = inScene ? "in a scene, " : "on the page, ";
        QTest::newRow(qPrintable(host + QString("instruction"))) << "instruction" << inScene;
        QTest::newRow(qPrintable(host + QString("title"))) << "title" << inScene;
        QTest::newRow(qPrintable(host + QString("background corner"))) << "corner" << inScene;
        QTest::newRow(qPrintable(host + QString("below the text"))) << "bottom" << inScene;
    }
}

void TstWidgets::messageHidesOnAClickAnywhereOnIt()
{
    // A click as the pupil makes it: through the window, landing on whatever lies there,
    // with the panel standing on the page or shown in a graphics scene over the work area.
    QFETCH(QString, where);
    QFETCH(bool, inScene);
    QWidget page;
    page.resize(1000, 700);
    QGraphicsView *view = nullptr;
    OmbrixExerciceWidgetMessageV1 *panel = new OmbrixExerciceWidgetMessageV1(&page);
    if (inScene) {
        view = new QGraphicsView(&page);
        view->setGeometry(0, 0, 1000, 700);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The scene is as large as the view and aligned to its top left, so it is neither centred
        // nor scrolled and scene points fall where the test expects them.
        view->setScene(new QGraphicsScene(0, 0, 1000, 700, view));
        // A graphics scene embeds only top-level widgets, so the panel must leave the page before
        // addWidget(). From then on the proxy owns it.
        panel->setParent(nullptr);
        view->scene()->addWidget(panel)->setPos(40, 30);
    }
    panel->setObxTitre(QStringLiteral("Les sauts"));
    panel->setObxConsigne(QStringLiteral("<p>Clique sur les nombres de 2 en 2 pour finir le dessin.</p>"));
    panel->setObxTexteExerciceVisible(false);
    if (QGraphicsProxyWidget *proxy = panel->graphicsProxyWidget()) {
        // The proxy keeps the size limits the panel had when it was embedded.
        proxy->setMinimumSize(QSizeF(panel->minimumSize()));
        // Both limits come before the resize, because resize() is bounded by them: with the old
        // ones the proxy would stay at its earlier size and the computed points would miss.
        proxy->setMaximumSize(QSizeF(panel->maximumSize()));
        proxy->resize(QSizeF(panel->size()));
    }
    page.show();
    panel->show();
    // The click goes to the native window, which has to be on screen before it can receive input.
    QVERIFY(QTest::qWaitForWindowExposed(&page));

    // From a point of the panel to the page, through the scenes it stands in.
    auto panelToPage = [&](const QPoint &inPanel) {
        if (!view)
            return panel->mapTo(&page, inPanel);
        const QPointF inScene = panel->graphicsProxyWidget()->mapToScene(QPointF(inPanel));
        return view->viewport()->mapTo(&page, view->mapFromScene(inScene));
    };
    // The title and the instruction lie in a frame that is itself embedded in the panel's own
    // graphics view. The centre is therefore mapped from frame to inner scene, to inner view, to
    // panel, and then on to the page as above.
    auto contentToPage = [&](QWidget *inFrame) {
        const QPointF inScene = panel->frPrincipale->graphicsProxyWidget()->pos()
            + QPointF(inFrame->mapTo(panel->frPrincipale, inFrame->rect().center()));
        const QPoint inView = panel->ui->gvPrincipale->mapFromScene(inScene);
        return panelToPage(panel->ui->gvPrincipale->viewport()->mapTo(panel, inView));
    };
    QPoint at;
    if (where == "instruction")
        at = contentToPage(panel->teConsigne);
    else if (where == "title")
        at = contentToPage(panel->lbTitre);
    else if (where == "corner")
        at = panelToPage(QPoint(10, 10));
    else
        at = panelToPage(QPoint(panel->width() / 2, panel->height() - 10));
    // A point outside the page would hit nothing, and the failure would look like a fault in the
    // click handling.
    QVERIFY(page.rect().contains(at));
    // Clicking the window rather than the panel lets Qt choose the receiver, so a text box or
    // inner view that swallowed the click would be noticed.
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    QTRY_VERIFY(!panel->isVisible());

    // Only the first click: shown again, the panel lets clicks through.
    panel->show();
    QTest::mouseClick(page.windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
    // A check that nothing happens needs a short wait: QTRY_VERIFY would succeed at once, before a
    // late hide could arrive.
    QTest::qWait(20);
    QVERIFY(panel->isVisible());
}

void TstWidgets::messageKeyReleaseHidesAndKeepsFlag()
{
    QWidget page;
    OmbrixExerciceWidgetMessageV1 *panel = new OmbrixExerciceWidgetMessageV1(&page);
    page.show();
    panel->show();
    // A key release hides the panel without using up the click flag, so the click after the next
    // show() still closes it.
    QTest::keyRelease(panel, Qt::Key_Space);
    QVERIFY(!panel->isVisible());
    panel->show();
    QTest::mouseClick(panel, Qt::LeftButton); // the flag survived the key
    QVERIFY(!panel->isVisible());
}

void TstWidgets::messageLayoutWithBackground_data()
{
    QTest::addColumn<float>("ratio");
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("frame");
    QTest::addColumn<int>("inner");
    QTest::addColumn<int>("margin");
    // W is 869 x ratio, the frame loses the margin on both sides and the inner width another 10 x
    // ratio. At 1.5: 1303 - 2 x 75 = 1153, then 1153 - 15 = 1138.
    QTest::newRow("1.0") << 1.0f << 869 << 769 << 759 << 50;
    QTest::newRow("0.5") << 0.5f << 434 << 384 << 379 << 25;
    QTest::newRow("1.5") << 1.5f << 1303 << 1153 << 1138 << 75;
}

void TstWidgets::messageLayoutWithBackground()
{
    QFETCH(float, ratio);
    QFETCH(int, W);
    QFETCH(int, frame);
    QFETCH(int, inner);
    QFETCH(int, margin);
    *OmbrixExerciceServicesV1::displayRatio() = ratio;
    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxTitre(QStringLiteral("Les sauts"));
    panel.setObxConsigne(QStringLiteral("<p>Clique sur les nombres de 2 en 2.</p>"));
    panel.setObxTexteExerciceVisible(true);

    QCOMPARE(panel.width(), W);
    QCOMPARE(panel.frPrincipale->width(), frame);
    QCOMPARE(panel.lbTitre->width(), inner);
    QCOMPARE(panel.teConsigne->width(), inner);
    QCOMPARE(panel.frPrincipale->pos(), QPoint(margin, margin));
    // The text is narrower than its box by 30 pixels that don't scale: 869 - 110 - 30 = 729 at
    // ratio 1.0, and 434 - 55 - 30 = 349 at 0.5.
    QCOMPARE(panel.teTextExercice->document()->textWidth(), (W - 110.0 * ratio) - 30);
    QCOMPARE(panel.ui->gvPrincipale->size(), panel.size());
    QCOMPARE(panel.frPrincipale->height(), panel.height());
    // The title's height follows the font in use plus a fixed 10 pixels, so it is computed here; a
    // written number would depend on the machine's fonts.
    QCOMPARE(panel.lbTitre->height(), QFontMetrics(panel.lbTitre->font()).height() + 10);
    QCOMPARE(panel.lbSeparationTitre->height(), 0); // no separator picture in the resources
}

void TstWidgets::messageLayoutWithoutBackground()
{
    QWidget page;
    page.resize(1200, 800);
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxAvecImageFond(false);
    QVERIFY(!panel.obxAvecImageFond());
    // Two hundred paragraphs need far more room than the 800 pixel high page has, so the layout
    // runs into its limits: the panel stops at 720 and the exercise text at 400 or less.
    panel.setObxTexteExercice(QString("<p>ligne</p>").repeated(200));
    panel.obxResize();
    QCOMPARE(panel.width(), 800);
    QCOMPARE(panel.height(), 720);
    QCOMPARE(panel.ui->gvPrincipale->size(), QSize(800, 680));
    QVERIFY(panel.teTextExercice->height() <= 400);
    QCOMPARE(panel.styleSheet(), QStringLiteral("background-color: #F8FCF4"));
}

void TstWidgets::messageConsigneVisibility()
{
    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxConsigne(QStringLiteral("<b>Vas-y</b>"));
    // isHidden() reports the widget's own state, so this works although the page is never shown.
    // Each text takes its separator along: the title's goes with the instruction, the
    // instruction's with the exercise text.
    QVERIFY(!panel.teConsigne->isHidden());
    QVERIFY(!panel.lbSeparationTitre->isHidden());
    panel.setObxConsigne(QString());
    QVERIFY(panel.teConsigne->isHidden());
    QVERIFY(panel.lbSeparationTitre->isHidden());
    panel.setObxTexteExercice(QString());
    QVERIFY(panel.teTextExercice->isHidden());
    QVERIFY(panel.lbSeparationConsigne->isHidden());
}

void TstWidgets::messageMediaShowsControlBar()
{
    QTemporaryDir unit;
    // An empty file is enough to give the panel a real path, since nothing is played in this test.
    QFile sound(unit.filePath("consigne.ogg"));
    QVERIFY(sound.open(QIODevice::WriteOnly));
    sound.close();
    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    QVERIFY(panel.obxMultimedia());
    // findChildren() searches all levels, so the bar may sit inside further containers of the
    // media frame.
    QCOMPARE(panel.frMedia->findChildren<QWidget *>().contains(panel.obxMultimedia()->obxMultiMediaGetControlAudio()),
             true);
    panel.setObxTexteExerciceVisible(false);
    page.show();
    panel.show();
    QVERIFY(panel.frMedia->isHidden()); // nothing to play yet
    panel.setObxMedia(OmbrixMediaMedias(QString(), sound.fileName(), QString()));
    QVERIFY(panel.isVisible());
    QVERIFY(!panel.frMedia->isHidden());
    panel.setObxMedia(OmbrixMediaMedias());
    QVERIFY(panel.frMedia->isHidden());
    QVERIFY(panel.isVisible());
    // A hidden panel stays hidden.
    panel.hide();
    // Setting a sound shows the media frame, but must not bring back a panel that was closed.
    panel.setObxMedia(OmbrixMediaMedias(QString(), sound.fileName(), QString()));
    QVERIFY(!panel.isVisible());
}

void TstWidgets::messageControlBarPlaysTheInstructionSound()
{
    // The panel shows only the hidden player's control bar: that bar must drive the player.
    QPointer<SoundViewerStandIn> viewer;
    // Has to be installed before the panel is built, because its player asks for the viewer during
    // construction. Types other than Sound get a null pointer, so the QPointer holds the sound
    // viewer alone.
    OmbrixMultiMediaV1::obxMultiMediaSetViewerFactory([&](OmbrixMultiMediaV1::enumMediaViewerType type) {
        SoundViewerStandIn *v = type == OmbrixMultiMediaV1::Sound ? new SoundViewerStandIn : nullptr;
        if (v)
            viewer = v;
        return v;
    });
    // The factory is static and captures a local variable by reference. The guard removes it on
    // each way out, including a failed check, so that a later panel can't write through a dead
    // reference.
    auto reset = qScopeGuard([] { OmbrixMultiMediaV1::obxMultiMediaSetViewerFactory(nullptr); });
    QTemporaryDir unit;
    const QString sound = unit.filePath("PointeClique.ogg");
    QFile f(sound);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();

    QWidget page;
    page.resize(1000, 700);
    auto *panel = new OmbrixExerciceWidgetMessageV1(&page);
    QVERIFY(viewer);
    OmbrixControlAudioV1 *bar = panel->obxMultimedia()->obxMultiMediaGetControlAudio();
    QCOMPARE(bar->obxControlAudioGetControlType(), OmbrixControlAudioV1::PlayerType);
    // The panel plays a single sound, so the buttons for moving between media, enlarging and
    // hiding must be gone while play remains.
    for (auto hidden : {OmbrixControlAudioV1::BtnPrevious, OmbrixControlAudioV1::BtnNext,
                        OmbrixControlAudioV1::BtnMagnifyingGlass, OmbrixControlAudioV1::BtnHide})
        QVERIFY(bar->obxControlAudioGetButton(hidden)->isHidden());
    QVERIFY(!bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->isHidden());

    panel->setObxTexteExerciceVisible(false);
    page.show();
    panel->show();
    panel->setObxMedia(OmbrixMediaMedias(QString(), sound, QString()));
    QVERIFY(!panel->frMedia->isHidden());
    QCOMPARE(panel->obxMultimedia()->obxMultiMediaGetCurrentMedia().obxMediaMediaGetSound(), sound);

    QSignalSpy events(panel, SIGNAL(signalObxExerciceWidgetMessageMultimediaEvent()));
    // The player's machine starts with the event loop, as it has long done when a pupil clicks.
    QTRY_VERIFY(panel->obxMultimedia()->obxMultiMediaGetStateMachine()->isRunning());
    bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->click();
    QTRY_COMPARE(viewer->played, QStringList{sound});
    QTRY_VERIFY(events.count() >= 1);
    QTRY_COMPARE(panel->obxMultimedia()->obxMultiMediaGetPlayerState(), OmbrixMultiMediaV1::Playing);

    // The sound ends: the bar is ready to play it again.
    const int before = events.count();
    emit viewer->signalObxMediaFinished();
    QTRY_VERIFY(events.count() > before);
    QTRY_VERIFY(panel->obxMultimedia()->obxMultiMediaGetPlayerState() != OmbrixMultiMediaV1::Playing);

    // Gone while playing: nothing is left behind or touched afterwards.
    bar->obxControlAudioGetButton(OmbrixControlAudioV1::BtnPlay)->click();
    QTRY_COMPARE(viewer->played.count(), 2);
    // The viewer was created without a parent, so the null pointer afterwards shows that the
    // panel's player took it over and destroyed it, even in the middle of playing.
    delete panel;
    QVERIFY(viewer.isNull());
}

namespace {
// Cuts from the first "<img" up to and including the next ">", which keeps the checks off the rest
// of the HTML that Qt writes. The text must hold a picture.
QString firstImgTag(const QString &html)
{
    const int a = html.indexOf("<img");
    return html.mid(a, html.indexOf('>', a) - a + 1);
}
} // namespace

void TstWidgets::messageScalesInstructionPictures()
{
    QTemporaryDir unit;
    QImage picture(100, 60, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(unit.filePath("chat.png")));

    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxDossierUnite(unit.path());
    panel.setObxConsigne(
        QStringLiteral("<p>Regarde <img src=\"chat.png\" /> et <img src=\"chat.png\" width=\"300\" /></p>"));
    panel.setObxTexteExerciceVisible(false);
    // The text is read back from the box rather than compared with the input, because toHtml()
    // writes a whole document of its own around it.
    const QString before = panel.teConsigne->toHtml();
    panel.obxResize();
    QCOMPARE(panel.teConsigne->toHtml(), before); // same ratio as at construction: untouched

    *OmbrixExerciceServicesV1::displayRatio() = 0.5f;
    panel.obxResize();
    const QString tag = firstImgTag(panel.teConsigne->toHtml());
    // The first picture declares no size, so its real 100 x 60 is the starting point and half of
    // it is 50 x 30.
    QVERIFY2(tag.contains("width=\"50\""), qPrintable(tag));
    QVERIFY2(tag.contains("height=\"30\""), qPrintable(tag));
    // Scaling follows the change of ratio since the last layout. If it used the ratio itself each
    // time, this second call would halve the picture again to 25 x 15.
    const QString after = panel.teConsigne->toHtml();
    panel.obxResize();
    QCOMPARE(panel.teConsigne->toHtml(), after); // a second layout at the same ratio changes nothing
}

void TstWidgets::messagePictureScalingKeepsSource()
{
    // Only the attribute's value changes, never the same digits in the picture's path.
    QTemporaryDir unit;
    QVERIFY(QDir(unit.path()).mkpath("img200"));
    QImage picture(40, 40, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(unit.filePath("img200/p200.png")));
    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxDossierUnite(unit.path());
    // The digits 200 stand in the folder, the file name and both attributes. Only the attributes
    // may become 100; a plain text replacement would also change the path and the picture would no
    // longer be found.
    panel.setObxConsigne(QStringLiteral("<p><img src=\"img200/p200.png\" width=\"200\" height=\"200\" /></p>"));
    panel.setObxTexteExerciceVisible(false);
    *OmbrixExerciceServicesV1::displayRatio() = 0.5f;
    panel.obxResize();
    const QString tag = firstImgTag(panel.teConsigne->toHtml());
    QVERIFY2(tag.contains("src=\"img200/p200.png\""), qPrintable(tag));
    QVERIFY2(tag.contains("width=\"100\""), qPrintable(tag));
    QVERIFY2(tag.contains("height=\"100\""), qPrintable(tag));
}

void TstWidgets::messageHugePicturesAreBoundedToThePanel_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<float>("ratio");
    // With an unchanged ratio there is nothing to rescale, so this row shows that the bound also
    // holds without a change of ratio.
    QTest::newRow("height, same ratio") << QStringLiteral("height=\"9999999\"") << 1.0f;
    QTest::newRow("height, ratio changed") << QStringLiteral("height=\"9999999\"") << 0.5f;
    QTest::newRow("width, ratio changed") << QStringLiteral("width=\"9999999\"") << 0.5f;
    QTest::newRow("both, ratio changed") << QStringLiteral("width=\"9999999\" height=\"9999999\"") << 0.5f;
    // HTML allows the value without quotes, so a search for quoted attributes alone would let this
    // one through.
    QTest::newRow("unquoted") << QStringLiteral("height=9999999") << 1.0f;
}

void TstWidgets::messageHugePicturesAreBoundedToThePanel()
{
    // A declared size far beyond any screen would hold Qt's text layout for minutes.
    QFETCH(QString, attributes);
    QFETCH(float, ratio);
    QTemporaryDir unit;
    QImage picture(100, 60, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(unit.filePath("chat.png")));
    QWidget page;
    page.resize(1550, 1100);
    OmbrixExerciceWidgetMessageV1 panel(&page);
    // The unit folder comes before the instruction, so the relative picture name can already be
    // resolved when the text is set.
    panel.setObxDossierUnite(unit.path());
    panel.setObxConsigne(QStringLiteral("<p>Regarde <img src=\"chat.png\" %1 /></p>").arg(attributes));
    *OmbrixExerciceServicesV1::displayRatio() = ratio;
    panel.setObxTexteExerciceVisible(false);
    panel.show();
    QCoreApplication::processEvents();
    QVERIFY2(panel.teConsigne->height() <= page.height(), qPrintable(QString::number(panel.teConsigne->height())));
    const QString tag = firstImgTag(panel.teConsigne->toHtml());
    // Relies on Qt writing width before height. The bounds differ: the width is held to the
    // instruction box, the height to the page.
    const QRegularExpressionMatch size = QRegularExpression("width=\"(\\d+)\" height=\"(\\d+)\"").match(tag);
    QVERIFY2(size.hasMatch(), qPrintable(tag));
    QVERIFY2(size.captured(1).toInt() <= panel.teConsigne->width(), qPrintable(tag));
    QVERIFY2(size.captured(2).toInt() <= page.height(), qPrintable(tag));
    // The picture keeps its proportions (100 x 60) when one side was given.
    if (!attributes.contains("width"))
        QVERIFY2(qAbs(size.captured(1).toInt() * 0.6 - size.captured(2).toInt()) <= 1, qPrintable(tag));
    QVERIFY2(!tag.contains("9999999"), qPrintable(tag));
}

void TstWidgets::messagePicturePaths_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("resource") << ":/ombrixexercicev1/niveaux/1" << true;
    QTest::newRow("qrc url") << "qrc:/ombrixexercicev1/niveaux/1" << true;
    QTest::newRow("relative inside") << "data/chat.png" << true;
    QTest::newRow("absolute inside") << "@UNIT@/data/chat.png" << true;
    QTest::newRow("file url inside") << "file://@UNIT@/data/chat.png" << true;
    // From the unit folder this goes into data and then up two levels, which lands beside the
    // unit. A check that looks only at how the path begins would accept it.
    QTest::newRow("climbing out") << "data/../../outside.png" << false;
    QTest::newRow("absolute outside") << "@OUT@/outside.png" << false;
    // The link's own path lies inside the unit, so it can be refused only by following it to its
    // target.
    QTest::newRow("link to outside") << "data/lien.png" << false;
    QTest::newRow("missing") << "data/absent.png" << false;
}

void TstWidgets::messagePicturePaths()
{
    QFETCH(QString, path);
    QFETCH(bool, allowed);
    QTemporaryDir root;
    const QString unitDir = root.filePath("unit");
    QVERIFY(QDir().mkpath(unitDir + "/data"));
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(unitDir + "/data/chat.png"));
    // The outside picture really exists, so the refusals come from where it lies and not from a
    // file that can't be found.
    QVERIFY(picture.save(root.filePath("outside.png")));
    QVERIFY(QFile::link(root.filePath("outside.png"), unitDir + "/data/lien.png"));
    path.replace("@UNIT@", unitDir).replace("@OUT@", root.path());

    QWidget page;
    OmbrixExerciceWidgetMessageV1 panel(&page);
    panel.setObxDossierUnite(unitDir);
    QCOMPARE(panel.obxCheminImageAutorise(path), allowed);
    // What the instruction box itself reads for a picture of that name.
    if (!path.startsWith(":/") && !path.startsWith("qrc:")) {
        // A plain absolute path has to become a file URL through fromLocalFile(); relative names
        // and file URLs are parsed as they are.
        const QUrl url = QDir::isAbsolutePath(path) ? QUrl::fromLocalFile(path) : QUrl(path);
        // Checks that the text box follows the same rule as obxCheminImageAutorise(). The resource
        // may arrive as an image or as raw file bytes, so both forms are tried.
        const QVariant shown = panel.teConsigne->document()->resource(QTextDocument::ImageResource, url);
        QImage image = shown.value<QImage>();
        if (image.isNull())
            image.loadFromData(shown.toByteArray());
        // The test picture is 10 pixels wide and a null image 0, so the width tells whether the
        // box really read the file.
        QCOMPARE(image.width() == 10, allowed);
    }
    // Without a unit folder only the resources are read.
    panel.setObxDossierUnite(QString());
    // With an empty unit folder the rows for files inside it turn to refused as well, while the
    // two resource rows stay allowed.
    QCOMPARE(panel.obxCheminImageAutorise(path), allowed && (path.startsWith(":/") || path.startsWith("qrc:")));
}

// Supplies main() with the application object that widgets need. The generated moc code is
// included below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"

// label: gui
#include "hotspotfixture.h"
#include "publishfiles.h"
#include "scenelistfixture.h"

#include "changescenehpitem.h"
#include "commonalitymessagedlg.h"
#include "customhotspot.h"
#include "customhpitem.h"
#include "hotspotfileformat.h"
#include "hotspotitemwidget.h"
#include "pdfhotspot.h"
#include "pdfhpitem.h"
#include "photohpitem.h"
#include "picturesethotspot.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "streetviewhotspot.h"
#include "stylegrid.h"
#include "textexplainhotspot.h"
#include "texthpitem.h"
#include "trunsscenehotspot.h"
#include "vediolinkhotspot.h"
#include "webhotspot.h"

#include "zlvtestmain.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QWidgetAction>

using namespace hotspotfixture;

namespace {

// Reads the second argument of each recorded emission, in the order sent. Comparing the resulting
// list with an expected one checks the numbers, their order and that nothing was sent beyond them.
QList<int> styles(const QSignalSpy& spy)
{
    QList<int> sent;
    for (const QList<QVariant>& call : spy)
        sent << call.at(1).toInt();
    return sent;
}

// Searches the whole subtree by object name and gives null when no button has it. The callers use
// the result without a check, so a name passed here has to exist in the item's form.
QPushButton* button(QWidget* item, const QString& name)
{
    return item->findChild<QPushButton*>(name);
}

} // namespace

// One object serves the whole run, with init and cleanup around every test function and every data
// row. The usual path is to add a hotspot to m_scene, wrap it in a list item, act on the item's
// widgets, then read the hotspot's data, the recorded signals or the published and saved JSON.
class TestHotspotItems : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole run: what a test writes into it can still be there for the next
    // one. Tests that list the PDF folder depend on this, and so does any test that moves the
    // folder away and has to put it back.
    QTemporaryDir m_dir;
    // Both pointers are set anew by init for each test and are not deleted here. Hall is the scene
    // the hotspots are added to, Garden the one a scene switch can lead to.
    SceneManage* m_scene = nullptr;
    SceneManage* m_target = nullptr;

private slots:
    void init()
    {
        scenelistfixture::openProject(m_dir.path());
        m_scene = scenelistfixture::addScene(QStringLiteral("Hall"), 0);
        m_target = scenelistfixture::addScene(QStringLiteral("Garden"), 1);
    }

    void cleanup()
    {
        // Carries out the pending deleteLater calls while the project is still open. Without it
        // such objects would live on past closeProject and be deleted during a later test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        scenelistfixture::closeProject();
    }

    // The rows sit at the seam of the two picture groups. The dynamic ones come first and start at
    // style 6, so album position 7 is 7 + 6 = 13; the static ones follow and start again at 1, so
    // album position 8 is 8 - 7 = 1. With ten styles the seam lies earlier: position 4 gives 10
    // and position 5 gives 1.
    void gridStyleNumbers_data()
    {
        QTest::addColumn<bool>("tenStyles");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("picture");
        const QString dyn = QStringLiteral("skin/image/HotspotStyleImage/Dynamic/Normal/");
        const QString stat = QStringLiteral("skin/image/HotspotStyleImage/Static/Normal/");
        QTest::newRow("album 0") << false << 0 << 6 << dyn + "photo_1.png";
        QTest::newRow("album 7") << false << 7 << 13 << dyn + "common_5.png";
        QTest::newRow("album 8") << false << 8 << 1 << stat + "photo_1.png";
        QTest::newRow("album 12") << false << 12 << 5 << stat + "photo_5.png";
        QTest::newRow("custom 2") << true << 2 << 8 << dyn + "common_3.png";
        QTest::newRow("custom 4") << true << 4 << 10 << dyn + "common_5.png";
        QTest::newRow("custom 5") << true << 5 << 1 << stat + "custom_1.png";
        QTest::newRow("custom 7") << true << 7 << 3 << stat + "custom_3.png";
    }

    // The pattern names the kind's own pictures, with the number put in for %1. Some dynamic
    // pictures are common to the kinds and ignore it: album position 7 is given "photo_%1.png" and
    // still has to yield common_5.png.
    void gridStyleNumbers()
    {
        QFETCH(bool, tenStyles);
        QFETCH(int, position);
        QFETCH(int, style);
        QFETCH(QString, picture);
        QCOMPARE(StyleGrid::styleOf(tenStyles, position), style);
        QCOMPARE(StyleGrid::pictureOf(tenStyles ? QStringLiteral("custom_%1.png") : QStringLiteral("photo_%1.png"),
                                      tenStyles, position),
                 picture);
    }

    // The count is how many buttons, from the first on, must be whole. It is a lower bound on what
    // the item holds: an album item has 16 buttons, of which 14 are checked.
    void styleGridsShowEveryPictureWhole_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("buttons");
        QTest::newRow("album") << 1 << 14;
        QTest::newRow("text") << 2 << 14;
        QTest::newRow("video") << 3 << 14;
        QTest::newRow("object model") << 4 << 14;
        QTest::newRow("custom") << 5 << 11;
        QTest::newRow("street view") << 6 << 11;
        QTest::newRow("web page") << 7 << 14;
        QTest::newRow("pdf") << 8 << 14;
    }

    void styleGridsShowEveryPictureWhole()
    {
        QFETCH(int, type);
        QFETCH(int, buttons);
        AbstractHotspot* hotspot = nullptr;
        switch (type) {
        case 1: hotspot = addHotspot<AlbumPhotoHotspot>(m_scene); break;
        case 2: hotspot = addHotspot<TextExplainHotspot>(m_scene); break;
        case 3: hotspot = addHotspot<VedioLinkHotspot>(m_scene); break;
        case 4: hotspot = addHotspot<ModelShowHotspot>(m_scene); break;
        case 5: hotspot = addHotspot<CustomHotspot>(m_scene); break;
        case 6: hotspot = addHotspot<StreetViewHotspot>(m_scene); break;
        case 7: hotspot = addHotspot<WebHotspot>(m_scene); break;
        default: hotspot = addHotspot<PdfHotspot>(m_scene); break;
        }
        QWidget row;
        // Declared after the row on purpose: locals are destroyed in reverse order, so the item
        // goes first and takes itself out of its parent. The other way round the row would delete
        // its child and this pointer would delete it a second time.
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        // In a row of the panel's list, which cuts off what passes its height.
        const int rowHeight = item->QListWidgetItem::sizeHint().height();
        row.resize(320, rowHeight);
        item->setParent(&row);
        item->setGeometry(0, 0, 320, rowHeight);
        row.show();
        // Layouts are settled and visible regions mean something only once the window is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(&row));

        // The pictures themselves are checked beside the application folder
        // (tst_hotspotpictures); here: no button of the grid is cut off.
        QVERIFY(item->styleButtons().size() >= buttons);
        // Stops at the row's count, since buttons beyond it may be hidden and would have no
        // visible region.
        for (int i = 0; i < buttons; ++i) {
            QPushButton* styleButton = item->styleButtons().at(i)->button;
            QVERIFY2(styleButton->isVisibleTo(item.data()), qPrintable(styleButton->objectName()));
            QVERIFY2(styleButton->styleSheet().contains(QLatin1String("background:url(skin/image/")),
                     qPrintable(styleButton->objectName()));
            // The visible region leaves out whatever a parent's edge clips. A button 40 pixels
            // high whose lower 10 pass the row's end would report 30 here and differ from its own
            // rectangle.
            QCOMPARE(styleButton->visibleRegion().boundingRect(), styleButton->rect());
        }
    }

    // Arguments are the menu and the place in it. The menus differ in length: eight entries in
    // each would make the second case 31 + 3 * 8 + 7 = 62, not 53. From menu 4 the numbers start
    // again at 1, and five to a menu gives 1 + 5 * 5 + 4 = 30 for the last case.
    void sceneSwitchMenuStyles()
    {
        QCOMPARE(ChangeSceneHpItem::styleOf(0, 0), 31);
        QCOMPARE(ChangeSceneHpItem::styleOf(3, 7), 53);
        QCOMPARE(ChangeSceneHpItem::styleOf(4, 0), 1);
        QCOMPARE(ChangeSceneHpItem::styleOf(9, 4), 30);
    }

    void itemsAreFilledOnceOnFirstUnfolding()
    {
        auto* hotspot = addHotspot<AlbumPhotoHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(createItem(hotspot));
        // A bound and folded item is still an empty shell: no buttons, and the hotspot's title
        // untouched. Building the form waits for the first unfolding, so a long list does not pay
        // for forms nobody opens.
        QVERIFY(!item->isInitialised());
        QVERIFY(item->styleButtons().isEmpty());
        QCOMPARE(item->hotspot()->getHotspotData()->title, QString());
        item->setFolded(false);
        item->setFolded(true);
        item->setFolded(false);
        // Taken after a second unfolding: a form built twice would have added its buttons again
        // and hold 32.
        QCOMPARE(item->styleButtons().size(), 16);
        // The item is a widget and a list item at once and both bases have a sizeHint, so the call
        // must name the one the list uses for the row's height.
        QCOMPARE(item->QListWidgetItem::sizeHint(), QSize(320, 486));
        // Filling the form also writes the default hint into the hotspot, so unfolding alone
        // changes the data.
        QCOMPARE(hotspot->getData()->title, QStringLiteral("Show detail image"));
    }

    void styleButtonsSendStylesAndRememberThem()
    {
        auto* hotspot = addHotspot<AlbumPhotoHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        QSignalSpy style(item.data(), &HotspotItemWidget::sigStyleChange);
        QSignalSpy area(item.data(), &HotspotItemWidget::sigArea);
        auto* indicator = item->findChild<QCheckBox*>(QStringLiteral("checkBoxShowLine"));
        // isVisible is true only when all parents are shown too, so the checks on the indicator
        // box below would be meaningless with the item still hidden.
        item->show();

        button(item.data(), QStringLiteral("pbStyle14"))->click();  // area
        QCOMPARE(area.count(), 1);
        QVERIFY(!indicator->isVisible());
        // Button names count from 1 and grid positions from 0: pbStyle8 is position 7, which is
        // style 13. The list compared next holds just that number, so the area button before it
        // sent no style.
        button(item.data(), QStringLiteral("pbStyle8"))->click();
        QCOMPARE(styles(style), QList<int>{13});
        QVERIFY(indicator->isVisible());
        // Asked of a newly made hotspot, not of the one in the item: the remembered style belongs
        // to the kind and outlives the single hotspot.
        QCOMPARE(AlbumPhotoHotspot().getDefaultStyle(), 13);
        // The item leaves storing the style to the editor.
        QCOMPARE(hotspot->getData()->style, 1);
        QVERIFY(!button(item.data(), QStringLiteral("pbIconCustom"))->isVisible());
    }

    // Unlike the album's, a click here sends two styles: first the 1 from the button's own number,
    // then 6, the grid style of position 0. The order matters, as a receiver that takes each in
    // turn ends on 6, the one that is remembered.
    void plainStyleButtonsSendTheirStyleFirst()
    {
        auto* hotspot = addHotspot<TextExplainHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        QSignalSpy style(item.data(), &HotspotItemWidget::sigStyleChange);
        button(item.data(), QStringLiteral("pbStyle1"))->click();
        QCOMPARE(styles(style), (QList<int>{1, 6}));
        QCOMPARE(TextExplainHotspot().getDefaultStyle(), 6);
    }

    void sceneSwitchTitleFollowsItsTarget()
    {
        SceneManage* tower = scenelistfixture::addScene(QStringLiteral("Tower"), 2);
        auto* hotspot = addHotspot<TrunsSceneHotspot>(m_scene);
        // Set before the item is unfolded, because filling the form picks the box's entry and
        // builds the title from the target stored at that moment.
        hotspot->editData()->targetId = m_target->getSceneId();
        hotspot->editData()->targetPan = 33;
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        auto* change = qobject_cast<ChangeSceneHpItem*>(item.data());
        QCOMPARE(hotspot->getData()->title, QStringLiteral("go to Garden"));
        QCOMPARE(change->targetBox()->currentText(), QStringLiteral("Garden"));

        // The spies start after the form is filled, so they count only what the change of target
        // sends.
        QSignalSpy retarget(change, &ChangeSceneHpItem::sigSetTgtWebView);
        QSignalSpy titles(change, &HotspotItemWidget::sigChangTitle);
        // Entries are looked up by the scene id they carry as data, not by name or position, so
        // the test does not depend on the order of the box.
        change->targetBox()->setCurrentIndex(change->targetBox()->findData(tower->getSceneId()));
        QCOMPARE(hotspot->getData()->targetId, tower->getSceneId());
        QCOMPARE(retarget.count(), 1);
        QCOMPARE(titles.last().at(1).toString(), QStringLiteral("go to Tower"));
        // Choosing another scene leaves the stored viewing angle alone; the item announces the
        // change through sigSetTgtWebView instead of resetting the angle itself.
        QCOMPARE(hotspot->getData()->targetPan, 33.0);
        // The project's lookup from a scene to the switches leading there must follow at once: the
        // hotspot appears under Tower and is gone from Garden.
        QCOMPARE(ProjectManger::instance()->hotspotsToScene(tower->getSceneId()),
                 QList<TrunsSceneHotspot*>{hotspot});
        QVERIFY(ProjectManger::instance()->hotspotsToScene(m_target->getSceneId()).isEmpty());

        // An emptied hint is stored and announced as a single blank, not as an empty string.
        change->hintEdit()->clear();
        QCOMPARE(hotspot->getData()->title, QStringLiteral(" "));
        QCOMPARE(titles.last().at(1).toString(), QStringLiteral(" "));

        // A style from a menu: sent, remembered, and the indicator back.
        QSignalSpy style(change, &HotspotItemWidget::sigStyleChange);
        change->show();
        // The area button hides the indicator box and sends no style, which is why the style spy
        // below holds one number only.
        button(change, QStringLiteral("pbStyle11"))->click();
        QVERIFY(!change->indicatorBox()->isVisible());
        // The fourth button opens menu 3 and its last of eight entries is place 7, so the style
        // expected is styleOf(3, 7) = 53.
        QMenu* menu = button(change, QStringLiteral("pbStyle4"))->menu();
        QCOMPARE(menu->actions().size(), 8);
        auto* last = qobject_cast<QWidgetAction*>(menu->actions().last());
        // The menu entries are buttons wrapped in widget actions. Clicking the wrapped button
        // reaches its handler without opening the menu, which would block the test.
        qobject_cast<QPushButton*>(last->defaultWidget())->click();
        QCOMPARE(styles(style), QList<int>{53});
        QVERIFY(change->indicatorBox()->isVisible());
        QCOMPARE(TrunsSceneHotspot().getDefaultStyle(), 53);
    }

    // A scene is not offered as a target of its own switch, unless the hotspot already has it
    // stored. With no target stored the box has no current entry, so its text is empty.
    void sceneSwitchTargetsLeaveOutItsOwnScene_data()
    {
        QTest::addColumn<bool>("storedOwnScene");
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new hotspot") << false << QStringList{"Garden", "Tower"} << QString();
        // Kept so the box still names the target it has.
        QTest::newRow("stored target is its own scene") << true << QStringList{"Hall", "Garden", "Tower"} << "Hall";
    }

    void sceneSwitchTargetsLeaveOutItsOwnScene()
    {
        QFETCH(bool, storedOwnScene);
        QFETCH(QStringList, offered);
        QFETCH(QString, shown);
        scenelistfixture::addScene(QStringLiteral("Tower"), 2);
        auto* hotspot = addHotspot<TrunsSceneHotspot>(m_scene);
        // The target must be in place before the unfolding, as the list of entries is made then
        // and depends on it.
        if (storedOwnScene)
            hotspot->editData()->targetId = m_scene->getSceneId();
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        QComboBox* box = qobject_cast<ChangeSceneHpItem*>(item.data())->targetBox();
        QStringList names;
        // The texts are gathered in box order and compared as a list, so the order of the scenes
        // is checked along with which of them are offered.
        for (int i = 0; i < box->count(); ++i)
            names << box->itemText(i);
        QCOMPARE(names, offered);
        QCOMPARE(box->currentText(), shown);
    }

    // The box's pictures are read as the list first opens, not as the
    // editor does; its current target's shows at once.
    void sceneSwitchTargetsShowTheirPicturesOnceListed()
    {
        // With these two the project has four scenes; Hall is left out as the hotspot's own, which
        // leaves the three entries counted below.
        scenelistfixture::addScene(QStringLiteral("Tower"), 2);
        scenelistfixture::addScene(QStringLiteral("Cellar"), 3);
        auto* hotspot = addHotspot<TrunsSceneHotspot>(m_scene);
        hotspot->editData()->targetId = m_target->getSceneId();
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        QComboBox* box = qobject_cast<ChangeSceneHpItem*>(item.data())->targetBox();
        QCOMPARE(box->count(), 3);
        QCOMPARE(box->currentText(), QStringLiteral("Garden"));
        QVERIFY(!box->itemIcon(box->currentIndex()).isNull());
        // Counts the pictures present before the list has been opened. Exactly one, together with
        // the check on the current entry above, means that the others have not been read yet.
        int withPicture = 0;
        for (int i = 0; i < box->count(); ++i)
            withPicture += box->itemIcon(i).isNull() ? 0 : 1;
        QCOMPARE(withPicture, 1);

        item->show();
        // Opening the list is what starts the reading. The pictures need not all be there on
        // return, hence the waiting check on each entry.
        box->showPopup();
        for (int i = 0; i < box->count(); ++i)
            QTRY_VERIFY2(!box->itemIcon(i).isNull(), qPrintable(box->itemText(i)));
        box->hidePopup();
    }

    void textItemEditsTitleDescriptionAndMode()
    {
        auto* hotspot = addHotspot<TextExplainHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(createItem(hotspot));
        // Placed between creation and unfolding, so that it sees the filling of the form. The
        // default title must reach the hotspot without a title signal, since the user has changed
        // nothing.
        QSignalSpy titles(item.data(), &HotspotItemWidget::sigChangTitle);
        item->setFolded(false);
        auto* text = qobject_cast<TextPhItem*>(item.data());
        item->show();
        QCOMPARE(hotspot->getData()->title, QStringLiteral("More information"));
        QCOMPARE(titles.count(), 0);
        QVERIFY(text->moreInfoBox()->isChecked());
        QCOMPARE(text->displayModeBox()->currentIndex(), 0);

        QSignalSpy pictures(text, &TextPhItem::sigPicVisible);
        text->displayModeBox()->setCurrentIndex(1);
        QVERIFY(hotspot->getData()->noPic);
        text->displayModeBox()->setCurrentIndex(0);
        QVERIFY(!hotspot->getData()->noPic);
        // One signal for each change of mode. Its flag is the opposite of noPic: storing noPic as
        // true sends false for the picture's visibility, and back again.
        QCOMPARE(pictures.count(), 2);
        QCOMPARE(pictures.at(0).at(1).toBool(), false);
        QCOMPARE(pictures.at(1).at(1).toBool(), true);

        text->describeEdit()->setPlainText(QStringLiteral("Built in 1820"));
        QCOMPARE(hotspot->getData()->describe, QStringLiteral("Built in 1820"));
        // Measured while the editor is still shown, for its height is what the item has to lose
        // once the editor is hidden.
        const int editorHeight = text->describeEdit()->height();
        text->moreInfoBox()->setChecked(false);
        QVERIFY(!hotspot->getData()->PopupMoreInfo);
        // The item shrinks by the editor and 10 pixels more: an editor 120 pixels high would leave
        // 580 - 10 - 120 = 450. Switching the box back on has to restore exactly 580.
        QCOMPARE(text->QListWidgetItem::sizeHint().height(), 580 - 10 - editorHeight);
        // Switching the pop-up off hides the text but does not drop it, so switching it on again
        // brings it back.
        QCOMPARE(hotspot->getData()->describe, QStringLiteral("Built in 1820"));
        text->moreInfoBox()->setChecked(true);
        QCOMPARE(text->QListWidgetItem::sizeHint().height(), 580);

        // Loaded without the pop-up: the editor hidden, the item shorter.
        auto* quiet = addHotspot<TextExplainHotspot>(m_scene);
        quiet->editData()->PopupMoreInfo = false;
        QScopedPointer<HotspotItemWidget> quietItem(unfoldedItem(quiet));
        auto* quietText = qobject_cast<TextPhItem*>(quietItem.data());
        QVERIFY(quietText->describeEdit()->isHidden());
        // This editor has been hidden from the start and has no laid-out height to go by, so its
        // size hint takes the place of the measured height used above.
        QCOMPARE(quietText->QListWidgetItem::sizeHint().height(),
                 580 - 10 - quietText->describeEdit()->sizeHint().height());
    }

    // The height is the kind's least row height, not an exact one: a form that needs more room
    // gets it.
    void linkItemsDefaultHints_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("placeholder");
        // The custom kind's hint is a request to the author, never its title.
        QTest::newRow("custom") << 5 << "" << 600 << "Pls input the hint text";
        QTest::newRow("street view") << 6 << "Show Streetview" << 400 << "";
        QTest::newRow("web page") << 7 << "Show webpage" << 400 << "";
        QTest::newRow("pdf") << 8 << "Popup PDF File" << 460 << "";
    }

    void linkItemsDefaultHints()
    {
        QFETCH(int, type);
        QFETCH(QString, hint);
        QFETCH(int, height);
        QFETCH(QString, placeholder);
        AbstractHotspot* hotspot = nullptr;
        switch (type) {
        case 5: hotspot = addHotspot<CustomHotspot>(m_scene); break;
        case 6: hotspot = addHotspot<StreetViewHotspot>(m_scene); break;
        case 7: hotspot = addHotspot<WebHotspot>(m_scene); break;
        default: hotspot = addHotspot<PdfHotspot>(m_scene); break;
        }
        QScopedPointer<HotspotItemWidget> item(createItem(hotspot));
        // Watches the unfolding itself: a default hint is written to the hotspot and the edit box
        // without being announced as a change of title.
        QSignalSpy titles(item.data(), &HotspotItemWidget::sigChangTitle);
        item->setFolded(false);
        QCOMPARE(hotspot->getHotspotData()->title, hint);
        QCOMPARE(titles.count(), 0);
        auto* link = qobject_cast<CustomHpItem*>(item.data());
        QCOMPARE(link->hintEdit()->text(), hint);
        QCOMPARE(link->hintEdit()->placeholderText(), placeholder);
        // What the tour shows as the hotspot's tooltip.
        PublishFiles files;
        QCOMPARE(QString::fromStdString(hotspot->hotJson(&files)["title"].asString()), hint);
        // The kind's height, or more where the form needs more: nothing is cut off.
        const int rowHeight = item->QListWidgetItem::sizeHint().height();
        // A form needing 620 pixels in a kind of 600 gets 620, while one needing 380 in a kind of
        // 400 keeps 400. The exact need depends on the fonts, so it is asked of the layout.
        QCOMPARE(rowHeight, qMax(height, item->layout()->sizeHint().height()));
        QCOMPARE(qobject_cast<CustomHpItem*>(item.data())->displayBox()->currentIndex(), 1);
    }

    // The address wins over the embed code. isUrl is false only while the address is empty and
    // there is code; with both filled, or with neither, it is true. The steps below pass through
    // these cases in turn.
    void linkOrEmbedCodeDecidesIsUrl()
    {
        auto* hotspot = addHotspot<CustomHotspot>(m_scene);
        hotspot->editData()->link = QStringLiteral("<b>https://example.org/a</b>");
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        auto* custom = qobject_cast<CustomHpItem*>(item.data());
        // Shown as typed, not read as markup.
        QCOMPARE(custom->urlEdit()->toPlainText(), QStringLiteral("<b>https://example.org/a</b>"));

        custom->urlEdit()->clear();
        custom->codeEdit()->setPlainText(QStringLiteral("<iframe src='x'></iframe>"));
        QVERIFY(!hotspot->getData()->isUrl);
        QCOMPARE(hotspot->getData()->code, QStringLiteral("<iframe src='x'></iframe>"));
        custom->urlEdit()->setPlainText(QStringLiteral("https://example.org"));
        QVERIFY(hotspot->getData()->isUrl);
        custom->urlEdit()->clear();
        // Both boxes are empty now, and the hotspot falls back to counting as a link.
        custom->codeEdit()->clear();
        QVERIFY(hotspot->getData()->isUrl);
        // Index 0 sets url_target. A new item starts at index 1, so this is a real change and the
        // box signals it.
        custom->displayBox()->setCurrentIndex(0);
        QVERIFY(hotspot->getData()->url_target);
    }

    void webItemLeavesTheIndicatorToTheUser()
    {
        auto* hotspot = addHotspot<WebHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        item->show();
        auto* indicator = item->findChild<QCheckBox*>(QStringLiteral("checkBoxShowLine"));
        // On the album item this same button hides the indicator box; a web item leaves it in
        // view.
        button(item.data(), QStringLiteral("pbStyle14"))->click();
        QVERIFY(indicator->isVisible());
        QSignalSpy style(item.data(), &HotspotItemWidget::sigStyleChange);
        // Position 3 of the grid, thus style 3 + 6 = 9, sent once and without the button's own
        // number before it.
        button(item.data(), QStringLiteral("pbStyle4"))->click();
        QCOMPARE(styles(style), QList<int>{9});

        QSignalSpy shown(item.data(), &HotspotItemWidget::sigShowIndic);
        // The item stores the indicator in the hotspot and also announces it, whereas a chosen
        // style is only announced and left for the editor to store.
        indicator->setChecked(true);
        QVERIFY(hotspot->getHotspotData()->indicator);
        QCOMPARE(shown.count(), 1);
    }

    void pdfIsCopiedIntoTheProject()
    {
        const QString outside = m_dir.path() + QStringLiteral("/elsewhere/floor.plan.pdf");
        QVERIFY(writeFile(outside, "%PDF-1.4 a"));
        auto* hotspot = addHotspot<PdfHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        auto* pdf = qobject_cast<PdfHpItem*>(item.data());
        // A hotspot with no file yet starts at index 1. Index 0 is what an item shows when its
        // stored link is a local file.
        QCOMPARE(pdf->sourceBox()->currentIndex(), 1);

        ScriptedChooser chooser;
        // Each selectLocalPdf takes one answer from the queue, so two are laid in for the two
        // choices that follow. With the queue empty a choice counts as cancelled, which is used
        // further down.
        chooser.answers << QStringList(outside) << QStringList(outside);
        pdf->selectLocalPdf();
        const QString pdfFolder = m_dir.path() + QStringLiteral("/PDF");
        QCOMPARE(hotspot->getData()->link, pdfFolder + QStringLiteral("/floor.plan.pdf"));
        QVERIFY(QFileInfo(hotspot->getData()->link).isFile());
        // The same name again: the clash name.
        pdf->selectLocalPdf();
        // The clash name keeps what stands before the first dot, adds an underscore and 17 digits,
        // and ends in .pdf: floor.plan.pdf becomes floor_ and the digits, without "plan".
        QVERIFY(QRegularExpression(QStringLiteral("^floor_\\d{17}\\.pdf$"))
                    .match(QFileInfo(hotspot->getData()->link).fileName()).hasMatch());
        QVERIFY(QFileInfo(hotspot->getData()->link).isFile());

        // Chosen inside the PDF folder: used where it is.
        const QString inside = pdfFolder + QStringLiteral("/floor.plan.pdf");
        chooser.answers << QStringList(inside);
        pdf->selectLocalPdf();
        QCOMPARE(hotspot->getData()->link, inside);
        // The first copy and the one under the clash name. Choosing a file already in the folder
        // has added no third. A test that left another file there before this one runs would upset
        // the count.
        QCOMPARE(QDir(pdfFolder).entryList(QDir::Files).size(), 2);
        QVERIFY(hotspot->getData()->isUrl);

        // A cancelled choice changes nothing.
        pdf->selectLocalPdf();
        QCOMPARE(hotspot->getData()->link, inside);

        // A copy that fails says so and keeps the file the hotspot had.
        // (A plain file where the folder should be: permissions do not stop root.)
        QVERIFY(QDir().rename(pdfFolder, pdfFolder + QStringLiteral(".kept")));
        // With a file in the folder's place neither creating the folder nor copying into it can
        // succeed, whatever rights the user has.
        QVERIFY(writeFile(pdfFolder, "not a folder"));
        chooser.answers << QStringList(outside);
        QString told;
        // Started before the choice because selectLocalPdf does not return while its message is
        // open. The timer fires inside the message's own event loop, reads the text and closes it,
        // which lets the call go on.
        QTimer::singleShot(0, [&told] {
            auto* box = qobject_cast<CommonalityMessageDlg*>(QApplication::activeModalWidget());
            // On failure this leaves the lambda only; the test itself goes on and fails again at
            // the check of the text, which is then empty.
            QVERIFY(box);
            told = box->findChild<QLabel*>(QStringLiteral("lbMessage"))->text();
            box->close();
        });
        pdf->selectLocalPdf();
        // The folder is put back before the results are checked. A failing check returns at once
        // and would otherwise leave a plain file in its place for the tests that follow.
        QVERIFY(QFile::remove(pdfFolder));
        QVERIFY(QDir().rename(pdfFolder + QStringLiteral(".kept"), pdfFolder));
        QVERIFY2(told.contains(QStringLiteral("could not be copied")), qPrintable(told));
        QCOMPARE(hotspot->getData()->link, inside);
    }

    // The tour shows the file as a PDF: a web page, whatever its name, is
    // refused at the choice with the program's message, and nothing is copied.
    void pdfChoiceTakesOnlyPdfFiles()
    {
        auto* hotspot = addHotspot<PdfHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        auto* pdf = qobject_cast<PdfHpItem*>(item.data());
        const QString page("<html><script>window.top.__pwned = 1;</script></html>");
        const QString pdfFolder = m_dir.path() + QStringLiteral("/PDF");
        // Name and content must both be those of a PDF. The first entry fails on both, the second
        // has the right ending but a page inside, and the third starts like a PDF but has the
        // wrong ending.
        const struct { QString name; QByteArray content; } refused[] = {
            {QStringLiteral("evil.html"), page.toUtf8()},
            {QStringLiteral("evil.pdf"), page.toUtf8()},
            {QStringLiteral("signed.html"), "%PDF-1.4 <script>x()</script>"},
        };
        // Compared with afterwards instead of expecting an empty folder, since earlier tests share
        // it and may have left their PDFs there.
        const QStringList before = QDir(pdfFolder).entryList(QDir::Files);
        ScriptedChooser chooser;
        for (const auto& file : refused) {
            const QString outside = m_dir.path() + QStringLiteral("/elsewhere/") + file.name;
            QVERIFY(writeFile(outside, file.content));
            chooser.answers << QStringList(outside);
            QString told;
            // Again queued ahead of the call that blocks. Each turn of the loop needs its own
            // timer, as each refusal opens its own message.
            QTimer::singleShot(0, [&told] {
                auto* box = qobject_cast<CommonalityMessageDlg*>(QApplication::activeModalWidget());
                QVERIFY(box);
                told = box->findChild<QLabel*>(QStringLiteral("lbMessage"))->text();
                box->close();
            });
            pdf->selectLocalPdf();
            QVERIFY2(told.startsWith(QStringLiteral("Only a PDF file can be chosen.")) && told.contains(file.name),
                     qPrintable(told));
            // No entry is accepted, so the new hotspot's link has to stay empty through all turns.
            QVERIFY(hotspot->getData()->link.isEmpty());
            QCOMPARE(QDir(pdfFolder).entryList(QDir::Files), before);
        }
    }

    // The stored path is absolute and points to where the project used to be. What still holds is
    // the part from the PDF folder on, and the file is found by it in the folder of the open
    // project.
    void movedProjectFindsItsPdfAgain()
    {
        const QString file = m_dir.path() + QStringLiteral("/PDF/guide.pdf");
        QVERIFY(writeFile(file, "%PDF-1.4 b"));
        auto* hotspot = addHotspot<PdfHotspot>(m_scene);
        hotspot->editData()->link = QStringLiteral("/old/place/of/the/project/PDF/guide.pdf");
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        auto* pdf = qobject_cast<PdfHpItem*>(item.data());
        QCOMPARE(pdf->sourceBox()->currentIndex(), 0);
        // The full path is read from the tip, as the label itself may show a shortened one.
        QCOMPARE(pdf->localFileLabel()->toolTip(), file);

        PublishFiles files;
        const Json::Value published = hotspot->hotJson(&files);
        // The published value is relative to the tour, while the list of files pairs the real
        // source on disk with its place in the tour. Both must come from the corrected path, or
        // the tour would point to a file that was not copied.
        QCOMPARE(QString::fromStdString(published["value"].asString()), QStringLiteral("./PDF/guide.pdf"));
        QVERIFY(files.sources().contains(file));
        QVERIFY(files.targets().contains(QStringLiteral("/PDF/guide.pdf")));

        // An online address stays online.
        hotspot->editData()->link = QStringLiteral("https://example.org/PDF/guide.pdf");
        // The address ends in the same /PDF/guide.pdf as the file in the project, so this fails if
        // a link is matched by its ending alone without first telling an address from a path.
        QCOMPARE(QString::fromStdString(hotspot->hotJson(&files)["value"].asString()), hotspot->getData()->link);
    }

    void savedFileCarriesTheEdits()
    {
        auto* text = addHotspot<TextExplainHotspot>(m_scene);
        auto* link = addHotspot<CustomHotspot>(m_scene);
        QScopedPointer<HotspotItemWidget> textItem(unfoldedItem(text));
        QScopedPointer<HotspotItemWidget> linkItem(unfoldedItem(link));
        // An umlaut here and a line break in the description below show that both survive the way
        // through the file.
        qobject_cast<TextPhItem*>(textItem.data())->titleEdit()->setText(QStringLiteral("Über die Halle"));
        qobject_cast<TextPhItem*>(textItem.data())->describeEdit()->setPlainText(QStringLiteral("Zwei Zeilen\nText"));
        qobject_cast<CustomHpItem*>(linkItem.data())->urlEdit()->setPlainText(QStringLiteral("https://example.org"));

        const Json::Value saved = scenelistfixture::saveAndRead();
        const Json::Value scene = scenelistfixture::savedScene(saved, m_scene->getSceneId());
        const Json::Value& hots = scene["hots"];
        // The saved array keeps the order in which the hotspots were added, so the text hotspot is
        // entry 0 and the link entry 1.
        QCOMPARE(int(hots.size()), 2);
        QCOMPARE(QString::fromStdString(hots[0]["title"].asString()), QStringLiteral("Über die Halle"));
        // The keys are spelled this way in the project file. A key spelled differently would
        // simply read as an empty string here.
        QCOMPARE(QString::fromStdString(hots[0]["hotpint_describe"].asString()), QStringLiteral("Zwei Zeilen\nText"));
        QCOMPARE(QString::fromStdString(hots[1]["hotpint_vedio_link"].asString()), QStringLiteral("https://example.org"));
        QCOMPARE(hots[1]["isUrl"].asBool(), true);
    }

    void addressBoxesKeepOneLine_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("custom link") << 5;
        QTest::newRow("street view") << 6;
        QTest::newRow("web page") << 7;
        QTest::newRow("online PDF") << 8;
    }

    // Return in an address box adds nothing; blanks around the address stay
    // out of the project file and the tour.
    void addressBoxesKeepOneLine()
    {
        QFETCH(int, type);
        // The cast is not checked at run time and holds because the four kinds in the data rows
        // all build on CustomHotspot. A row of another kind would need a different cast.
        auto* hotspot = static_cast<CustomHotspot*>(HotspotFileFormat::create(type));
        // The factory is given only the type, so the scene has to be entered by hand before the
        // hotspot is added.
        hotspot->editHotspotData()->sceneId = scenesId(m_scene);
        addToScene(m_scene, hotspot);
        QScopedPointer<HotspotItemWidget> item(unfoldedItem(hotspot));
        item->show();
        QVERIFY(QTest::qWaitForWindowExposed(item.data()));

        // The PDF form takes its address in a line edit, the others in a text edit. The text edit
        // is the harder case, for by default it would take Return as a new line.
        QWidget* box = type == 8 ? static_cast<QWidget*>(item->findChild<QLineEdit*>(QStringLiteral("lePdfURL")))
                                 : qobject_cast<CustomHpItem*>(item.data())->urlEdit();
        QVERIFY(box && box->isVisible());
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral(" https://example.org/tour "));
        QTest::keyClick(box, Qt::Key_Return);
        QTest::keyClick(box, Qt::Key_Enter);
        // Typed after Return and Enter to show where the cursor stands: the x must follow the
        // blank directly, with no break between.
        QTest::keyClicks(box, QStringLiteral("x"));

        const QString shown = type == 8 ? static_cast<QLineEdit*>(box)->text()
                                        : static_cast<QTextEdit*>(box)->toPlainText();
        QCOMPARE(shown, QStringLiteral(" https://example.org/tour x"));
        // Removes the x again, so that the text ends in a blank and the trimming has something to
        // do at both ends.
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Return);
        const QString address = QStringLiteral("https://example.org/tour");
        // The hotspot holds the trimmed address although the box still shows the blanks. Trimming
        // the box itself would disturb someone in the middle of typing.
        QCOMPARE(hotspot->getData()->link, address);
        QVERIFY(hotspot->getData()->isUrl);
        PublishFiles files;
        QCOMPARE(QString::fromStdString(hotspot->hotJson(&files)["value"].asString()), address);
        const Json::Value saved = scenelistfixture::saveAndRead();
        const Json::Value hots = scenelistfixture::savedScene(saved, m_scene->getSceneId())["hots"];
        QCOMPARE(int(hots.size()), 1);
        QCOMPARE(QString::fromStdString(hots[0]["hotpint_vedio_link"].asString()), address);
    }

    void addressesStoredWithLineBreaksAreTrimmed_data() { addressBoxesKeepOneLine_data(); }

    // Projects saved before the boxes kept one line carry the break.
    void addressesStoredWithLineBreaksAreTrimmed()
    {
        QFETCH(int, type);
        Json::Value object(Json::objectValue);
        object["type"] = type;
        // Blank in front and both break characters behind, so a reader that strips only one kind
        // or one end fails.
        object["hotpint_vedio_link"] = " https://example.org/tour\r\n";
        // Read on its own and never added to a scene, so the test owns the hotspot and has to
        // delete it.
        QScopedPointer<AbstractHotspot> read(HotspotFileFormat::read(object, Json::Value(Json::objectValue),
                                                                     HotspotReadOptions()));
        auto* hotspot = static_cast<CustomHotspot*>(read.data());
        QVERIFY(hotspot);
        const QString address = QStringLiteral("https://example.org/tour");
        QCOMPARE(hotspot->getData()->link, address);
        PublishFiles files;
        QCOMPARE(QString::fromStdString(hotspot->hotJson(&files)["value"].asString()), address);
        // Written out again the address is trimmed too, so saving an old project once mends its
        // file.
        QCOMPARE(QString::fromStdString(HotspotFileFormat::write(hotspot)["hotpint_vedio_link"].asString()), address);

        // A break that reached the model by another road still stays out of
        // the tour; the PDF kind writes its value from its own rules.
        if (type != HotspotPdf) {
            // Goes round the reader and the boxes by writing to the data directly, which shows
            // that hotJson trims for itself and does not rely on the stored value.
            hotspot->editData()->link = QStringLiteral("https://example.org/tour\n");
            QCOMPARE(QString::fromStdString(hotspot->hotJson(nullptr)["value"].asString()), address);
        }
    }

private:
    // The item as the panel makes it: bound and folded.
    static HotspotItemWidget* createItem(AbstractHotspot* hotspot);
};

#include "hotspotitemfactory.h"

// The type picks the class of row. Binding comes before folding, and folding does not fill the
// form, so a test can attach its spies before it unfolds the item. The caller owns the result.
HotspotItemWidget* TestHotspotItems::createItem(AbstractHotspot* hotspot)
{
    HotspotItemWidget* item = createHotspotItem(hotspot->getType());
    item->bindHotspot(hotspot);
    item->setFolded(true);
    return item;
}

// The test class is declared in this source and not in a header, so its generated meta-object code
// has to be included below it.
ZLV_TEST_MAIN(TestHotspotItems)
#include "tst_hotspotitems.moc"

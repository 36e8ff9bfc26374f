// label: gui
// The folded rows of the hotspot panel as the author scans them: which kind
// each row is, and where a scene switch leads.
#include "scenelistfixture.h"

#include "abstracthotspot.h"
#include "changescenehpitem.h"
#include "hotspotcreator.h"
#include "hotspotitemwidget.h"
#include "hotspotkinds.h"
#include "hpinscenewidget.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "trunsscenehotspot.h"

#include "zlvtestmain.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScopedPointer>
#include <QSet>
#include <QTemporaryDir>

namespace {

// Returns null when the row is out of range or its list item is of another class, so callers check
// the result before using it.
HotspotItemWidget* rowWidget(QListWidget* list, int row)
{
    return dynamic_cast<HotspotItemWidget*>(list->item(row));
}

// The pictures the row's header shows, as one fingerprint.
QByteArray headerPictures(HotspotItemWidget* row)
{
    // Only pixels are fed in, label by label in findChildren order, so equal fingerprints mean the
    // same pictures in the same order.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    int pictures = 0;
    for (QLabel* label : row->header()->findChildren<QLabel*>()) {
        const QPixmap picture = label->pixmap(Qt::ReturnByValue);
        // isVisibleTo(row) asks whether the label would show if the row were shown, so a label
        // hidden inside the header is left out even when the row itself is not on screen.
        if (!label->isVisibleTo(row) || picture.isNull())
            continue;
        // One common format makes equal pixels give equal bytes; at four bytes a pixel the scan
        // lines have no padding that could bring stray bytes into the hash.
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        hash.addData(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes()));
        ++pictures;
    }
    // SHA-1 of no data is still 20 bytes long, so a header without pictures needs this explicit
    // empty result for the caller's isEmpty() check to notice it.
    return pictures > 0 ? hash.result() : QByteArray();
}

// All the words of the row's header.
QString headerText(HotspotItemWidget* row)
{
    QStringList texts;
    for (QLabel* label : row->header()->findChildren<QLabel*>()) {
        // Tooltips count as well as texts, so a check that an old name is gone covers both.
        if (label->isVisibleTo(row))
            texts << label->text() << label->toolTip();
    }
    return texts.join(QLatin1Char(' '));
}

} // namespace

class TestHotspotRows : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void eachKindHasItsOwnPictureInTheList();
    void aSwitchRowNamesTheSceneItLeadsTo();

private:
    void loadPanel();
    HotspotItemWidget* switchRow() const;

    // Shared by all the tests of this object; init() gives each test a subfolder named after its
    // function.
    QTemporaryDir m_dir;
    SceneManage* m_hall = nullptr;
    SceneManage* m_yard = nullptr;
    SceneManage* m_attic = nullptr;
    QScopedPointer<HPInSceneWidget> m_panel;
};

void TestHotspotRows::init()
{
    scenelistfixture::openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = scenelistfixture::addScene(QStringLiteral("Hall"), 1);
    m_yard = scenelistfixture::addScene(QStringLiteral("Yard"), 2);
    m_attic = scenelistfixture::addScene(QStringLiteral("Attic"), 3);
    // Walks the kinds as consecutive numbers, both ends included, and gives Hall one hotspot of
    // each; the 11 rows expected later come from this range.
    for (int type = HotspotTurnScene; type <= HotspotPicMap; ++type) {
        // The same style number for every kind: the rows differ by kind only.
        HotspotKinds::saveDefaultStyle(type, 1);
        // A scene switch also needs a target; it starts at Yard, the name the switch test looks
        // for first.
        AbstractHotspot* hp = type == HotspotTurnScene
            ? HotspotCreator::createSceneSwitch(m_hall->getSceneId(), m_yard->getSceneId())
            : HotspotCreator::create(type, m_hall->getSceneId());
        QVERIFY(hp);
        m_hall->addHotPoint(hp);
    }
}

void TestHotspotRows::cleanup()
{
    // The panel goes first, and deletions still queued are carried out next, so that its widgets
    // are gone before the project they show is closed.
    m_panel.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scenelistfixture::closeProject();
}

void TestHotspotRows::loadPanel()
{
    m_panel.reset(new HPInSceneWidget);
    m_panel->resize(340, 900);
    // Set before reloadList(), which takes no scene argument.
    m_panel->sceneId = m_hall->getSceneId();
    m_panel->show();
    m_panel->reloadList();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel.data()));
}

HotspotItemWidget* TestHotspotRows::switchRow() const
{
    // The first match is enough, since init() adds a single scene switch.
    for (int row = 0; row < m_panel->list()->count(); ++row) {
        HotspotItemWidget* item = rowWidget(m_panel->list(), row);
        if (item && item->hotspotType() == HotspotTurnScene)
            return item;
    }
    return nullptr;
}

void TestHotspotRows::eachKindHasItsOwnPictureInTheList()
{
    loadPanel();
    QCOMPARE(m_panel->list()->count(), 11);
    // Maps each fingerprint to the kind that first showed it, so a clash can name both kinds in
    // the failure message.
    QHash<QByteArray, int> kindOfPictures;
    for (int row = 0; row < m_panel->list()->count(); ++row) {
        HotspotItemWidget* item = rowWidget(m_panel->list(), row);
        QVERIFY(item);
        const QByteArray pictures = headerPictures(item);
        QVERIFY2(!pictures.isEmpty(), qPrintable(QStringLiteral("kind %1 shows no picture").arg(item->hotspotType())));
        QVERIFY2(!kindOfPictures.contains(pictures),
                 qPrintable(QStringLiteral("kinds %1 and %2 look alike in the list")
                                .arg(kindOfPictures.value(pictures))
                                .arg(item->hotspotType())));
        kindOfPictures.insert(pictures, item->hotspotType());
    }
}

void TestHotspotRows::aSwitchRowNamesTheSceneItLeadsTo()
{
    loadPanel();
    HotspotItemWidget* row = switchRow();
    QVERIFY(row);
    QVERIFY(row->isFolded());
    QVERIFY2(headerText(row).contains(QLatin1String("Yard")), qPrintable(headerText(row)));

    // Another target chosen in the row's form.
    m_panel->selectHotspot(row->hotspotId());
    // The cast gives null if no row is unfolded or the unfolded one is not a scene switch form.
    auto* form = dynamic_cast<ChangeSceneHpItem*>(m_panel->unfoldedItem());
    QVERIFY(form);
    const int attic = form->targetBox()->findText(QStringLiteral("Attic"));
    QVERIFY(attic >= 0);
    // Moving from Yard to Attic changes the index, so the box emits its signal as for a user's
    // choice; the hotspot and header must follow with no separate save step.
    form->targetBox()->setCurrentIndex(attic);
    QCOMPARE(static_cast<TrunsSceneHotspot*>(row->hotspot())->getData()->targetId, m_attic->getSceneId());
    QVERIFY2(headerText(row).contains(QLatin1String("Attic")), qPrintable(headerText(row)));
    QVERIFY(!headerText(row).contains(QLatin1String("Yard")));

    // The target renamed elsewhere; the old target's new name is no concern of the row.
    QVERIFY(m_attic->setSceneName(QStringLiteral("Loft")));
    QVERIFY(m_yard->setSceneName(QStringLiteral("Back yard")));
    QVERIFY2(headerText(row).contains(QLatin1String("Loft")), qPrintable(headerText(row)));
    // The comparison is case-sensitive: "Back yard" contains "yard" but not "Yard", so the
    // lower-case word is the one that would reveal the old target's new name.
    QVERIFY(!headerText(row).contains(QLatin1String("yard")));

    // Folded again, and in a list loaded anew, it still says so.
    m_panel->reloadList();
    // Looked up afresh, because the earlier row pointer may not outlive the reload.
    HotspotItemWidget* again = switchRow();
    QVERIFY(again);
    QVERIFY2(headerText(again).contains(QLatin1String("Loft")), qPrintable(headerText(again)));
}

ZLV_TEST_MAIN(TestHotspotRows)
#include "tst_hotspotrows.moc"

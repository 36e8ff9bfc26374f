// label: web
// timeout: 600
// The scene editor's hotspot tab in each language the program ships, at a
// small and a large window: every row's caption and detail lies within the
// row, whole or cut with "…" and told whole by its tip.
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "elidedlabel.h"
#include "hotspotcreator.h"
#include "hotspotitemwidget.h"
#include "hotspotkinds.h"
#include "hpinscenewidget.h"
#include "runtimeinfo.h"
#include "scenemanage.h"
#include "zlvapplook.h"
#include "zlvsceneeditdlg.h"
#include "zlvwebviewscene.h"

#include <QDir>
#include <QFrame>
#include <QListWidget>
#include <QPointer>
#include <QTemporaryDir>
#include <QTranslator>

using namespace scenelistfixture;
using namespace sceneeditorfixture;

namespace {

// The header's texts of the row: its caption and, when shown, its detail.
QList<ElidedLabel*> headerTexts(HotspotItemWidget* row)
{
    QList<ElidedLabel*> texts;
    for (ElidedLabel* label : row->header()->findChildren<ElidedLabel*>()) {
        // Visibility is asked relative to the row, so a row scrolled out of the list's view still
        // yields its texts, while a detail hidden inside the row is left out.
        if (label->isVisibleTo(row))
            texts << label;
    }
    return texts;
}

// The checks here return from this function only, so the caller must ask
// QTest::currentTestFailed() after each call to stop at the first bad label.
void verifyShownWithinRow(ElidedLabel* label, HotspotItemWidget* row)
{
    const QString where = QStringLiteral("kind %1, \"%2\"").arg(row->hotspotType()).arg(label->fullText());
    QVERIFY2(!label->fullText().isEmpty(), qPrintable(where));
    // Measures the text as drawn, after any cut, not the full text. The width it must fit is the
    // contents rectangle, which leaves out the label's margins.
    const int needed = label->fontMetrics().horizontalAdvance(label->text());
    QVERIFY2(needed <= label->contentsRect().width(),
             qPrintable(where + QStringLiteral(": \"%1\" needs %2 pixels, has %3")
                                    .arg(label->text())
                                    .arg(needed)
                                    .arg(label->contentsRect().width())));
    // The label may sit deeper than a direct child of the row, so its corner is mapped into the
    // row's coordinates before the two rectangles are compared.
    const QRect inRow(label->mapTo(row, QPoint(0, 0)), label->size());
    QVERIFY2(row->rect().contains(inRow), qPrintable(where));
    // The tip must match the cut both ways: a text shown whole has none, and a shortened one ends
    // in the ellipsis character and has the full text as its tip.
    if (label->text() == label->fullText()) {
        QVERIFY2(label->toolTip().isEmpty(), qPrintable(where));
    } else {
        QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(where + QStringLiteral(": ") + label->text()));
        QCOMPARE(label->toolTip(), label->fullText());
    }
}

} // namespace

class TestHotspotPanelLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void rowTextsLieWithinTheirRowsInEveryLanguage_data();
    void rowTextsLieWithinTheirRowsInEveryLanguage();

private:
    // With $ZLV_SHOT_DIR set, the tab with every row folded, from its top
    // and from its end.
    void takeShots(const QString& language, const QSize& size);

    QTemporaryDir m_dir;
    // Becomes null if the dialog is destroyed elsewhere, so the delete in cleanup() cannot hit it
    // twice.
    QPointer<ZLVSceneEditDlg> m_dlg;
    QTranslator m_translator;
    // The language found at the start, put back after each data row.
    int m_language = 0;
};

void TestHotspotPanelLanguages::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_language = RunTimeInfo::instance()->getLanguage();
}

void TestHotspotPanelLanguages::cleanup()
{
    // Runs after failed rows too, when the dialog may never have been opened; deleting null does
    // nothing. The editor goes before the project it shows is closed.
    delete m_dlg.data();
    QCoreApplication::removeTranslator(&m_translator);
    RunTimeInfo::instance()->setLanguage(m_language);
    closeProject();
}

void TestHotspotPanelLanguages::rowTextsLieWithinTheirRowsInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("translation");
    // The tag also names the row's project folder and its pictures; the number is what
    // setLanguage() and applyFont() are given.
    QTest::newRow("zh") << 1 << QStringLiteral("Chinese.qm");
    QTest::newRow("en") << 2 << QStringLiteral("English.qm");
    QTest::newRow("ja") << 3 << QStringLiteral("Japanese.qm");
}

void TestHotspotPanelLanguages::rowTextsLieWithinTheirRowsInEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, translation);
    QVERIFY(m_translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/language/") + translation));
    // Translator, language and font are set before the editor exists, so texts and widths taken
    // while it is built are already this language's.
    QCoreApplication::installTranslator(&m_translator);
    RunTimeInfo::instance()->setLanguage(language);
    ZLVAppLook::applyFont(language);

    openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentDataTag()));
    SceneManage* hall = addScene(QStringLiteral("Hall"), 1);
    SceneManage* garden = addScene(QStringLiteral("The garden behind the house, with its fountain"), 2);
    // One hotspot of each kind, the bounds included. The row count awaited below, 11, depends on
    // this range and must change with it.
    for (int type = HotspotTurnScene; type <= HotspotPicMap; ++type) {
        HotspotKinds::saveDefaultStyle(type, 1);
        // A scene switch also needs the scene it leads to, so it has its own creator.
        AbstractHotspot* hotspot = type == HotspotTurnScene
            ? HotspotCreator::createSceneSwitch(hall->getSceneId(), garden->getSceneId())
            : HotspotCreator::create(type, hall->getSceneId());
        QVERIFY(hotspot);
        hotspot->editHotspotData()->pan = 30.0 * type;
        hall->addHotPoint(hotspot);
    }
    m_dlg = openSceneEditor(hall, ZLVSceneEditDlg::HotspotsPage);
    HPInSceneWidget* panel = m_dlg->hotspotPanel();
    QVERIFY(panel);

    for (const QSize& size : {QSize(1280, 720), QSize(1920, 1080)}) {
        // A maximized window would not keep the size set next.
        m_dlg->showNormal();
        m_dlg->resize(size);
        // The window system may apply the resize later, so the rows are measured only once the
        // size is reached.
        QTRY_COMPARE_WITH_TIMEOUT(m_dlg->size(), size, zlvtest::kEventWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(panel->list()->count(), 11, zlvtest::kEventWaitMs);
        for (int row = 0; row < panel->list()->count(); ++row) {
            // A row is both a list item and a widget, hence the cast across from the item type.
            auto* item = dynamic_cast<HotspotItemWidget*>(panel->list()->item(row));
            QVERIFY(item);
            const QList<ElidedLabel*> texts = headerTexts(item);
            // Without this, a row with no visible label would pass unchecked.
            QVERIFY(!texts.isEmpty());
            for (ElidedLabel* label : texts) {
                verifyShownWithinRow(label, item);
                if (QTest::currentTestFailed())
                    return;
            }
        }
        takeShots(QLatin1String(QTest::currentDataTag()), size);
    }
}

void TestHotspotPanelLanguages::takeShots(const QString& language, const QSize& size)
{
    const QString folder = qEnvironmentVariable("ZLV_SHOT_DIR");
    if (folder.isEmpty())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(showsScene(m_dlg->panoramaPage(), m_dlg->hotspotPanel()->sceneId), zlvtest::kEventWaitMs);
    HPInSceneWidget* panel = m_dlg->hotspotPanel();
    panel->selectHotspot(-1);
    // For English at the small size this gives "hotspot-tab-en-1280x720", and the second picture
    // adds "-end".
    const QString name = QStringLiteral("hotspot-tab-%1-%2x%3").arg(language).arg(size.width()).arg(size.height());
    panel->list()->scrollToTop();
    // The page lays itself out for the new size before it is taken.
    QTest::qWait(1000);
    // The folder is not created here, so saving into a missing one fails the test.
    QVERIFY(m_dlg->grab().save(QDir(folder).filePath(name + QStringLiteral(".png"))));
    panel->list()->scrollToBottom();
    QTest::qWait(300);
    QVERIFY(m_dlg->grab().save(QDir(folder).filePath(name + QStringLiteral("-end.png"))));
}

ZLV_WEB_TEST_MAIN(TestHotspotPanelLanguages)
#include "tst_hotspotpanellanguages.moc"

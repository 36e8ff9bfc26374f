// label: gui
// The texts of the hotspot rows are cut to the room the panel gives them: a
// cut text ends in "…" and its tip tells it whole, as written; a text that
// fits is shown whole, with no tip.
#include "hotspotfixture.h"
#include "scenelistfixture.h"

#include "abstracthotspot.h"
#include "hotspotcreator.h"
#include "hotspotitemfactory.h"
#include "hotspotitemwidget.h"
#include "hpinscenewidget.h"
#include "customhotspot.h"
#include "pdfhpitem.h"
#include "scenemanage.h"
#include "testwaits.h"

#include "zlvtestmain.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWidget>

using namespace hotspotfixture;

namespace {

const QChar kEllipsis(0x2026);

// The text a tooltip shows: Qt takes a tip that looks like markup as markup.
QString shownTip(const QString& tip)
{
    QTextDocument document;
    if (Qt::mightBeRichText(tip))
        document.setHtml(tip);
    else
        document.setPlainText(tip);
    return document.toPlainText();
}

// The label's text lies within its width: the whole text and no tip, or a
// cut one with "…" and the whole text in the tip.
void verifyShown(QLabel* label, const QString& whole)
{
    const QString shown = label->text();
    const int needed = label->fontMetrics().horizontalAdvance(shown);
    QVERIFY2(needed <= label->contentsRect().width(),
             qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                            .arg(shown)
                            .arg(needed)
                            .arg(label->contentsRect().width())));
    if (shown == whole) {
        QVERIFY2(label->toolTip().isEmpty(), qPrintable(label->toolTip()));
        return;
    }
    QVERIFY2(shown.contains(kEllipsis), qPrintable(shown));
    QCOMPARE(shownTip(label->toolTip()), whole);
}

QLabel* detailLabel(HotspotItemWidget* row)
{
    return row->header()->findChild<QLabel*>(QStringLiteral("lbDetail"));
}

} // namespace

class TestHotspotCaptions : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aCaptionIsCutToItsRoomAndShownWholeWithRoom();
    void aSwitchRowTellsItsTargetsNameWholeInTheTip();
    void aLongPdfPathIsCutInItsMiddle();

private:
    void showWindow();
    // The panel as the editor's column shows it, on the hall's hotspots.
    void loadPanel();
    HotspotItemWidget* rowOfKind(int type) const;

    QTemporaryDir m_dir;
    SceneManage* m_hall = nullptr;
    SceneManage* m_garden = nullptr;
    // The editor's window: its children take the size it gives them, their
    // layouts' minimums notwithstanding.
    QScopedPointer<QWidget> m_window;
    HPInSceneWidget* m_panel = nullptr;
};

void TestHotspotCaptions::init()
{
    scenelistfixture::openProject(m_dir.path() + QLatin1Char('/') + QLatin1String(QTest::currentTestFunction()));
    m_hall = scenelistfixture::addScene(QStringLiteral("Hall"), 1);
    m_garden = scenelistfixture::addScene(QStringLiteral("Garden"), 2);
}

void TestHotspotCaptions::cleanup()
{
    m_panel = nullptr;
    m_window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    scenelistfixture::closeProject();
}

void TestHotspotCaptions::showWindow()
{
    m_window.reset(new QWidget);
    m_window->resize(1000, 700);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.data()));
}

void TestHotspotCaptions::loadPanel()
{
    showWindow();
    m_panel = new HPInSceneWidget(m_window.data());
    // The column's size in the scene editor.
    m_panel->setGeometry(0, 0, 340, 700);
    m_panel->sceneId = m_hall->getSceneId();
    m_panel->show();
    m_panel->reloadList();
}

HotspotItemWidget* TestHotspotCaptions::rowOfKind(int type) const
{
    for (int row = 0; row < m_panel->list()->count(); ++row) {
        auto* item = dynamic_cast<HotspotItemWidget*>(m_panel->list()->item(row));
        if (item && item->hotspotType() == type)
            return item;
    }
    return nullptr;
}

void TestHotspotCaptions::aCaptionIsCutToItsRoomAndShownWholeWithRoom()
{
    AbstractHotspot* hotspot = HotspotCreator::create(HotspotModelShow, m_hall->getSceneId());
    QVERIFY(hotspot);
    m_hall->addHotPoint(hotspot);
    showWindow();
    HotspotItemWidget* item = createHotspotItem(HotspotModelShow);
    item->setParent(m_window.data());
    item->bindHotspot(hotspot);
    item->setFolded(true);
    item->setGeometry(0, 0, 900, 80);
    item->show();

    QLabel* caption = item->captionLabel();
    const QString whole = caption->text();
    QCOMPARE(whole, QStringLiteral("Object Model Hotspot"));
    verifyShown(caption, whole);
    if (QTest::currentTestFailed())
        return;

    // Room for half the caption.
    const int needed = caption->fontMetrics().horizontalAdvance(whole);
    item->resize(item->width() - caption->width() + needed / 2, item->height());
    QTRY_VERIFY_WITH_TIMEOUT(caption->text() != whole, zlvtest::kEventWaitMs);
    verifyShown(caption, whole);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(caption->text().endsWith(kEllipsis), qPrintable(caption->text()));

    // Room again: the caption comes back whole and the tip goes.
    item->resize(900, item->height());
    QTRY_COMPARE_WITH_TIMEOUT(caption->text(), whole, zlvtest::kEventWaitMs);
    QVERIFY(caption->toolTip().isEmpty());
}

void TestHotspotCaptions::aSwitchRowTellsItsTargetsNameWholeInTheTip()
{
    // A name that looks like markup, too long for the row.
    const QString name = QStringLiteral("<img src=\"file:///nowhere/at/all.png\">The garden behind the house, "
                                        "with its fountain and the old roses");
    QVERIFY(m_garden->setSceneName(name));
    m_hall->addHotPoint(HotspotCreator::createSceneSwitch(m_hall->getSceneId(), m_garden->getSceneId()));
    loadPanel();
    HotspotItemWidget* row = rowOfKind(HotspotTurnScene);
    QVERIFY(row);
    QLabel* detail = detailLabel(row);
    QVERIFY(detail && detail->isVisible());
    verifyShown(detail, QStringLiteral("To ") + name);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(detail->text().endsWith(kEllipsis), qPrintable(detail->text()));

    // Renamed to a short name: shown whole, with no tip.
    QVERIFY(m_garden->setSceneName(QStringLiteral("Yard")));
    QTRY_COMPARE_WITH_TIMEOUT(detail->text(), QStringLiteral("To Yard"), zlvtest::kEventWaitMs);
    verifyShown(detail, QStringLiteral("To Yard"));
}

void TestHotspotCaptions::aLongPdfPathIsCutInItsMiddle()
{
    const QString file = m_dir.path() + QStringLiteral("/PDF/a guide for the visitors of the house and garden.pdf");
    QVERIFY(writeFile(file, "%PDF-1.4 a"));
    auto* hotspot = static_cast<CustomHotspot*>(HotspotCreator::create(HotspotPdf, m_hall->getSceneId()));
    QVERIFY(hotspot);
    QVERIFY(hotspot->setLink(file));
    // Rows enough for the list to scroll, narrowing the rows by its bar.
    for (int row = 0; row < 12; ++row)
        m_hall->addHotPoint(HotspotCreator::create(HotspotTextExplain, m_hall->getSceneId()));
    m_hall->addHotPoint(hotspot);
    loadPanel();

    // The scene's last row is the unfolded one.
    auto* pdf = dynamic_cast<PdfHpItem*>(m_panel->unfoldedItem());
    QVERIFY(pdf);
    QLabel* path = pdf->localFileLabel();
    QTRY_VERIFY_WITH_TIMEOUT(path->isVisible(), zlvtest::kEventWaitMs);
    verifyShown(path, file);
    if (QTest::currentTestFailed())
        return;
    // Where the path starts and the file's name end stay in sight.
    QVERIFY2(path->text().startsWith(file.left(4)) && path->text().endsWith(QStringLiteral("garden.pdf")),
             qPrintable(path->text()));
}

ZLV_TEST_MAIN(TestHotspotCaptions)
#include "tst_hotspotcaptions.moc"

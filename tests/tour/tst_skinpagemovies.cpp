// label: gui
// The skin page's fifteen layout pictures (three devices, five layouts) are
// movies; they play only while they are on screen, so that the page does no
// work while it is hidden.
#include "configdata.h"
#include "maindlgconfig.h"
#include "runtimeinfo.h"
#include "skinpagefixture.h"
#include "tourfixture.h"
#include "zlvtestmain.h"

#include <QLabel>
#include <QMovie>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <memory>

namespace {

QList<QLabel*> layoutPictures(const QWidget* page)
{
    static const QRegularExpression name(QStringLiteral("^lbUI(PC|Phone|Pad)_\\d$"));
    return page->findChildren<QLabel*>(name);
}

QStringList running(const QList<QLabel*>& labels)
{
    QStringList names;
    for (const QLabel* label : labels) {
        if (label->movie() && label->movie()->state() == QMovie::Running)
            names << label->objectName();
    }
    return names;
}

} // namespace

class TestSkinPageMovies : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void playOnlyWhileOnScreen();

private:
    QTemporaryDir m_dir;
};

void TestSkinPageMovies::initTestCase()
{
    QVERIFY(m_dir.isValid());
    tourfixture::openProject(m_dir.path() + QStringLiteral("/tour"));
    RunTimeInfo::instance()->setEdition(1);
    ConfigData::instance()->m_skinCustoms.clear();
    MainDlgConfig::instance()->resetDefaults();
}

void TestSkinPageMovies::cleanupTestCase()
{
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
}

void TestSkinPageMovies::playOnlyWhileOnScreen()
{
    auto page = std::make_unique<AnsweredSkinPage>();
    page->setWorkingFolder(m_dir.path());
    const QList<QLabel*> pictures = layoutPictures(page.get());
    QCOMPARE(pictures.size(), 15);
    for (const QLabel* label : pictures) {
        QVERIFY2(label->movie() && label->movie()->isValid(), qPrintable(label->objectName()));
    }
    // Built, never shown: as when the program starts on another page.
    QCOMPARE(running(pictures), QStringList());

    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    int onScreen = 0;
    for (const QLabel* label : pictures) {
        const QMovie* movie = label->movie();
        if (!label->isVisible()) {
            QVERIFY2(movie->state() != QMovie::Running, qPrintable(label->objectName()));
            continue;
        }
        ++onScreen;
        QVERIFY2(!movie->currentPixmap().isNull(), qPrintable(label->objectName()));
        // A picture of one frame has nothing to play.
        if (movie->frameCount() == 1)
            QVERIFY2(movie->state() != QMovie::Running, qPrintable(label->objectName()));
    }
    QCOMPARE(onScreen, 5);

    page->hide();
    QCOMPARE(running(pictures), QStringList());
}

ZLV_TEST_MAIN(TestSkinPageMovies)
#include "tst_skinpagemovies.moc"

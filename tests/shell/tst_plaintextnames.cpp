// label: web
// timeout: 600
#include "sceneeditorfixture.h"
#include "scenelistfixture.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "webtestsupport.h"

#include "abstracthotspot.h"
#include "commonalitymessagedlg.h"
#include "explaintextwidget.h"
#include "guidepoint.h"
#include "hpinscenewidget.h"
#include "menucontentlist.h"
#include "plaintexttip.h"
#include "problemlistdialog.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "updatadialog.h"
#include "zlvmakexconfig.h"
#include "zlvsceneeditdlg.h"
#include "zlvsetissuewidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTextDocument>

using namespace scenelistfixture;

namespace {

// What a person would see of a text shown in the given format: markup is
// taken as markup, everything else as written.
QString shownText(const QString& text, Qt::TextFormat format)
{
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich)
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

QString describe(const QObject* object)
{
    QStringList path;
    for (const QObject* o = object; o; o = o->parent())
        path.prepend(QStringLiteral("%1(%2)").arg(QLatin1String(o->metaObject()->className()), o->objectName()));
    return path.join(QLatin1Char('/'));
}

} // namespace

// Every name, title and path the user or a project file supplies is shown as
// written: a label or tooltip never takes it for markup, so a name such as
// <img src="file:///..."> cannot make a window read a local file.
class TestPlainTextNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void tipShowsTheTextAsWritten_data();
    void tipShowsTheTextAsWritten();
    void mainWindowAndItsPages();
    void sceneEditorPanels();
    void messagesNamingThem();

private:
    // Where a hostile name (or its start, when cut to fit) is held by a label
    // or a tooltip of the windows or any of their children, it must be seen
    // as written.
    QStringList misshownNames(const QList<QWidget*>& windows) const;
    void misshown(const QWidget* holder, const QString& what, const QString& text, Qt::TextFormat format,
                  QStringList* found) const;
    SceneManage* sceneNamed(const QString& name) const;

    QTemporaryDir m_dir;
    QStringList m_names;
    QString m_projectFile;
    QScopedPointer<ScriptedMainWidget> m_window;
};

void TestPlainTextNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString marker = m_dir.path() + QStringLiteral("/marker.png");
    QVERIFY(writePicture(marker, 8, 8));
    m_names = QStringList{QStringLiteral("<img src=\"file://%1\">G").arg(marker), QStringLiteral("<b>bold</b>"),
                          QStringLiteral("<a href=x>x</a>")};

    // A project file's own name cannot hold a slash.
    const QString projectName = QStringLiteral("<img src=marker.png>P");
    openProject(m_dir.path() + QStringLiteral("/tour"));
    ProjectManger* project = ProjectManger::instance();
    project->m_projectName = projectName + QStringLiteral(".zlv");
    project->m_projectFilePath = project->m_projectDir + QLatin1Char('/') + project->m_projectName;
    m_names << projectName;
    // An audio file's name has no slash either.
    m_names << QStringLiteral("<i>tune.mp3");

    SceneManage* first = addScene(m_names.at(0), 1);
    addScene(m_names.at(1), 2);
    GroupManger* group = addGroup(m_names.at(0), 3);
    addScene(m_names.at(2), 3, group);
    addGroup(m_names.at(1), 4);
    const QList<AbstractHotspot*> hotspots = sceneeditorfixture::addOneOfEachKind(first);
    QVERIFY(hotspots.size() >= 10);
    for (int i = 0; i < hotspots.size(); ++i)
        hotspots.at(i)->editHotspotData()->title = m_names.at(i % 3);
    for (const QString& name : m_names.mid(0, 3))
        addGuidePointOn(first)->title = name;
    QVERIFY(saveAndRead().isObject());
    m_projectFile = project->m_projectFilePath;
    closeProject();

    m_window.reset(new ScriptedMainWidget);
    m_window->resize(1400, 900);
    m_window->show();
    ProjectManger::instance()->load(m_projectFile);
    QVERIFY(shelltest::waitForLoad());
    QCOMPARE(ProjectManger::instance()->getAllScenes(true).size(), 3);
}

void TestPlainTextNames::cleanupTestCase()
{
    m_window.reset();
    closeProject();
}

void TestPlainTextNames::tipShowsTheTextAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << QStringLiteral("Hall 2 > Yard");
    QTest::newRow("path") << QStringLiteral("/home/tom/tours/Tom's <tour>.zlv");
    QTest::newRow("picture") << QStringLiteral("<img src=\"file:///dev/zero\">G");
    QTest::newRow("bold") << QStringLiteral("<b>bold</b>");
    QTest::newRow("escaped") << QStringLiteral("&lt;b&gt; &amp; more");
    QTest::newRow("two lines") << QStringLiteral("<i>first</i>\nsecond  line");
    QTest::newRow("empty") << QString();
}

void TestPlainTextNames::tipShowsTheTextAsWritten()
{
    QFETCH(QString, text);
    const QString tip = PlainTextTip::of(text);
    QCOMPARE(shownText(tip, Qt::AutoText), text);
    if (!Qt::mightBeRichText(text))
        QCOMPARE(tip, text);
}

void TestPlainTextNames::mainWindowAndItsPages()
{
    // The menu page's entries: a text title, and a picture title whose file
    // is missing and is then named instead.
    MenuContentList* menu = m_window->skinPage()->menuContentList();
    menu->addContentItem(m_names.at(1), MenuContentList::TextTitle, m_names.at(0), MenuContentList::UrlLink, 0);
    menu->addContentItem(m_names.at(0), MenuContentList::PictureTitle, m_names.at(2), MenuContentList::UrlLink, 0);
    // The upload account's name comes from the service.
    auto* publish = qobject_cast<ZLVSetIssueWidget*>(m_window->setIssuePage());
    QVERIFY(publish);
    publish->onLoginData(QStringLiteral("1"), QStringLiteral("json"), m_names.at(0), QString());
    // No name is to turn into markup: time for texts set on later turns of the loop to arrive.
    QTest::qWait(50);

    // The caption shows the project's name, the publish page the account's.
    QVERIFY(m_window->findChild<QLabel*>(QStringLiteral("lbCaption"))->text().contains(m_names.at(3)));
    QCOMPARE(publish->findChild<QLabel*>(QStringLiteral("lbAccount"))->text(), m_names.at(0));
    const QStringList misshown = misshownNames({m_window.data(), m_window->skinPage(), publish});
    QVERIFY2(misshown.isEmpty(), qPrintable(misshown.join(QLatin1Char('\n'))));
}

void TestPlainTextNames::sceneEditorPanels()
{
    SceneManage* scene = sceneNamed(m_names.at(0));
    QVERIFY(scene);
    scene->editData()->back_music = m_names.last();
    QPointer<ZLVSceneEditDlg> editor;
    for (int page : {int(ZLVSceneEditDlg::PropertyPage), int(ZLVSceneEditDlg::HotspotsPage),
                     int(ZLVSceneEditDlg::GuidePage)}) {
        ZLVSceneEditDlg::setLastPage(page);
        editor = new ZLVSceneEditDlg;
        editor->setScene(scene);
        editor->show();
        if (page == ZLVSceneEditDlg::HotspotsPage)
            QTRY_VERIFY_WITH_TIMEOUT(editor->hotspotPanel() && editor->hotspotPanel()->list()->count() >= 10, zlvtest::kEventWaitMs);
        if (page == ZLVSceneEditDlg::GuidePage)
            QTRY_VERIFY_WITH_TIMEOUT(editor->guideList(), zlvtest::kEventWaitMs);
        if (page == ZLVSceneEditDlg::PropertyPage)
            QCOMPARE(editor->propertyPanel()->findChild<QLabel*>(QStringLiteral("lbMusicName"))->text(), m_names.last());
        // No name is to turn into markup: time for texts set on later turns of the loop to arrive.
        QTest::qWait(100);
        const QStringList misshown = misshownNames({editor.data()});
        delete editor.data();
        QVERIFY2(misshown.isEmpty(), qPrintable(QStringLiteral("page %1:\n").arg(page) + misshown.join('\n')));
    }
}

void TestPlainTextNames::messagesNamingThem()
{
    const QString name = m_names.at(0);
    QList<QPointer<QWidget>> windows;
    windows << new CommonalityMessageDlg(name, QObject::tr("The pictures could not be saved: %1").arg(name),
                                         QStringLiteral("OK"), m_window.data());
    windows << new CommonalityMessageDlg(m_names.at(1), name + QStringLiteral(" scene already exist"),
                                         QStringLiteral("OK"), QStringLiteral("Cancel"), m_window.data());
    windows << new ProblemListDialog(name, {name, m_names.at(2)}, m_window.data());
    auto* update = new UpdataDialog(m_window.data());
    update->setVersion(m_names.at(1));
    windows << update;
    auto* progress = new ProgressDialog(m_window.data());
    progress->setLabelText(m_names.at(2));
    windows << progress;
    for (QWidget* window : windows)
        window->show();
    // No name is to turn into markup: time for texts set on later turns of the loop to arrive.
    QTest::qWait(50);

    QList<QWidget*> shown;
    for (const QPointer<QWidget>& window : windows)
        shown << window.data();
    const QStringList misshown = misshownNames(shown);
    for (const QPointer<QWidget>& window : windows)
        delete window.data();
    QVERIFY2(misshown.isEmpty(), qPrintable(misshown.join(QLatin1Char('\n'))));
}

QStringList TestPlainTextNames::misshownNames(const QList<QWidget*>& windows) const
{
    QSet<QWidget*> widgets;
    for (QWidget* window : windows) {
        widgets << window;
        const QList<QWidget*> children = window->findChildren<QWidget*>();
        widgets.unite(QSet<QWidget*>(children.begin(), children.end()));
    }
    QStringList found;
    for (QWidget* widget : qAsConst(widgets)) {
        if (auto* label = qobject_cast<QLabel*>(widget))
            misshown(widget, QStringLiteral("text"), label->text(), label->textFormat(), &found);
        misshown(widget, QStringLiteral("tooltip"), widget->toolTip(), Qt::AutoText, &found);
        auto* view = qobject_cast<QAbstractItemView*>(widget);
        if (!view || !view->model())
            continue;
        QList<QModelIndex> pending{QModelIndex()};
        while (!pending.isEmpty()) {
            const QModelIndex parent = pending.takeLast();
            for (int row = 0; row < view->model()->rowCount(parent); ++row) {
                const QModelIndex index = view->model()->index(row, 0, parent);
                misshown(widget, QStringLiteral("item tooltip"), index.data(Qt::ToolTipRole).toString(),
                         Qt::AutoText, &found);
                pending << index;
            }
        }
    }
    return found;
}

void TestPlainTextNames::misshown(const QWidget* holder, const QString& what, const QString& text,
                                  Qt::TextFormat format, QStringList* found) const
{
    if (text.isEmpty())
        return;
    const QString shown = shownText(text, format);
    for (const QString& name : m_names) {
        const QString start = name.left(5);
        if ((text.contains(start) || text.contains(start.toHtmlEscaped())) && !shown.contains(start)) {
            *found << QStringLiteral("%1 of %2: \"%3\" is shown as \"%4\"").arg(what, describe(holder), text, shown);
            return;
        }
    }
}

SceneManage* TestPlainTextNames::sceneNamed(const QString& name) const
{
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(true)) {
        if (scene->getSceneName() == name)
            return scene;
    }
    return nullptr;
}

ZLV_WEB_TEST_MAIN(TestPlainTextNames)
#include "tst_plaintextnames.moc"
#include "testwaits.h"

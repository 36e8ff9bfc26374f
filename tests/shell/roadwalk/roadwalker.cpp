/*
 * Drives the project code through a seeded random walk of user actions and checks after each step
 * that saved projects still have their files, that nothing outside the project changed, that the
 * last published tour is whole and that what the program reported is true. setUp makes and opens a
 * project, then walk alternates takeStep and checkAll. Saves enter the digest of the project text
 * and of the files it names into m_saved, where checkProjectFiles later looks up each readable
 * project file. m_swapping, m_slicedPanoramas, m_derivedPictures and m_reported hold the cases in
 * which a named file may rightly differ or lie elsewhere. killAtWrite runs operations in a child
 * process, which hands its records to the parent through a notes file.
 */
#include "roadwalker.h"

#include "filecallcounter.h"
#include "walkfiles.h"
#include "otherinstance.h"
#include "scenelistfixture.h"
#include "testwaits.h"
#include "tourfixture.h"

#include "abstracthotspot.h"
#include "fileaddress.h"
#include "floorplanstore.h"
#include "groupmanger.h"
#include "hotspotfileuse.h"
#include "hotspotmedia.h"
#include "localvideocode.h"
#include "maindlgconfig.h"
#include "mapdata.h"
#include "mapholder.h"
#include "panoramareader.h"
#include "picturesethotspot.h"
#include "projectfilereader.h"
#include "projectfileuses.h"
#include "projectjobs.h"
#include "projectfilewriter.h"
#include "projectmanger.h"
#include "projectsession.h"
#include "publishfiles.h"
#include "scenearrangement.h"
#include "scenemanage.h"
#include "scenepicturereplacer.h"
#include "storetourconfigsources.h"
#include "tourconfigwriter.h"
#include "tourfolderswap.h"
#include "tourmanifest.h"
#include "tourpublisher.h"
#include "zlvjson.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>
#include <QUrl>

#include <algorithm>

namespace roadwalk {

namespace {

// Also the name of the project's folder below the root, which is why checkOutside lists it among
// the entries allowed there.
const char kProjectName[] = "alpha";

// Gives paths relative to the folder, hidden files included, such as Scene/5/preview.jpg. The
// iterator promises no order, so the list is sorted to keep the order of findings the same between
// runs. Folders reached through a symbolic link are not entered.
QStringList filesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files << QDir(folder).relativeFilePath(it.filePath());
    }
    files.sort();
    return files;
}

// Valid JSON is not enough, the root must also hold a project. A file that fails either test
// counts as damaged: checkProjectFiles passes over it and reopen does not choose it.
bool parseProject(const QByteArray& text, Json::Value* root)
{
    return ZLVJson::parse(text, root) && ProjectFileReader::holdsProject(*root);
}

// Gives an empty string when the value is no object or lacks the key, so a caller can treat a
// missing name and an empty one alike.
QString text(const Json::Value& value, const char* key)
{
    return value.isObject() && value.isMember(key) ? ZLVJson::toQString(value[key]) : QString();
}

// Refuses a name that could lead out of the folder it belongs to. With "plan.png" the caller
// builds Map/plan.png, while "a/plan.png" or ".." adds nothing to the list.
bool isBare(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

// What a project text names, read here by its keys so that the check does
// not rest on the program's own list alone: each scene's panorama, preview
// and thumbnail, each hotspot's photos, each group's floor plan.
QStringList filesNamedIn(const Json::Value& root)
{
    // Scene 5 with imageName "a.jpg" gives Scene/5/a.jpg, and photo "b.jpg" of hotspot 7 gives
    // Photo/7/b.jpg. A scene or hotspot of another shape is passed over and the rest still counts.
    // Names may repeat here, namesOf removes the duplicates.
    QStringList named;
    const Json::Value& groups = root["groups"];
    if (!groups.isArray())
        return named;
    for (const Json::Value& group : groups) {
        const QString plan = text(group, "src");
        if (isBare(plan))
            named << QStringLiteral("Map/") + plan;
        const Json::Value& scenes = group["scenesArr"];
        if (!scenes.isArray())
            continue;
        for (const Json::Value& scene : scenes) {
            if (!scene.isObject() || !scene["sceneId"].isIntegral())
                continue;
            const QString folder = QStringLiteral("Scene/") + QString::number(scene["sceneId"].asInt64());
            const QString image = text(scene, "imageName");
            if (isBare(image))
                named << folder + QLatin1Char('/') + image;
            // The project text does not hold these two names. They are fixed, so they are added
            // for a scene with an integral id even when its imageName is missing or not bare.
            named << folder + QStringLiteral("/preview.jpg") << folder + QStringLiteral("/thumbnail.jpg");
            const Json::Value& hots = scene["hots"];
            if (!hots.isArray())
                continue;
            for (const Json::Value& hot : hots) {
                if (!hot.isObject() || !hot["hotpint_id"].isIntegral() || !hot["hotpint_image"].isArray())
                    continue;
                const QString photos = QStringLiteral("Photo/") + QString::number(hot["hotpint_id"].asInt64());
                for (const Json::Value& image : hot["hotpint_image"]) {
                    const QString name = text(image, "src");
                    if (isBare(name))
                        named << photos + QLatin1Char('/') + name;
                }
            }
        }
    }
    return named;
}

QImage panoramaPicture(int width, int height, quint32 seed)
{
    // The background and the twelve rectangles come from the seed alone, so pictures of different
    // seeds get different content. The checks depend on this: checkImport finds out which chosen
    // file became which scene by digest, not by name.
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(seed);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor::fromHsv(int(random() % 360), 120, 200));
    for (int i = 0; i < 12; ++i)
        painter.fillRect(int(random() % width), int(random() % height), 8 + int(random() % 40), 8 + int(random() % 30),
                         QColor::fromHsv(int(random() % 360), 200, 150));
    return image;
}

} // namespace

// ---------------------------------------------------------------- the user

int WalkUser::ask(const QString&, const QString& text, const QString&, const QString&)
{
    // The text is recorded first and the hook runs before an answer is taken, so the hook can
    // still put one into the queue. Answers are used up in order, and an empty queue gives
    // CenterButton.
    told << text;
    if (beforeAnswer)
        beforeAnswer();
    return answers.isEmpty() ? CenterButton : answers.takeFirst();
}

void WalkUser::waitForCopy()
{
    // Needs the session that setUp enters into the user object. The wait is bounded and its result
    // dropped, so this returns after kEventWaitMs even if no copy finished.
    QSignalSpy ended(session, &ProjectSession::copyFinished);
    ended.wait(zlvtest::kEventWaitMs);
}

// ---------------------------------------------------------------- the walk

RoadWalker::RoadWalker(quint32 seed, const QString& root)
    : m_seed(seed)
    , m_random(seed)
    , m_root(root)
    , m_project(root + QStringLiteral("/") + QLatin1String(kProjectName))
    , m_sources(root + QStringLiteral("/pictures"))
    , m_sentinel(root + QStringLiteral("/sentinel"))
    , m_tours(root + QStringLiteral("/tours"))
    , m_copies(root + QStringLiteral("/copies"))
    , m_childNotes(root + QStringLiteral("/child-notes"))
    , m_childFindings(root + QStringLiteral("/child-findings"))
    , m_user(new WalkUser)
{
}

// Running work ends first, then the session goes, and only then is the project it works on
// cleared. The project manager and the settings store are singletons that outlive the walker, so
// they are put back for the next walk in the same process.
RoadWalker::~RoadWalker()
{
    waitForRest();
    m_session.reset();
    ProjectManger::instance()->clearProject();
    MainDlgConfig::instance()->resetDefaults();
}

// Gives a number from 0 to count - 1. For a count of 1 or less it returns 0 without drawing, so a
// caller has to rule out an empty list before it uses the result as an index. One draw more or
// less anywhere shifts those that follow and gives an old seed another walk.
int RoadWalker::pick(int count)
{
    if (count <= 1)
        return 0;
    return int(m_random() % quint32(count));
}

// Appends to the step under way and drops the text when no step has begun. The separator is the
// one operationsDrawn cuts at, so the name of an operation must not contain it.
void RoadWalker::note(const QString& text)
{
    if (!m_steps.isEmpty())
        m_steps.last() += QStringLiteral(" | ") + text;
}

// m_failed stays set to the end of the walk, even after walk empties m_failures. The same rule and
// text is entered once, so two checks that meet the same break do not list it twice.
void RoadWalker::fail(const QString& rule, const QString& text)
{
    m_failed = true;
    const QString failure = QStringLiteral("[%1] %2").arg(rule, text);
    if (!m_failures.contains(failure))
        m_failures << failure;
}

// m_failures holds what the last check found, m_broken what walk gathered on the way with
// keepGoing. The replay line gives the number of steps taken, not the number asked for. A replay
// also needs the same ZLV_WALK_SKIP, since that changes what a number draws.
QString RoadWalker::report() const
{
    QString out = QStringLiteral("seed %1, step %2 of the walk\n").arg(m_seed).arg(m_steps.size());
    for (int i = 0; i < m_steps.size(); ++i)
        out += QStringLiteral("  %1. %2\n").arg(i + 1).arg(m_steps.at(i));
    if (!m_failures.isEmpty())
        out += QStringLiteral("broken after step %1:\n  ").arg(m_steps.size()) + m_failures.join(QStringLiteral("\n  "))
            + QLatin1Char('\n');
    if (!m_broken.isEmpty())
        out += QStringLiteral("broken on the way:\n  ") + m_broken.join(QStringLiteral("\n  ")) + QLatin1Char('\n');
    out += QStringLiteral("replay: tst_roadwalker --seed %1 --steps %2\n").arg(m_seed).arg(m_steps.size());
    return out;
}

// Taken before an action and handed to boxesSince after it, this count singles out the boxes shown
// in between. Before setUp there is no box answerer, and the two give 0 and an empty string.
int RoadWalker::boxesShown() const
{
    return m_boxes ? m_boxes->texts.size() : 0;
}

QString RoadWalker::boxesSince(int count) const
{
    return m_boxes ? m_boxes->texts.mid(count).join(QStringLiteral(" ")) : QString();
}

QMap<QString, int> RoadWalker::operationsDrawn() const
{
    QMap<QString, int> drawn;
    // A step reads like "import | a.jpg | 1 added" once its notes are appended. The part before
    // the first separator is the operation's name, so this one counts as "import".
    for (const QString& step : m_steps)
        ++drawn[step.section(QStringLiteral(" | "), 0, 0)];
    return drawn;
}

// The sentinel comes first, so that its digest also covers the making of the project. The project
// is made, closed and opened again through the session, so the walk starts from a file that was
// read. At the first thing that fails this returns false, and walk takes no step.
bool RoadWalker::setUp()
{
    for (const QString& folder : {m_sources, m_sentinel + QStringLiteral("/deep"), m_tours, m_copies})
        QDir().mkpath(folder);
    // Beside the project: files, and links that lead into them.
    for (const QString& name : {QStringLiteral("notes.txt"), QStringLiteral("deep/photo.jpg"),
                                QStringLiteral("alpha-old.zlv")}) {
        QFile file(m_sentinel + QLatin1Char('/') + name);
        if (!file.open(QIODevice::WriteOnly) || file.write("the user's own " + name.toUtf8()) <= 0)
            return false;
    }
    // One link lies within the sentinel and one beside the project, both leading to sentinel
    // content. Code that followed them while deleting or writing would change m_sentinelDigest's
    // counterpart at the next checkOutside.
    if (!QFile::link(m_sentinel + QStringLiteral("/notes.txt"), m_sentinel + QStringLiteral("/link-to-notes"))
        || !QFile::link(m_sentinel + QStringLiteral("/deep"), m_root + QStringLiteral("/link-to-deep")))
        return false;
    m_sentinelDigest = contentOf(m_sentinel);

    ProjectManger* project = ProjectManger::instance();
    project->clearProject();
    MainDlgConfig::instance()->resetDefaults();
    QSignalSpy made(project, &ProjectManger::sigLoadFinish);
    if (!project->newProject(QLatin1String(kProjectName), m_root) || !made.wait(zlvtest::kEventWaitMs))
        return false;
    // The path is taken before the project is closed, because loadProject needs it afterwards.
    const QString file = project->m_projectFilePath;
    if (!waitForRest())
        return false;
    project->clearProject();

    m_boxes.reset(new scenelistfixture::BoxAnswerer(1));
    m_session.reset(new ProjectSession(m_user.data()));
    // An autosave between two steps would write a text no step has entered into m_saved, and
    // checkProjectFiles would report it as unknown.
    m_session->stopAutosave();
    m_user->session = m_session.data();
    // What the main window does at the end of every load.
    connect(MainDlgConfig::instance(), &MainDlgConfig::sigLoadEnd, this,
            [this]() { m_pageUnitName = MainDlgConfig::instance()->m_unitName; });
    // Connected after the first project was made and closed: the handler uses m_session, which did
    // not exist while newProject was loading.
    connect(project, &ProjectManger::sigLoadFinish, this, [this]() { m_session->loadTourSettings(); });
    connect(project, &ProjectManger::sigReportToUser, this, [this](const QString& message) { m_reported << message; });
    if (!loadProject(file))
        return false;
    m_projectFolders << m_project;
    // The text just read becomes the first entry of m_saved. Without it the check before the first
    // step would already report a text that no save wrote.
    const QByteArray bytes = readAll(file);
    remember(bytes, namesOf(bytes, m_project));
    m_savedUnitName = MainDlgConfig::instance()->m_unitName;
    return true;
}

// Without keepGoing the walk stops after the first step that breaks a rule and leaves the findings
// in m_failures for the report. With it they move to m_broken and the walk goes on, but the result
// is still false.
bool RoadWalker::walk(int steps, bool keepGoing)
{
    if (!setUp()) {
        fail(QStringLiteral("walk"), QStringLiteral("the project could not be made"));
        return false;
    }
    // Checks the fresh project before a step changes it. This also takes the first
    // m_projectContent, with which the next check compares.
    checkAll();
    for (int i = 0; i < steps && (keepGoing || !m_failed); ++i) {
        takeStep();
        checkAll();
        if (!keepGoing || m_failures.isEmpty())
            continue;
        // Each kind of break once: the numbers in it aside.
        static const QRegularExpression numbers(QStringLiteral("[0-9]+"));
        // Failures that differ in their numbers only become one kind: "scene 12" and "scene 31"
        // both turn into "scene #", and the first alone reaches m_broken. ZLV_WALK_VERBOSE lets
        // the repeats through.
        for (const QString& failure : qAsConst(m_failures)) {
            QString kind = failure;
            kind.replace(numbers, QStringLiteral("#"));
            if (!m_brokenKinds.contains(kind) || qEnvironmentVariableIsSet("ZLV_WALK_VERBOSE")) {
                m_brokenKinds.insert(kind);
                m_broken << QStringLiteral("step %1: %2").arg(m_steps.size()).arg(failure);
            }
        }
        m_failures.clear();
    }
    return !m_failed;
}

// Draws one operation in proportion to its weight. Order, weights and number of the entries decide
// what a drawn number means, so a change to the table gives old seeds another walk. The name
// serves three ends: the step's text in the report, the key of operationsDrawn and the word to use
// in ZLV_WALK_SKIP.
void RoadWalker::takeStep()
{
    struct Choice
    {
        int weight;
        const char* name;
        std::function<void()> run;
    };
    const QList<Choice> choices{
        {10, "import", [this]() { importPanoramas(); }},
        {8, "replace picture", [this]() { replacePicture(1); }},
        {4, "replace picture twice", [this]() { replacePicture(2); }},
        {5, "add photo hotspot", [this]() { addPhotoHotspot(); }},
        {6, "swap photos", [this]() { swapPhotos(); }},
        {5, "set floor plan", [this]() { setFloorPlan(); }},
        {2, "delete floor plan", [this]() { deleteFloorPlan(); }},
        {4, "delete scene", [this]() { deleteScene(); }},
        {3, "delete hotspot", [this]() { deleteHotspot(); }},
        {3, "make group", [this]() { makeGroup(); }},
        {2, "delete group", [this]() { deleteGroup(); }},
        {3, "rename", [this]() { rename(); }},
        {4, "change tour settings", [this]() { changeTourSettings(); }},
        {14, "save", [this]() { save(); }},
        {2, "save as", [this]() { saveAs(); }},
        {3, "other program changes the file, save", [this]() { otherProgramChangesFile(); }},
        {3, "copy the project file beside", [this]() { copyBeside(); }},
        {2, "put a damaged project file beside", [this]() { putDamagedFileBeside(); }},
        {3, "publish", [this]() { publish(); }},
        {5, "kill at a write", [this]() { killAtWrite(); }},
        {5, "reopen", [this]() { reopen(); }},
        {2, "second program opens it", [this]() { secondProgramOpens(); }},
        {2, "take over a gone program's project", [this]() { takeOverFromGoneProgram(); }},
        {3, "open another project while work runs", [this]() { openOtherWhileJobRuns(); }},
        {2, "terminated during a copy", [this]() { terminateDuringCopy(); }},
        {1, "terminated during a publish", [this]() { terminateDuringPublish(); }},
        {1, "folder moved", [this]() { moveProjectFolder(false); }},
        {1, "folder copied", [this]() { moveProjectFolder(true); }},
        {2, "two videos of one name", [this]() { twoVideosOfOneName(); }},
        {3, "door pictures", [this]() { doorPictures(); }},
        {3, "album or model pictures", [this]() { albumOrModelPictures(); }},
        {2, "custom icon left for a built-in style", [this]() { customIconLeftForBuiltInStyle(); }},
    };
    // ZLV_WALK_SKIP: operations left out, by name, separated by semicolons.
    static const QStringList skipped = qEnvironmentVariable("ZLV_WALK_SKIP").split(QLatin1Char(';'), Qt::SkipEmptyParts);
    // Skipped operations must be left out here and in the loop below alike, or the drawn number
    // would not fit the weights it is measured against. The whole table adds up to 118. With
    // everything skipped the total is 0 and no step is run or entered.
    int total = 0;
    for (const Choice& choice : choices)
        total += skipped.contains(QLatin1String(choice.name)) ? 0 : choice.weight;
    // A drawn 20 passes "import" (20 - 10 = 10) and "replace picture" (10 - 8 = 2), then 2 is
    // below the 4 of "replace picture twice", which runs.
    int at = pick(total);
    for (const Choice& choice : choices) {
        if (skipped.contains(QLatin1String(choice.name)))
            continue;
        if (at < choice.weight) {
            // The step is entered before it runs, so that its notes have a line to go to. The
            // messages of earlier steps are dropped, since saveAs and reopen read their outcome
            // from what the user was told.
            m_steps << QLatin1String(choice.name);
            m_user->told.clear();
            choice.run();
            return;
        }
        at -= choice.weight;
    }
}

// The result tells whether the session and the jobs came to rest within the time. The delivery of
// events below happens either way. The session may still be missing, as in setUp, and then counts
// as not saving.
bool RoadWalker::waitForRest()
{
    ProjectManger* project = ProjectManger::instance();
    const bool rested = QTest::qWaitFor(
        [this, project]() {
            return (!m_session || !m_session->isSaving()) && !project->hasJobsRunning()
                && !ProjectJobs::instance()->hasRunning();
        },
        zlvtest::kEventWaitMs);
    // What the jobs sent last (an imported scene, a report) arrives now.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // Tasks of the pool can post events as they end, so posted events are delivered once more
    // after it is done.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    return rested;
}

// The load may finish within the call. The count is looked at first, because waiting then would be
// for a second signal that does not come. Opening settles the swaps left aside, so m_swapping is
// emptied and checkProjectFiles looks at those folders again.
bool RoadWalker::loadProject(const QString& path)
{
    QSignalSpy loaded(ProjectManger::instance(), &ProjectManger::sigLoadFinish);
    m_session->loadProject(path);
    const bool done = loaded.count() > 0 || loaded.wait(zlvtest::kEventWaitMs);
    waitForRest();
    m_swapping.clear();
    return done;
}

QString RoadWalker::openFile() const
{
    return ProjectManger::instance()->m_projectFilePath;
}

// Looks at the top level of the folder only. The order by name matters: reopen picks by index, and
// a replay has to find the same file there.
QStringList RoadWalker::projectFiles(const QString& folder) const
{
    QStringList files;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.zlv")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

// ---------------------------------------------------------------- the user's files

QString RoadWalker::newFile(NameCorpus::Kind kind, NameCorpus::Content content)
{
    const UncountedFileCalls notTheProgram;
    // Folder and name are drawn, so the same path can come up again within a walk. The later
    // picture then overwrites the earlier one on disk, which callers that make several files have
    // to allow for.
    const QString folder = m_sources + QLatin1Char('/') + m_names.folder();
    const QString name = m_names.name(kind);
    const QString path = folder + QLatin1Char('/') + name;
    const QSize size = kind == NameCorpus::Panorama ? QSize(256, 128) : QSize(40, 30);
    // The counter gives each picture of a walk its own seed: with walk seed 2 the third picture
    // uses 2 * 7919 + 3 = 15841. The sum may wrap around, which is well defined for unsigned
    // numbers.
    const QImage picture = panoramaPicture(size.width(), size.height(), m_seed * 7919u + quint32(++m_pictureCount));
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The picture is encoded in memory first, so that it can be cut or emptied below before a byte
    // reaches the disk. The encoding follows the suffix of the drawn name, and whatever is not png
    // becomes a JPG.
    if (!QDir().mkpath(folder) || !buffer.open(QIODevice::WriteOnly)
        || !picture.save(&buffer, suffix == QLatin1String("png") ? "PNG" : "JPG", 90)) {
        fail(QStringLiteral("walk"), QStringLiteral("%1 could not be made").arg(path));
        return path;
    }
    // A copy cut short, or a file with nothing in it.
    if (content == NameCorpus::Damaged)
        bytes.truncate(bytes.size() / 2);
    else if (content == NameCorpus::Empty)
        bytes.clear();
    // An emptied picture passes this test as well, since 0 bytes are expected and 0 written.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        fail(QStringLiteral("walk"), QStringLiteral("%1 could not be written").arg(path));
    return path;
}

// ---------------------------------------------------------------- operations

void RoadWalker::importPanoramas()
{
    QStringList files;
    QStringList bad;
    const int count = 1 + pick(3);
    for (int i = 0; i < count; ++i) {
        const NameCorpus::Content content = m_names.content(15);
        const QString file = newFile(NameCorpus::Panorama, content);
        files.removeAll(file); // the same name from the same folder: the last one made
        // If a path was made damaged and then made again good, the disk holds the good one.
        // Leaving the old entry in bad would make checkImport blame the program for taking it.
        bad.removeAll(file);
        files << file;
        if (content != NameCorpus::Good)
            bad << file;
    }
    note(QFileInfo(files.first()).fileName() + (files.size() > 1 ? QStringLiteral(" and %1 more").arg(files.size() - 1) : QString())
         + (bad.isEmpty() ? QString() : QStringLiteral(", %1 damaged or empty").arg(bad.size())));
    ProjectManger* project = ProjectManger::instance();
    // The ids from before the import let checkImport tell the new scenes from the old ones.
    QList<int> before;
    for (SceneManage* scene : project->getAllScenes(false))
        before << scene->getSceneId();
    QSignalSpy ended(project, &ProjectManger::sigImportEnded);
    QSignalSpy problems(project, &ProjectManger::sigImportProblems);
    project->importScenes(files);
    waitForRest();
    // The end may have been signalled during waitForRest already. Only when it was not is there a
    // reason to wait for it.
    if (ended.isEmpty() && !ended.wait(zlvtest::kEventWaitMs)) {
        fail(QStringLiteral("4"), QStringLiteral("the import did not say it ended"));
        return;
    }
    checkImport(files, bad, before, ended.first().at(0).toInt(),
                problems.isEmpty() ? QStringList() : problems.first().at(0).toStringList());
}

void RoadWalker::checkImport(const QStringList& files, const QStringList& bad, const QList<int>& scenesBefore,
                             int added, const QStringList& problems)
{
    // A new scene is traced back to its source by the digest of its panorama, so the check holds
    // even if the import stores it under another name. Chosen files of equal content, such as two
    // empty ones, share one entry, and the last one stands for them.
    QHash<QByteArray, QString> byDigest;
    for (const QString& file : files)
        byDigest.insert(digestOfEntry(file), file);
    QStringList came;
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(false)) {
        if (scenesBefore.contains(scene->getSceneId()))
            continue;
        const QString panorama = scene->sceneFolder() + QLatin1Char('/') + scene->getData()->imageName;
        const QString source = byDigest.value(digestOfEntry(panorama));
        if (source.isEmpty())
            fail(QStringLiteral("4"), QStringLiteral("the import made scene %1, whose panorama %2 is none of the chosen pictures")
                                          .arg(scene->getSceneId())
                                          .arg(panorama));
        else if (bad.contains(source))
            fail(QStringLiteral("4"), QStringLiteral("the import took the damaged %1 as scene %2")
                                          .arg(source)
                                          .arg(scene->getSceneId()));
        // A scene whose source was not found goes in as an empty string, so that the comparison
        // with the reported number counts scenes and not recognised files.
        came << source;
    }
    if (came.size() != added)
        fail(QStringLiteral("4"), QStringLiteral("the import said %1 scenes added, yet %2 came").arg(added).arg(came.size()));
    note(QStringLiteral("%1 added%2").arg(added).arg(problems.isEmpty() ? QString() : QStringLiteral(", told: ") + problems.join(QStringLiteral("; "))));
    // Every picture left out was named to the user.
    for (const QString& file : files) {
        // A message is taken to speak of a picture when it contains the file name without its
        // folder.
        const QString name = QFileInfo(file).fileName();
        if (!came.contains(file)
            && std::none_of(problems.cbegin(), problems.cend(), [&name](const QString& p) { return p.contains(name); }))
            fail(QStringLiteral("4"), QStringLiteral("the import left %1 out and said nothing of it").arg(file));
    }
}

// With times at 2 the same scene gets a second picture before a save has settled the first swap. A
// refused picture is noted and the next one still tried, so a damaged first picture does not end
// the step.
void RoadWalker::replacePicture(int times)
{
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    if (scenes.isEmpty()) {
        note(QStringLiteral("no scene: import"));
        importPanoramas();
        return;
    }
    SceneManage* scene = scenes.at(pick(scenes.size()));
    for (int i = 0; i < times; ++i) {
        const NameCorpus::Content content = m_names.content(10);
        const QString file = newFile(NameCorpus::Panorama, content);
        ScenePictureReplacer replacer(scene);
        const bool replaced = replacer.replaceWith(file);
        note(QStringLiteral("scene %1 <- %2: %3")
                 .arg(scene->getSceneId())
                 .arg(QFileInfo(file).fileName(), replaced ? QStringLiteral("replaced") : replacer.errorString()));
        if (!replaced)
            continue;
        // The saved project file still names the former picture while the folder holds the new
        // one. Until a save or an open clears this mark, checkProjectFiles passes over the scene's
        // folder.
        m_swapping.insert(QStringLiteral("Scene/%1").arg(scene->getSceneId()));
        if (content != NameCorpus::Good)
            fail(QStringLiteral("4"), QStringLiteral("the picture replacement took the damaged %1").arg(file));
        // What it said it did.
        const QString panorama = scene->sceneFolder() + QLatin1Char('/') + scene->getData()->imageName;
        // A success is not taken at its word: the scene's panorama must hold the very bytes of the
        // chosen file. For the preview and the thumbnail below only their presence is asked.
        if (digestOfEntry(panorama) != digestOf(readAll(file)))
            fail(QStringLiteral("4"), QStringLiteral("the picture replacement said done, yet %1 is not the chosen picture")
                                          .arg(panorama));
        for (const char* derived : {"/preview.jpg", "/thumbnail.jpg"}) {
            if (!QFileInfo(scene->sceneFolder() + QLatin1String(derived)).isFile())
                fail(QStringLiteral("4"), QStringLiteral("the picture replacement said done, yet %1%2 is missing")
                                              .arg(scene->sceneFolder(), QLatin1String(derived)));
        }
    }
}

void RoadWalker::addPhotoHotspot()
{
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    if (scenes.isEmpty()) {
        note(QStringLiteral("no scene: import"));
        importPanoramas();
        return;
    }
    SceneManage* scene = scenes.at(pick(scenes.size()));
    auto* album = new AlbumPhotoHotspot;
    // deleteHotspot finds the scene of a hotspot through this id, so a hotspot without it would
    // not lead back to the scene it was added to.
    album->editHotspotData()->sceneId = scene->getSceneId();
    scene->addHotPoint(album);
    note(QStringLiteral("hotspot %1 on scene %2").arg(album->getId()).arg(scene->getSceneId()));
    swapPhotosOf(album);
}

void RoadWalker::swapPhotos()
{
    QList<AbstractHotspot*> albums;
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(false)) {
        for (AbstractHotspot* hotspot : scene->getHotspots()) {
            // Only hotspots of this class take part, because swapPhotosOf compares the result with
            // getPhotoList and the photo folder.
            if (dynamic_cast<AlbumPhotoHotspot*>(hotspot))
                albums << hotspot;
        }
    }
    if (albums.isEmpty()) {
        note(QStringLiteral("no photos: a hotspot"));
        addPhotoHotspot();
        return;
    }
    swapPhotosOf(albums.at(pick(albums.size())));
}

// Serves both the new hotspot and the exchange on an old one. The hotspot's list must follow the
// order of the chosen files, as the digests are compared index by index. Unequal counts are
// reported and end the check before that, or names.at(i) could run past the end.
void RoadWalker::swapPhotosOf(AbstractHotspot* hotspot)
{
    QStringList files;
    const int count = 1 + pick(3);
    for (int i = 0; i < count; ++i) {
        const QString file = newFile(NameCorpus::Photo, m_names.content(10));
        files.removeAll(file); // the same name from the same folder: the last one made
        files << file;
    }
    QString error;
    const bool saved = HotspotMedia::savePhotos(hotspot, files, &error);
    note(QStringLiteral("photos of %1 <- %2: %3")
             .arg(hotspot->getId())
             .arg(files.size())
             .arg(saved ? QStringLiteral("saved") : error));
    if (!saved)
        return;
    // The key has the form that checkProjectFiles cuts out of a relative path: Photo/7/b.jpg
    // belongs to Photo/7.
    m_swapping.insert(QStringLiteral("Photo/%1").arg(hotspot->getId()));
    const QStringList names = hotspot->getPhotoList();
    if (names.size() != files.size()) {
        fail(QStringLiteral("4"), QStringLiteral("the photos said saved, yet hotspot %1 lists %2 of %3")
                                      .arg(hotspot->getId())
                                      .arg(names.size())
                                      .arg(files.size()));
        return;
    }
    const QString folder = AbstractHotspot::photoFolderOf(hotspot->getId());
    for (int i = 0; i < files.size(); ++i) {
        if (digestOfEntry(folder + QLatin1Char('/') + names.at(i)) != digestOf(readAll(files.at(i))))
            fail(QStringLiteral("4"), QStringLiteral("the photos said saved, yet %1/%2 is not the chosen picture")
                                          .arg(folder, names.at(i)));
    }
}

void RoadWalker::setFloorPlan()
{
    ProjectManger* project = ProjectManger::instance();
    // The list must not be empty, because pick gives 0 for an empty one too. deleteGroup leaves
    // the root group out, so that one stays to be chosen.
    GroupManger* group = project->m_groups.at(pick(project->m_groups.size()));
    const NameCorpus::Content content = m_names.content(10);
    const QString file = newFile(NameCorpus::FloorPlan, content);
    QString error;
    QSize size;
    const bool set = FloorPlanStore::setPicture(group, file, FloorPlanStore::ChooseNaming, &size, &error);
    note(QStringLiteral("group %1 <- %2: %3").arg(group->getGroupId()).arg(QFileInfo(file).fileName(), set ? QStringLiteral("set") : error));
    if (set && content != NameCorpus::Good)
        fail(QStringLiteral("4"), QStringLiteral("the floor plan took the damaged %1").arg(file));
    // The path is asked of the store after the call, since the stored name is the store's choice
    // and need not be that of the chosen file.
    if (set && digestOfEntry(FloorPlanStore::planPath(group)) != digestOf(readAll(file)))
        fail(QStringLiteral("4"), QStringLiteral("the floor plan said set, yet %1 is not the chosen picture")
                                      .arg(FloorPlanStore::planPath(group)));
}

void RoadWalker::deleteFloorPlan()
{
    QList<GroupManger*> withPlan;
    for (GroupManger* group : ProjectManger::instance()->m_groups) {
        // An empty path means that the group has no plan. Such groups are left out, so the step
        // does nothing only when no group has one.
        if (!FloorPlanStore::planPath(group).isEmpty())
            withPlan << group;
    }
    if (withPlan.isEmpty()) {
        note(QStringLiteral("no plan"));
        return;
    }
    GroupManger* group = withPlan.at(pick(withPlan.size()));
    note(QStringLiteral("group %1").arg(group->getGroupId()));
    FloorPlanStore::deletePlan(group);
}

void RoadWalker::deleteScene()
{
    const QList<SceneManage*> scenes = ProjectManger::instance()->getAllScenes(false);
    if (scenes.isEmpty()) {
        note(QStringLiteral("no scene"));
        return;
    }
    SceneManage* scene = scenes.at(pick(scenes.size()));
    note(QStringLiteral("scene %1").arg(scene->getSceneId()));
    // A refusal is noted and breaks no rule by itself. The checks after the step judge the files
    // whichever way this went.
    if (!scene->getOwner()->deleteScene(scene, true, true))
        note(QStringLiteral("not deleted"));
}

void RoadWalker::deleteHotspot()
{
    QList<AbstractHotspot*> hotspots;
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(false))
        hotspots << scene->getHotspots();
    if (hotspots.isEmpty()) {
        note(QStringLiteral("no hotspot"));
        return;
    }
    AbstractHotspot* hotspot = hotspots.at(pick(hotspots.size()));
    SceneManage* scene = ProjectManger::instance()->findScene(hotspot->getHotspotData()->sceneId);
    note(QStringLiteral("hotspot %1").arg(hotspot->getId()));
    if (!scene)
        return;
    // As the hotspot panel does: its media go on the list once it is out.
    const QStringList media = hotspot->projectMedia();
    // If the removal fails the media stay off the list, because the hotspot is still in its scene
    // and uses them.
    if (scene->removeHotspotById(hotspot->getId()))
        HotspotFileUse::queueFilesOfRemovedHotspot(media, hotspot);
}

void RoadWalker::makeGroup()
{
    ProjectManger* project = ProjectManger::instance();
    GroupManger* group = SceneArrangement::createGroup();
    group->editData()->group_name = QStringLiteral("Floor %1").arg(pick(100));
    note(QStringLiteral("group %1").arg(group->getGroupId()));
    const QList<SceneManage*> rootScenes = project->getRootGroup()->getScenes();
    // Where the root group has scenes, one is moved into the new group, so that a later
    // deleteGroup has scenes to delete or to keep.
    if (!rootScenes.isEmpty()) {
        SceneManage* scene = rootScenes.at(pick(rootScenes.size()));
        const bool moved = project->getRootGroup()->moveScene(scene->getSceneId(), group->getGroupId());
        note(QStringLiteral("scene %1 %2").arg(scene->getSceneId()).arg(moved ? "moved in" : "not moved"));
    }
}

void RoadWalker::deleteGroup()
{
    ProjectManger* project = ProjectManger::instance();
    QList<GroupManger*> groups;
    for (GroupManger* group : project->m_groups) {
        // The root group is no candidate, as the scenes outside the other groups live there.
        if (!group->isRoot())
            groups << group;
    }
    if (groups.isEmpty()) {
        note(QStringLiteral("no group"));
        return;
    }
    GroupManger* group = groups.at(pick(groups.size()));
    const bool withScenes = chance(50);
    note(QStringLiteral("group %1 %2").arg(group->getGroupId()).arg(withScenes ? "with its scenes" : "dissolved"));
    const bool done = withScenes ? SceneArrangement::deleteGroupWithScenes(group) : SceneArrangement::dissolveGroup(group);
    if (!done)
        note(QStringLiteral("not done"));
}

void RoadWalker::rename()
{
    ProjectManger* project = ProjectManger::instance();
    const QList<SceneManage*> scenes = project->getAllScenes(false);
    // The name holds characters beyond ASCII, so a later save has to carry them into the file
    // unchanged to pass the comparison with the expected text.
    const QString name = QStringLiteral("Room %1 – 部屋").arg(pick(1000));
    // chance is not asked when there is no scene, so the number of draws depends on the state of
    // the project. A replay reaches the same state at the same step and therefore draws alike.
    if (!scenes.isEmpty() && chance(70)) {
        SceneManage* scene = scenes.at(pick(scenes.size()));
        note(QStringLiteral("scene %1: %2").arg(scene->getSceneId()).arg(name));
        scene->setSceneName(name);
        return;
    }
    GroupManger* group = project->m_groups.at(pick(project->m_groups.size()));
    note(QStringLiteral("group %1: %2").arg(group->getGroupId()).arg(name));
    group->editData()->group_name = name;
}

void RoadWalker::changeTourSettings()
{
    // This is the name the user sees, not yet one that was written. It moves to m_savedUnitName
    // only when the session reports a save, and a load replaces it with the name read from the
    // store.
    m_pageUnitName = QStringLiteral("Studio %1").arg(pick(100000));
    // The publish page writes the store as the user types.
    MainDlgConfig::instance()->m_unitName = m_pageUnitName;
    note(m_pageUnitName);
}

// Saves through the session and then holds the program to the outcome it signalled. A reload of
// the other program's file or a save without a reported write ends the check early. A reported
// write is compared with the disk, and a reported save with the tour settings too.
void RoadWalker::save()
{
    ProjectManger* project = ProjectManger::instance();
    // The expected text and the digests of what it names are entered before the save. A save can
    // put this text on disk and still not end in success, and checkProjectFiles must then know it.
    const QByteArray before = expectedText(project->m_projectName);
    const SavedNames namesBefore = namesOf(before, m_project);
    remember(before, namesBefore);
    // A project as it was read is not written again.
    const bool unchanged = !project->isModified();
    const QString fileBefore = openFile();
    const QByteArray bytesBefore = readAll(fileBefore);
    // The spies stand before the call, because the outcome can be signalled while save is still
    // running.
    QSignalSpy saved(m_session.data(), &ProjectSession::saved);
    QSignalSpy written(project, &ProjectManger::sigSaveSuccess);
    QSignalSpy failed(project, &ProjectManger::sigSaveFailed);
    QSignalSpy changed(project, &ProjectManger::sigFileChangedOnDisk);
    QSignalSpy reloaded(project, &ProjectManger::sigLoadFinish);
    m_session->save();
    waitForRest();
    (void)QTest::qWaitFor([&]() { return !written.isEmpty() || !failed.isEmpty() || !changed.isEmpty(); },
                    zlvtest::kEventWaitMs);
    waitForRest();
    note(QStringLiteral("%1%2%3%4")
             .arg(written.isEmpty() ? "" : "written ", failed.isEmpty() ? "" : "failed ",
                  changed.isEmpty() ? "" : "changed on disk ", saved.isEmpty() ? "" : "saved"));
    // The model now comes from the other program's file, so the text taken above says nothing
    // about it. Loading has settled the swaps as well.
    if (!reloaded.isEmpty()) {
        note(QStringLiteral("theirs loaded"));
        m_swapping.clear();
        return;
    }
    // Nothing was reported as written, so there is no claim to check. m_swapping stays as it is,
    // because the saved file still names the former pictures.
    if (written.isEmpty())
        return;
    // For an unmodified project success may be signalled while the file keeps its bytes. These
    // need not equal the expected text: after otherProgramChangesFile a loaded file ends in one
    // newline more than the model would write.
    if (unchanged && openFile() == fileBefore && readAll(fileBefore) == bytesBefore) {
        m_swapping.clear();
    } else {
        checkReportedSave(before, namesBefore);
    }
    // This signal covers the tour settings too, so the file must now hold the name on the page.
    // What a killed child may have written before is replaced by it and no longer accepted.
    if (!saved.isEmpty()) {
        Json::Value settings;
        ZLVJson::parse(readAll(MainDlgConfig::instance()->settingsFilePath()), &settings);
        if (text(settings, "unit_name") != m_pageUnitName)
            fail(QStringLiteral("4"), QStringLiteral("the save said saved, yet the tour settings hold \"%1\", not \"%2\"")
                                          .arg(text(settings, "unit_name"), m_pageUnitName));
        m_savedUnitName = m_pageUnitName;
        m_childUnitNames.clear();
    }
}

// Tests a reported write from the outside in: the file holds the model's text, the model is no
// longer modified, what the text names is there, and a text that stayed the same still finds the
// same contents. A wrong text ends the check, since the names in it would prove nothing about this
// save.
void RoadWalker::checkReportedSave(const QByteArray& textBefore, const SavedNames& namesBefore)
{
    ProjectManger* project = ProjectManger::instance();
    const QString file = project->m_projectFilePath;
    const QByteArray onDisk = readAll(file);
    const QByteArray now = expectedText(project->m_projectName);
    if (onDisk != now) {
        fail(QStringLiteral("4"), QStringLiteral("the save said written, yet %1 is not the text the model writes").arg(file));
        return;
    }
    if (project->isModified())
        fail(QStringLiteral("4"), QStringLiteral("the save said written, yet the project is still modified"));
    const SavedNames names = namesOf(onDisk, m_project);
    for (const QString& missing : names.missingAtSave) {
        if (keptAsideWhereTold(m_project, missing))
            continue;
        fail(QStringLiteral("4"), QStringLiteral("the save of %1 said written, yet %2, which it names, is not there")
                                      .arg(QFileInfo(file).fileName(), missing));
    }
    // Equal texts name the same entries, so the digests can be compared pair by pair. A file that
    // vanished gives an empty value and differs as well. When the text did change, other contents
    // can be what the save was for, and the comparison is left out.
    if (onDisk == textBefore) {
        // The save itself changed nothing the file names.
        for (auto it = namesBefore.files.cbegin(); it != namesBefore.files.cend(); ++it) {
            if (names.files.value(it.key()) != it.value())
                fail(QStringLiteral("1"), QStringLiteral("the save of %1 changed %2, which it names")
                                              .arg(QFileInfo(file).fileName(), it.key()));
        }
    }
    // Replaces what was entered before the save, so that later checks compare with the contents
    // the save left behind.
    remember(onDisk, names);
    m_swapping.clear();
}

void RoadWalker::saveAs()
{
    const QString name = QStringLiteral("copy%1").arg(++m_copyCount);
    const QString target = m_copies + QLatin1Char('/') + name;
    note(name);
    m_session->saveProjectAs(target);
    waitForRest();
    // The outcome is known only from the last message to the user. The beginning of that sentence
    // must match the program's wording, or a successful copy would be noted and never checked.
    const bool said = !m_user->told.isEmpty() && m_user->told.last().startsWith(QStringLiteral("The copy of the project is saved in"));
    note(said ? QStringLiteral("saved") : m_user->told.value(0));
    const QString copyFile = target + QLatin1Char('/') + name + QStringLiteral(".zlv");
    if (!said)
        return;
    const QByteArray bytes = readAll(copyFile);
    Json::Value root;
    if (!parseProject(bytes, &root)) {
        fail(QStringLiteral("4"), QStringLiteral("Save As said saved, yet %1 is no project file").arg(copyFile));
        return;
    }
    const SavedNames names = namesOf(bytes, target);
    for (const QString& missing : names.missingAtSave) {
        if (!keptAsideWhereTold(target, missing))
            fail(QStringLiteral("4"), QStringLiteral("Save As said saved, yet %1, which the copy names, is not there").arg(missing));
    }
    // The copy holds the files the open project shows now.
    for (auto it = names.files.cbegin(); it != names.files.cend(); ++it) {
        // A folder has no digest to compare, and neither has an entry whose digest is empty.
        if (it.value().isEmpty() || it.value() == "dir")
            continue;
        const QString original = m_project + QLatin1Char('/') + it.key();
        if (QFileInfo(original).isFile() && digestOfEntry(original) != it.value())
            fail(QStringLiteral("4"), QStringLiteral("Save As copied %1 with other content than the project's").arg(it.key()));
    }
    remember(bytes, names);
    // From now on checkAll looks at the copy after each step, so work on the open project must
    // leave the files of the copy alone.
    m_projectFolders << target;
}

void RoadWalker::otherProgramChangesFile()
{
    const QString file = openFile();
    const QByteArray before = readAll(file);
    // One more newline leaves the project the same when read, yet gives the file another digest.
    // The program sees a changed file, and m_saved needs a second entry for it.
    const QByteArray theirs = before + "\n";
    if (!zlvtest::otherInstanceSaves(file, theirs)) {
        fail(QStringLiteral("walk"), QStringLiteral("the other program could not write %1").arg(file));
        return;
    }
    // Their text names what the file named.
    const auto known = m_saved.constFind(digestOf(before));
    if (known != m_saved.cend())
        m_saved.insert(digestOf(theirs), known.value());
    // Each list holds the answers to the questions in the order they are asked, and roadNames must
    // keep the same order. Of five roads the copy takes two places, so it is drawn twice as often
    // as each of the others.
    static const QList<QList<int>> roads{{1}, {0, 1}, {0, 1}, {0, 0}, {-1}};
    static const QStringList roadNames{"load theirs", "save mine as a copy", "save mine as a copy", "overwrite", "keep"};
    const int road = pick(roads.size());
    m_user->answers = roads.at(road);
    note(roadNames.at(road));
    save();
    // A question that was not asked leaves its answer in the queue, where the next question of
    // another step would take it.
    m_user->answers.clear();
}

void RoadWalker::copyBeside()
{
    // The copy has the same bytes as the open file, so m_saved already knows its digest. It is
    // checked from now on, and keeps naming its files after the open project has let go of them.
    // That is the point of the step: those files must stay.
    const QString file = openFile();
    if (!QFileInfo(file).isFile()) {
        note(QStringLiteral("no file"));
        return;
    }
    QString copy;
    int n = 1;
    do {
        copy = m_project + QStringLiteral("/alpha-backup%1.zlv").arg(n++);
    } while (QFileInfo::exists(copy));
    note(QFileInfo(file).fileName() + QStringLiteral(" -> ") + QFileInfo(copy).fileName());
    if (!QFile::copy(file, copy))
        fail(QStringLiteral("walk"), QStringLiteral("%1 could not be copied").arg(file));
}

void RoadWalker::putDamagedFileBeside()
{
    // A backup cut short: it names what the project named, and cannot be read.
    const QByteArray bytes = readAll(openFile());
    const QString damaged = m_project + QStringLiteral("/alpha-cut%1.zlv").arg(++m_damagedCount);
    QFile file(damaged);
    // Cutting 40 bytes off the end leaves the JSON open: of 1000 bytes 960 remain. A text shorter
    // than 80 bytes is reported instead of being cut.
    if (bytes.size() < 80 || !file.open(QIODevice::WriteOnly) || file.write(bytes.left(bytes.size() - 40)) <= 0)
        fail(QStringLiteral("walk"), QStringLiteral("%1 could not be written").arg(damaged));
    note(QFileInfo(damaged).fileName());
    // What it may name: the folder as it is now.
    const QMap<QString, QByteArray> content = contentOf(m_project);
    // One path can have several contents here, because each damaged file adds the folder as it was
    // at that time. checkRemovalsBesideDamagedFile asks for the pair of path and content.
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        m_contentAtDamage.insert(it.key(), it.value());
}

void RoadWalker::publish()
{
    ProjectManger* project = ProjectManger::instance();
    MainDlgConfig* store = MainDlgConfig::instance();
    // Taken before the publish, which can cut panoramas into tiles and remove them. Afterwards
    // nothing on disk would tell what content a missing panorama had.
    const QHash<QString, QByteArray> panoramas = panoramasNow();
    StoreTourConfigSources sources = StoreTourConfigSources::forOpenProject(store);
    TourConfigWriter writer;
    if (!writer.write(sources, true, true)) {
        note(QStringLiteral("configuration not written: ") + writer.errorString());
        return;
    }
    PublishFiles files = writer.publishFiles();
    const QList<SceneManage*> scenes = project->getAllScenes(true);
    if (!scenes.isEmpty())
        (void)TourPublisher::writeCoverPicture(scenes.first()->getSceneId(), files);

    PublishSettings settings;
    settings.title = QStringLiteral("Walk");
    settings.fileName = chance(50) ? QStringLiteral("walk") : QStringLiteral("tour");
    // An empty folder sends the tour to the project's own Output, while m_tours lies outside the
    // project. The folder question is answered yes further down, so a tour already in the place
    // does not hold up the walk.
    settings.folder = chance(50) ? m_tours : QString();
    settings.openOutput = false;
    TourPublisher publisher;
    connect(&publisher, &TourPublisher::folderQuestion, &publisher,
            [&publisher](const QString&, const QString&) { publisher.answerFolderQuestion(true); });
    QSignalSpy finished(&publisher, &TourPublisher::finished);
    publisher.setFiles(files);
    publisher.start(settings);
    // After a timeout the publisher is stopped and waited for, because it is a local object and
    // would otherwise go out of scope with its work under way.
    if (!finished.wait(zlvtest::kEventWaitMs * 2)) {
        fail(QStringLiteral("walk"), QStringLiteral("the publish did not end"));
        publisher.stopAndWait();
        return;
    }
    publisher.waitForEnd();
    const PublishOutcome outcome = publisher.outcome();
    note(QStringLiteral("%1 into %2: %3")
             .arg(settings.fileName, settings.folder.isEmpty() ? QStringLiteral("Output") : QStringLiteral("tours"),
                  outcome.publishedFolder.isEmpty() ? QStringLiteral("no tour")
                      : outcome.publishedComplete   ? QStringLiteral("complete")
                                                    : outcome.problems.join(QStringLiteral("; "))));
    // Done before the outcome is judged: a publish that made no tour can have cut panoramas before
    // it gave up.
    takeSlicedPanoramas(panoramas);
    if (outcome.publishedFolder.isEmpty())
        return;
    m_lastTour = outcome.publishedFolder;
    m_lastTourComplete = outcome.publishedComplete;
    if (!QFileInfo(m_lastTour + QLatin1Char('/') + settings.fileName + QStringLiteral(".html")).isFile()
        || !QFileInfo(m_lastTour + QStringLiteral("/Config/config.txt")).isFile())
        fail(QStringLiteral("4"), QStringLiteral("the publish said it wrote %1, yet its page or configuration is missing")
                                      .arg(m_lastTour));
    if (outcome.publishedComplete) {
        // A target is joined to the folder without a separator, so it has to begin with a slash.
        for (const QString& target : files.targets()) {
            if (!QFileInfo::exists(m_lastTour + target))
                fail(QStringLiteral("4"), QStringLiteral("the publish said complete, yet %1 is not in the tour").arg(target));
        }
    }
    // Right after the publish the tour can be compared with the project file by file. The checks
    // after later steps leave that part out.
    checkTour(true);
}

QHash<QString, QByteArray> RoadWalker::panoramasNow(const QString& folder) const
{
    // Scene ids and image names come from the open project, only the place of the files comes from
    // the argument. The folder therefore has to be that project's or one of the same content. The
    // keys are relative, such as Scene/5/a.jpg, and a panorama that is not there is left out.
    const QString base = folder.isEmpty() ? m_project : folder;
    QHash<QString, QByteArray> panoramas;
    for (SceneManage* scene : ProjectManger::instance()->getAllScenes(false)) {
        const QString relative = QStringLiteral("Scene/%1/").arg(scene->getSceneId()) + scene->getData()->imageName;
        const QString path = base + QLatin1Char('/') + relative;
        if (QFileInfo(path).isFile()) {
            panoramas.insert(relative, digestOfEntry(path));
            // Known before a publish cuts it into tiles and it is gone.
            learnDerivedPictures(path);
        }
    }
    return panoramas;
}

void RoadWalker::takeSlicedPanoramas(const QHash<QString, QByteArray>& before, const QString& folder)
{
    const QString base = folder.isEmpty() ? m_project : folder;
    // Cut into tiles: the panorama is gone, its scene has its tiles.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const QString path = base + QLatin1Char('/') + it.key();
        // Both conditions are needed. A panorama that is gone without tiles in its folder was
        // lost, not cut, and stays out of the record so that the checks still report it. QDir
        // calls a missing folder empty too.
        if (!QFileInfo::exists(path) && !QDir(QFileInfo(path).path() + QStringLiteral("/1")).isEmpty())
            m_slicedPanoramas.insert(it.key(), it.value());
    }
}

// ---------------------------------------------------------------- a kill

RoadWalker::Operation RoadWalker::childOperation(QString* name)
{
    struct Choice
    {
        const char* name;
        Operation run;
    };
    // The entries have no weights and are equally likely. They change files or settings of the
    // project, while killAtWrite itself decides whether a save and a publish follow. The caller
    // gets the closure and runs it later within the child, so nothing happens here.
    const QList<Choice> choices{
        {"replace picture", [this]() { replacePicture(1); }},
        {"replace picture twice", [this]() { replacePicture(2); }},
        {"swap photos", [this]() { swapPhotos(); }},
        {"set floor plan", [this]() { setFloorPlan(); }},
        {"delete scene", [this]() { deleteScene(); }},
        {"delete hotspot", [this]() { deleteHotspot(); }},
        {"delete group", [this]() { deleteGroup(); }},
        {"import", [this]() { importPanoramas(); }},
        {"change tour settings", [this]() { changeTourSettings(); }},
    };
    const Choice& choice = choices.at(pick(choices.size()));
    *name = QLatin1String(choice.name);
    return choice.run;
}

// Lets one or two operations, mostly with a save and sometimes with a publish, run in a child that
// is to end at a chosen file call. The parent then takes over what the child noted, opens the
// project as after a restart, and the regular checks judge what the kill left on disk.
void RoadWalker::killAtWrite()
{
    QStringList names;
    QList<Operation> operations;
    const int count = 1 + pick(2);
    for (int i = 0; i < count; ++i) {
        QString name;
        operations << childOperation(&name);
        names << name;
    }
    const bool saves = chance(85);
    const bool publishes = chance(25);
    if (saves)
        names << QStringLiteral("save");
    if (publishes)
        names << QStringLiteral("publish");
    // The call is drawn from 1 to 120. When the operations make fewer, the child runs to its end,
    // which is noted and breaks no rule.
    const int stopAt = 1 + pick(120);
    const QString file = openFile();
    note(QStringLiteral("at call %1 of [%2]").arg(stopAt).arg(names.join(QStringLiteral(", "))));
    waitForRest();
    // Notes of an earlier child must be gone, or they would be read as this one's if it dies
    // before writing its own.
    QFile::remove(m_childNotes);

    const ChildEnd end = runKilledAtFileCall(
        stopAt,
        [&]() {
            // What the operations change in the members stays with the child. The parent learns of
            // it through the files on disk and through the notes.
            for (const Operation& operation : operations)
                operation();
            if (saves) {
                ProjectManger* project = ProjectManger::instance();
                // Noted before the save begins, because the child may die in the middle of it. The
                // parent can then find the old or the new text in the file and has to know both.
                const QByteArray text = expectedText(project->m_projectName);
                remember(text, namesOf(text, m_project));
                m_childUnitNames << m_pageUnitName;
                writeChildNotes();
                m_session->save();
                waitForRest();
            }
            if (publishes) {
                // The panoramas as they are before the publish. The parent compares them with the
                // disk to find out which ones the child had cut before it ended.
                m_sliceCandidates = panoramasNow();
                writeChildNotes();
                publish();
            }
            return true;
        },
        300);
    // The notes come first, as they bring m_sliceCandidates. These are compared while the folder
    // is still as the child left it, before the load below changes anything. They are emptied
    // afterwards, so that a later child without a publish brings none.
    readChildNotes();
    takeSlicedPanoramas(m_sliceCandidates);
    m_sliceCandidates.clear();
    note(end == ChildEnd::Killed ? QStringLiteral("killed") : end == ChildEnd::Finished ? QStringLiteral("ran to its end")
                                                                                         : QStringLiteral("child failed"));
    if (end == ChildEnd::Failed)
        fail(QStringLiteral("walk"), QStringLiteral("the child crashed or did not end"));
    // The program starts again and opens the file it had open.
    if (!loadProject(file))
        fail(QStringLiteral("4"), QStringLiteral("%1 does not open after the kill").arg(file));
    checkTourSettings();
}

// readChildNotes reads the fields in this very order, so a change here needs the same change
// there. Opening the file empties it, and each call therefore writes the complete record, with the
// entries of m_saved the child began with.
void RoadWalker::writeChildNotes() const
{
    const UncountedFileCalls notTheProgram;
    QFile notes(m_childNotes);
    if (!notes.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&notes);
    out << m_childUnitNames << m_sliceCandidates << m_derivedPictures << quint32(m_saved.size());
    for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it)
        out << it.key() << it.value().folder << it.value().files << it.value().missingAtSave;
    // The bytes must have left the buffer of this object before the caller goes on to the
    // operation in which the child may be killed.
    notes.flush();
}

// A missing file is normal: the child neither saved nor published, or ended before it came to
// that. The members then stay as they are.
void RoadWalker::readChildNotes()
{
    QFile notes(m_childNotes);
    if (!notes.open(QIODevice::ReadOnly))
        return;
    QDataStream in(&notes);
    QStringList unitNames;
    quint32 count = 0;
    QHash<QByteArray, QStringList> derived;
    in >> unitNames >> m_sliceCandidates >> derived >> count;
    // Adds to what the parent knows and replaces entries of the same digest, where
    // m_sliceCandidates above is taken over whole.
    m_derivedPictures.insert(derived);
    m_childUnitNames << unitNames;
    // The count says how many entries should follow. A record cut short sets the stream's status,
    // which ends the loop and keeps a half-read entry out of m_saved.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QByteArray key;
        SavedNames names;
        in >> key >> names.folder >> names.files >> names.missingAtSave;
        if (in.status() == QDataStream::Ok)
            m_saved.insert(key, names);
    }
}

// ---------------------------------------------------------------- reopen

void RoadWalker::reopen()
{
    // A damaged file is no candidate, so a target that does not open counts against the program.
    // One target in the list is usually the open file itself, for which the walk plays a restart
    // instead of a change of project.
    ProjectManger* project = ProjectManger::instance();
    QStringList readable;
    for (const QString& file : projectFiles(m_project)) {
        Json::Value root;
        if (parseProject(readAll(file), &root))
            readable << file;
    }
    if (readable.isEmpty()) {
        note(QStringLiteral("nothing to open"));
        return;
    }
    const QString target = readable.at(pick(readable.size()));
    const bool saveFirst = chance(50);
    note(QFileInfo(target).fileName() + (saveFirst ? QStringLiteral(", changes saved") : QStringLiteral(", changes not saved")));
    // A save may come first, on this thread.
    const QByteArray before = expectedText(project->m_projectName);
    const SavedNames namesBefore = namesOf(before, m_project);
    remember(before, namesBefore);
    // This and the next value are read before the open, because loading puts the name of the
    // opened project on the page and replaces the modified state.
    const QString unitBefore = m_pageUnitName;
    const bool modified = m_session->hasUnsavedChanges();
    bool opened = false;
    // Answer 1 saves the changes and 0 drops them. If nothing is asked the answer stays in the
    // queue and is cleared below.
    m_user->answers = {saveFirst ? 1 : 0};
    if (target == openFile()) {
        // The program is closed and started again.
        if (m_session->settleBeforeClose()) {
            opened = loadProject(target);
            if (!opened)
                fail(QStringLiteral("4"), QStringLiteral("%1 does not open").arg(target));
        }
    } else {
        QSignalSpy loaded(project, &ProjectManger::sigLoadFinish);
        m_session->openProject(target);
        // A load under way has closed the project already.
        const bool loading = !loaded.isEmpty() || !project->isProjectOpen();
        // A refused open sends no signal and leaves the project open, so waiting for one would
        // only use up the timeout. The wait is for a load that has begun and not yet ended.
        opened = loading && (!loaded.isEmpty() || loaded.wait(zlvtest::kEventWaitMs));
        waitForRest();
        if (opened)
            m_swapping.clear();
    }
    m_user->answers.clear();
    // The program may decline to close or to open another file. That is noted with what it told
    // the user, and since nothing was loaded, m_swapping and the expected settings stay as they
    // were.
    if (!opened) {
        note(QStringLiteral("stays open: ") + m_user->told.join(QStringLiteral("; ")));
        return;
    }
    // Asked whether to load the other program's file, the walk takes theirs:
    // nothing of this session's, the tour settings included, was written.
    const bool theirsLoaded = std::any_of(m_user->told.cbegin(), m_user->told.cend(), [](const QString& text) {
        return text.startsWith(QStringLiteral("Another program changed the project file"));
    });
    // The page's name was written only if there was something to save, the answer was to save, and
    // the other program's file was not taken. In the other cases the last saved name is still the
    // one that has to be read back.
    if (modified && saveFirst && !theirsLoaded) {
        m_savedUnitName = unitBefore;
        m_childUnitNames.clear();
    }
    checkTourSettings();
}

// ---------------------------------------------------------------- what texts name

QByteArray RoadWalker::expectedText(const QString& projectName) const
{
    // Goes through the program's own writer, so the comparison with a file asks whether it holds
    // the state of the model, byte for byte, and not whether the format is right.
    const ProjectManger* project = ProjectManger::instance();
    const Json::Value root = ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, projectName);
    return QByteArray::fromStdString(ProjectFileWriter::toText(root));
}

SavedNames RoadWalker::namesOf(const QByteArray& bytes, const QString& folder) const
{
    // Maps each entry the text names to its digest at this moment, or to "dir" for a folder. The
    // answer therefore depends on when it is called, before or after a save. A text that is no
    // project gives a result with its folder alone.
    SavedNames names;
    names.folder = folder;
    Json::Value root;
    if (!parseProject(bytes, &root))
        return names;
    QStringList files = filesNamedIn(root);
    // The slash at the end keeps neighbours apart: below /w/alpha/ the path /w/alpha/Map/p.png
    // becomes Map/p.png, while /w/alpha2/p.png does not match and is left out.
    const QString base = QDir::cleanPath(folder) + QLatin1Char('/');
    for (const QString& path : ProjectFileUses::pathsOf(root, folder)) {
        if (path.startsWith(base))
            files << path.mid(base.size());
    }
    files.removeDuplicates();
    for (const QString& relative : qAsConst(files)) {
        const QString path = base + relative;
        const QFileInfo info(path);
        if (info.isDir()) {
            names.files.insert(relative, "dir");
            continue;
        }
        if (info.isFile()) {
            names.files.insert(relative, digestOfEntry(path));
            if (relative.startsWith(QLatin1String("Scene/")) && !relative.endsWith(QLatin1String("/preview.jpg"))
                && !relative.endsWith(QLatin1String("/thumbnail.jpg")))
                learnDerivedPictures(path);
            continue;
        }
        // A panorama cut into tiles is gone by right. Entering the digest it had lets
        // checkProjectFiles recognise it among the sliced ones later, instead of reporting it.
        const auto sliced = m_slicedPanoramas.constFind(relative);
        if (sliced != m_slicedPanoramas.cend()) {
            names.files.insert(relative, sliced.value());
            continue;
        }
        // A preview or thumbnail of the old names, or a folder the program
        // names only when it holds something, may be absent.
        if (relative.endsWith(QLatin1String("/preview.jpg")) || relative.endsWith(QLatin1String("/thumbnail.jpg"))
            || !relative.contains(QLatin1Char('.')))
            continue;
        // Only checkReportedSave and saveAs turn this list into failures. checkProjectFiles
        // compares what was there at the save and does not look at it.
        names.missingAtSave << relative;
    }
    return names;
}

void RoadWalker::remember(const QByteArray& bytes, const SavedNames& names)
{
    // The key is the digest of the text, so a copy of the file under another name finds the same
    // entry. A second call for the same text replaces the names, and the digests are then those of
    // the later moment.
    m_saved.insert(digestOf(bytes), names);
}

// ---------------------------------------------------------------- the rules

void RoadWalker::checkAll()
{
    // What each panorama of the project makes, while it is there to be read.
    panoramasNow();
    checkOutside();
    checkRemovalsBesideDamagedFile();
    for (const QString& folder : qAsConst(m_projectFolders))
        checkProjectFiles(folder);
    // The project may have moved on since the publish, so this asks only what the tour must keep
    // on its own: a readable configuration, right addresses and no file that it does not name.
    if (!m_lastTour.isEmpty())
        checkTour(false);
}

void RoadWalker::checkProjectFiles(const QString& folder)
{
    // Finds the record of each project file by the digest of its text and compares the entries
    // named there with the disk. When one differs, the permitted reasons are tried in turn, and
    // only what none of them explains breaks rule 1.
    for (const QString& file : projectFiles(folder)) {
        const QByteArray bytes = readAll(file);
        Json::Value root;
        // A damaged file has no names to check. What may leave the folder beside it is the matter
        // of checkRemovalsBesideDamagedFile.
        if (!parseProject(bytes, &root))
            continue;
        const auto saved = m_saved.constFind(digestOf(bytes));
        if (saved == m_saved.cend()) {
            fail(QStringLiteral("4"), QStringLiteral("%1 holds a text no save of the walk wrote").arg(file));
            continue;
        }
        const SavedNames& names = saved.value();
        for (auto it = names.files.cbegin(); it != names.files.cend(); ++it) {
            const QString& relative = it.key();
            if (folder == m_project) {
                // The first two parts of the path are the key of m_swapping: Scene/5/a.jpg and
                // Scene/5/1 both belong to Scene/5.
                const QString owner = relative.section(QLatin1Char('/'), 0, 1);
                if (m_swapping.contains(owner))
                    continue; // aside until a save or an open settles it
            }
            const QString path = names.folder + QLatin1Char('/') + relative;
            if (it.value() == "dir") {
                if (!QFileInfo(path).isDir() && !keptAsideAndTold(names.folder, relative, it.value())
                    && !isTileLevelOfWholePanorama(names, relative))
                    fail(QStringLiteral("1"), QStringLiteral("%1 names the folder %2, which is gone")
                                                  .arg(QFileInfo(file).fileName(), relative));
                continue;
            }
            const QByteArray now = digestOfEntry(path);
            if (now == it.value())
                continue;
            // A path can have been cut more than once with different pictures, so the saved digest
            // may match any of the values recorded for it. The tiles must also exist, because
            // without panorama and tiles the scene's picture would be lost.
            if (now.isEmpty() && m_slicedPanoramas.values(relative).contains(it.value())
                && (!QDir(QFileInfo(path).path() + QStringLiteral("/1")).isEmpty()
                    || keptAsideAndTold(names.folder, relative.section(QLatin1Char('/'), 0, 1) + QStringLiteral("/1"),
                                        "dir")))
                continue; // cut into tiles by a publish (the tiles maybe kept aside by a waiting swap)
            if (keptAsideAndTold(names.folder, relative, it.value()))
                continue; // two project files name one entry with two contents: the other is kept, and said where
            if (isMadeFromItsPanorama(names, relative, now))
                continue;
            QString detail;
            if (qEnvironmentVariableIsSet("ZLV_WALK_VERBOSE")) {
                const QString where = QFileInfo(path).path();
                detail = QStringLiteral(" (saved %1, now %2; beside it: %3; told: %4)")
                             .arg(QString::fromLatin1(it.value().left(8)), QString::fromLatin1(now.left(8)),
                                  QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                                      .join(QLatin1Char(' ')),
                                  m_reported.join(QStringLiteral(" | ")));
            }
            fail(QStringLiteral("1"), QStringLiteral("%1 names %2, which %3%4")
                                          .arg(QFileInfo(file).fileName(), relative,
                                               now.isEmpty() ? QStringLiteral("is gone")
                                                             : QStringLiteral("holds other content than when it was saved"),
                                               detail));
        }
    }
}

namespace {

// Where a swap keeps an entry of a scene or photo folder aside:
// Scene/<id>/<rest> in Scene/.<id>.replacing/aside/<rest>, Photo/<id>/<rest>
// in Photo/.<id>.replacing/aside/<id>/<rest>; the work folder in *work.
// Empty for anything else.
QString keptAsidePath(const QString& folder, const QString& relative, QString* work)
{
    // Needs at least three parts, so Scene/upload.jpg yields nothing and *work stays unset.
    // Scene/5/1 gives Scene/.5.replacing/aside/1, and Photo/7/b.jpg gives
    // Photo/.7.replacing/aside/7/b.jpg.
    const QStringList parts = relative.split(QLatin1Char('/'));
    if (parts.size() < 3 || (parts[0] != QLatin1String("Scene") && parts[0] != QLatin1String("Photo")))
        return QString();
    *work = folder + QLatin1Char('/') + parts[0] + QStringLiteral("/.") + parts[1] + QStringLiteral(".replacing");
    const QString inside = parts.mid(2).join(QLatin1Char('/'));
    return parts[0] == QLatin1String("Scene") ? *work + QStringLiteral("/aside/") + inside
                                              : *work + QStringLiteral("/aside/") + parts[1] + QLatin1Char('/') + inside;
}

} // namespace

// Used for names that were missing at a save, for which no saved digest exists. The digest of the
// kept entry itself is passed on, so what really decides for a file is the journal or the message
// to the user.
bool RoadWalker::keptAsideWhereTold(const QString& folder, const QString& relative) const
{
    // What a save names that an open could not put back: it waits in the
    // swap's work folder, and the open said where.
    QString work;
    const QString kept = keptAsidePath(folder, relative, &work);
    return !kept.isEmpty() && QFileInfo::exists(kept) && keptAsideAndTold(folder, relative, digestOfEntry(kept));
}

// An entry that is not in its place passes only if the right content lies in the swap's work
// folder and the program still answers for it, by a journal that the next open will read or by a
// message that names the folder.
bool RoadWalker::keptAsideAndTold(const QString& folder, const QString& relative, const QByteArray& digest) const
{
    QString work;
    const QString kept = keptAsidePath(folder, relative, &work);
    if (kept.isEmpty())
        return false;
    // A folder is tested for its kind only, a file for its content. Another picture kept under the
    // same name does not excuse the missing one.
    if (digest == "dir" ? !QFileInfo(kept).isDir() : digestOfEntry(kept) != digest)
        return false;
    // A swap still recorded waits for the next open, which settles it or says why not.
    if (QFileInfo(work + QStringLiteral("/journal")).isFile())
        return true;
    // The messages are searched for the path written with the platform's own separators, and
    // m_reported keeps those of the whole walk, so a message from an earlier step counts too.
    const QString where = QDir::toNativeSeparators(work);
    return std::any_of(m_reported.cbegin(), m_reported.cend(),
                       [&where](const QString& message) { return message.contains(where); });
}

bool RoadWalker::isTileLevelOfWholePanorama(const SavedNames& names, const QString& relative) const
{
    // Tiles are cut from the panorama at each publish; a scene keeps them
    // for good only once its panorama is gone (sliced). While the panorama
    // the file names is there, a publish may take the old tiles away (to the
    // trash while a project file of the folder cannot be read) and cut them
    // anew, and a kill between the two leaves none: the next publish cuts them.
    static const QRegularExpression level(QStringLiteral("^(Scene/\\d+)/[123]$"));
    const QRegularExpressionMatch match = level.match(relative);
    if (!match.hasMatch())
        return false;
    // With the slash at the end Scene/5 does not take in the entries of Scene/51. For Scene/5/1
    // the loop looks for a file such as Scene/5/a.jpg: directly in the scene's folder, with a dot
    // in its name, neither preview nor thumbnail, and still holding the saved content.
    const QString scene = match.captured(1) + QLatin1Char('/');
    for (auto it = names.files.cbegin(); it != names.files.cend(); ++it) {
        const QString name = it.key().mid(scene.size());
        if (it.key().startsWith(scene) && name.contains(QLatin1Char('.')) && !name.contains(QLatin1Char('/'))
            && name != QLatin1String("preview.jpg") && name != QLatin1String("thumbnail.jpg")
            && digestOfEntry(names.folder + QLatin1Char('/') + it.key()) == it.value())
            return true;
    }
    return false;
}

void RoadWalker::learnDerivedPictures(const QString& panorama) const
{
    // The digest of the panorama is the key, so the record outlives the file and serves other
    // paths with the same content. A known digest returns at once, which keeps the call after each
    // step cheap. A picture that cannot be read leaves no entry.
    const QByteArray digest = digestOfEntry(panorama);
    if (digest.isEmpty() || m_derivedPictures.contains(digest))
        return;
    PanoramaReader reader(panorama);
    if (reader.read() != PanoramaReader::Read)
        return;
    QStringList made;
    // The order is fixed: first the preview, then the thumbnail, as isMadeFromItsPanorama picks by
    // index. Digests are compared, so format and quality must be those the program itself saves
    // with. The -1 stands for Qt's default quality.
    for (const QImage& image : {reader.picture(), PanoramaReader::thumbnailOf(reader.picture())}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        made << QString::fromLatin1(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "JPG", -1)
                                        ? digestOf(bytes)
                                        : QByteArray());
    }
    m_derivedPictures.insert(digest, made);
}

bool RoadWalker::isMadeFromItsPanorama(const SavedNames& names, const QString& relative, const QByteArray& now) const
{
    // A file stores a scene's panorama, never its preview or thumbnail: those
    // have fixed names and are made from the panorama. Where two project files
    // name one of them with two contents, a save may find there the one of
    // the other file's picture, and a later settling puts back the one made
    // from its own: that one is the file's whenever it was saved.
    const bool preview = relative.endsWith(QLatin1String("/preview.jpg"));
    // Only the two derived pictures can be excused here, and only when something is there. A
    // missing preview has an empty digest and is still reported.
    if (now.isEmpty() || !(preview || relative.endsWith(QLatin1String("/thumbnail.jpg"))))
        return false;
    const QString scene = relative.section(QLatin1Char('/'), 0, 1) + QLatin1Char('/');
    for (auto it = names.files.cbegin(); it != names.files.cend(); ++it) {
        const QString name = it.key().mid(scene.size());
        if (!it.key().startsWith(scene) || name.contains(QLatin1Char('/')) || name == QLatin1String("preview.jpg")
            || name == QLatin1String("thumbnail.jpg") || it.value() == "dir")
            continue;
        // Known from when the panorama was seen; a sliced one is gone since.
        learnDerivedPictures(names.folder + QLatin1Char('/') + it.key());
        // Looked up by the digest recorded at the save, not by what lies on disk now, so a
        // panorama that was cut into tiles since can still explain its preview. The entry must
        // have both digests, of which the first belongs to the preview and the second to the
        // thumbnail.
        const QStringList made = m_derivedPictures.value(it.value());
        if (made.size() == 2 && made.at(preview ? 0 : 1).toLatin1() == now)
            return true;
    }
    return false;
}

// Of the map only the names are used: a key without a slash that ends in .zlv is a project file at
// the top level. Its text is read from the disk as it is now, for the earlier content as well.
bool RoadWalker::holdsDamagedProjectFile(const QMap<QString, QByteArray>& content) const
{
    for (auto it = content.cbegin(); it != content.cend(); ++it) {
        Json::Value root;
        if (!it.key().contains(QLatin1Char('/')) && it.key().endsWith(QLatin1String(".zlv"))
            && !parseProject(readAll(m_project + QLatin1Char('/') + it.key()), &root))
            return true;
    }
    return false;
}

void RoadWalker::checkRemovalsBesideDamagedFile()
{
    const QMap<QString, QByteArray> now = contentOf(m_project);
    const QMap<QString, QByteArray> before = m_projectContent;
    // Stored before the early return, so that the comparison is between two checks in a row even
    // when no damaged file lay there in between. At the first check the earlier content is empty
    // and nothing is compared.
    m_projectContent = now;
    // While a project file of the folder cannot be read, nobody knows what
    // it names: what leaves the folder goes to the trash, not for good.
    if (!holdsDamagedProjectFile(before) || !holdsDamagedProjectFile(now))
        return;
    // Digests decide and not paths, so a file that was renamed, moved within the folder or put
    // into the trash under another name counts as kept.
    QSet<QByteArray> kept;
    for (const QByteArray& digest : now)
        kept.insert(digest);
    // The trash is looked for below XDG_DATA_HOME, so the variable must be set for the run.
    // Otherwise files moved there would seem to be gone for good.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/files");
    for (const QByteArray& digest : contentOf(trash))
        kept.insert(digest);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (it.value() == "dir" || it.value().startsWith("link:") || kept.contains(it.value()))
            continue;
        // Made after the damaged file: it cannot name it.
        if (!m_contentAtDamage.contains(it.key(), it.value()))
            continue;
        // What the program makes and remakes itself.
        if (it.key().startsWith(QLatin1String("Output/")) || it.key().startsWith(QLatin1String("Config/"))
            || it.key() == QLatin1String("Scene/upload.jpg") || it.key().endsWith(QLatin1String(".zlv"))
            || it.key().endsWith(QLatin1String(".replacing/journal")))
            continue;
        fail(QStringLiteral("1"), QStringLiteral("a damaged project file lies beside, yet %1 is gone for good").arg(it.key()));
    }
}

void RoadWalker::checkOutside()
{
    const QMap<QString, QByteArray> sentinel = contentOf(m_sentinel);
    if (sentinel != m_sentinelDigest) {
        const QStringList changed = changedEntries(m_sentinelDigest, sentinel);
        fail(QStringLiteral("2"), QStringLiteral("outside the project, %1 changed").arg(changed.join(QStringLiteral(", "))));
        // The changed content becomes the new measure, so one change is reported at the step that
        // made it and not again after each later one.
        m_sentinelDigest = sentinel;
    }
    // Whatever the walk itself puts directly below the root has to be listed here, links included,
    // or it would be reported as an entry that appeared.
    const QStringList allowed{QLatin1String(kProjectName), QStringLiteral("pictures"), QStringLiteral("sentinel"),
                              QStringLiteral("tours"), QStringLiteral("copies"), QStringLiteral("child-notes"),
                              QStringLiteral("child-findings"),
                              QStringLiteral("link-to-deep")};
    for (const QString& entry :
         QDir(m_root).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (!allowed.contains(entry))
            fail(QStringLiteral("2"), QStringLiteral("beside the project, %1 appeared").arg(entry));
    }
}

// Called with true right after a publish, which adds the comparisons with the project and the
// player's files. With false it asks what must hold on its own for as long as the tour lies there.
void RoadWalker::checkTour(bool justPublished)
{
    const QString tour = m_lastTour;
    if (!QFileInfo(tour).isDir()) {
        fail(QStringLiteral("3"), QStringLiteral("the published tour %1 is gone").arg(tour));
        // Without a path the next checkAll skips the tour, so a vanished one is reported once.
        m_lastTour.clear();
        return;
    }
    Json::Value config;
    if (!ZLVJson::parse(tourfixture::decodeTourConfig(readAll(tour + QStringLiteral("/Config/config.txt"))), &config)) {
        fail(QStringLiteral("3"), QStringLiteral("the tour's configuration cannot be read"));
        return;
    }
    // Every "./" address of the configuration, read as a browser reads it
    // from the tour's page: a '#' or '?' of a name must not end its path.
    QSet<QString> named;
    QStringList wrongAddresses;
    const QUrl page(QStringLiteral("http://tour.invalid/walk.html"));
    // Walks through arrays and objects to their single values. It is held as a std::function
    // because a lambda cannot call itself by its own name.
    std::function<void(const Json::Value&)> gather = [&](const Json::Value& value) {
        if (value.isArray() || value.isObject()) {
            for (const Json::Value& item : value)
                gather(item);
            return;
        }
        QString address = ZLVJson::toQString(value);
        // A local video's address lies inside the code that plays it.
        const QString video = LocalVideoCode::pathIn(address);
        if (video.startsWith(QLatin1String("./")))
            address = video;
        if (!address.startsWith(QLatin1String("./")))
            return;
        // In "./Photo/3/a#1.jpg" the '#' begins a fragment, so the path would end at "a" and the
        // address counts as wrong. Written as "./Photo/3/a%231.jpg" it has no fragment, and the
        // decoded path ends in a#1.jpg. The slash in front is cut off to make it relative to the
        // tour.
        const QUrl url = page.resolved(QUrl(address));
        const QString path = url.path(QUrl::FullyDecoded).mid(1);
        // cleanPath drops a slash at the end, so it is added again for an address that names a
        // folder, or each such address would seem to lead elsewhere.
        if (url.hasQuery() || url.hasFragment() || path != QDir::cleanPath(FileAddress::pathInTour(address))
                                                              + (address.endsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString()))
            wrongAddresses << address;
        // Stored in the cleaned form: the address of a scene folder, "./Scene/5/", becomes
        // Scene/5, under which its preview and thumbnail are looked up below.
        named.insert(QDir::cleanPath(path));
    };
    gather(config);
    for (const QString& address : qAsConst(wrongAddresses))
        fail(QStringLiteral("3"), QStringLiteral("the tour's address %1 leads elsewhere than to its file").arg(address));
    // A publish that said complete holds every file its addresses name.
    static const QRegularExpression media(QStringLiteral("^(Photo|Map|PDF|Video|Sound|Logo)/"));
    // A publish that told of problems may lack files, so only a complete one is held to this.
    // Later steps do not repeat the test.
    if (justPublished && m_lastTourComplete) {
        for (const QString& path : qAsConst(named)) {
            if (media.match(path).hasMatch() && !QFileInfo(tour + QLatin1Char('/') + path).isFile())
                fail(QStringLiteral("3"), QStringLiteral("the tour names %1, which it does not hold").arg(path));
        }
    }
    const QString playerAssets = QCoreApplication::applicationDirPath() + QStringLiteral("/player/assets/");
    // The configuration does not list single tiles, so a tile such as Scene/5/1/0_3.jpg is
    // accepted by its form, as is the tiles.js beside it.
    static const QRegularExpression tile(QStringLiteral("^Scene/\\d+/\\d+/(\\d+_\\d+\\.jpg|tiles\\.js)$"));
    static const QRegularExpression sceneFile(QStringLiteral("^(Scene/\\d+)/(preview\\.jpg|thumbnail\\.jpg)$"));
    for (const QString& file : filesBelow(tour)) {
        const QString path = tour + QLatin1Char('/') + file;
        if (file.startsWith(QLatin1String("assets/"))) {
            // The first 7 characters are "assets/", so the rest is the path within the player's
            // own assets folder next to the test program.
            if (justPublished && digestOfEntry(path) != digestOfEntry(playerAssets + file.mid(7)))
                fail(QStringLiteral("3"), QStringLiteral("the tour's %1 is not the player's").arg(file));
            continue;
        }
        if (!file.contains(QLatin1Char('/')) && file.endsWith(QLatin1String(".html")))
            continue; // the player's pages
        if (file == QLatin1String("Config/config.txt") || file == QLatin1String("Config/config.js")
            || file == TourManifest::kFileName || file == TourFolderSwap::kMarkerName || file == QLatin1String("HotPoint/map_01.png")
            || file == QLatin1String("HotPoint/map_02.png") || file == QLatin1String("Scene/upload.jpg"))
            continue;
        bool allowed = named.contains(file);
        // A preview or thumbnail belongs to the tour when the configuration names the file itself
        // or the folder of its scene.
        if (!allowed) {
            const QRegularExpressionMatch scene = sceneFile.match(file);
            allowed = tile.match(file).hasMatch()
                || (scene.hasMatch() && (named.contains(scene.captured(1)) || named.contains(file)));
        }
        if (!allowed) {
            fail(QStringLiteral("3"), QStringLiteral("the tour holds %1, which its configuration does not name").arg(file));
            continue;
        }
        // None from outside: the project's own file of that place, as it is now.
        if (justPublished) {
            // Compared only right after the publish, as the project may replace the file later. A
            // file the project does not have at that place is passed over, and so is tiles.js,
            // whose content is not held against the project's.
            const QString source = m_project + QLatin1Char('/') + file;
            if (QFileInfo(source).isFile() && !file.endsWith(QLatin1String("tiles.js"))
                && digestOfEntry(source) != digestOfEntry(path))
                fail(QStringLiteral("3"), QStringLiteral("the tour's %1 is not the project's").arg(file));
        }
    }
}

void RoadWalker::checkTourSettings()
{
    // After a kill two answers are right: with "Studio 5" saved and a child that was saving
    // "Studio 9", either may be read, depending on how far the child came. Any other name breaks
    // the rule.
    const QString now = MainDlgConfig::instance()->m_unitName;
    if (m_savedUnitName.isEmpty() && m_childUnitNames.isEmpty())
        return;
    if (now != m_savedUnitName && !m_childUnitNames.contains(now))
        fail(QStringLiteral("settings"), QStringLiteral("the tour settings read \"%1\", yet the last save wrote \"%2\"")
                                      .arg(now, m_savedUnitName));
    // What was read becomes the value to expect from now on. This settles which of the two names
    // survived a kill, and keeps one wrong value from being reported at each later opening.
    m_savedUnitName = now;
    m_childUnitNames.clear();
}

} // namespace roadwalk

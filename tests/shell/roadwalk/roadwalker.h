#ifndef ROADWALKER_H
#define ROADWALKER_H

#include "namecorpus.h"
#include "projectsessionuser.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QScopedPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <random>

class AbstractHotspot;
class ProjectSession;
class SceneManage;
class QTemporaryDir;

namespace scenelistfixture {
class BoxAnswerer;
}

namespace roadwalk {

// The user of the walk's session: answers from a queue (the centre button
// when it is empty) and keeps what it was told.
class WalkUser : public ProjectSessionUser
{
public:
    int ask(const QString& title, const QString& text, const QString& centerText, const QString& rightText) override;
    void waitForCopy() override;

    ProjectSession* session = nullptr;
    // Called at each question before it is answered: the model as it is
    // when the user is asked.
    std::function<void()> beforeAnswer;
    QList<int> answers;
    QStringList told;
};

// What a project file's text names, file by file, with each file's digest as
// it was when the text was written ("" for a folder that must be there).
struct SavedNames
{
    QString folder;                 // the project folder
    QMap<QString, QByteArray> files; // path relative to folder -> digest
    QStringList missingAtSave;      // named, yet not there when it was written
};

// Walks seeded random sequences of user operations through the program's own
// classes (the project session, the model, the picture replacer, the
// hotspot media, the floor plans, the publisher) and checks the rules of the
// project's files after every step:
//  1. every file that a readable project file of the folder names is there
//     with the content it had when that file was saved;
//  2. nothing outside the project folder and the chosen output folders
//     changed;
//  3. the last published tour holds exactly the files its configuration
//     names and the player's, none from outside;
//  4. no step reported success for work it did not do.
// A kill at the Nth file-changing call of a step runs in a forked child;
// the walk then opens the project as a new start of the program would.
class RoadWalker : public QObject
{
    Q_OBJECT
public:
    RoadWalker(quint32 seed, const QString& root);
    ~RoadWalker() override;

    // Walks up to steps steps, stopping at the first step that breaks a rule
    // (or, keepGoing, noting each rule broken anew and walking on). True
    // when none broke; report() tells the seed, the steps and what broke.
    bool walk(int steps, bool keepGoing = false);
    // Every step taken so far, numbered, and what broke at the last one.
    QString report() const;
    int stepsTaken() const { return m_steps.size(); }
    // How often each operation was drawn, by its name.
    QMap<QString, int> operationsDrawn() const;

private:
    // One operation; false when the walk has to stop (the walk itself failed).
    using Operation = std::function<void()>;

    bool setUp();
    void takeStep();
    void note(const QString& text);
    void fail(const QString& rule, const QString& text);

    // The operations, each through the program's own classes.
    void importPanoramas();
    void replacePicture(int times);
    void addPhotoHotspot();
    void swapPhotos();
    void swapPhotosOf(AbstractHotspot* hotspot);
    void setFloorPlan();
    void deleteFloorPlan();
    void deleteScene();
    void deleteHotspot();
    void makeGroup();
    void deleteGroup();
    void rename();
    void changeTourSettings();
    void save();
    void saveAs();
    void otherProgramChangesFile();
    void copyBeside();
    void putDamagedFileBeside();
    void publish();
    void killAtWrite();
    void reopen();

    // A second program on the project (programsteps.cpp).
    void secondProgramOpens();
    void takeOverFromGoneProgram();
    // A program (a forked child) takes over the lock of one that is gone,
    // changes the project, saves it and ends without letting it go.
    void anotherProgramEditsAndSaves(const QString& file);
    // Another project opened while work for this one runs.
    void openOtherWhileJobRuns();
    // The system ends the program while a copy or a publish runs.
    void terminateDuringCopy();
    void terminateDuringPublish();
    void startAgainAfterTermination(const QString& file, bool saved);
    // The project folder renamed, or copied as cp -a does, and opened there.
    void moveProjectFolder(bool copy);

    // The hotspots' media through their items (mediasteps.cpp).
    void twoVideosOfOneName();
    void doorPictures();
    void albumOrModelPictures();
    void customIconLeftForBuiltInStyle();

    // A scene to put a hotspot on (an import first when there is none).
    SceneManage* someScene();
    // A video of the user's: name in folder below the pictures, bytes long.
    QString newVideo(const QString& folder, const QString& name, int bytes);
    // A video hotspot whose local copy of a new video has started; the
    // item goes with *item, the video with *source.
    AbstractHotspot* startVideoCopy(int bytes, QObject** item, QString* source);
    // Closes the open project as a program that ends does, its changes
    // saved or not as answered; false when it stays open.
    bool closeAsProgramEnds(bool saveFirst);
    // The publish page's run into folder (empty: the project's Output).
    QString publishNow(const QString& folder, bool* complete);
    // Findings a forked child leaves for the walk, one per line.
    void writeChildFinding(const QString& text) const;
    QStringList takeChildFindings();

    // A mutating operation chosen for a child to run before it saves.
    Operation childOperation(QString* name);
    // Waits until no save, load or import of the model is running.
    bool waitForRest();
    bool loadProject(const QString& path);

    // The text the model would write now under projectName, and what it names.
    QByteArray expectedText(const QString& projectName) const;
    SavedNames namesOf(const QByteArray& text, const QString& folder) const;
    void remember(const QByteArray& text, const SavedNames& names);
    // After the session reported a save: the file is the model's text and
    // every file it names is there.
    void checkReportedSave(const QByteArray& textBefore, const SavedNames& namesBefore);

    // The rules.
    void checkAll();
    void checkProjectFiles(const QString& folder);
    void checkOutside();
    void checkRemovalsBesideDamagedFile();
    // The entry's saved content waits in its swap's work folder: still recorded
    // for the next open to settle, or kept there and the user told where.
    bool keptAsideAndTold(const QString& folder, const QString& relative, const QByteArray& digest) const;
    // A named entry that is not in place waits, whatever its content, in its swap's work folder.
    bool keptAsideWhereTold(const QString& folder, const QString& relative) const;
    // A tile level of a scene whose panorama names holds is still there, whole.
    bool isTileLevelOfWholePanorama(const SavedNames& names, const QString& relative) const;
    // A preview or thumbnail that is the one made from the panorama names
    // holds, as it is on disk now.
    // Notes the preview and thumbnail the panorama at path makes, by its digest.
    void learnDerivedPictures(const QString& panorama) const;
    bool isMadeFromItsPanorama(const SavedNames& names, const QString& relative, const QByteArray& now) const;
    bool holdsDamagedProjectFile(const QMap<QString, QByteArray>& content) const;
    void checkTour(bool justPublished);
    void checkTourSettings();

    // Files the walk makes outside the project, as a user's pictures: a
    // name of the corpus in one of its folders, with the content asked for.
    QString newFile(NameCorpus::Kind kind, NameCorpus::Content content = NameCorpus::Good);
    // An import's report checked against what came of each file.
    void checkImport(const QStringList& files, const QStringList& bad, const QList<int>& scenesBefore, int added,
                     const QStringList& problems);
    QStringList projectFiles(const QString& folder) const;
    QString openFile() const;
    int pick(int count);
    bool chance(int percent) { return pick(100) < percent; }

    // The scenes' panoramas by their paths in the project, with their digests,
    // and those of them a publish has cut into tiles since.
    QHash<QString, QByteArray> panoramasNow(const QString& folder = QString()) const;
    void takeSlicedPanoramas(const QHash<QString, QByteArray>& before, const QString& folder = QString());

    // Notes a child leaves for the walk: the texts it was about to save.
    void writeChildNotes() const;
    void readChildNotes();

    quint32 m_seed;
    std::mt19937 m_random;
    NameCorpus m_names{&m_random};
    QString m_root;
    QString m_project;   // the project folder
    QString m_sources;   // the user's pictures
    QString m_sentinel;  // beside the project: must never change
    QString m_tours;     // a chosen publish folder outside the project
    QString m_copies;    // where Save As copies go
    QString m_childNotes;
    QString m_childFindings;
    QMap<QString, QByteArray> m_sentinelDigest;

    QScopedPointer<WalkUser> m_user;
    // Answers the items' message boxes (a damaged picture, a failed copy, a refusal).
    QScopedPointer<scenelistfixture::BoxAnswerer> m_boxes;
    // The boxes answered since the count was taken, their texts joined.
    int boxesShown() const;
    QString boxesSince(int count) const;
    QScopedPointer<ProjectSession> m_session;
    QString m_pageUnitName;  // what the publish page shows
    QString m_savedUnitName; // the last one a save wrote
    QStringList m_childUnitNames; // a killed child may have written one of these

    // By the digest of a project file's text: what it named when written.
    QHash<QByteArray, SavedNames> m_saved;
    // Project folders whose files are checked: the project and its copies.
    QStringList m_projectFolders;
    // Folders whose old content is aside until a save or an open settles
    // the swap (the scene or hotspot folders replaced since).
    QSet<QString> m_swapping;
    // A panorama a publish cut into tiles, by its path in the project: every
    // digest it had, the latest first. A path is cut again after its picture
    // is replaced, while a copy saved in between still names the older one.
    // A child's publish names those it may cut.
    QMultiHash<QString, QByteArray> m_slicedPanoramas;
    QHash<QString, QByteArray> m_sliceCandidates;
    QString m_lastTour; // the folder of the last published tour
    bool m_lastTourComplete = false;
    int m_copyCount = 0;
    int m_damagedCount = 0;
    // The project folder as the last step left it.
    QMap<QString, QByteArray> m_projectContent;
    // The folder when a damaged project file was put beside: what it may name.
    QMultiMap<QString, QByteArray> m_contentAtDamage;
    QStringList m_reported; // everything the model told the user in this walk
    int m_pictureCount = 0;

    // By a panorama's digest: the digests of the preview and thumbnail made from it.
    mutable QHash<QByteArray, QStringList> m_derivedPictures;
    QStringList m_steps;
    QStringList m_failures;
    bool m_failed = false;
    // Walking on after a broken rule: what broke, by step, each kind once.
    QStringList m_broken;
    QSet<QString> m_brokenKinds;
};

} // namespace roadwalk

#endif // ROADWALKER_H

#include "tourfolderswap.h"

#include "zlvfileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtDebug>

#include <algorithm>

#include <unistd.h>

const QString TourFolderSwap::kMarkerName = QStringLiteral(".zelvano-tour");

namespace {

// Also true for a link that leads nowhere.
bool entryExists(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() || info.exists();
}

// A new folder of a name no one else has, in folder; empty when none can be made.
QString makeHiddenFolder(const QString& folder, const QString& name)
{
    QTemporaryDir made(folder + QStringLiteral("/.") + name + QStringLiteral("-XXXXXX"));
    if (!made.isValid())
        return QString();
    made.setAutoRemove(false);
    return made.path();
}

} // namespace

TourFolderSwap::TourFolderSwap(const QString& publishFolder, const QString& outputName)
    : m_publishFolder(QDir::cleanPath(publishFolder))
    , m_outputName(outputName)
{
}

TourFolderSwap::~TourFolderSwap()
{
    discard();
}

bool TourFolderSwap::lockOutput(QString* error)
{
    if (m_lock)
        return true;
    auto lock = std::make_unique<QLockFile>(m_publishFolder + QStringLiteral("/.") + m_outputName
                                            + QStringLiteral(".lock"));
    // A lock whose process is gone is taken over.
    if (!lock->tryLock(0)) {
        if (error) {
            *error = lock->error() == QLockFile::LockFailedError
                ? tr("Another publish is writing the tour %1 now. Wait until it has ended.")
                      .arg(QDir::toNativeSeparators(outputFolder()))
                : cannotWrite(m_publishFolder);
        }
        return false;
    }
    m_lock = std::move(lock);
    return true;
}

// Only this program makes folders of these names, and only while it holds
// the lock: one found now was left by a run that ended without cleaning up.
QFileInfoList TourFolderSwap::sideFolders(const QString& kind) const
{
    const QRegularExpression sideName(QStringLiteral("^\\.%1\\.%2-[A-Za-z0-9]{6}$")
                                          .arg(QRegularExpression::escape(m_outputName), kind));
    QFileInfoList found;
    const QFileInfoList entries = QDir(m_publishFolder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                                                                      QDir::Time);
    for (const QFileInfo& entry : entries) {
        if (!entry.isSymLink() && sideName.match(entry.fileName()).hasMatch())
            found << entry;
    }
    return found;
}

// The list is written only once the new tour is wholly in place, and the
// old tour's entries leave the output folder before the new ones come in.
bool TourFolderSwap::holdsWholeTour() const
{
    if (!QFileInfo(outputFolder() + QLatin1Char('/') + kMarkerName).isFile())
        return false;
    const QStringList names = markedNames();
    return std::all_of(names.cbegin(), names.cend(),
                       [this](const QString& name) { return entryExists(outputFolder() + QLatin1Char('/') + name); });
}

// A run that ended between the two moves of a swap left the output folder
// without its tour and the old tour in an "old" side folder: the newest such
// folder goes back. Entries of the output folder with the old tour's names
// can only be the new tour's, which that run was moving in; they go to a
// "new" side folder and are removed with it.
void TourFolderSwap::restoreInterruptedSwap() const
{
    if (holdsWholeTour())
        return;
    const QFileInfoList olds = sideFolders(QStringLiteral("old"));
    const QString out = outputFolder();
    for (const QFileInfo& old : olds) {
        const QString oldTour = old.absoluteFilePath();
        const QStringList names = entryNames(oldTour);
        if (names.isEmpty())
            continue;
        if (!putBack(oldTour, names))
            qWarning() << "publish: the old tour in" << oldTour << "cannot go back to" << out;
        else
            qInfo() << "publish: the tour of an interrupted publish was put back into" << out;
        return;
    }
}

bool TourFolderSwap::putBack(const QString& oldTour, const QStringList& names) const
{
    const QString out = outputFolder();
    const QFileInfo outInfo(out);
    if (outInfo.isSymLink() || (outInfo.exists() && !outInfo.isDir()) || (!outInfo.exists() && !QDir().mkdir(out)))
        return false;
    QStringList clashing;
    for (const QString& name : names) {
        if (entryExists(out + QLatin1Char('/') + name))
            clashing << name;
    }
    QString partial;
    if (!clashing.isEmpty()) {
        partial = makeHiddenFolder(m_publishFolder, m_outputName + QStringLiteral(".new"));
        if (partial.isEmpty() || !moveEntries(clashing, out, partial))
            return false;
    }
    if (!moveEntries(names, oldTour, out)) {
        if (!partial.isEmpty())
            moveEntries(clashing, partial, out);
        return false;
    }
    QDir().rmdir(oldTour);
    return true;
}

void TourFolderSwap::removeAbandonedSideFolders() const
{
    QFileInfoList abandoned = sideFolders(QStringLiteral("new"));
    // An old tour is removed only while a whole tour stands in its place;
    // an empty side folder goes in any case.
    const bool replaced = holdsWholeTour();
    for (const QFileInfo& old : sideFolders(QStringLiteral("old"))) {
        if (replaced)
            abandoned << old;
        else if (!QDir().rmdir(old.absoluteFilePath()))
            qWarning() << "publish: kept the old tour in" << old.absoluteFilePath() << "; the output folder holds none";
    }
    for (const QFileInfo& entry : qAsConst(abandoned)) {
        if (!ZLVFileUtils::removeInside(entry.absoluteFilePath(), m_publishFolder))
            qWarning() << "publish: abandoned side folder not removed:" << entry.absoluteFilePath();
    }
}

QString TourFolderSwap::outputFolder() const
{
    return m_publishFolder + QLatin1Char('/') + m_outputName;
}

bool TourFolderSwap::begin(QString* error)
{
    discard();
    if (!lockOutput(error))
        return false;
    restoreInterruptedSwap();
    removeAbandonedSideFolders();
    m_side = makeHiddenFolder(m_publishFolder, m_outputName + QStringLiteral(".new"));
    if (m_side.isEmpty()) {
        if (error)
            *error = cannotWrite(m_publishFolder);
        return false;
    }
    return true;
}

void TourFolderSwap::discard()
{
    if (m_side.isEmpty())
        return;
    if (!ZLVFileUtils::removeDirectory(m_side))
        qWarning() << "publish: side folder not removed:" << m_side;
    m_side.clear();
}

QStringList TourFolderSwap::entryNames(const QString& folder) const
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QStringList TourFolderSwap::markedNames() const
{
    QFile marker(outputFolder() + QLatin1Char('/') + kMarkerName);
    if (QFileInfo(marker.fileName()).isSymLink() || !marker.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList names;
    for (const QByteArray& line : marker.readAll().split('\n')) {
        const QString name = QString::fromUtf8(line).trimmed();
        // A name read from the file never leads out of the output folder.
        if (ZLVFileUtils::isBareFileName(name))
            names << name;
    }
    return names;
}

QStringList TourFolderSwap::recognisedNames(const QStringList& newNames) const
{
    const QString out = outputFolder() + QLatin1Char('/');
    if (entryExists(out + kMarkerName))
        return markedNames() << kMarkerName;
    // A tour written before the list existed: its page tells it apart from
    // a folder of the user's, and what a tour holds is known.
    if (QFileInfo(out + m_outputName + QStringLiteral(".html")).isFile()) {
        return QStringList{m_outputName + QStringLiteral(".html"), QStringLiteral("readme.html"),
                           QStringLiteral("readme_cn.html"),        QStringLiteral("readme_en.html"),
                           QStringLiteral("readme_jp.html"),        QStringLiteral("video.html"),
                           QStringLiteral("assets"),                QStringLiteral("Config"),
                           QStringLiteral("Scene")}
            + newNames;
    }
    return QStringList();
}

QStringList TourFolderSwap::tourEntries(const QStringList& newNames) const
{
    QStringList names = recognisedNames(newNames);
    names.removeDuplicates();
    QStringList present;
    for (const QString& name : qAsConst(names)) {
        if (entryExists(outputFolder() + QLatin1Char('/') + name))
            present << name;
    }
    return present;
}

QStringList TourFolderSwap::entriesInTheWay(const QStringList& newNames) const
{
    const QStringList tour = recognisedNames(newNames);
    QStringList inTheWay;
    for (const QString& name : newNames) {
        if (!tour.contains(name) && entryExists(outputFolder() + QLatin1Char('/') + name))
            inTheWay << name;
    }
    return inTheWay;
}

bool TourFolderSwap::writeMarker(const QStringList& names) const
{
    QSaveFile marker(outputFolder() + QLatin1Char('/') + kMarkerName);
    if (!marker.open(QIODevice::WriteOnly))
        return false;
    marker.write(names.join(QLatin1Char('\n')).toUtf8() + '\n');
    return marker.commit();
}

bool TourFolderSwap::moveEntries(const QStringList& names, const QString& from, const QString& to)
{
    QStringList moved;
    for (const QString& name : names) {
        if (!QDir().rename(from + QLatin1Char('/') + name, to + QLatin1Char('/') + name)) {
            qWarning() << "publish: not moved:" << from + QLatin1Char('/') + name << "to" << to;
            for (const QString& back : qAsConst(moved))
                QDir().rename(to + QLatin1Char('/') + back, from + QLatin1Char('/') + back);
            return false;
        }
        moved << name;
    }
    return true;
}

bool TourFolderSwap::swapIn(QString* error, QString* leftOver)
{
    const QString out = outputFolder();
    const QFileInfo outInfo(out);
    const bool made = !outInfo.exists() && !outInfo.isSymLink();
    if (m_side.isEmpty() || outInfo.isSymLink() || (outInfo.exists() && !outInfo.isDir())
        || (made && !QDir().mkdir(out))) {
        if (error)
            *error = cannotWrite(out);
        return false;
    }
    if (!swapInto(out, error, leftOver)) {
        if (made)
            QDir().rmdir(out); // a folder made for nothing goes again
        return false;
    }
    return true;
}

bool TourFolderSwap::swapInto(const QString& out, QString* error, QString* leftOver)
{
    const QStringList newNames = entryNames(m_side);
    const QStringList inTheWay = entriesInTheWay(newNames);
    if (!inTheWay.isEmpty()) {
        if (error)
            *error = tr("%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its "
                        "name; nothing is replaced. Move it away, or choose another output name.")
                         .arg(inTheWay.join(QStringLiteral(", ")), QDir::toNativeSeparators(out));
        return false;
    }
    const QStringList oldNames = tourEntries(newNames);
    const QString aside = makeHiddenFolder(m_publishFolder, m_outputName + QStringLiteral(".old"));
    if (aside.isEmpty() || !moveEntries(oldNames, out, aside)) {
        if (!aside.isEmpty())
            QDir().rmdir(aside);
        if (error)
            *error = cannotWrite(out);
        return false;
    }
    if (!moveEntries(newNames, m_side, out)) {
        moveEntries(oldNames, aside, out);
        QDir().rmdir(aside);
        if (error)
            *error = cannotWrite(out);
        return false;
    }

    // Without it the next run still knows the pages and folders every tour has.
    if (!writeMarker(newNames))
        qWarning() << "publish: the tour's list of entries not written in" << out;
    if (!ZLVFileUtils::removeDirectory(aside) && leftOver)
        *leftOver = aside;
    discard();
    return true;
}

QString TourFolderSwap::cannotWrite(const QString& folder)
{
    return tr("The folder %1 cannot be written. Choose another publish folder.").arg(QDir::toNativeSeparators(folder));
}

QString TourFolderSwap::writeProblem(const QString& publishFolder, const QString& outputName)
{
    const QString out = QDir::cleanPath(publishFolder) + QLatin1Char('/') + outputName;
    const QFileInfo outInfo(out);
    if (outInfo.isSymLink() || (outInfo.exists() && !outInfo.isDir())) {
        return tr("%1 is not a folder of its own; the tour is not written over it. Choose another output name.")
            .arg(QDir::toNativeSeparators(out));
    }
    // The new tour is written beside the output folder, in the publish
    // folder (made when missing), and then exchanged inside the output folder.
    QString written = QDir::cleanPath(QFileInfo(publishFolder).absoluteFilePath());
    while (!entryExists(written) && written != QFileInfo(written).path())
        written = QFileInfo(written).path();
    QStringList folders = {written};
    if (outInfo.exists())
        folders << out;
    for (const QString& folder : qAsConst(folders)) {
        if (!QFileInfo(folder).isDir() || ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
            return cannotWrite(folder);
    }
    return QString();
}

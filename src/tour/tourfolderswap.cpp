#include "tourfolderswap.h"

#include "checkedfilewriter.h"
#include "desktoptrash.h"
#include "zlvfileutils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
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

// The marker and the manifest are the program's own bookkeeping: they go
// with the old tour, whatever they hold.
bool isBookkeeping(const QString& relative)
{
    return relative == TourFolderSwap::kMarkerName || relative == TourManifest::kFileName;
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
        if (!partial.isEmpty() && !moveEntries(clashing, partial, out))
            qWarning() << "publish: entries of the new tour stay in" << partial;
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
        const QString oldTour = old.absoluteFilePath();
        if (!replaced) {
            if (!QDir().rmdir(oldTour))
                qWarning() << "publish: kept the old tour in" << oldTour << "; the output folder holds none";
            continue;
        }
        // What its manifest does not prove the program wrote goes to the trash.
        if (removeProven(oldTour, QString(), TourManifest::read(oldTour + QLatin1Char('/') + TourManifest::kFileName)))
            continue;
        QString reason;
        if (!DesktopTrash::move(oldTour, nullptr, &reason))
            qWarning() << "publish: kept what is left of an old tour in" << oldTour << ":" << reason;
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
        return markedNames() << kMarkerName << TourManifest::kFileName;
    // Without the marker, the tour's page may be an old tour's or the
    // user's: what the new tour replaces goes to the trash, nothing else is
    // touched.
    if (QFileInfo(out + m_outputName + QStringLiteral(".html")).isFile())
        return newNames;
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

bool TourFolderSwap::writeMarker(const QStringList& names, QString* error) const
{
    return CheckedFileWriter::write(outputFolder() + QLatin1Char('/') + kMarkerName,
                                    names.join(QLatin1Char('\n')).toUtf8() + '\n', error);
}

const TourManifest& TourFolderSwap::oldManifest() const
{
    if (!m_oldManifest) {
        const QString out = outputFolder() + QLatin1Char('/');
        m_oldManifest = QFileInfo(out + kMarkerName).isFile() ? TourManifest::read(out + TourManifest::kFileName)
                                                               : TourManifest();
        m_oldManifest->proveFilesIn(outputFolder());
    }
    return *m_oldManifest;
}

bool TourFolderSwap::collectUnproven(const QString& relative, const TourManifest& manifest, QStringList* items) const
{
    const QString path = outputFolder() + QLatin1Char('/') + relative;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        *items << relative;
        return false;
    }
    if (info.isDir()) {
        QStringList inner;
        bool anyProven = false;
        for (const QString& name : entryNames(path))
            anyProven = collectUnproven(relative + QLatin1Char('/') + name, manifest, &inner) || anyProven;
        // A folder of nothing but empty folders holds nothing to keep.
        if (anyProven || inner.isEmpty())
            *items << inner;
        else
            *items << relative;
        return anyProven;
    }
    if (info.isFile() && manifest.matches(relative, path))
        return true;
    *items << relative;
    return false;
}

QStringList TourFolderSwap::unproven(const QStringList& oldNames, const TourManifest& manifest) const
{
    QStringList items;
    for (const QString& name : oldNames) {
        const QFileInfo info(outputFolder() + QLatin1Char('/') + name);
        if (isBookkeeping(name) && info.isFile() && !info.isSymLink())
            continue;
        collectUnproven(name, manifest, &items);
    }
    return items;
}

QString TourFolderSwap::refusal() const
{
    const QStringList inTheWay = entriesInTheWay();
    if (inTheWay.isEmpty())
        return QString();
    return tr("%1 in the folder %2 is not part of a tour this program wrote, and the new tour needs its name; "
              "nothing is replaced. Move it away, or choose another output name.")
        .arg(inTheWay.join(QStringLiteral(", ")), QDir::toNativeSeparators(outputFolder()));
}

QStringList TourFolderSwap::toTrash() const
{
    const QStringList newNames = entryNames(m_side);
    return unproven(tourEntries(newNames), oldManifest());
}

bool TourFolderSwap::trash(const QStringList& items, QString* error) const
{
    const QString out = outputFolder() + QLatin1Char('/');
    QStringList links;
    QList<QPair<QString, QString>> trashed; // where in the trash, where it was
    for (const QString& item : items) {
        const QString path = out + item;
        if (QFileInfo(path).isSymLink()) {
            links << path;
            continue;
        }
        QString where;
        QString reason;
        if (DesktopTrash::move(path, &where, &reason)) {
            trashed.append({where, path});
            continue;
        }
        for (auto back = trashed.crbegin(); back != trashed.crend(); ++back) {
            if (!DesktopTrash::putBack(back->first, back->second))
                qWarning() << "publish: stays in the trash:" << back->second << "is at" << back->first;
        }
        if (error)
            *error = tr("%1 in the folder %2 is not a file this program can prove it wrote, and it could not be moved "
                        "to the trash (%3). Nothing is replaced or deleted. Move it away yourself, or choose another "
                        "output name.")
                         .arg(QDir::toNativeSeparators(item), QDir::toNativeSeparators(outputFolder()), reason);
        return false;
    }
    // A link holds nothing of its own: one the trash cannot take (it leads
    // nowhere) goes as a link, never what it leads to.
    for (const QString& link : qAsConst(links)) {
        if (!DesktopTrash::move(link) && !QFile::remove(link))
            qWarning() << "publish: link not removed:" << link;
    }
    return true;
}

bool TourFolderSwap::removeProven(const QString& folder, const QString& relative, const TourManifest& manifest)
{
    const QString path = relative.isEmpty() ? folder : folder + QLatin1Char('/') + relative;
    const QStringList names =
        QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        const QString innerRelative = relative.isEmpty() ? name : relative + QLatin1Char('/') + name;
        const QString inner = folder + QLatin1Char('/') + innerRelative;
        const QFileInfo info(inner);
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            // A folder that keeps an unproven file stays; so does this one,
            // and its rmdir below says so.
            (void)removeProven(folder, innerRelative, manifest);
        } else if ((relative.isEmpty() && isBookkeeping(name) && info.isFile())
                   || manifest.matches(innerRelative, inner)) {
            if (!QFile::remove(inner))
                qWarning() << "publish: not removed:" << inner;
        }
    }
    return QDir().rmdir(path);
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

bool TourFolderSwap::swapIn(QString* error, QString* leftOver, QString* listProblem)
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
    if (!swapInto(out, error, leftOver, listProblem)) {
        if (made)
            QDir().rmdir(out); // a folder made for nothing goes again
        return false;
    }
    return true;
}

bool TourFolderSwap::swapInto(const QString& out, QString* error, QString* leftOver, QString* listProblem)
{
    const QStringList newNames = entryNames(m_side);
    const QString refused = refusal();
    if (!refused.isEmpty()) {
        if (error)
            *error = refused;
        return false;
    }
    // Listed before anything moves: the tour is whole in the side folder.
    const TourManifest manifest = TourManifest::of(m_side);
    const TourManifest& oldList = oldManifest();
    // From where it lies, so that the user finds it in the trash as it was.
    if (!trash(unproven(tourEntries(newNames), oldList), error))
        return false;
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
        const bool putBack = moveEntries(oldNames, aside, out);
        QDir().rmdir(aside);
        if (error) {
            *error = cannotWrite(out);
            if (!putBack)
                *error += QLatin1Char(' ') + tr("The tour published before is kept in %1.").arg(QDir::toNativeSeparators(aside));
        }
        return false;
    }

    // The manifest first: the marker says the tour is whole. Without them
    // the next run moves this tour to the trash rather than delete it.
    QString reason;
    if (!manifest.write(out + QLatin1Char('/') + TourManifest::kFileName, &reason)
        || !writeMarker(newNames, &reason)) {
        qWarning() << "publish: the tour's lists not written in" << out << ":" << reason;
        if (listProblem)
            *listProblem = reason;
    }
    if (!removeProven(aside, QString(), oldList) && leftOver)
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

#include "siblingprojectfiles.h"

#include "projectfilereader.h"
#include "sceneidcensus.h"
#include "zlvjson.h"

#include <QByteArray>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

// Far beyond any project file the program writes: a file this large named
// like one is something else, and is not read into memory.
constexpr qint64 kLargestProjectFile = qint64(512) * 1024 * 1024;

// Those of ids written anywhere in the text as a whole number: only these
// may be listed. One pass over the text, however many ids are asked about.
QSet<int> idsNamedIn(const QByteArray& text, const QSet<int>& ids)
{
    QSet<int> named;
    const char* const end = text.constData() + text.size();
    for (const char* c = text.constData(); c < end;) {
        if (*c < '0' || *c > '9') {
            ++c;
            continue;
        }
        qint64 number = 0;
        for (; c < end && *c >= '0' && *c <= '9'; ++c) {
            if (number <= std::numeric_limits<int>::max())
                number = number * 10 + (*c - '0');
        }
        if (number <= std::numeric_limits<int>::max() && ids.contains(int(number)))
            named.insert(int(number));
    }
    return named;
}

} // namespace

QSet<int> SiblingProjectFiles::listedSceneIds(const QString& projectFile, const QSet<int>& ids)
{
    QSet<int> listed;
    if (ids.isEmpty())
        return listed;
    const QFileInfo self(projectFile);
    const QString selfReal = self.canonicalFilePath();
    const QFileInfoList siblings =
        self.absoluteDir().entryInfoList({QStringLiteral("*.zlv")}, QDir::Files | QDir::Hidden, QDir::Name);
    for (const QFileInfo& sibling : siblings) {
        if (sibling.canonicalFilePath() == selfReal)
            continue;
        if (sibling.size() > kLargestProjectFile) {
            qWarning() << "load: too large for a project file, passed over:" << sibling.filePath();
            continue;
        }
        QFile file(sibling.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning() << "load: project file beside it cannot be read, passed over:" << sibling.filePath()
                       << file.errorString();
            continue;
        }
        const QByteArray text = file.readAll();
        const QSet<int> named = idsNamedIn(text, ids - listed);
        if (named.isEmpty())
            continue;
        Json::Value root;
        QString error;
        if (!ZLVJson::parse(text, &root, &error) || !ProjectFileReader::holdsProject(root)) {
            qWarning() << "load: not a project file, passed over:" << sibling.filePath() << error;
            continue;
        }
        // A damaged list still names its readable ids; keeping their folders is safe.
        const SceneIdCensus census(root);
        listed += named & census.ids();
        if (listed.size() == ids.size())
            break;
    }
    return listed;
}

/*
 * Turns the names of style sheets and pictures into something a widget can show, even when a file
 * is absent. Relative names are resolved against the application folder; a picture that cannot be
 * found becomes the built-in mark, while a missing sheet gives empty text. Sheets have their
 * colours replaced first, then their url() entries checked, and the result is cached until the
 * file changes. The cache and the set of names already logged are shared by all callers, each
 * behind its own mutex.
 */
#include "zlvskin.h"

#include "skinpalette.h"
#include "zlvfileutils.h"

#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSet>

namespace {

bool isResourceOrAbsolute(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) || path.startsWith(QLatin1String("qrc:"))
        || QFileInfo(path).isAbsolute();
}

// Trims before looking for a quote, so that url( "a.png" ) with inner spaces still gives a.png.
QString unquoted(QString text)
{
    text = text.trimmed();
    if (text.size() >= 2 && (text.startsWith(QLatin1Char('"')) || text.startsWith(QLatin1Char('\''))))
        text = text.mid(1, text.size() - 2);
    return text;
}

// One name for a picture however a sheet or the code spells its path.
QString relativeName(const QString& path)
{
    // The log's duplicate check compares plain text, so ./skin/a.png and skin/a.png have to become
    // the same string.
    return path.startsWith(QLatin1String("./")) ? path.mid(2) : path;
}

} // namespace

void ZLVSkin::reportMissingOnce(const QString& kind, const QString& name)
{
    static QMutex mutex;
    static QSet<QString> reported;
    QMutexLocker lock(&mutex);
    // The kind is not part of the key: a name is logged once per run, whichever kind it was first
    // reported under.
    if (reported.contains(name))
        return;
    reported.insert(name);
    qWarning().noquote() << "skin:" << kind << "missing:" << name;
}

QString ZLVSkin::neutralMark()
{
    // The library is static: its resources are registered on first use.
    static const bool registered = [] {
        // This macro declares a function at global scope, so it must not be moved into a
        // namespace.
        Q_INIT_RESOURCE(skinfallback);
        return true;
    }();
    Q_UNUSED(registered)
    return QStringLiteral(":/skin/missing.svg");
}

QString ZLVSkin::absolutePicturePath(const QString& path)
{
    if (isResourceOrAbsolute(path))
        return path;
    QString relative = path;
    if (relative.startsWith(QLatin1String("./")))
        relative = relative.mid(2);
    return ZLVFileUtils::getAppPath() + QLatin1Char('/') + relative;
}

QString ZLVSkin::styleSheet(const QString& name)
{
    // Widgets made by the dozen (list rows) load the same sheet each time: it
    // is read and its pictures checked again only when the file has changed.
    struct CheckedSheet
    {
        QDateTime modified;
        qint64 size = -1;
        QString text;
    };
    static QMutex mutex;
    static QHash<QString, CheckedSheet> checkedSheets;
    const QString path = ZLVFileUtils::getAppPath() + QStringLiteral("/skin/qss/") + name;
    const QFileInfo file(path);
    if (!file.isFile()) {
        reportMissingOnce(QStringLiteral("style sheet"), name);
        return QString();
    }
    {
        // The lock covers only the lookup, so a slow read of one sheet does not hold up callers
        // that need another.
        QMutexLocker lock(&mutex);
        const auto found = checkedSheets.constFind(path);
        if (found != checkedSheets.constEnd() && found->modified == file.lastModified() && found->size == file.size())
            return found->text;
    }
    QStringList unknownColours;
    const QString coloured =
        SkinPalette::resolve(ZLVFileUtils::readTextFile(path), SkinPalette::colours(), &unknownColours);
    for (const QString& colour : unknownColours)
        reportMissingOnce(QStringLiteral("colour"), colour);
    // Two threads may both reach this point for the same sheet; the later insert simply replaces
    // the earlier entry.
    CheckedSheet checked{file.lastModified(), file.size(), checkedStyleSheet(coloured)};
    QMutexLocker lock(&mutex);
    checkedSheets.insert(path, checked);
    return checked.text;
}

QString ZLVSkin::checkedStyleSheet(const QString& sheet)
{
    static const QRegularExpression url(QStringLiteral("url\\(([^)]*)\\)"));
    QString checked;
    checked.reserve(sheet.size());
    // End of the last url() replaced. Text is copied only when a picture is missing: in "a url(x)
    // b url(y) c" with only y missing, characters 0 to 10 are copied, the mark is written, and the
    // tail follows from 17.
    int copied = 0;
    QRegularExpressionMatchIterator it = url.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        const QString picture = unquoted(match.captured(1));
        if (QFileInfo::exists(absolutePicturePath(picture)))
            continue;
        reportMissingOnce(QStringLiteral("picture"), relativeName(picture));
        checked += sheet.midRef(copied, match.capturedStart() - copied);
        checked += QStringLiteral("url(") + neutralMark() + QLatin1Char(')');
        copied = match.capturedEnd();
    }
    // A match is at least five characters long, so 0 can only mean that nothing was replaced.
    if (copied == 0)
        return sheet;
    checked += sheet.midRef(copied);
    return checked;
}

QString ZLVSkin::picturePath(const QString& relativePath)
{
    const QString path = absolutePicturePath(relativePath);
    if (QFileInfo::exists(path))
        return path;
    reportMissingOnce(QStringLiteral("picture"), relativeName(relativePath));
    return neutralMark();
}

QPixmap ZLVSkin::pixmap(const QString& relativePath)
{
    const QString path = picturePath(relativePath);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    // The mark is an .svg, so it skips this branch.
    if (ratio > 1.0 && path.endsWith(QLatin1String(".png"))) {
        const QString doubled = path.left(path.size() - 4) + QStringLiteral("@2x.png");
        QPixmap large(doubled);
        if (!large.isNull()) {
            // Keeps the drawn size equal to the plain picture's: 64 pixels cover 32 logical ones.
            large.setDevicePixelRatio(2.0);
            return large;
        }
    }
    return QPixmap(path);
}

QIcon ZLVSkin::icon(const QString& relativePath)
{
    QIcon icon;
    // QIcon picks up the @2x files beside each one by itself.
    icon.addFile(picturePath(relativePath), QSize(), QIcon::Normal, QIcon::Off);
    const QString base = relativePath.left(relativePath.lastIndexOf(QLatin1Char('.')));
    const QString suffix = relativePath.mid(base.size());
    // The checked form is registered for Active too, so hovering over a checked button does not
    // bring up another form.
    const struct { const char* form; QIcon::Mode mode; QIcon::State state; } forms[] = {
        {"_hover", QIcon::Active, QIcon::Off},
        {"_checked", QIcon::Normal, QIcon::On},
        {"_checked", QIcon::Active, QIcon::On},
        {"_disabled", QIcon::Disabled, QIcon::Off},
    };
    for (const auto& form : forms) {
        // Not picturePath: state forms are optional, and an absent one must neither be logged nor
        // replaced by the mark.
        const QString path = absolutePicturePath(base + QLatin1String(form.form) + suffix);
        if (QFileInfo::exists(path))
            icon.addFile(path, QSize(), form.mode, form.state);
    }
    return icon;
}

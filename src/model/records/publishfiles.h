#ifndef PUBLISHFILES_H
#define PUBLISHFILES_H

#include <QString>
#include <QStringList>

// The files a publish copies into the tour folder: where each one is, and
// where it goes relative to the tour folder, in the order they were named.
// The publish build of the tour configuration fills one; a build for the
// preview or the editor has none to fill.
class PublishFiles
{
public:
    // base + relative goes to relative.
    void add(const QString& base, const QString& relative);
    void addFile(const QString& source, const QString& target);
    // A file of the program's own folder (the working folder, which the
    // program sets to its own), read once: every hotspot names its icon.
    void addProgramFile(const QString& relative);
    // Every file of other, after these.
    void append(const PublishFiles& other);

    const QStringList& sources() const { return m_sources; }
    const QStringList& targets() const { return m_targets; }
    bool isEmpty() const { return m_sources.isEmpty(); }

private:
    QStringList m_sources;
    QStringList m_targets;
    QString m_programFolder;
};

#endif // PUBLISHFILES_H

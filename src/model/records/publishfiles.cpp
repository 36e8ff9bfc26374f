/*
 * Collects copy jobs in two parallel lists, where a source and its target share an index; whatever
 * adds to one must add to the other.
 */
#include "publishfiles.h"

#include <QDir>

void PublishFiles::add(const QString& base, const QString& relative)
{
    addFile(base + relative, relative);
}

void PublishFiles::addFile(const QString& source, const QString& target)
{
    m_sources.append(source);
    m_targets.append(target);
}

void PublishFiles::addProgramFile(const QString& relative)
{
    // Keeping the first folder read gives later program files the same base.
    if (m_programFolder.isEmpty())
        m_programFolder = QDir::currentPath();
    add(m_programFolder, relative);
}

void PublishFiles::append(const PublishFiles& other)
{
    m_sources += other.m_sources;
    m_targets += other.m_targets;
}

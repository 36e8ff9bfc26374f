#include "publishfiles.h"

void PublishFiles::add(const QString& base, const QString& relative)
{
    addFile(base + relative, relative);
}

void PublishFiles::addFile(const QString& source, const QString& target)
{
    m_sources.append(source);
    m_targets.append(target);
}

void PublishFiles::append(const PublishFiles& other)
{
    m_sources += other.m_sources;
    m_targets += other.m_targets;
}

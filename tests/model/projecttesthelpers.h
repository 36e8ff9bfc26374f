#ifndef PROJECTTESTHELPERS_H
#define PROJECTTESTHELPERS_H

#include <json/value.h>

#include <QByteArray>
#include <QMap>
#include <QString>

namespace projecttest {

// Empties the project manager and everything a previous test left in it.
void resetProject();

// Saves the open project to path through ProjectManger::save and waits for
// the job's report. True when sigSaveSuccess came.
bool saveAndWait(const QString& path);
// Loads path through ProjectManger::load and waits for sigLoadFinish.
bool loadAndWait(const QString& path);

QByteArray readAll(const QString& path);
// Every entry below folder by its relative path with its bytes, hidden
// ones included; folders as empty entries ending in "/".
QMap<QString, QByteArray> contentOf(const QString& folder);
bool writeAll(const QString& path, const QByteArray& bytes);
Json::Value parseFile(const QString& path);

// The first differing place of two JSON values ("" when equal), for messages.
QString firstDifference(const Json::Value& a, const Json::Value& b, const QString& where = QString());

} // namespace projecttest

#endif // PROJECTTESTHELPERS_H

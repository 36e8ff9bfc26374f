#ifndef OTHERINSTANCE_H
#define OTHERINSTANCE_H

#include <QByteArray>
#include <QString>

namespace zlvtest {

// Another instance of the program saves its version of a file, from a
// process of its own; true once that process has written it whole.
bool otherInstanceSaves(const QString& path, const QByteArray& bytes);

} // namespace zlvtest

#endif // OTHERINSTANCE_H

/*
 * Checks the number of arguments, then the ending of the single one; the output is cleared first,
 * so a refusal leaves it empty.
 */
#include "zlvcommandline.h"

bool ZLVCommandLine::projectPath(const QStringList& arguments, QString* path)
{
    path->clear();
    if (arguments.size() > 2)
        return false;
    if (arguments.size() < 2)
        return true;
    QString candidate = arguments.at(1);
    candidate.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!candidate.endsWith(QLatin1String(".zlv"), Qt::CaseInsensitive))
        return false;
    *path = candidate;
    return true;
}

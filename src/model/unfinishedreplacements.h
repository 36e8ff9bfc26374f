#ifndef UNFINISHEDREPLACEMENTS_H
#define UNFINISHEDREPLACEMENTS_H

#include <QString>

// At the open of a project: the picture and floor-plan replacements a kill
// interrupted are finished, each back to its old files or on to its new
// ones, so that no scene or plan is left without its picture.
class UnfinishedReplacements
{
public:
    UnfinishedReplacements() = delete;

    // The number of replacements found and finished.
    [[nodiscard]] static int settle(const QString& projectDir);

private:
    [[nodiscard]] static int settlePlans(const QString& mapFolder);
};

#endif // UNFINISHEDREPLACEMENTS_H

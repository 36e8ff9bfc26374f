#ifndef NAMECORPUS_H
#define NAMECORPUS_H

#include <QString>
#include <QStringList>

#include <random>

namespace roadwalk {

// The names and files the walk hands the program, as cameras and people
// write them: upper-case extensions, '#', '?', '%', '&', blanks, accents
// written as a letter and a combining mark, names of 200 bytes, one name in
// two folders, and now and then a damaged picture or an empty file among
// the good ones.
class NameCorpus
{
public:
    enum Kind { Panorama, Photo, FloorPlan, Video };
    enum Content { Good, Damaged, Empty };

    explicit NameCorpus(std::mt19937* random) : m_random(random) {}

    // A file name of the kind, picked from the corpus.
    QString name(Kind kind);
    // A folder below the user's pictures the file comes from: two cameras
    // write the same names.
    QString folder();
    // Both folders: the same name from each.
    static QStringList folders();
    // Mostly good; damaged or empty in about one pick of percent.
    Content content(int percent);

    // Every name of the kind (for the docs and the tests that want them all).
    static QStringList names(Kind kind);

private:
    int pick(int count);

    std::mt19937* m_random;
};

} // namespace roadwalk

#endif // NAMECORPUS_H

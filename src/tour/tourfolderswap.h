#ifndef TOURFOLDERSWAP_H
#define TOURFOLDERSWAP_H

#include <QCoreApplication>
#include <QFileInfoList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

#include "tourmanifest.h"

class QLockFile;

// Writes a tour beside its output folder and puts it in place only once it
// is whole, so that a publish that fails or is stopped leaves the old tour
// as it was. The new tour is written into a hidden side folder in the
// publish folder (the same file system, so that its entries are renamed,
// not copied). The swap then moves the old tour's entries aside, moves the
// new ones in and removes the old ones. Whatever else the output folder
// holds (files of the user's own) stays where it is.
//
// The old tour's entries are those named in the marker file the program
// writes into every tour it puts in place, beside the manifest of every
// file it wrote. Of those entries only files that still match the manifest
// are deleted; anything else in them (a file the user edited or added, a
// link, every file of a tour written before the manifest existed) goes to
// the desktop's trash first, from where it lies. A folder without the
// marker but with the tour's page holds entries of the user's that the new
// tour replaces: those go to the trash. When something cannot go to the
// trash, nothing is replaced. An entry of the user's that has a name the
// new tour needs in a folder without a tour stops the swap. Removal never
// follows a link.
class TourFolderSwap
{
    Q_DECLARE_TR_FUNCTIONS(TourFolderSwap)
public:
    // The file in the output folder that lists the tour's own entries.
    static const QString kMarkerName;

    TourFolderSwap(const QString& publishFolder, const QString& outputName);
    // Removes a side folder that was not swapped in.
    ~TourFolderSwap();

    // Makes the side folder; false (with the reason in *error) when the
    // publish folder cannot be written or another run is writing the same
    // tour. A run that ended without cleaning up (a crash) may have left
    // side folders beside the tour: when it ended between moving the old
    // tour aside and putting the new one in place, the old tour is put back
    // first; then the side folders are removed, but never one that holds
    // the only copy of a tour.
    [[nodiscard]] bool begin(QString* error);
    // Where the new tour is written.
    QString sideFolder() const { return m_side; }

    // Puts the new tour in place of the old one. False, with the reason in
    // *error, when it could not: the output folder is then as it was.
    // *leftOver names what could not be removed of the old tour, if anything.
    // *listProblem says why the tour's marker or manifest could not be
    // written; the next publish then moves the tour to the trash instead
    // of deleting it.
    [[nodiscard]] bool swapIn(QString* error, QString* leftOver, QString* listProblem = nullptr);
    // Removes the side folder and what was written into it.
    void discard();

    // The entries of the output folder that belong to a tour this program
    // wrote, given the names the new tour takes.
    QStringList tourEntries(const QStringList& newNames) const;
    // Entries of the output folder that are not the old tour's but have a
    // name the new tour takes: the swap leaves everything as it is then.
    QStringList entriesInTheWay(const QStringList& newNames) const;
    // The same for the new tour in the side folder.
    QStringList entriesInTheWay() const { return entriesInTheWay(entryNames(m_side)); }
    // What to tell the user when entries are in the way of the new tour in
    // the side folder; empty when there are none.
    QString refusal() const;
    // What the swap moves to the trash, by path relative to the output
    // folder: what the new tour replaces that this program cannot prove it
    // wrote.
    QStringList toTrash() const;

    // Empty when a tour can be written into <publishFolder>/<outputName>;
    // otherwise what to tell the user: the output place is not a folder of
    // its own (a file, or a link), or a folder that must be written in is
    // not writable.
    static QString writeProblem(const QString& publishFolder, const QString& outputName);

private:
    QString outputFolder() const;
    [[nodiscard]] bool lockOutput(QString* error);
    // The folders beside the tour that this program named as side folders
    // of kind "new" or "old".
    QFileInfoList sideFolders(const QString& kind) const;
    // Whether the output folder holds every entry its tour's list names.
    bool holdsWholeTour() const;
    void restoreInterruptedSwap() const;
    // Moves the named entries of the old tour in oldTour back into the output
    // folder; false, with nothing of the old tour moved, when it cannot.
    [[nodiscard]] bool putBack(const QString& oldTour, const QStringList& names) const;
    void removeAbandonedSideFolders() const;
    static QString cannotWrite(const QString& folder);
    // swapIn() into the existing folder out.
    [[nodiscard]] bool swapInto(const QString& out, QString* error, QString* leftOver, QString* listProblem);
    QStringList entryNames(const QString& folder) const;
    QStringList markedNames() const;
    // The names an old tour in the output folder has: those its list names,
    // or, for a tour written before the list existed, those every tour has
    // and those the new tour takes; none for a folder that holds no tour.
    QStringList recognisedNames(const QStringList& newNames) const;
    [[nodiscard]] bool writeMarker(const QStringList& names, QString* error) const;
    // The old tour's manifest; empty without the marker. Read once: a run
    // that asked about the old tour need not read it whole again to replace it.
    const TourManifest& oldManifest() const;
    // Appends to *items what lies at relative (below the output folder)
    // that the manifest does not prove the program wrote: a folder in which
    // nothing is proven as a whole. Returns whether anything there is proven.
    bool collectUnproven(const QString& relative, const TourManifest& manifest, QStringList* items) const;
    QStringList unproven(const QStringList& oldNames, const TourManifest& manifest) const;
    // Moves the items to the trash; when one cannot go, those moved come
    // back and false is returned with the reason.
    [[nodiscard]] bool trash(const QStringList& items, QString* error) const;
    // Deletes what the manifest proves the program wrote in folder (a
    // moved-aside old tour), and folders left empty; true when nothing is
    // left of folder.
    [[nodiscard]] static bool removeProven(const QString& folder, const QString& relative, const TourManifest& manifest);
    // Moves the named entries from one folder into another; on failure the
    // ones moved go back and false is returned.
    [[nodiscard]] static bool moveEntries(const QStringList& names, const QString& from, const QString& to);

    QString m_publishFolder;
    QString m_outputName;
    QString m_side;
    // Held from begin() on: no other run writes this tour meanwhile.
    std::unique_ptr<QLockFile> m_lock;
    mutable std::optional<TourManifest> m_oldManifest;
};

#endif // TOURFOLDERSWAP_H

#ifndef TARGETTHUMBNAILS_H
#define TARGETTHUMBNAILS_H

#include <QObject>
#include <QSize>
#include <QStringList>

#include <atomic>
#include <memory>

class QComboBox;

// The scenes' pictures in a box of switch targets. A project of thousands of
// scenes would hold the editor for seconds reading them all as it opens: the
// box shows its current target's at once and reads the others on the thread
// pool the first time its list opens, each shown as it arrives.
class TargetThumbnails : public QObject
{
    Q_OBJECT

public:
    // paths: the thumbnail file of each of the box's items, in its order.
    TargetThumbnails(QComboBox* box, const QStringList& paths, const QSize& iconSize);
    ~TargetThumbnails() override;

    // The current item's picture, read now.
    void showCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readTheRest();

    QComboBox* m_box;
    QStringList m_paths;
    QSize m_iconSize;
    bool m_started = false;
    std::shared_ptr<std::atomic_bool> m_gone;
};

#endif // TARGETTHUMBNAILS_H

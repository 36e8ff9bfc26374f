#ifndef ABSTRACTHOTSPOTITEM_H
#define ABSTRACTHOTSPOTITEM_H

#include <QList>
#include <QListWidgetItem>
#include <QStringList>

class AbstractHotspot;
class QPushButton;

// One button of an item's style grid and the size of its drop-down menu
// (0: no menu).
struct StyleButtonRecord
{
    QPushButton* button = nullptr;  // owned by the item's form
    int menuEntries = 0;
};

// The list side of a hotspot editor item: every item class derives from
// QWidget first and from this second, so one object is both the row of the
// hotspot list and that row's widget.
class AbstractHotspotItem : public QListWidgetItem
{
public:
    AbstractHotspotItem();
    ~AbstractHotspotItem() override;

    virtual void setHotspotType(int type);
    virtual int hotspotType();
    virtual void setHotspot(AbstractHotspot* hotspot);
    virtual AbstractHotspot* hotspot();
    virtual void setFolded(bool folded) = 0;
    virtual bool isFolded() = 0;
    virtual bool cursorInHeader() = 0;
    // Fills the form from the hotspot, once.
    virtual void initUi(AbstractHotspot* hotspot) = 0;
    // Keeps the hotspot and shows the header only.
    virtual void bindHotspot(AbstractHotspot* hotspot) = 0;
    virtual int hotspotId();
    virtual void refreshCustomIcon() = 0;

    bool isInitialised() const { return m_initialised; }
    const QList<StyleButtonRecord*>& styleButtons() const { return m_styleButtons; }

    // Files of the hotspot that its delete button asked to delete with it;
    // taking them ends the request, confirmed or not.
    QStringList takeMediaToDelete();

    static int foldedHeight() { return 68; }
    // The unfolded height of a kind's item; 440 for an unknown type code.
    static int expandedHeight(int type);

protected:
    AbstractHotspot* m_hotspot = nullptr;
    int m_type = -1;
    QList<StyleButtonRecord*> m_styleButtons;
    bool m_initialised = false;
    QStringList m_mediaToDelete;
};

#endif // ABSTRACTHOTSPOTITEM_H

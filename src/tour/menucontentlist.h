#ifndef MENUCONTENTLIST_H
#define MENUCONTENTLIST_H

#include <QListWidget>

class QLabel;

// The tour menu's entries as a row of tiles, in menu order, ended by the add
// tile. Entries are reordered by dragging, edited and deleted on their tiles.
class MenuContentList : public QListWidget
{
    Q_OBJECT
public:
    static const char* const kMimeType; // "image/ZLV-menu-content"
    enum Role { TitleRole = Qt::UserRole, TitleTypeRole, DetailRole, LinkTypeRole };
    enum TitleType { AddTileType = -1, TextTitle = 0, PictureTitle = 1 };
    enum LinkType { UrlLink = 0, MailLink = 1, TelLink = 2 };

    MenuContentList(int tileWidth, int tileHeight, QWidget* parent = nullptr);
    ~MenuContentList() override;

    // Row -1 appends. Title type -1 makes the add tile.
    QListWidgetItem* addContentItem(const QString& title, int titleType, const QString& detail, int linkType,
                                    int row = -1);
    // Entries without the add tile.
    int entryCount() const;
    // The entries as the tour settings store keeps them: four strings each
    // (title, "pic" or "text", address, "url", "mail" or "tel").
    QStringList storedEntries() const;
    // Shows the stored entries, ended by the add tile, unless it shows them already.
    void showStoredEntries(const QStringList& entries);

signals:
    // An entry was added, removed, moved or changed.
    void entriesChanged();

protected:
    void startDrag(Qt::DropActions supportedActions) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    // Runs the drag and gives its result; tests replace the user's hand.
    virtual Qt::DropAction runDrag(QDrag* drag);
    // The delete question: 1 deletes.
    virtual int askDelete();

private:
    void onDeleteRequested(QWidget* tile);
    void onTileChanged(QWidget* tile, const QString& title, int titleType, const QString& detail, int linkType);
    int rowOfTile(QWidget* tile) const;
    void forgetDropPosition();
    // entriesChanged, unless a change of several steps is still under way.
    void reportChange();

    // A change of several steps reports itself once, when it ends.
    class OneChange
    {
    public:
        explicit OneChange(MenuContentList* list, bool report = true);
        ~OneChange();

    private:
        MenuContentList* m_list;
        bool m_report;
    };

    int m_tileWidth;
    int m_tileHeight;
    int m_dropRow = -1;
    QLabel* m_dropIndicator = nullptr;
    int m_openChanges = 0;
};

#endif // MENUCONTENTLIST_H

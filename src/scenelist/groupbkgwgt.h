#ifndef GROUPBKGWGT_H
#define GROUPBKGWGT_H

#include <QWidget>

class ListItemAbs;
class QLabel;
class QPushButton;

// The frame that the scene editor's strip draws behind a group, with the
// group's name and a checkable shrink button.
class GroupBkgWgt : public QWidget
{
    Q_OBJECT

public:
    explicit GroupBkgWgt(QWidget* parent = nullptr);

    void setShrinked(bool shrinked);
    bool isShrinked() const { return m_bShrinked; }
    void setGroupName(const QString& name);
    QString groupName() const;
    ListItemAbs* followedItem() const { return m_pItem; }
    void setFollowedItem(ListItemAbs* item) { m_pItem = item; }

signals:
    void sigShrinked(bool bShrinked);

public slots:
    void on_pbShrink_toggled(bool checked);

private:
    QLabel* m_lbGroupName = nullptr;
    QPushButton* m_pbShrink = nullptr;
    ListItemAbs* m_pItem = nullptr;
    bool m_bShrinked = false;
};

#endif // GROUPBKGWGT_H

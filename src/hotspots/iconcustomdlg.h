#ifndef ICONCUSTOMDLG_H
#define ICONCUSTOMDLG_H

#include <QDialog>
#include <QVector>

class IconCustomTreeItemWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
struct IconCustomData;

// "Hotspot Icon Customization": the user's custom hotspot icons by category
// (hotspot type codes 0 to 5), with adding, picture choice, the dynamic flag
// and deleting. One dialog exists at a time.
class IconCustomDlg : public QDialog
{
    Q_OBJECT

public:
    static IconCustomDlg* instance(int category, QWidget* parent);
    // The pictures a new icon starts with, until the user chooses his own.
    static QString newIconPicture();
    static QString newIconActivePicture();
    ~IconCustomDlg() override;

    QVector<bool> changedFlags() const { return m_changed; }
    void markChanged(int category);
    QTreeWidget* tree() const { return m_tree; }
    QTreeWidgetItem* categoryItem(int category) const { return m_categoryItems.value(category); }
    QPushButton* expandButton() const { return m_pbExpand; }
    QPushButton* editButton() const { return m_editButton; }

    // Lays the Edit button over a row's picture label.
    void showEditButton(IconCustomTreeItemWidget* row, QWidget* label);

public slots:
    void on_pbAddIcon_clicked();
    void on_pbExpand_clicked();
    void onDelItem(QTreeWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    IconCustomDlg(int category, QWidget* parent);
    void selectCategory(int category);
    void addRow(QTreeWidgetItem* categoryItem, IconCustomData* icon);
    void fitTreeToRows();

    static IconCustomDlg* s_instance;

    QTreeWidget* m_tree = nullptr;
    QPushButton* m_pbExpand = nullptr;
    QPushButton* m_editButton = nullptr;
    IconCustomTreeItemWidget* m_hoveredRow = nullptr;
    QList<QTreeWidgetItem*> m_categoryItems;
    int m_category = 0;
    bool m_expanded = false;
    QVector<bool> m_changed = QVector<bool>(6, false);
};

#endif // ICONCUSTOMDLG_H

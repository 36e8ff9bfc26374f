#ifndef ICONCUSTOMTREEITEMWIDGET_H
#define ICONCUSTOMTREEITEMWIDGET_H

#include <QWidget>

class IconCustomDlg;
class QCheckBox;
class QLabel;
class QTreeWidgetItem;
struct IconCustomData;

// One custom icon in the icon dialog: its two pictures (a click on one
// chooses a new picture), the dynamic flag and a delete button.
class IconCustomTreeItemWidget : public QWidget
{
    Q_OBJECT

public:
    IconCustomTreeItemWidget(IconCustomData* icon, QTreeWidgetItem* item, IconCustomDlg* dialog);

    IconCustomData* icon() const { return m_icon; }
    // Chooses a new picture for the label under the dialog's Edit button.
    void showOpenFileDlg();
    QLabel* normalLabel() const { return m_lbNormal; }
    QLabel* activeLabel() const { return m_lbActive; }

    // Where a chosen picture goes: the project's HotPoint folder and the
    // user's one. The stored name, or empty when it could not be kept.
    static QString keepPicture(const QString& file);

signals:
    void sigDel(QTreeWidgetItem* item);

public slots:
    void on_pbDelete_clicked();
    void on_chbDynamic_toggled(bool checked);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPicture(QLabel* label, const QString& name);

    IconCustomData* m_icon;
    QTreeWidgetItem* m_item;
    IconCustomDlg* m_dialog;
    QLabel* m_lbNormal = nullptr;
    QLabel* m_lbActive = nullptr;
    QLabel* m_hoveredLabel = nullptr;
    QCheckBox* m_chbDynamic = nullptr;
};

#endif // ICONCUSTOMTREEITEMWIDGET_H

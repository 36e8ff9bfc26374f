#ifndef HOTSPOTITEMWIDGET_H
#define HOTSPOTITEMWIDGET_H

#include "abstracthotspotitem.h"

#include <QVector>
#include <QWidget>

class ElidedLabel;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

// Which of the six custom-icon categories (hotspot type codes 0 to 5) the
// icon dialog changed.
using CustomIconFlags = QVector<bool>;

// What every editor item widget shares: the header (icon, caption, delete
// button) shown when folded, the body shown when unfolded, the ready flag
// that keeps form filling from writing back, titles and the Delete key.
class HotspotItemWidget : public QWidget, public AbstractHotspotItem
{
    Q_OBJECT

public:
    HotspotItemWidget(int type, const QString& qssName, QWidget* parent);
    ~HotspotItemWidget() override;

    void setFolded(bool folded) override;
    bool isFolded() override;
    bool cursorInHeader() override;
    void initUi(AbstractHotspot* hotspot) override;
    void bindHotspot(AbstractHotspot* hotspot) override;
    void refreshCustomIcon() override;

    bool isReady() const { return m_ready; }
    QLabel* captionLabel() const;
    // The header's picture of how the hotspot looks.
    QLabel* iconLabel() const { return m_lbIcon; }
    QFrame* header() const { return m_frameTitle; }

    // The row's height when unfolded.
    virtual int unfoldedHeight();

signals:
    void sigDeleteItem(AbstractHotspotItem* item);
    void sigStyleChange(int hpId, int style);
    void sigArea(int hpId);
    void sigShowIndic(int hpId, bool bShow);
    void sigChangTitle(int hpId, QString title);
    void sigCustomIconsChanged(CustomIconFlags arrChanged);

protected:
    // Builds the form's body and fills it from the hotspot (ready is false).
    virtual void fillForm() = 0;
    // Text fields in which the Delete key edits text.
    virtual QList<QWidget*> textFields() const { return {}; }
    // Items of the sliding-door family leave the Delete key to the panel.
    virtual bool handlesDeleteKey() const { return true; }
    // Files the delete button asks to delete with the hotspot.
    virtual QStringList deleteButtonMedia() { return QStringList(); }

    // The kind's name in the header, cut to the header's width.
    void setCaption(const QString& text);

    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }
    QFrame* body() const { return m_frameHide; }

    // The title from a title field: never empty (one blank), and told to
    // the page when tell is set.
    void storeTitle(const QString& text, bool tell);
    // Shows the title, or writes the default title into an empty one.
    QString titleOrDefault(const QString& defaultTitle);
    // lbIcon := the picture scaled to the label.
    void showIconPicture(const QString& path);
    void showPlainIcon(const QString& path);
    // lbIcon := the kind's own picture of a built-in style.
    void showStyleIcon(int style);
    void setDetail(const QString& text);
    void requestDeletion(const QStringList& mediaToDelete);
    // Replaces the hotspot's pictures with copies of files; a failure is
    // shown and keeps the pictures the hotspot had.
    bool savePictures(const QStringList& files);
    // Asks for picture files, starting at the project's last picture path,
    // which the first chosen file becomes. Empty when cancelled.
    QStringList askForPictures();
    // "Text hint:" and its field, added to the body; the field's edits
    // become the title once the form is filled (told when tell is set).
    QLineEdit* addTitleField(const QString& labelName, const QString& fieldName, bool tell);

    void keyPressEvent(QKeyEvent* event) override;

private:
    QFrame* m_frameTitle = nullptr;
    QLabel* m_lbIcon = nullptr;
    ElidedLabel* m_lbTitle = nullptr;
    QLabel* m_lbKind = nullptr;
    ElidedLabel* m_lbDetail = nullptr;
    QPushButton* m_pbDel = nullptr;
    QFrame* m_frameHide = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    bool m_ready = false;
};

#endif // HOTSPOTITEMWIDGET_H

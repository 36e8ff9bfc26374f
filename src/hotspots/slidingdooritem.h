#ifndef SLIDINGDOORITEM_H
#define SLIDINGDOORITEM_H

#include "abstracthotspot.h"
#include "hotspotitemwidget.h"

class ModelListWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The item of a sliding door: a hint, its pictures and whether they cycle.
// Pictures are added, replaced and removed at any time; a picture map's
// choice replaces its pictures. PicMapHpItem edits picture maps with it.
class SlidingDoorItem : public HotspotItemWidget
{
    Q_OBJECT

public:
    explicit SlidingDoorItem(QWidget* parent = nullptr);

    void bindHotspot(AbstractHotspot* hotspot) override;

    QLineEdit* hintEdit() const { return m_leTishi; }
    QCheckBox* dragBox() const { return m_chbDrag; }
    QPushButton* addButton() const { return m_pbAddPixmap; }
    QPushButton* replaceButton() const { return m_pbReplacePixmap; }
    QPushButton* removeButton() const { return m_pbRemovePixmap; }
    ModelListWidget* pictureList() const { return m_list; }

    // A door's chosen pictures go after its own; a picture map's replace them.
    void choosePictures();
    // The picture selected in the list: another file in its place, or gone.
    void replaceSelectedPicture();
    void removeSelectedPicture();

signals:
    void sigchangeSlidePic(int hpId);

protected:
    SlidingDoorItem(int type, QWidget* parent);
    void fillForm() override;
    bool handlesDeleteKey() const override { return false; }
    QStringList deleteButtonMedia() override;
    bool isPictureMap() { return hotspotType() == HotspotPicMap; }

private:
    bool storePictures(const QStringList& files);
    void showPictures();

    QLineEdit* m_leTishi = nullptr;
    QLabel* m_lbPixmap = nullptr;
    QPushButton* m_pbAddPixmap = nullptr;
    QPushButton* m_pbReplacePixmap = nullptr;
    QPushButton* m_pbRemovePixmap = nullptr;
    QCheckBox* m_chbDrag = nullptr;
    ModelListWidget* m_list = nullptr;
};

#endif // SLIDINGDOORITEM_H

#ifndef SLIDINGDOORITEM_H
#define SLIDINGDOORITEM_H

#include "abstracthotspot.h"
#include "hotspotitemwidget.h"

class ModelListWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The item of a sliding door: a hint, its pictures (chosen once) and
// whether they may be dragged. PicMapHpItem edits picture maps with it.
class SlidingDoorItem : public HotspotItemWidget
{
    Q_OBJECT

public:
    explicit SlidingDoorItem(QWidget* parent = nullptr);

    void bindHotspot(AbstractHotspot* hotspot) override;

    QLineEdit* hintEdit() const { return m_leTishi; }
    QCheckBox* dragBox() const { return m_chbDrag; }
    QPushButton* addButton() const { return m_pbAddPixmap; }
    ModelListWidget* pictureList() const { return m_list; }

    void choosePictures();

signals:
    void sigchangeSlidePic(int hpId);

protected:
    SlidingDoorItem(int type, QWidget* parent);
    void fillForm() override;
    bool handlesDeleteKey() const override { return false; }
    QStringList deleteButtonMedia() override;
    bool isPictureMap() { return hotspotType() == HotspotPicMap; }

private:
    QLineEdit* m_leTishi = nullptr;
    QLabel* m_lbPixmap = nullptr;
    QPushButton* m_pbAddPixmap = nullptr;
    QCheckBox* m_chbDrag = nullptr;
    ModelListWidget* m_list = nullptr;
};

#endif // SLIDINGDOORITEM_H

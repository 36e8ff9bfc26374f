#include "slidingdooritem.h"

#include "hotspotmedia.h"
#include "modellistwidget.h"
#include "slidingdoorhotspot.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

SlidingDoorItem::SlidingDoorItem(QWidget* parent)
    : SlidingDoorItem(HotspotSlidingDoor, parent)
{
}

SlidingDoorItem::SlidingDoorItem(int type, QWidget* parent)
    : HotspotItemWidget(type, QStringLiteral("doorItem.qss"), parent)
{
}

void SlidingDoorItem::bindHotspot(AbstractHotspot* hotspot)
{
    setHotspot(hotspot);
    captionLabel()->setText(isPictureMap() ? tr("Picture Map Hotspot") : tr("Sliding Door Hotspot"));
    showPlainIcon(QStringLiteral("skin/image/HotspotStyleImage/Static/Normal/slidingdoor.png"));
}

QStringList SlidingDoorItem::deleteButtonMedia()
{
    return {AbstractHotspot::photoFolderOf(hotspotId())};
}

void SlidingDoorItem::fillForm()
{
    m_leTishi = addTitleField(QStringLiteral("lbTishi"), QStringLiteral("leTishi"), false);
    m_lbPixmap = new QLabel(tr("Pls upload images"), body());
    m_lbPixmap->setObjectName(QStringLiteral("lbPixmap"));
    m_pbAddPixmap = new QPushButton(body());
    m_pbAddPixmap->setObjectName(QStringLiteral("pbAddPixmap"));
    m_pbAddPixmap->setToolTip(tr("open Image"));
    m_list = new ModelListWidget(nullptr);
    m_chbDrag = new QCheckBox(tr("Whether or not to drag"), body());
    m_chbDrag->setObjectName(QStringLiteral("chbDrag"));
    bodyLayout()->addWidget(m_lbPixmap);
    bodyLayout()->addWidget(m_pbAddPixmap, 0, Qt::AlignLeft);
    bodyLayout()->addWidget(m_list);
    bodyLayout()->addWidget(m_chbDrag);

    auto* data = static_cast<SlidingDoorHotspot*>(hotspot())->getData();
    m_leTishi->setText(titleOrDefault(isPictureMap() ? tr("Please try to click.") : tr("Pls try to open the door.")));
    if (data->photos.isEmpty()) {
        m_chbDrag->hide();
    } else {
        m_list->addPictureFiles(HotspotMedia::photoFiles(hotspot()));
        m_lbPixmap->hide();
        m_pbAddPixmap->hide();
    }
    if (isPictureMap())
        m_chbDrag->hide();
    else
        m_chbDrag->setChecked(data->cyclic);

    connect(m_chbDrag, &QCheckBox::clicked, this, [this, data](bool checked) { data->cyclic = checked; });
    connect(m_pbAddPixmap, &QPushButton::clicked, this, &SlidingDoorItem::choosePictures);
}

void SlidingDoorItem::choosePictures()
{
    const QStringList files = askForPictures();
    if (files.isEmpty() || !savePictures(files))
        return;
    m_list->clear();
    m_list->addPictureFiles(files);
    if (!isPictureMap()) {
        m_lbPixmap->hide();
        m_pbAddPixmap->hide();
        m_chbDrag->show();
    }
    emit sigchangeSlidePic(hotspotId());
}

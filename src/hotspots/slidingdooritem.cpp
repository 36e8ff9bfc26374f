/*
 * Edits the pictures of a sliding door or, when the type is HotspotPicMap, of a picture map.
 * Adding, replacing and removing each work out a complete new file list and hand it to
 * storePictures, which saves it, rebuilds the list and emits sigchangeSlidePic. The hotspot holds
 * the pictures; the list widget only mirrors them, so each action reads the paths from the hotspot
 * again. fillForm must have run before these actions, since it creates the widgets they use.
 */
#include "slidingdooritem.h"

#include "hotspotmedia.h"
#include "modellistwidget.h"
#include "slidingdoorhotspot.h"

#include <QCheckBox>
#include <QHBoxLayout>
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
    // The hotspot is set before the caption and icon are chosen for its kind.
    setHotspot(hotspot);
    setCaption(isPictureMap() ? tr("Picture Map Hotspot") : tr("Sliding Door Hotspot"));
    showPlainIcon(isPictureMap() ? QStringLiteral("skin/image/HotspotStyleImage/Static/Normal/picturemap.png")
                                 : QStringLiteral("skin/image/HotspotStyleImage/Static/Normal/slidingdoor.png"));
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
    // Has no parent until the body layout takes it in below.
    m_list = new ModelListWidget(nullptr);
    auto* editRow = new QHBoxLayout;
    editRow->setSpacing(10);
    m_pbReplacePixmap = new QPushButton(tr("Replace picture"), body());
    m_pbReplacePixmap->setObjectName(QStringLiteral("pbReplacePixmap"));
    m_pbRemovePixmap = new QPushButton(tr("Remove picture"), body());
    m_pbRemovePixmap->setObjectName(QStringLiteral("pbRemovePixmap"));
    editRow->addWidget(m_pbReplacePixmap);
    editRow->addWidget(m_pbRemovePixmap);
    editRow->addStretch();
    m_chbDrag = new QCheckBox(tr("Whether or not to drag"), body());
    m_chbDrag->setObjectName(QStringLiteral("chbDrag"));
    bodyLayout()->addWidget(m_lbPixmap);
    bodyLayout()->addWidget(m_pbAddPixmap, 0, Qt::AlignLeft);
    bodyLayout()->addWidget(m_list);
    bodyLayout()->addLayout(editRow);
    bodyLayout()->addWidget(m_chbDrag);

    auto* door = static_cast<SlidingDoorHotspot*>(hotspot());
    const SlidingDoorHotspotData* data = door->getData();
    m_leTishi->setText(titleOrDefault(isPictureMap() ? tr("Please try to click.") : tr("Pls try to open the door.")));
    // A picture map leaves the box unchecked; showPictures keeps it hidden there.
    if (!isPictureMap())
        m_chbDrag->setChecked(data->cyclic);
    showPictures();

    // Uses clicked, not toggled: only the user's clicks reach setCyclic, while setChecked from
    // code does not.
    connect(m_chbDrag, &QCheckBox::clicked, this, [door](bool checked) { door->setCyclic(checked); });
    connect(m_pbAddPixmap, &QPushButton::clicked, this, &SlidingDoorItem::choosePictures);
    connect(m_pbReplacePixmap, &QPushButton::clicked, this, &SlidingDoorItem::replaceSelectedPicture);
    connect(m_pbRemovePixmap, &QPushButton::clicked, this, &SlidingDoorItem::removeSelectedPicture);
    // Row -1 means that no row is current, so there is nothing to replace or remove and both
    // buttons go grey.
    connect(m_list, &QListWidget::currentRowChanged, this, [this](int row) {
        m_pbReplacePixmap->setEnabled(row >= 0);
        m_pbRemovePixmap->setEnabled(row >= 0);
    });
}

// The list shows the pictures the hotspot has now, row n for picture n; the
// add button stays, so that pictures can be added at any time.
void SlidingDoorItem::showPictures()
{
    const QStringList files = HotspotMedia::photoPaths(hotspot());
    m_list->clear();
    m_list->addPictureFiles(files);
    // The upload hint and the two edit buttons take turns: the hint shows while there are no
    // pictures, the buttons as soon as there is one.
    m_lbPixmap->setVisible(files.isEmpty());
    m_pbReplacePixmap->setVisible(!files.isEmpty());
    m_pbRemovePixmap->setVisible(!files.isEmpty());
    // A rebuilt list starts with both buttons off, whatever was selected before; they come back
    // when a row becomes current.
    m_pbReplacePixmap->setEnabled(false);
    m_pbRemovePixmap->setEnabled(false);
    m_chbDrag->setVisible(!isPictureMap() && !files.isEmpty());
}

// The hotspot's pictures become files (its own pictures may be among them);
// the page is told. No file left: the hotspot has no picture.
bool SlidingDoorItem::storePictures(const QStringList& files)
{
    // An empty list takes its own path: the hotspot's list is cleared directly and savePictures is
    // not called.
    if (files.isEmpty()) {
        hotspot()->setPhotoList(QStringList());
    } else if (!savePictures(files)) {
        // After a failed save the list is not rebuilt and no signal goes out.
        return false;
    }
    showPictures();
    emit sigchangeSlidePic(hotspotId());
    return true;
}

void SlidingDoorItem::choosePictures()
{
    const QStringList chosen = askForPictures();
    if (chosen.isEmpty())
        return;
    // For a door with pictures a and b, choosing c stores a, b, c; for a picture map the same
    // choice stores c alone.
    storePictures(isPictureMap() ? chosen : HotspotMedia::photoFiles(hotspot()) + chosen);
}

// The rows stand for the hotspot's pictures one to one, those that cannot
// be shown included: the row picks the picture by its place in the list.
void SlidingDoorItem::replaceSelectedPicture()
{
    QStringList files = HotspotMedia::photoPaths(hotspot());
    const int row = m_list->currentRow();
    // Covers both no selection (-1) and a row beyond the paths just read.
    if (row < 0 || row >= files.size())
        return;
    const QStringList chosen = askForPictures();
    if (chosen.isEmpty())
        return;
    // Only the first chosen file is used. With a, b, c and row 1 selected, choosing x gives a, x,
    // c.
    files[row] = chosen.first();
    // filesOnDisk comes after the change by row: a list shortened earlier would no longer match
    // the rows.
    storePictures(HotspotMedia::filesOnDisk(files));
}

void SlidingDoorItem::removeSelectedPicture()
{
    QStringList files = HotspotMedia::photoPaths(hotspot());
    const int row = m_list->currentRow();
    if (row < 0 || row >= files.size())
        return;
    files.removeAt(row);
    // Removing the only picture leaves an empty list, which storePictures turns into a hotspot
    // without pictures.
    storePictures(HotspotMedia::filesOnDisk(files));
}

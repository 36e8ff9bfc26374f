/*
 * Builds the form of an album hotspot and keeps its preview in step with the stored pictures.
 * fillForm creates the widgets, fills them from the hotspot and connects the add button last. A
 * click runs choosePictures, which saves the chosen files through the base class and then has
 * showPictures read the hotspot's picture paths again.
 */
#include "photohpitem.h"

#include "abstracthotspot.h"
#include "hotspotmedia.h"
#include "modellistwidget.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

PhotoHpItem::PhotoHpItem(QWidget* parent)
    : StyledHpItem(HotspotAlbumPhoto, QStringLiteral("photoItem.qss"), QStringLiteral("photo_%1.png"), parent)
{
    setCaption(tr("Image/Album Hotspot"));
}

QList<QWidget*> PhotoHpItem::textFields() const
{
    // The field is made in fillForm; before that this list holds a null pointer.
    return {m_leTishi};
}

QStringList PhotoHpItem::deleteButtonMedia()
{
    return {AbstractHotspot::photoFolderOf(hotspotId())};
}

void PhotoHpItem::fillForm()
{
    addStyleBlock();
    m_leTishi = addTitleField(QStringLiteral("lbTishi"), QStringLiteral("leTishi"), true);

    auto* lbPixmap = new QLabel(tr("Pls upload image(s)"), body());
    lbPixmap->setObjectName(QStringLiteral("lbPixmap"));
    auto* pbAddPixmap = new QPushButton(body());
    pbAddPixmap->setObjectName(QStringLiteral("pbAddPixmap"));
    pbAddPixmap->setToolTip(tr("open Image"));
    m_lbPhoto = new QLabel(body());
    m_lbPhoto->setObjectName(QStringLiteral("lbPhoto"));
    m_lbPhoto->hide();
    // Made without a parent; adding it to the body layout below gives it one.
    m_list = new ModelListWidget(nullptr);
    bodyLayout()->addWidget(lbPixmap);
    bodyLayout()->addWidget(pbAddPixmap, 0, Qt::AlignLeft);
    bodyLayout()->addWidget(m_lbPhoto);
    bodyLayout()->addWidget(m_list);
    addIndicatorBox();

    m_leTishi->setText(titleOrDefault(tr("Show detail image")));
    showPictures(HotspotMedia::photoPaths(hotspot()));
    // Needs the indicator box, so addIndicatorBox has to run first.
    fillIconRowAndIndicator();

    connect(pbAddPixmap, &QPushButton::clicked, this, &PhotoHpItem::choosePictures);
}

// One picture large, several as a list with a row for each (one that
// cannot be decoded says so in its place); none, nothing.
void PhotoHpItem::showPictures(const QStringList& paths)
{
    m_list->clear();
    if (paths.size() == 1) {
        const QPixmap picture(paths.first());
        if (picture.isNull()) {
            m_lbPhoto->setPixmap(QPixmap());
            m_lbPhoto->setText(ModelListWidget::unreadableText());
        } else {
            // Fits the picture into 392 x 159 and keeps its shape: 1600 x 800 becomes 318 x 159.
            // Smaller pictures are enlarged the same way.
            m_lbPhoto->setPixmap(picture.scaled(392, 159, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        }
        m_list->hide();
        m_lbPhoto->show();
    } else {
        m_lbPhoto->hide();
        m_list->setVisible(!paths.isEmpty());
        m_list->addPictureFiles(paths);
    }
}

void PhotoHpItem::choosePictures()
{
    const QStringList files = askForPictures();
    // A cancelled choice or a failed save leaves the preview as it was.
    if (!files.isEmpty() && savePictures(files))
        showPictures(HotspotMedia::photoPaths(hotspot()));
}

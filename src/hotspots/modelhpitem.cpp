/*
 * Builds the form for an object model hotspot, which has a title, a frame for choosing pictures
 * and a thumbnail list. The chosen files are first saved to the hotspot, and the list is then
 * refilled from what the hotspot holds, so it never shows the user's original paths. As soon as
 * there are pictures, the choosing frame is hidden.
 */
#include "modelhpitem.h"

#include "abstracthotspot.h"
#include "hotspotmedia.h"
#include "modellistwidget.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ModelHpItem::ModelHpItem(QWidget* parent)
    : StyledHpItem(HotspotModelShow, QStringLiteral("modelItem.qss"), QStringLiteral("model_%1.png"), parent)
{
    setCaption(tr("Object Model Hotspot"));
    addPlainStyleHandlers();
}

QList<QWidget*> ModelHpItem::textFields() const
{
    return {m_leTishi};
}

QStringList ModelHpItem::deleteButtonMedia()
{
    // The hotspot's photo folder, found by its id, stands for all its pictures.
    return {AbstractHotspot::photoFolderOf(hotspotId())};
}

void ModelHpItem::fillForm()
{
    addStyleBlock();
    m_leTishi = addTitleField(QStringLiteral("lbTishi"), QStringLiteral("leTishi"), true);

    m_frameSelect = new QFrame(body());
    m_frameSelect->setObjectName(QStringLiteral("frame_select"));
    auto* selectLayout = new QVBoxLayout(m_frameSelect);
    selectLayout->setContentsMargins(0, 0, 0, 0);
    selectLayout->addWidget(new QLabel(tr("Select images for the model"), m_frameSelect));
    auto* row = new QHBoxLayout;
    auto* pbFile = new QPushButton(tr("Browse..."), m_frameSelect);
    pbFile->setObjectName(QStringLiteral("pbFile"));
    row->addWidget(pbFile);
    row->addWidget(new QLabel(tr("No file is selected"), m_frameSelect), 1);
    selectLayout->addLayout(row);
    bodyLayout()->addWidget(m_frameSelect);
    auto* frameList = new QFrame(body());
    frameList->setObjectName(QStringLiteral("frame_list"));
    auto* listLayout = new QHBoxLayout(frameList);
    listLayout->setContentsMargins(0, 0, 0, 0);
    listLayout->setSpacing(0);
    // Created without a parent; adding it to the layout below gives it to frameList.
    m_list = new ModelListWidget(nullptr);
    listLayout->addWidget(m_list);
    bodyLayout()->addWidget(frameList);
    addIndicatorBox();

    m_leTishi->setText(titleOrDefault(tr("Show object model")));
    m_list->addPhotoFiles(HotspotMedia::photoPaths(hotspot()));
    // A hotspot that already has pictures opens without the choosing frame.
    if (!hotspot()->getPhotoList().isEmpty())
        m_frameSelect->hide();
    fillIconRowAndIndicator();

    connect(pbFile, &QPushButton::clicked, this, &ModelHpItem::choosePictures);
}

void ModelHpItem::choosePictures()
{
    const QStringList files = askForPictures();
    // A cancelled choice or a failed save leaves the list and the choosing frame as they were, so
    // the user can try again.
    if (files.isEmpty() || !savePictures(files))
        return;
    // The rows show what the hotspot keeps, under the names it keeps them by.
    m_list->clear();
    m_list->addPhotoFiles(HotspotMedia::photoPaths(hotspot()));
    m_frameSelect->hide();
}

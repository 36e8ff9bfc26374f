/*
 * Builds the header and the foldable body that the editor items share, and carries title edits
 * back to the hotspot. The form is built late: the first setFolded(false) runs initUi, which binds
 * the hotspot, lets the subclass fill the body and only then raises the ready flag. Deletion by
 * button or by key ends in requestDeletion, which just records the media and emits a signal; the
 * receiver does the deleting.
 */
#include "hotspotitemwidget.h"

#include "abstracthotspot.h"
#include "commonalitymessagedlg.h"
#include "elidedlabel.h"
#include "hotspotfilechooser.h"
#include "hotspotkinds.h"
#include "hotspotmedia.h"
#include "picturecheck.h"
#include "projectmanger.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QCursor>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

HotspotItemWidget::HotspotItemWidget(int type, const QString& qssName, QWidget* parent)
    : QWidget(parent)
{
    setHotspotType(type);
    // A QWidget subclass paints a style sheet background only with this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(ZLVFileUtils::loadQss(qssName));

    auto* outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 10);

    m_frameTitle = new QFrame(this);
    m_frameTitle->setObjectName(QStringLiteral("frame_title"));
    m_frameTitle->setMinimumHeight(68);
    m_frameTitle->setMaximumHeight(68);
    auto* headerLayout = new QHBoxLayout(m_frameTitle);
    headerLayout->setSpacing(10);
    headerLayout->setContentsMargins(16, 0, 12, 0);
    // Styles of several kinds share pictures: the kind's own picture tells
    // the rows apart, the style's shows how the hotspot looks.
    m_lbKind = new QLabel(m_frameTitle);
    m_lbKind->setObjectName(QStringLiteral("lbKind"));
    m_lbKind->setFixedSize(24, 24);
    m_lbKind->setPixmap(ZLVSkin::pixmap(HotspotKinds::kindPicture(type)));
    m_lbIcon = new QLabel(m_frameTitle);
    m_lbIcon->setObjectName(QStringLiteral("lbIcon"));
    m_lbIcon->setFixedSize(28, 28);
    // Some languages name a kind wider than the header: the captions are cut
    // to the room they get.
    m_lbTitle = new ElidedLabel(m_frameTitle);
    m_lbTitle->setObjectName(QStringLiteral("lbTitle"));
    m_lbDetail = new ElidedLabel(m_frameTitle);
    m_lbDetail->setObjectName(QStringLiteral("lbDetail"));
    m_lbDetail->hide();
    auto* captions = new QVBoxLayout;
    captions->setSpacing(2);
    captions->addStretch(1);
    captions->addWidget(m_lbTitle);
    captions->addWidget(m_lbDetail);
    captions->addStretch(1);
    m_pbDel = new QPushButton(m_frameTitle);
    m_pbDel->setObjectName(QStringLiteral("pbDel"));
    m_pbDel->setToolTip(tr("Delete"));
    headerLayout->addWidget(m_lbKind);
    headerLayout->addLayout(captions, 1);
    headerLayout->addWidget(m_lbIcon);
    headerLayout->addWidget(m_pbDel);
    outer->addWidget(m_frameTitle);

    m_frameHide = new QFrame(this);
    m_frameHide->setObjectName(QStringLiteral("frame_hide"));
    m_bodyLayout = new QVBoxLayout(m_frameHide);
    m_bodyLayout->setSpacing(10);
    m_bodyLayout->setContentsMargins(16, 4, 16, 0);
    outer->addWidget(m_frameHide);
    outer->addStretch(1);

    // The media list is asked for at the click, not here: a virtual call made directly in this
    // constructor would not reach the subclass, and the media may change until then.
    connect(m_pbDel, &QPushButton::clicked, this, [this] { requestDeletion(deleteButtonMedia()); });
}

HotspotItemWidget::~HotspotItemWidget() = default;

// The form is built before the body is shown and before the height is asked for, so an override of
// unfoldedHeight() can rely on its widgets. Folding hides the body but keeps it, with its
// contents.
void HotspotItemWidget::setFolded(bool folded)
{
    if (!folded)
        initUi(m_hotspot);
    m_frameHide->setVisible(!folded);
    setSizeHint(QSize(320, folded ? foldedHeight() : unfoldedHeight()));
    setSelected(!folded);
}

bool HotspotItemWidget::isFolded()
{
    // isHidden() tells whether the body itself was hidden. isVisible() would also be false while a
    // parent is not on screen, and the row would wrongly count as folded.
    return m_frameHide->isHidden();
}

bool HotspotItemWidget::cursorInHeader()
{
    return m_frameTitle->geometry().contains(mapFromGlobal(QCursor::pos()));
}

int HotspotItemWidget::unfoldedHeight()
{
    return expandedHeight(hotspotType());
}

// Null is accepted and leaves the header icon as it was.
void HotspotItemWidget::bindHotspot(AbstractHotspot* hotspot)
{
    setHotspot(hotspot);
    if (hotspot)
        showStyleIcon(hotspot->getHotspotData()->style);
}

// Works once per item: later calls return at once, even with another hotspot. A null hotspot does
// not use up that one time, so unfolding can build the form after one is set.
void HotspotItemWidget::initUi(AbstractHotspot* hotspot)
{
    if (m_initialised || !hotspot)
        return;
    m_ready = false;
    bindHotspot(hotspot);
    fillForm();
    m_initialised = true;
    // Raised last, since setting texts in fillForm fires the same change signals as typing does.
    m_ready = true;
}

void HotspotItemWidget::refreshCustomIcon()
{
}

// A cleared title is stored as one blank, not as an empty string, because titleOrDefault takes
// empty to mean never set. If the user clears "Show webpage", " " is saved and the default does
// not come back at the next opening.
void HotspotItemWidget::storeTitle(const QString& text, bool tell)
{
    if (!m_hotspot)
        return;
    const QString title = text.isEmpty() ? QStringLiteral(" ") : text;
    m_hotspot->setTitle(title);
    if (tell)
        emit sigChangTitle(hotspotId(), title);
}

// Needs a bound hotspot. The default is written to the hotspot without a signal, so listeners to
// sigChangTitle hear nothing of it.
QString HotspotItemWidget::titleOrDefault(const QString& defaultTitle)
{
    if (m_hotspot->getHotspotData()->title.isEmpty())
        m_hotspot->setTitle(defaultTitle);
    return m_hotspot->getHotspotData()->title;
}

void HotspotItemWidget::showIconPicture(const QString& path)
{
    // Custom icons are the user's files: checked before they are decoded.
    m_lbIcon->setPixmap(
        QPixmap::fromImage(PictureCheck::read(ZLVSkin::absolutePicturePath(path), nullptr, m_lbIcon->size())));
}

// Loads the path as given and at the picture's own size, whereas showIconPicture resolves the path
// first and passes on the label's size.
void HotspotItemWidget::showPlainIcon(const QString& path)
{
    m_lbIcon->setPixmap(QPixmap(path));
}

void HotspotItemWidget::showStyleIcon(int style)
{
    if (m_hotspot)
        m_lbIcon->setPixmap(m_hotspot->getStylePixmap(style));
}

QLabel* HotspotItemWidget::captionLabel() const
{
    return m_lbTitle;
}

void HotspotItemWidget::setCaption(const QString& text)
{
    m_lbTitle->setFullText(text);
}

void HotspotItemWidget::setDetail(const QString& text)
{
    m_lbDetail->setFullText(text);
    // A hidden label takes no room, so without a detail the title sits centred between the two
    // stretches.
    m_lbDetail->setVisible(!text.isEmpty());
}

void HotspotItemWidget::requestDeletion(const QStringList& mediaToDelete)
{
    // Set before the signal, so that a directly connected slot finds the list. It is replaced each
    // time, so media from an earlier request that was turned down does not linger.
    m_mediaToDelete = mediaToDelete;
    emit sigDeleteItem(this);
}

void HotspotItemWidget::keyPressEvent(QKeyEvent* event)
{
    if (handlesDeleteKey() && event->key() == Qt::Key_Delete) {
        const QList<QWidget*> fields = textFields();
        // While a text field has the focus, Delete belongs to the text: the key falls through to
        // QWidget, which leaves it unaccepted, and no deletion is requested.
        const bool editing = std::any_of(fields.begin(), fields.end(),
                                         [](QWidget* field) { return field && field->hasFocus(); });
        if (!editing) {
            // The Delete key queues no media; one press asks once, so the
            // panel above does not see it again.
            requestDeletion(QStringList());
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool HotspotItemWidget::savePictures(const QStringList& files)
{
    QString error;
    if (HotspotMedia::savePhotos(m_hotspot, files, &error))
        return true;
    auto* box = new CommonalityMessageDlg(tr("waring"), tr("The pictures could not be saved: %1").arg(error),
                                          tr("sure"), this);
    box->exec();
    return false;
}

QStringList HotspotItemWidget::askForPictures()
{
    ProjectManger* project = ProjectManger::instance();
    const QStringList files = HotspotFileChooser::current()->openFiles(
        parentWidget(), tr("open Image"), project->m_imagePath, tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
    if (!files.isEmpty())
        project->setImagePath(files.first());
    return files;
}

QLineEdit* HotspotItemWidget::addTitleField(const QString& labelName, const QString& fieldName, bool tell)
{
    auto* label = new QLabel(tr("Text hint:"), m_frameHide);
    label->setObjectName(labelName);
    auto* field = new QLineEdit(m_frameHide);
    field->setObjectName(fieldName);
    m_bodyLayout->addWidget(label);
    m_bodyLayout->addWidget(field);
    // Connected at once, so the first setText in fillForm arrives here too; m_ready is still false
    // then and the text is not stored as an edit.
    connect(field, &QLineEdit::textChanged, this, [this, tell](const QString& text) {
        if (m_ready)
            storeTitle(text, tell);
    });
    return field;
}

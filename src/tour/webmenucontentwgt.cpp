/*
 * Draws a fixed-size tile that shows one menu entry with hover buttons for deleting and editing,
 * or offers an add button. setContent keeps the title and the two type numbers in members while
 * the detail lives in its label, and retranslate then derives the publishing note from those
 * values, so it has to run after them. The add and edit buttons open a modal WebMenuContentDlg
 * whose answer comes back by signal. An edit changes the tile before it is announced, while an
 * addition or a deletion is just reported to the tile's owner.
 */
#include "webmenucontentwgt.h"

#include "menucontentlist.h"
#include "menulogofile.h"
#include "picturecheck.h"
#include "plaintexttip.h"
#include "projectmanger.h"
#include "tourmenuentry.h"
#include "webmenucontentdlg.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

WebMenuContentWgt::WebMenuContentWgt(int mode, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("WebMenuContentWgt"));
    setAttribute(Qt::WA_StyledBackground);
    setFixedSize(290, 110);
    m_lbMaskBg = label("lbMaskBg", QRect(0, 0, 290, 110));
    m_lbContentNo1 = label("lbContentNo1", QRect(20, 20, 261, 25));
    m_lbContentNo2 = label("lbContentNo2", QRect(20, 50, 261, 51));
    // Plain text keeps markup typed by the user from being interpreted; it appears literally.
    for (QLabel* text : {m_lbContentNo1, m_lbContentNo2}) {
        text->setWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        text->setTextFormat(Qt::PlainText);
    }
    // Under the detail, over its last line: an entry the tour leaves out.
    m_lbNotPublished = label("lbNotPublished", QRect(20, 84, 261, 20));
    m_lbNotPublished->setStyleSheet(QStringLiteral("color: #e8a33d; background: transparent;"));
    m_lbNotPublished->hide();
    // Siblings stack in creation order, so the mask made here covers the texts and lies under the
    // buttons that follow.
    m_lbMask = label("lbMask", QRect(0, 0, 290, 110));
    m_pbDel = button("pbDel", QRect(79, 34, 46, 46), "skin/image/menucontent/delete.png");
    m_pbEdit = button("pbEdit", QRect(165, 34, 45, 46), "skin/image/menucontent/edit.png");
    m_pbAdd = button("pbAdd", QRect(137, 35, 16, 16), "skin/image/menucontent/add.png");
    m_lbAddContent = label("lbAddContent", QRect(30, 59, 231, 31));
    m_lbAddContent->setAlignment(Qt::AlignCenter);

    if (m_mode == AddTile) {
        m_lbContentNo1->hide();
        m_lbContentNo2->hide();
    } else {
        m_lbAddContent->hide();
        m_pbAdd->hide();
    }
    m_pbDel->hide();
    m_pbEdit->hide();
    m_lbMask->hide();
    // The mask lets the mouse through, so a release over it still reaches the tile's own handler.
    m_lbMask->setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("WebMenuContentWgt.qss")));
    retranslate();
    // Connects by object name, so the children must exist by now and their names must match the
    // on_..._clicked slots.
    QMetaObject::connectSlotsByName(this);
}

namespace {

// Any number that is neither mail nor phone counts as a URL.
QString storedLinkType(int linkType)
{
    if (linkType == MenuContentList::MailLink)
        return QStringLiteral("mail");
    return linkType == MenuContentList::TelLink ? QStringLiteral("tel") : QStringLiteral("url");
}

} // namespace

QLabel* WebMenuContentWgt::label(const char* name, const QRect& geometry)
{
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

QPushButton* WebMenuContentWgt::button(const char* name, const QRect& geometry, const char* picture)
{
    auto* button = new QPushButton(this);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(geometry);
    button->setIcon(ZLVSkin::icon(QLatin1String(picture)));
    // Icons are capped at 24 pixels a side: the 46 by 46 delete button gets 24 by 24, the 16 by 16
    // add button keeps 16 by 16.
    button->setIconSize(QSize(qMin(geometry.width(), 24), qMin(geometry.height(), 24)));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

void WebMenuContentWgt::retranslate()
{
    m_lbAddContent->setText(tr("Add Content"));
    // The note follows the rule the tour's configuration is written by.
    const TourMenuEntry entry(m_title, m_titleType == MenuContentList::PictureTitle, m_lbContentNo2->text(),
                              storedLinkType(m_linkType));
    const QString note = entry.note();
    m_lbNotPublished->setText(note);
    // The add tile never shows the note; hiding it also makes publishingNote return an empty
    // string.
    m_lbNotPublished->setVisible(m_mode == EntryTile && !note.isEmpty());
    m_pbDel->setToolTip(tr("Delete"));
    m_pbEdit->setToolTip(tr("Edit"));
    setToolTip(m_mode == EntryTile ? entry.explanation() : QString());
}

void WebMenuContentWgt::setContent(const QString& title, int titleType, const QString& detail, int linkType)
{
    m_title = title;
    if (titleType == 1) {
        // A picture title shows as the picture of the project's Logo folder,
        // never as its path; the user's file is checked before it is decoded.
        const QString name = MenuLogoFile::fileNameOf(title);
        // An empty name skips the read and leaves a null image, which ends in the text branch
        // below, as does a picture that cannot be read.
        const QImage picture = name.isEmpty() ? QImage()
                                              : PictureCheck::read(ProjectManger::instance()->m_projectDir
                                                                   + QStringLiteral("/Logo/") + name);
        if (!picture.isNull()) {
            // Scaling keeps the proportions: with the label 25 high, a 100 by 50 picture becomes
            // 50 by 25.
            m_lbContentNo1->setPixmap(QPixmap::fromImage(picture).scaledToHeight(m_lbContentNo1->height(),
                                                                                 Qt::SmoothTransformation));
        } else {
            m_lbContentNo1->setText(name);
        }
        m_lbContentNo1->setToolTip(PlainTextTip::of(name));
    } else {
        m_lbContentNo1->setText(title);
        m_lbContentNo1->setToolTip(QString());
    }
    m_lbContentNo2->setText(detail);
    m_titleType = titleType;
    m_linkType = linkType;
    // Comes last because the note is built from the title, the detail label and both type members
    // set above.
    retranslate();
}

// Asks isHidden and not isVisible, so the answer is right even while the tile itself is not on
// screen.
QString WebMenuContentWgt::publishingNote() const
{
    return m_lbNotPublished->isHidden() ? QString() : m_lbNotPublished->text();
}

void WebMenuContentWgt::setHovered(bool hovered)
{
    m_lbMask->setVisible(hovered);
    if (m_mode == EntryTile) {
        m_pbDel->setVisible(hovered);
        m_pbEdit->setVisible(hovered);
        m_pbDel->raise();
        m_pbEdit->raise();
    }
}

void WebMenuContentWgt::enterEvent(QEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void WebMenuContentWgt::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

// A release anywhere on the add tile counts as a click on its small button, so the whole tile
// opens the dialog.
void WebMenuContentWgt::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_mode == AddTile) {
        event->accept();
        m_pbAdd->click();
    }
    QWidget::mouseReleaseEvent(event);
}

void WebMenuContentWgt::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

void WebMenuContentWgt::on_pbAdd_clicked()
{
    auto* dialog = new WebMenuContentDlg(1, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &WebMenuContentDlg::sigMenuContent, this, &WebMenuContentWgt::sigAddNew);
    // The pointer is valid only while exec runs: the dialog deletes itself on closing, so it is
    // cleared right afterwards.
    m_dialog = dialog;
    dialog->exec();
    m_dialog = nullptr;
}

void WebMenuContentWgt::on_pbDel_clicked()
{
    emit sigDel();
}

void WebMenuContentWgt::on_pbEdit_clicked()
{
    auto* dialog = new WebMenuContentDlg(0, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setTitle(m_title);
    dialog->setDetail(m_lbContentNo2->text());
    dialog->m_titleType = m_titleType;
    dialog->setLinkType(m_linkType);
    connect(dialog, &WebMenuContentDlg::sigMenuContent, this,
            [this](const QString& title, int titleType, const QString& detail, int linkType) {
                // The tile is updated first, so a receiver of sigChange that asks for
                // publishingNote gets the answer for the new entry.
                setContent(title, titleType, detail, linkType);
                emit sigChange(title, titleType, detail, linkType);
            });
    m_dialog = dialog;
    dialog->exec();
    m_dialog = nullptr;
}

/*
 * A frameless dialog for one menu entry: a title, which is text or a picture, and a link of a
 * chosen type. The caller may fill it through the setters; Add or Save sends the four values by
 * sigMenuContent and closes it, while Cancel and Close send nothing. Two fields shadow the
 * widgets: m_linkType follows the combo box, and m_titleType is 1 after a picture was taken and
 * falls back to 0 when the title text changes.
 */
#include "webmenucontentdlg.h"

#include "menulogofile.h"
#include "projectmanger.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The layout is always a QHBoxLayout, which the static_casts in buildForm() rely on to reach
// addStretch().
QFrame* row(const char* name, QWidget* parent)
{
    auto* frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(16, 0, 16, 0);
    layout->setSpacing(8);
    return frame;
}

} // namespace

WebMenuContentDlg::WebMenuContentDlg(int addMode, QWidget* parent)
    : QDialog(parent)
    , m_addMode(addMode)
{
    setObjectName(QStringLiteral("WebMenuContentDlg"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(395, 200);
    // The order matters: retranslate() writes to the widgets buildForm() creates, and
    // connectSlotsByName() finds them by object name, so "pbAdd" must be set before
    // on_pbAdd_clicked() can be connected. Signals sent while the form is built reach no slot yet.
    buildForm();
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("WebMenuContentDlg.qss")));
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

void WebMenuContentDlg::buildForm()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 12);
    layout->setSpacing(8);

    QFrame* header = row("frameHeader", this);
    m_lbMenuContent = new QLabel(header);
    m_lbMenuContent->setObjectName(QStringLiteral("lbMenuContent"));
    m_pbClose = new QPushButton(header);
    m_pbClose->setObjectName(QStringLiteral("pbClose"));
    m_pbClose->setFixedSize(30, 30);
    m_pbClose->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/close.png")));
    header->layout()->addWidget(m_lbMenuContent);
    static_cast<QHBoxLayout*>(header->layout())->addStretch();
    header->layout()->addWidget(m_pbClose);
    header->setFixedHeight(40);
    layout->addWidget(header);

    QFrame* title = row("frameTitle", this);
    m_leTitle = new QLineEdit(title);
    m_leTitle->setObjectName(QStringLiteral("leTitle"));
    m_pbIcon = new QPushButton(title);
    m_pbIcon->setObjectName(QStringLiteral("pbIcon"));
    m_pbIcon->setFixedSize(28, 28);
    m_pbIcon->setIcon(ZLVSkin::icon(QStringLiteral("skin/image/menucontent/picture.png")));
    title->layout()->addWidget(m_leTitle);
    title->layout()->addWidget(m_pbIcon);
    layout->addWidget(title);

    QFrame* detail = row("frameDetailed", this);
    m_comboType = new QComboBox(detail);
    m_comboType->setObjectName(QStringLiteral("comboType"));
    // A list view lets the style sheet reach the items.
    m_comboType->setView(new QListView(m_comboType));
    // The rows are created empty and named in retranslate(). Their positions are the link types: 0
    // URL, 1 mail, 2 phone.
    m_comboType->addItems({QString(), QString(), QString()});
    // An address is one line: Return confirms the entry, it adds no line break.
    m_textDetailed = new QLineEdit(detail);
    m_textDetailed->setObjectName(QStringLiteral("textDetailed"));
    detail->layout()->addWidget(m_comboType);
    detail->layout()->addWidget(m_textDetailed);
    layout->addWidget(detail);
    layout->addStretch();

    QFrame* buttons = row("frameBtn", this);
    m_pbCancel = new QPushButton(buttons);
    m_pbCancel->setObjectName(QStringLiteral("pbCancel"));
    m_pbAdd = new QPushButton(buttons);
    m_pbAdd->setObjectName(QStringLiteral("pbAdd"));
    // As the default button it is the one Return presses from the line edits.
    m_pbAdd->setDefault(true);
    static_cast<QHBoxLayout*>(buttons->layout())->addStretch();
    buttons->layout()->addWidget(m_pbCancel);
    buttons->layout()->addWidget(m_pbAdd);
    layout->addWidget(buttons);
}

void WebMenuContentDlg::retranslate()
{
    m_lbMenuContent->setText(tr("Menu Content"));
    m_leTitle->setPlaceholderText(tr("Please enter text or select a picture"));
    m_comboType->setItemText(0, tr("URL"));
    m_comboType->setItemText(1, tr("Mail"));
    m_comboType->setItemText(2, tr("Tel"));
    // Called directly because renaming items does not change the index, and the placeholder has to
    // follow the language as well.
    on_comboType_currentIndexChanged(m_comboType->currentIndex());
    m_pbCancel->setText(tr("Cancel"));
    // The button commits the changed entry: it saves, it does not start editing.
    m_pbAdd->setText(m_addMode ? tr("Add") : tr("Save"));
}

void WebMenuContentDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// The window has no title bar, so it is dragged by its own surface. The press stores the distance
// from the window's corner to the pointer: with the window at (100, 100) and a press at (130, 110)
// that is (30, 10), and a pointer at (150, 120) then moves the window to (120, 110).
void WebMenuContentDlg::mousePressEvent(QMouseEvent* event)
{
    m_pressOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void WebMenuContentDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        move(event->globalPos() - m_pressOffset);
    QDialog::mouseMoveEvent(event);
}

void WebMenuContentDlg::setTitle(const QString& title)
{
    m_leTitle->setText(title);
}

void WebMenuContentDlg::setDetail(const QString& detail)
{
    m_textDetailed->setText(detail.trimmed());
}

void WebMenuContentDlg::setLinkType(int linkType)
{
    m_comboType->setCurrentIndex(linkType);
    // Read back from the box, since choosing the row already shown sends no signal that would set
    // the field.
    m_linkType = m_comboType->currentIndex();
}

void WebMenuContentDlg::on_comboType_currentIndexChanged(int index)
{
    m_linkType = index;
    if (index == 1)
        m_textDetailed->setPlaceholderText(tr("email address"));
    else if (index == 2)
        m_textDetailed->setPlaceholderText(tr("phone number"));
    else
        m_textDetailed->setPlaceholderText(tr("Please enter a URL"));
}

// Runs for typed text and for setText() alike, as textChanged is sent for both. Editing a
// picture's title therefore turns it into plain text.
void WebMenuContentDlg::on_leTitle_textChanged(const QString&)
{
    m_titleType = 0;
}

void WebMenuContentDlg::on_pbIcon_clicked()
{
    ProjectManger* project = ProjectManger::instance();
    const QString path = QFileDialog::getOpenFileName(this, tr("open Image"), project->m_imagePath,
                                                      tr("Image File (*.jpg *.png *.bmp *.jpeg)"));
    if (path.isEmpty())
        return;
    project->setImagePath(path);
    usePicture(path);
}

void WebMenuContentDlg::usePicture(const QString& path)
{
    const QString title = MenuLogoFile::copyIntoProject(path);
    // When the copy gives no title, the entry keeps the title and type it had.
    if (title.isEmpty())
        return;
    // The text has to be set before the type: setText() runs on_leTitle_textChanged(), which
    // resets the type to 0. The other way round the picture would be sent as text.
    m_leTitle->setText(title);
    m_titleType = 1;
}

void WebMenuContentDlg::on_pbAdd_clicked()
{
    // The values are sent before the dialog is accepted. The link is trimmed, the title goes out
    // exactly as it stands.
    emit sigMenuContent(m_leTitle->text(), m_titleType, m_textDetailed->text().trimmed(), m_linkType);
    accept();
}

// Rejecting sends no sigMenuContent, but a picture already copied into the project is not removed
// here.
void WebMenuContentDlg::on_pbCancel_clicked()
{
    reject();
}

void WebMenuContentDlg::on_pbClose_clicked()
{
    reject();
}

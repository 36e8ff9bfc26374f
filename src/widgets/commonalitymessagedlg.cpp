#include "commonalitymessagedlg.h"
#include "ui_commonalitymessagedlg.h"

#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QGuiApplication>
#include <QLabel>
#include <QIcon>
#include <QLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>

namespace {

// Room kept free between the box and the screen's edges.
const int kScreenMargin = 16;
// The box at its designed size: a short message keeps it.
const QSize kDesignedSize(359, 188);
// The message's margins and the space above the buttons, as the form lays them out.
const int kBodyMargin = 15;
const int kBodySpacing = 10;

} // namespace

CommonalityMessageDlg::CommonalityMessageDlg(const QString& title, const QString& text,
                                             const QString& centerText, const QString& rightText,
                                             QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CommonalityMessageDlg)
    , m_title(title)
    , m_text(text)
    , m_centerText(centerText)
    , m_rightText(rightText)
{
    setUpCommon();
    showTexts();
    ui->lbMessage->setAlignment(Qt::AlignCenter);
    ui->lbMessage->setWordWrap(true);
    ui->frameLeft->hide();
    ui->btnCenter->setFocus();
    setWindowIcon(QIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/Zelvano.ico"))));
}

CommonalityMessageDlg::CommonalityMessageDlg(const QString& title, const QString& text,
                                             const QString& centerText, QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CommonalityMessageDlg)
    , m_title(title)
    , m_text(text)
    , m_centerText(centerText)
{
    setUpCommon();
    showTexts();
    ui->lbMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui->lbMessage->setWordWrap(true);
    ui->frameLeft->hide();
    ui->btnRight->hide();
    ui->btnCenter->setFocus();
    setWindowIcon(QIcon(ZLVSkin::picturePath(QStringLiteral("skin/image/Zelvano.ico"))));
}

CommonalityMessageDlg::~CommonalityMessageDlg()
{
    delete ui;
}

void CommonalityMessageDlg::setUpCommon()
{
    ui->setupUi(this);
    m_bPressed = false;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("messageDlg.qss")));
    // The message scrolls when it is taller than the screen.
    m_messageScroll = new QScrollArea(ui->frameBody);
    m_messageScroll->setObjectName(QStringLiteral("messageScroll"));
    m_messageScroll->setFrameShape(QFrame::NoFrame);
    m_messageScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_messageScroll->setWidgetResizable(true);
    m_messageScroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    delete ui->verticalLayout->replaceWidget(ui->lbMessage, m_messageScroll);
    m_messageScroll->setWidget(ui->lbMessage);
    m_messageScroll->viewport()->setAutoFillBackground(false);
    ui->lbMessage->setAutoFillBackground(false);
}

void CommonalityMessageDlg::showTexts()
{
    ui->lbIcon->setText(m_title);
    // The message's own title names the window too (task bar, window list).
    setWindowTitle(m_title);
    ui->lbMessage->setText(m_text);
    ui->btnCenter->setText(m_centerText);
    ui->btnRight->setText(m_rightText);
}

void CommonalityMessageDlg::reject()
{
    done(ResultClose);
}

void CommonalityMessageDlg::on_btnCenter_clicked()
{
    accept();
}

void CommonalityMessageDlg::on_btnRight_clicked()
{
    done(ResultRight);
}

void CommonalityMessageDlg::on_pbClose_clicked()
{
    done(ResultClose);
}

void CommonalityMessageDlg::on_btnLeft_clicked()
{
    done(ResultClose);
}

void CommonalityMessageDlg::showEvent(QShowEvent* event)
{
    fitToScreen();
    // Places the box over its parent, kept inside the screen.
    QDialog::showEvent(event);
}

void CommonalityMessageDlg::fitToScreen()
{
    QScreen* screen = parentWidget() ? parentWidget()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QSize room = screen->availableGeometry().size() - QSize(2 * kScreenMargin, 2 * kScreenMargin);
    setMaximumSize(room);
    // The caption keeps room for its icon and close button.
    ui->lbIcon->setMaximumWidth(qMax(1, room.width() - 80));

    // A line of about two thirds of the screen reads well; a word longer
    // than that (a path) is cut rather than pushing the buttons away, and a
    // text taller than the screen scrolls.
    const int aroundText = 2 * kBodyMargin + 2;
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const int widest = qMin(qMax(kDesignedSize.width(), room.width() * 2 / 3), room.width()) - aroundText - scrollBar;
    QLabel* label = ui->lbMessage;
    label->setMaximumWidth(QWIDGETSIZE_MAX);
    const int textWidth = qMax(1, qMin(qMax(kDesignedSize.width() - aroundText, label->sizeHint().width()), widest));
    label->setMaximumWidth(textWidth + scrollBar);
    const int textHeight = label->heightForWidth(textWidth) > 0 ? label->heightForWidth(textWidth)
                                                                : label->sizeHint().height();
    const int aroundHeight = ui->captionframe->sizeHint().height() + 2 * kBodyMargin + kBodySpacing
        + ui->btnFrame->sizeHint().height() + 2;
    const int textRoom = qMax(1, room.height() - aroundHeight);
    const bool scrolls = textHeight > textRoom;
    // A text that fits has no scroll bar: one shown while the box was still
    // small would stay, taking the width the text was measured for.
    m_messageScroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    m_messageScroll->setMinimumSize(textWidth + (scrolls ? scrollBar : 0), qMin(textHeight, textRoom));
    if (QLayout* box = layout())
        box->activate();
    resize(qBound(kDesignedSize.width(), sizeHint().width(), room.width()),
           qBound(qMin(kDesignedSize.height(), room.height()), sizeHint().height(), room.height()));
}

void CommonalityMessageDlg::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_bPressed = true;
    m_pressOffset = event->globalPos() - pos();
    QDialog::mousePressEvent(event);
}

void CommonalityMessageDlg::mouseMoveEvent(QMouseEvent* event)
{
    if (m_bPressed)
        move(event->globalPos() - m_pressOffset);
    QDialog::mouseMoveEvent(event);
}

void CommonalityMessageDlg::mouseReleaseEvent(QMouseEvent* event)
{
    m_bPressed = false;
    QDialog::mouseReleaseEvent(event);
}

#include "commonalitymessagedlg.h"
#include "ui_commonalitymessagedlg.h"

#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QIcon>
#include <QMouseEvent>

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

/*
 * Lays one picture over a fixed 800 by 480 window and puts the version text on top of it. The
 * edition, read once in the constructor, picks both the picture and the place of the text, so the
 * two static helpers must be changed together. The label is sized last, from its styled and
 * filled-in content, and a mouse press ends the dialog through accept().
 */
#include "zelvanodialog.h"
#include "ui_zelvanodialog.h"

#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QPixmap>

ZelvanoDialog::ZelvanoDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ZelvanoDialog)
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("Zelvano.qss")));

    const QSize pictureSize(800, 480);
    setFixedSize(pictureSize);
    ui->lbIcon->setFixedSize(pictureSize);
    ui->lbVersion->setFixedWidth(200);

    const int edition = RunTimeInfo::instance()->getEdition();
    ui->lbVersion->move(versionPositionFor(edition));
    // loadQss made the application folder the current one: the picture's
    // path is relative to it.
    ui->lbIcon->setPixmap(ZLVSkin::pixmap(pictureFor(edition)));
    ui->lbVersion->setText(tr("<font color=#9accff>Version:%1</font>")
                               .arg(RunTimeInfo::instance()->getAppVersion().toHtmlEscaped()));
    // As high as the sheet's font needs: the form's 16 pixels cut the letters.
    ui->lbVersion->ensurePolished();
    ui->lbVersion->setFixedHeight(ui->lbVersion->sizeHint().height());
    // 200 is the least width: a hint of 260 widens the label to 260, a hint of 120 leaves it at
    // 200.
    ui->lbVersion->setFixedWidth(qMax(200, ui->lbVersion->sizeHint().width()));

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("About"));
}

ZelvanoDialog::~ZelvanoDialog()
{
    delete ui;
}

QString ZelvanoDialog::pictureFor(int edition)
{
    return edition == 1 ? QStringLiteral("skin/image/splash_ch.png") : QStringLiteral("skin/image/splash_en.png");
}

QPoint ZelvanoDialog::versionPositionFor(int edition)
{
    return edition == 1 ? QPoint(20, 173) : QPoint(20, 197);
}

void ZelvanoDialog::mousePressEvent(QMouseEvent* event)
{
    Q_UNUSED(event)
    accept();
}

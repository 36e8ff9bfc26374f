/*
 * Builds the preview window, places it over the main window and switches between device pages in a
 * stacked widget. A click on a device button runs showPage, which makes the page on first use,
 * brings it to the front and disables that button. The constructor starts this by clicking the
 * computer button itself, once the connections are in place.
 */
#include "previewdialog.h"
#include "ui_previewdialog.h"

#include "pcwidget.h"
#include "phonewidget.h"
#include "planewidget.h"
#include "zlvfileutils.h"

#include <QGuiApplication>
#include <QScreen>

PreviewDialog::PreviewDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::PreviewDialog)
{
    ui->setupUi(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("priviewDialog.qss")));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // Closing deletes the dialog, so it must be created with new, and a pointer kept to it dangles
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    m_deviceButtons = {ui->pbPhone, ui->pbPad, ui->pbPc};
    ui->pbBack->hide();
    ui->pushButton->hide();
    ui->pushButton_2->hide();
    connect(ui->pbPhone, &QPushButton::clicked, this, [this] { showPage(m_phone, ui->pbPhone); });
    connect(ui->pbPad, &QPushButton::clicked, this, [this] { showPage(m_tablet, ui->pbPad); });
    connect(ui->pbPc, &QPushButton::clicked, this, [this] { showPage(m_pc, ui->pbPc); });
    setWindowTitle(tr("Preview"));
    setModal(true);
    setGeometry(placeOver(parent ? parent->window() : nullptr));
    show();
    ui->pbPc->click();
}

// As large as the main window and at least most of the screen, centred on
// the main window, and moved and shrunk as little as needed to lie inside
// the screen's free area.
QRect PreviewDialog::placeOver(const QWidget* mainWindow) const
{
    QScreen* screen = mainWindow && mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect free = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    const QRect main = mainWindow ? mainWindow->frameGeometry() : free;
    // Width and height are treated separately: a 1000x600 main window on a free area of 1920x1040
    // gives 1536x832, four fifths of the screen.
    QSize size = main.size().expandedTo(free.size() * 0.8).boundedTo(free.size());
    size = size.expandedTo(minimumSizeHint()).boundedTo(free.size());
    QRect placed(QPoint(), size);
    placed.moveCenter(main.center());
    // QRect::right() is left + width - 1, hence the + 1: with a free area from 0 to 1919 and width
    // 1536, the largest left is 384. The size bound above keeps this limit from falling below
    // free.left().
    placed.moveLeft(qBound(free.left(), placed.left(), free.right() - placed.width() + 1));
    placed.moveTop(qBound(free.top(), placed.top(), free.bottom() - placed.height() + 1));
    return placed;
}

PreviewDialog::~PreviewDialog()
{
    delete ui;
}

// The page is taken by reference so that the new object lands in the member, which is null until
// its form is first shown.
template <class Page>
void PreviewDialog::showPage(Page*& page, QPushButton* button)
{
    if (!page) {
        page = new Page(this);
        ui->stackedWidget->addWidget(page);
    }
    ui->stackedWidget->setCurrentWidget(page);
    selectDeviceButton(button);
}

void PreviewDialog::selectDeviceButton(QPushButton* button)
{
    for (QPushButton* each : qAsConst(m_deviceButtons))
        each->setEnabled(each != button);
}

void PreviewDialog::on_pbFinish_clicked()
{
    accept();
}

void PreviewDialog::on_pbBack_clicked()
{
    // Only the computer page offers a way back; m_pc is tested first because it may not exist yet.
    if (m_pc && ui->stackedWidget->currentWidget() == m_pc && m_pc->canGoBack())
        m_pc->goBack();
}

void PreviewDialog::on_pushButton_2_clicked()
{
}

void PreviewDialog::on_pushButton_clicked()
{
}

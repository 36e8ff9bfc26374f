/*
 * Plays an animation in a dialog whose exec() loop, entered by onStart(), runs until onStop()
 * accepts it.
 */
#include "loadingdialog.h"
#include "ui_loadingdialog.h"

#include "zlvskin.h"

#include <QMovie>

LoadingDialog::LoadingDialog(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::LoadingDialog)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TranslucentBackground);
}

LoadingDialog::~LoadingDialog()
{
    delete ui;
}

void LoadingDialog::setGif(const QString& path)
{
    if (m_movie) {
        m_movie->stop();
        delete m_movie;
    }
    m_movie = new QMovie(ZLVSkin::picturePath(path), QByteArray(), this);
    ui->lbGif->setMovie(m_movie);
    m_movie->start();
}

void LoadingDialog::onStart()
{
    exec();
}

void LoadingDialog::onStop()
{
    if (m_movie)
        m_movie->stop();
    accept();
}

// Calling QDialog::reject() here would end exec() early, and FileDialogs::readImage() would return
// while its job could still write to the result.
void LoadingDialog::reject()
{
}

/*
 * Checks the file and folder choosers of FileDialogs and its readImage(). A chooser returns only
 * once it is closed, so whenDialogShows() must be called first: it starts a timer that finds the
 * dialog from inside the modal loop, looks at it and closes it. What it saw is kept in locals and
 * compared afterwards, and m_dialogSeen proves that a dialog really appeared. Files are written to
 * a temporary folder that is new for each test row.
 */
#include "filedialogs.h"
#include "loadingdialog.h"
#include "zlvfileutils.h"
#include "zlvtestmain.h"

#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QScopedPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

// The image and folder dialogs and the blocking image read.
class TestImageDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void imageDialogsStartInTheImageFolder_data();
    void imageDialogsStartInTheImageFolder();
    void directoryDialogShowsFoldersOnly();
    void readImageGivesTheWholePicture_data();
    void readImageGivesTheWholePicture();
    void readImageOfUnreadableFileGivesNull_data();
    void readImageOfUnreadableFileGivesNull();
    void readImageWithEmptyPathShowsNoDialog();

private:
    // Runs check on the file dialog as soon as it shows, then lets act close it.
    void whenDialogShows(const std::function<void(QFileDialog*)>& check);
    bool loadingDialogsLeft() const;
    QTemporaryDir* m_dir = nullptr;
    bool m_dialogSeen = false;
};

void TestImageDialogs::init()
{
    // Qt Test calls init() and cleanup() around each data row, so no row sees files of another. If
    // the check below fails, the row's test function is not run.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_dialogSeen = false;
}

void TestImageDialogs::cleanup()
{
    // Deleting the QTemporaryDir also removes the folder with its files.
    delete m_dir;
    m_dir = nullptr;
}

// check is copied into the timer's lambda, because this function returns before the dialog opens.
// What check itself captures by reference must live until the dialog has closed.
void TestImageDialogs::whenDialogShows(const std::function<void(QFileDialog*)>& check)
{
    auto* timer = new QTimer(this);
    timer->setInterval(20);
    connect(timer, &QTimer::timeout, this, [this, timer, check]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // No modal widget yet, or one of another type, gives null; the timer then tries again
        // after 20 ms.
        if (!dialog)
            return;
        // Stopped before check runs, so that events handled while the dialog closes cannot call it
        // again. The timer is deleted later because this code runs inside its own signal.
        timer->stop();
        timer->deleteLater();
        m_dialogSeen = true;
        check(dialog);
    });
    timer->start();
}

bool TestImageDialogs::loadingDialogsLeft() const
{
    // A dialog released with deleteLater() stays in the list of top-level widgets until its
    // deletion event is handled, so those events are delivered first. Hidden dialogs are listed as
    // well and count as left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<LoadingDialog*>(widget))
            return true;
    }
    return false;
}

void TestImageDialogs::imageDialogsStartInTheImageFolder_data()
{
    QTest::addColumn<bool>("several");
    QTest::newRow("several files") << true;
    QTest::newRow("one file") << false;
}

void TestImageDialogs::imageDialogsStartInTheImageFolder()
{
    QFETCH(bool, several);
    const QString folder = m_dir->path();
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(folder + "/a.png"));
    QVERIFY(picture.save(folder + "/b.jpg"));
    // The path of the last picture the import handled.
    const QString lastUsed = folder + "/a.png";

    // Seen on the dialog, compared once it has closed (a failed check must
    // not leave a modal dialog open).
    QString title;
    QStringList filters;
    QString start;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    whenDialogShows([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        start = QDir(dialog->directory()).absolutePath();
        mode = dialog->fileMode();
        if (auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit"))
            edit->setText(several ? "\"a.png\" \"b.jpg\"" : "b.jpg");
        // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version still runs and checks the typed names.
        static_cast<QDialog*>(dialog)->accept();
    });
    QStringList chosen;
    if (several)
        chosen = FileDialogs::openImageFiles(nullptr, lastUsed);
    else
        chosen << FileDialogs::openImageFile(nullptr, lastUsed);
    // Checked first: without a dialog, the values below would just be their initial ones.
    QVERIFY(m_dialogSeen);
    QCOMPARE(title, QString("open Image"));
    QCOMPARE(filters, QStringList({ "Image File (*.jpg *.jpeg *.png *.bmp *.tif *.tiff)" }));
    // The call was given a file's path, but the dialog must open in the folder that holds it.
    QCOMPARE(start, QDir(folder).absolutePath());
    QCOMPARE(mode, several ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QStringList expected = several ? QStringList({ folder + "/a.png", folder + "/b.jpg" })
                                         : QStringList({ folder + "/b.jpg" });
    QCOMPARE(chosen, expected);
}

void TestImageDialogs::directoryDialogShowsFoldersOnly()
{
    const QString start = m_dir->path();
    QString title;
    QString shown;
    QFileDialog::FileMode mode = QFileDialog::AnyFile;
    bool dirsOnly = false;
    whenDialogShows([&](QFileDialog* dialog) {
        title = dialog->windowTitle();
        shown = QDir(dialog->directory()).absolutePath();
        mode = dialog->fileMode();
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->reject();
    });
    // A cancelled dialog gives an empty string.
    QCOMPARE(FileDialogs::openDirectory(nullptr, start), QString());
    QCOMPARE(title, QString("open Directory"));
    QVERIFY(mode == QFileDialog::Directory || mode == QFileDialog::DirectoryOnly);
    QVERIFY(dirsOnly);
    QCOMPARE(shown, QDir(start).absolutePath());
    QVERIFY(m_dialogSeen);
}

void TestImageDialogs::readImageGivesTheWholePicture_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QSize>("size");
    QTest::newRow("jpeg wider than a preview, not scaled") << "wide.jpg" << QSize(5000, 40);
    // The content is PNG while the name suggests JPEG and ends in a suffix of neither, so the
    // format has to come from the content.
    QTest::newRow("png with a misleading name") << "picture.jpg.bak" << QSize(30, 20);
}

void TestImageDialogs::readImageGivesTheWholePicture()
{
    QFETCH(QString, fileName);
    QFETCH(QSize, size);
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 30));
    const QString path = m_dir->path() + "/" + fileName;
    // The format is given explicitly because save() could not derive one from the suffix .bak.
    QVERIFY(picture.save(path, fileName.startsWith("wide") ? "JPG" : "PNG"));

    // The caller owns the returned image; the scoped pointer deletes it, also when a check returns
    // early.
    QScopedPointer<QImage> image(FileDialogs::readImage(path));
    QVERIFY(image);
    QCOMPARE(image->size(), size);
    const QColor centre = image->pixelColor(size.width() / 2, size.height() / 2);
    // JPEG is lossy, so the colour is only required to be close to (10, 200, 30).
    QVERIFY2(qAbs(centre.green() - 200) < 8 && centre.red() < 30, qPrintable(centre.name()));
    QVERIFY(!loadingDialogsLeft());
}

void TestImageDialogs::readImageOfUnreadableFileGivesNull_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("exists");
    QTest::newRow("missing file") << QByteArray() << false;
    QTest::newRow("not a picture") << QByteArray("plain text") << true;
}

void TestImageDialogs::readImageOfUnreadableFileGivesNull()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);
    const QString path = m_dir->path() + "/broken.png";
    if (exists) {
        // The file closes at the end of this block, so the text is on disk before readImage()
        // opens it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QCOMPARE(FileDialogs::readImage(path), static_cast<QImage*>(nullptr));
    QVERIFY(!loadingDialogsLeft());
}

void TestImageDialogs::readImageWithEmptyPathShowsNoDialog()
{
    bool dialogShown = false;
    // If readImage() ran an event loop, this would fire inside it and see the dialog. Otherwise
    // processEvents() below fires it while dialogShown still exists.
    QTimer::singleShot(0, this, [&dialogShown]() { dialogShown = QApplication::activeModalWidget() != nullptr; });
    // The text must match the logged warning exactly, spelling included; the test also fails if
    // the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, "waring: image path is empty!");
    QCOMPARE(FileDialogs::readImage(QString()), static_cast<QImage*>(nullptr));
    QCoreApplication::processEvents();
    QVERIFY(!dialogShown);
    QVERIFY(!loadingDialogsLeft());
}

ZLV_TEST_MAIN(TestImageDialogs)

#include "tst_imagedialogs.moc"

// label: gui
#include "maindlgconfig.h"
#include "menucontentlist.h"
#include "menulogofile.h"
#include "projectmanger.h"
#include "testwaits.h"
#include "tourfixture.h"
#include "tourskinfragments.h"
#include "webmenucontentdlg.h"
#include "webmenucontentwgt.h"
#include "zlvtestmain.h"

#include <QComboBox>
#include <QDir>
#include <QDrag>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

namespace {

// The list with the user's hand replaced: a drag moves the pointer over the
// given x positions (in the viewport) and drops there.
class HandledMenuList : public MenuContentList
{
public:
    // The width 290 is what the pointer positions in dragReorders_data are worked out from, so a
    // change here means new paths there.
    HandledMenuList()
        : MenuContentList(290, 110)
    {
    }

    // Must hold at least one position before a drag: runDrag takes its first() for the enter event
    // and its last() for the drop.
    QList<int> path;
    bool leave = false;
    // What askDelete returns: 1 lets the entry go, 0 keeps it.
    int deleteAnswer = 1;
    int questions = 0;
    // Where the indicator stood just before the drop, in viewport coordinates; (-1, -1) if it was
    // hidden then. A drag that leaves the list does not touch it.
    QPoint indicatorAtDrop;

    // Starts the drag directly, without a mouse press. The tests rely on startDrag calling runDrag
    // below, so the whole drag is over when this returns.
    void dragRow(int row)
    {
        setCurrentRow(row);
        startDrag(Qt::MoveAction);
    }

    // Sends a drag event to the viewport, as the window system would.
    template <typename Event>
    bool send(const QPoint& at, const QMimeData* data)
    {
        // The enter, move and drop events share these leading constructor arguments, which is why
        // one template serves all three. QDragLeaveEvent takes none, so runDrag builds that one
        // itself.
        Event event(at, Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport(), &event);
        // Read after delivery, because a handler may change the action. Each send overwrites it,
        // so after a full drag it is the drop's action.
        m_lastAction = event.dropAction();
        // Qt constructs these events as ignored, so true means that a handler really accepted this
        // one.
        return event.isAccepted();
    }
    Qt::DropAction m_lastAction = Qt::IgnoreAction;

protected:
    // Replaces the system's drag loop, which would wait for a real pointer. As from a real drag,
    // the caller gets the action of an accepted drop, or IgnoreAction if nothing was dropped. The
    // drag object is only used here, not deleted.
    Qt::DropAction runDrag(QDrag* drag) override
    {
        const QMimeData* data = drag->mimeData();
        // The row of tiles runs from left to right, so x alone chooses the target; y just has to
        // stay inside the tiles.
        const int y = 50;
        // The loop below sends a move for the first position too, so even a path of one point
        // gives enter, move and drop.
        send<QDragEnterEvent>(QPoint(path.first(), y), data);
        for (int x : qAsConst(path))
            send<QDragMoveEvent>(QPoint(x, y), data);
        // Ends the drag without a drop event, as when the pointer goes out of the list and the
        // button is released elsewhere.
        if (leave) {
            QDragLeaveEvent event;
            QCoreApplication::sendEvent(viewport(), &event);
            return Qt::IgnoreAction;
        }
        // Looked up before the drop is sent, so that the recorded state is the one the user sees
        // while still holding the button. The label must exist in the viewport by now.
        auto* indicator = viewport()->findChild<QLabel*>("lbDropIndicator");
        indicatorAtDrop = indicator->isVisible() ? indicator->pos() : QPoint(-1, -1);
        // The drop has to be sent before m_lastAction is read, since this call is what sets it.
        const bool accepted = send<QDropEvent>(QPoint(path.last(), y), data);
        return accepted ? m_lastAction : Qt::IgnoreAction;
    }

    // Answers at once instead of opening a question box, which would wait for a user, and counts
    // how often it was asked.
    int askDelete() override
    {
        ++questions;
        return deleteAnswer;
    }
};

// The titles in row order, with "+" for the add tile. The mark keeps the add tile apart from an
// ordinary entry with an empty title, which gives "".
QStringList titles(const MenuContentList& list)
{
    QStringList out;
    for (int row = 0; row < list.count(); ++row) {
        const QListWidgetItem* item = list.item(row);
        out << (item->data(MenuContentList::TitleTypeRole).toInt() == MenuContentList::AddTileType
                    ? QStringLiteral("+")
                    : item->data(MenuContentList::TitleRole).toString());
    }
    return out;
}

// Answers the tile's dialog once it is open.
void whenDialogOpens(WebMenuContentWgt* tile, const std::function<void(WebMenuContentDlg*)>& answer)
{
    // Has to be set up before the click that opens the dialog: the tests check the outcome right
    // after the click, so the answer must come from the event loop that runs while the dialog is
    // open. The timer belongs to the tile and goes with it.
    auto* timer = new QTimer(tile);
    // Everything is captured by value, because this function has long returned when the timer
    // first fires.
    QObject::connect(timer, &QTimer::timeout, tile, [tile, timer, answer] {
        if (WebMenuContentDlg* dialog = tile->openDialog()) {
            // A dialog that exists but is not shown yet is left for the next tick, 10 ms later.
            if (dialog->isVisible()) {
                // Stopped before the answer, which may run events itself; a further tick would
                // answer the same dialog twice.
                timer->stop();
                answer(dialog);
            }
        }
    });
    timer->start(10);
}

// Replaces the file's content and returns true only if all bytes were taken. The folder must exist
// already, as opening a file does not create it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so the tests compare
// with contents that are not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Each test, and each data row of a test, runs between its own init and cleanup. It starts with
// "one", "two" and "three" in rows 0 to 2 and the add tile in row 3; the row numbers in the tests
// rest on that.
class TestMenuContent : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void dragReorders_data();
    void dragReorders();
    void dropWithoutAPositionLeavesTheList();
    void foreignDataIsRefused();
    void deleteAsksFirst();
    void addAndEditThroughTheDialog();
    void returnInTheAddressBoxConfirmsTheEntry();
    void pictureTitleShowsAsThePicture();
    void pictureTitlesAreLogoFiles();
    void tileSaysWhatTheTourMakesOfItsEntry_data();
    void tileSaysWhatTheTourMakesOfItsEntry();
    void renamedDefaultEntryIsMarkedWhereEdited();

private:
    HandledMenuList* m_list = nullptr;
    // Held by pointer so that each test gets a new, empty folder rather than one shared by the
    // whole class.
    QTemporaryDir* m_dir = nullptr;
    QString m_projectDir;
};

void TestMenuContent::init()
{
    m_dir = new QTemporaryDir;
    m_projectDir = m_dir->path() + QStringLiteral("/tour");
    tourfixture::openProject(m_projectDir);
    m_list = new HandledMenuList;
    // Four tiles take 4 * 290 + 3 * 10 = 1190 pixels. The width of 1400 keeps them all in view and
    // leaves free space behind them for the drop at 1350.
    m_list->resize(1400, 140);
    // Without a row as fifth argument an entry goes to the end, so these keep their order; the add
    // tile has to follow them to be last.
    for (const char* title : {"one", "two", "three"})
        m_list->addContentItem(QLatin1String(title), MenuContentList::TextTitle, QStringLiteral("d"), 0);
    m_list->addContentItem(QString(), MenuContentList::AddTileType, QString(), 0);
    m_list->show();
    // The window must really be on screen: runDrag asks whether the indicator is visible, and that
    // is false for a child of a hidden window.
    QVERIFY(QTest::qWaitForWindowExposed(m_list));
}

void TestMenuContent::cleanup()
{
    // The list goes first, while the project and configuration it was made with still exist.
    delete m_list;
    m_list = nullptr;
    tourfixture::closeProject();
    MainDlgConfig::destroyInstance();
    // Deleting the temporary folder object removes the folder from disk, so it comes after
    // everything that may use files in it.
    delete m_dir;
}

void TestMenuContent::dragReorders_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<int>>("path");
    QTest::addColumn<QStringList>("order");
    // The x at which the indicator must stand before the drop; a negative value such as -2 means
    // that the row does not check it.
    QTest::addColumn<int>("indicatorX");
    // Tiles are 290 wide with 10 between them: 300 a tile.
    QTest::newRow("first over the third") << 0 << QList<int>{150, 450, 650} << QStringList{"two", "three", "one", "+"}
                                          << -2;
    // Row 1 covers x 300 to 589. The pointer goes from there over "three" (600 to 889) to the add
    // tile (900 to 1189), and the entry must still land before the add tile.
    QTest::newRow("onto the add tile") << 1 << QList<int>{450, 750, 950} << QStringList{"one", "three", "two", "+"}
                                       << -2;
    // 1350 lies behind the last tile, which ends at 1190, so there is no tile under the pointer at
    // all.
    QTest::newRow("far past the end") << 0 << QList<int>{1350} << QStringList{"two", "three", "one", "+"} << -2;
    // Going left, the entry lands before the tile under the pointer: x 50 is in the first tile, so
    // the indicator stands at its left edge, 0.
    QTest::newRow("last onto the first") << 2 << QList<int>{650, 350, 50} << QStringList{"three", "one", "two", "+"}
                                         << 0;
}

void TestMenuContent::dragReorders()
{
    QFETCH(int, row);
    QFETCH(QList<int>, path);
    QFETCH(QStringList, order);
    QFETCH(int, indicatorX);
    m_list->path = path;
    // The move tells once, with the new order: never the copy beside the original.
    QList<QStringList> told;
    // Declared after told and so destroyed before it: the connection ends while the list the
    // lambda writes to still exists.
    QObject listener;
    // The entries are read inside the signal, so told holds what a listener would save at that
    // moment, not the final state.
    connect(m_list, &MenuContentList::entriesChanged, &listener, [this, &told] { told << m_list->storedEntries(); });
    m_list->dragRow(row);
    QCOMPARE(titles(*m_list), order);
    QCOMPARE(told.size(), 1);
    QStringList storedTitles;
    // Stored entries are one flat list with four strings each: title, title type, detail and link
    // type. Three entries make 12 strings, with the titles at 0, 4 and 8.
    for (int i = 0; i < told.first().size(); i += 4)
        storedTitles << told.first().at(i);
    // The add tile is not among the stored entries, so its mark is added before comparing with the
    // order on screen.
    QCOMPARE(storedTitles << QStringLiteral("+"), order);
    if (indicatorX >= 0)
        QCOMPARE(m_list->indicatorAtDrop.x(), indicatorX);
    // The moved entry keeps its values and its tile.
    const int moved = order.indexOf(QStringList{"one", "two", "three"}.at(row));
    QCOMPARE(m_list->item(moved)->data(MenuContentList::DetailRole).toString(), QStringLiteral("d"));
    // A list widget does not keep an item's widget when the item is taken out, so a moved entry
    // needs a tile set for it in its new row.
    QVERIFY(m_list->itemWidget(m_list->item(moved)));
    QVERIFY(m_list->item(m_list->count() - 1)->data(MenuContentList::TitleTypeRole).toInt() == -1);
}

void TestMenuContent::dropWithoutAPositionLeavesTheList()
{
    // The pointer never leaves the dragged entry's own tile.
    m_list->path = {320, 350};
    // Both positions lie within row 1, which covers 300 to 589, so the drag names no new place.
    m_list->dragRow(1);
    QCOMPARE(titles(*m_list), (QStringList{"one", "two", "three", "+"}));

    // A drag that leaves the list changes nothing either.
    m_list->path = {50, 650};
    // This path crosses the first and the third tile, so a place to drop had been found; leaving
    // must discard it.
    m_list->leave = true;
    m_list->dragRow(1);
    QCOMPARE(titles(*m_list), (QStringList{"one", "two", "three", "+"}));
}

void TestMenuContent::foreignDataIsRefused()
{
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    // Each event is checked by itself, because a refused enter must not be the only thing that
    // keeps foreign data out.
    QVERIFY(!m_list->send<QDragEnterEvent>(QPoint(50, 50), &text));
    QVERIFY(!m_list->send<QDragMoveEvent>(QPoint(650, 50), &text));
    QVERIFY(!m_list->send<QDropEvent>(QPoint(650, 50), &text));
    QCOMPARE(m_list->count(), 4);
}

void TestMenuContent::deleteAsksFirst()
{
    auto* tile = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(1)));
    m_list->deleteAnswer = 0; // "cancel"
    QTest::mouseClick(tile->findChild<QPushButton*>("pbDel"), Qt::LeftButton);
    // The question may come after the click has returned, so this waits for it. Only then does the
    // unchanged list below prove that the answer was respected.
    QTRY_COMPARE_WITH_TIMEOUT(m_list->questions, 1, zlvtest::kEventWaitMs);
    QCOMPARE(titles(*m_list), (QStringList{"one", "two", "three", "+"}));

    m_list->deleteAnswer = 1; // "confim"
    QTest::mouseClick(tile->findChild<QPushButton*>("pbDel"), Qt::LeftButton);
    // The tile belongs to the deleted row, so the pointer to it must not be used from here on.
    QTRY_COMPARE_WITH_TIMEOUT(titles(*m_list), (QStringList{"one", "three", "+"}), zlvtest::kEventWaitMs);
    QCOMPARE(m_list->questions, 2);
}

void TestMenuContent::addAndEditThroughTheDialog()
{
    // Adding an empty entry keeps it as it is, before the add tile.
    auto* add = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(3)));
    whenDialogOpens(add, [](WebMenuContentDlg* dialog) {
        dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    // The position is given so that the click lands on the add tile itself; this tile opens its
    // dialog without an edit button.
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(40, 20));
    QCOMPARE(titles(*m_list), (QStringList{"one", "two", "three", "", "+"}));
    QCOMPARE(m_list->item(3)->data(MenuContentList::DetailRole).toString(), QString());

    // A picture title: changing only the detail keeps it a picture.
    const QString picture = m_dir->path() + QStringLiteral("/logo.png");
    QVERIFY(writeFile(picture, "png bytes"));
    auto* tile = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(0)));
    whenDialogOpens(tile, [picture](WebMenuContentDlg* dialog) {
        dialog->usePicture(picture);
        // The box's index is the link type: 0 is url, 1 mail and 2 tel, hence TelLink below.
        dialog->findChild<QComboBox*>("comboType")->setCurrentIndex(2);
        dialog->findChild<QLineEdit*>("textDetailed")->setText(QStringLiteral("+49 1"));
        dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    QTest::mouseClick(tile->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    // Editing changes the item in place, so this pointer serves for all the edits that follow.
    QListWidgetItem* edited = m_list->item(0);
    QCOMPARE(edited->data(MenuContentList::TitleRole).toString(), QStringLiteral("./Logo/logo.png"));
    QCOMPARE(edited->data(MenuContentList::TitleTypeRole).toInt(), int(MenuContentList::PictureTitle));
    QCOMPARE(edited->data(MenuContentList::LinkTypeRole).toInt(), int(MenuContentList::TelLink));
    // The file was copied into the project's Logo folder byte for byte; it is not decoded on the
    // way.
    QCOMPARE(readFile(m_projectDir + "/Logo/logo.png"), QByteArray("png bytes"));
    // The card names the picture, never its path (the bytes are no picture here).
    QCOMPARE(tile->findChild<QLabel*>("lbContentNo1")->text(), QStringLiteral("logo.png"));

    whenDialogOpens(tile, [](WebMenuContentDlg* dialog) {
        QCOMPARE(dialog->findChild<QLineEdit*>("leTitle")->text(), QStringLiteral("./Logo/logo.png"));
        dialog->findChild<QLineEdit*>("textDetailed")->setText(QStringLiteral("+49 2"));
        dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    QTest::mouseClick(tile->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    QCOMPARE(edited->data(MenuContentList::TitleTypeRole).toInt(), int(MenuContentList::PictureTitle));
    QCOMPARE(edited->data(MenuContentList::DetailRole).toString(), QStringLiteral("+49 2"));

    // Typing into the title makes it text; cancelling changes nothing.
    whenDialogOpens(tile, [](WebMenuContentDlg* dialog) {
        // A real key press and not setText: QLineEdit reports textEdited only for a user's change.
        // The cursor is at the end, so "./Logo/logo.png" becomes "./Logo/logo.pngx".
        QTest::keyClick(dialog->findChild<QLineEdit*>("leTitle"), Qt::Key_X);
        dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    QTest::mouseClick(tile->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    QCOMPARE(edited->data(MenuContentList::TitleTypeRole).toInt(), int(MenuContentList::TextTitle));
    QCOMPARE(edited->data(MenuContentList::TitleRole).toString(), QStringLiteral("./Logo/logo.pngx"));
    whenDialogOpens(tile, [](WebMenuContentDlg* dialog) {
        dialog->findChild<QLineEdit*>("leTitle")->setText(QStringLiteral("changed"));
        dialog->findChild<QPushButton*>("pbCancel")->click();
    });
    QTest::mouseClick(tile->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    QCOMPARE(edited->data(MenuContentList::TitleRole).toString(), QStringLiteral("./Logo/logo.pngx"));
}

void TestMenuContent::returnInTheAddressBoxConfirmsTheEntry()
{
    auto* add = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(3)));
    bool closedByReturn = false;
    // Capturing by reference works because the click below returns only after the dialog has been
    // answered.
    whenDialogOpens(add, [&closedByReturn](WebMenuContentDlg* dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit*>("leTitle"), QStringLiteral("Home"));
        auto* address = dialog->findChild<QWidget*>("textDetailed");
        // The leading space is typed on purpose; the stored detail further down must come without
        // it.
        QTest::keyClicks(address, QStringLiteral(" https://example.org/home"));
        QTest::keyClick(address, Qt::Key_Return);
        closedByReturn = !dialog->isVisible();
        // If Return did not close the dialog, it is closed here, so that the test fails at the
        // check below instead of hanging in the open dialog.
        if (!closedByReturn)
            dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    QTest::mouseClick(add, Qt::LeftButton, {}, QPoint(40, 20));
    QVERIFY(closedByReturn);
    QCOMPARE(titles(*m_list), (QStringList{"one", "two", "three", "Home", "+"}));
    QCOMPARE(m_list->item(3)->data(MenuContentList::DetailRole).toString(), QStringLiteral("https://example.org/home"));

    // However an address reaches the list, it is kept without the space and line breaks around it.
    m_list->addContentItem(QStringLiteral("Shop"), MenuContentList::TextTitle, QStringLiteral("shop.org\r\n"),
                           MenuContentList::UrlLink, 0);
    // The last argument above is the row, so the new entry is at 0 and the others have moved down
    // by one.
    QCOMPARE(m_list->item(0)->data(MenuContentList::DetailRole).toString(), QStringLiteral("shop.org"));
}

void TestMenuContent::pictureTitleShowsAsThePicture()
{
    // A real image is needed here: bytes that cannot be decoded make the tile show the file's name
    // instead.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QVERIFY(QDir().mkpath(m_projectDir + "/Logo"));
    QVERIFY(logo.save(m_projectDir + "/Logo/red.png"));
    auto* tile = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(0)));
    tile->setContent(QStringLiteral("./Logo/red.png"), MenuContentList::PictureTitle, QStringLiteral("d"), 0);
    auto* title = tile->findChild<QLabel*>("lbContentNo1");
    QVERIFY(title->text().isEmpty());
    const QPixmap titlePicture = title->pixmap(Qt::ReturnByValue);
    QVERIFY(!titlePicture.isNull());
    // The image is only 20 pixels high, so equal heights show that it was scaled to the label.
    QCOMPARE(titlePicture.height(), title->height());
    // A text title again is text.
    tile->setContent(QStringLiteral("Call us"), MenuContentList::TextTitle, QStringLiteral("d"), 0);
    QCOMPARE(title->text(), QStringLiteral("Call us"));
}

void TestMenuContent::pictureTitlesAreLogoFiles()
{
    // Two files with the same name but different contents, which is what makes the names clash in
    // the Logo folder.
    const QString first = m_dir->path() + QStringLiteral("/a/logo.png");
    const QString second = m_dir->path() + QStringLiteral("/b/logo.png");
    QVERIFY(QDir().mkpath(m_dir->path() + "/a") && QDir().mkpath(m_dir->path() + "/b"));
    QVERIFY(writeFile(first, "first"));
    QVERIFY(writeFile(second, "second"));

    QCOMPARE(MenuLogoFile::copyIntoProject(first), QStringLiteral("./Logo/logo.png"));
    // The same picture again is the same file.
    QCOMPARE(MenuLogoFile::copyIntoProject(first), QStringLiteral("./Logo/logo.png"));
    // Another picture of that name never replaces the one an entry may use.
    const QString clash = MenuLogoFile::copyIntoProject(second);
    // The digits cannot be known in advance, so only the form of the new name is checked.
    QVERIFY2(QRegularExpression("^\\./Logo/logo_\\d{17}\\.png$").match(clash).hasMatch(), qPrintable(clash));
    QCOMPARE(readFile(m_projectDir + "/Logo/logo.png"), QByteArray("first"));
    // mid(1) drops the leading dot: "./Logo/x.png" becomes "/Logo/x.png", which can follow the
    // project folder.
    QCOMPARE(readFile(m_projectDir + clash.mid(1)), QByteArray("second"));
    // Choosing the project's own Logo file names it as it is.
    QCOMPARE(MenuLogoFile::copyIntoProject(m_projectDir + "/Logo/logo.png"), QStringLiteral("./Logo/logo.png"));

    QCOMPARE(MenuLogoFile::fileNameOf("./Logo/a b.png"), QStringLiteral("a b.png"));
    // Accepted is "./Logo/" followed by exactly one file name. Parent folders, subfolders, other
    // starts and a missing name all give an empty result.
    for (const char* bad : {"./Logo/../x.png", "./Logo/sub/x.png", "Logo/x.png", "/etc/x.png", "./Logo/", "./Logo/.."})
        QVERIFY2(MenuLogoFile::fileNameOf(QLatin1String(bad)).isEmpty(), bad);

    // A Logo folder that cannot be made leaves the dialog's title as it was.
    QVERIFY(writeFile(m_dir->path() + "/blocked", "x"));
    // The project folder now names a plain file, and no folder can be made inside a file, so the
    // copy has to fail.
    ProjectManger::instance()->m_projectDir = m_dir->path() + "/blocked";
    WebMenuContentDlg dialog(0);
    dialog.setTitle(QStringLiteral("kept"));
    dialog.usePicture(first);
    QCOMPARE(dialog.findChild<QLineEdit*>("leTitle")->text(), QStringLiteral("kept"));
    QCOMPARE(dialog.m_titleType, 0);
}

void TestMenuContent::tileSaysWhatTheTourMakesOfItsEntry_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("titleType");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("linkType");
    // The note expected on the tile; empty means that the tour publishes the entry as it stands.
    QTest::addColumn<QString>("note");
    const QString withoutLink = QStringLiteral("Placeholder address: no link");
    const int text = MenuContentList::TextTitle;
    const int url = MenuContentList::UrlLink;
    const int mail = MenuContentList::MailLink;
    const int tel = MenuContentList::TelLink;
    QTest::newRow("the default web address") << "About" << text << "https://www.zelvano.invalid/about/" << url
                                             << withoutLink;
    QTest::newRow("without a scheme") << "About" << text << "www.studio.example/contact" << url << withoutLink;
    QTest::newRow("the default mail") << "About" << text << "support@zelvano.invalid" << mail << withoutLink;
    QTest::newRow("a test name") << "About" << text << "mailto:me@studio.test" << mail << withoutLink;
    QTest::newRow("the default telephone number") << "Call" << text << "400-000-0000" << tel << withoutLink;
    QTest::newRow("a stand-in number in brackets") << "Call" << text << "(800) 000 0000" << tel << withoutLink;
    QTest::newRow("a real site") << "About" << text << "http://example.org/" << url << QString();
    QTest::newRow("a real mail") << "About" << text << "team@example.org" << mail << QString();
    // Only the end of the host name counts: here "invalid" is the first part and the name ends in
    // "com".
    QTest::newRow("a name that only contains one") << "About" << text << "https://invalid.example.com/" << url
                                                   << QString();
    QTest::newRow("a telephone number") << "Call" << text << "+49 30 1234500" << tel << QString();
    // Zeros at the end do not by themselves make a number a placeholder.
    QTest::newRow("a short number") << "Call" << text << "110 000" << tel << QString();
    QTest::newRow("no address: the author's choice") << "About" << text << QString() << url << QString();
    // A title of blanks counts as no title, even though the address is a real one.
    QTest::newRow("no title") << "  " << text << "http://example.org/" << url
                              << QStringLiteral("Not published: no title");
    QTest::newRow("a picture outside the Logo folder")
        << "./Photo/x.png" << int(MenuContentList::PictureTitle) << "http://example.org/" << url
        << QStringLiteral("Not published: no Logo picture");
}

void TestMenuContent::tileSaysWhatTheTourMakesOfItsEntry()
{
    QFETCH(QString, title);
    QFETCH(int, titleType);
    QFETCH(QString, detail);
    QFETCH(int, linkType);
    QFETCH(QString, note);
    m_list->addContentItem(title, titleType, detail, linkType, 0);
    auto* tile = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(0)));
    QCOMPARE(tile->publishingNote(), note);
    // The tooltip is there exactly when there is a note.
    QCOMPARE(tile->toolTip().isEmpty(), note.isEmpty());
    // An edit to a real address takes the note away; back to the detail, it returns.
    tile->setContent(QStringLiteral("About"), MenuContentList::TextTitle, QStringLiteral("https://studio.org/"),
                     MenuContentList::UrlLink);
    QCOMPARE(tile->publishingNote(), QString());
    tile->setContent(title, titleType, detail, linkType);
    QCOMPARE(tile->publishingNote(), note);

    // The configuration follows the same rule.
    TourSkinState state;
    // Indexed by linkType, so the order must match the values of UrlLink, MailLink and TelLink.
    const char* const storedTypes[] = {"url", "mail", "tel"};
    state.menuList = QStringList{title, QLatin1String(titleType == MenuContentList::PictureTitle ? "pic" : "text"),
                                 detail, QLatin1String(storedTypes[linkType])};
    const Json::Value list = TourSkinFragments(state).menuJson(nullptr)["list"];
    // The two kinds of note differ in the written menu: "Not published" means the entry is
    // missing, while a placeholder address keeps the entry but with an empty url.
    const bool leftOut = note.startsWith(QLatin1String("Not published"));
    QCOMPARE(int(list.size()), leftOut ? 0 : 1);
    if (!leftOut && !note.isEmpty())
        QCOMPARE(QString::fromStdString(list[0]["url"].asString()), QString());
}

void TestMenuContent::renamedDefaultEntryIsMarkedWhereEdited()
{
    // The default "About Us", renamed in its dialog, still leads to the stand-in address.
    const QStringList defaults = MainDlgConfig::defaultMenuEntries();
    const int about = defaults.indexOf(QStringLiteral("About Us"));
    // indexOf gives -1 when the title is missing; stopping here keeps the at() calls below from
    // reading outside the list.
    QVERIFY(about > 0);
    // In the flat list of four strings an entry, the detail stands two places after the title.
    m_list->addContentItem(defaults.at(about), MenuContentList::TextTitle, defaults.at(about + 2),
                           MenuContentList::UrlLink, 0);
    auto* tile = qobject_cast<WebMenuContentWgt*>(m_list->itemWidget(m_list->item(0)));
    whenDialogOpens(tile, [](WebMenuContentDlg* dialog) {
        QLineEdit* title = dialog->findChild<QLineEdit*>("leTitle");
        // With everything selected, the typed text replaces the old title instead of being added
        // to it.
        title->selectAll();
        QTest::keyClicks(title, QStringLiteral("Who we are"));
        dialog->findChild<QPushButton*>("pbAdd")->click();
    });
    QTest::mouseClick(tile->findChild<QPushButton*>("pbEdit"), Qt::LeftButton);
    QCOMPARE(m_list->item(0)->data(MenuContentList::TitleRole).toString(), QStringLiteral("Who we are"));
    auto* note = tile->findChild<QLabel*>("lbNotPublished");
    // isVisibleTo asks whether the label would show within its tile, whatever the state of the
    // windows around it.
    QVERIFY(note->isVisibleTo(tile));
    // The note depends on the address, which the edit left alone, so a new title does not remove
    // it.
    QCOMPARE(note->text(), QStringLiteral("Placeholder address: no link"));
}

ZLV_TEST_MAIN(TestMenuContent)
#include "tst_menucontent.moc"

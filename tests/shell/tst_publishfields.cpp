// label: gui
// The publish page's fields stay where they are while the author types, so
// that a click lands in the field the author aimed at.
#include "projectmanger.h"
#include "scriptedmainwidget.h"
#include "shelltesthelpers.h"
#include "zlvtestmain.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// Guards the publish page against layout that jumps during typing. Before each data row, init()
// opens a window on a new project and clicks through to the page, and cleanup() takes it all down
// again, so no row sees text typed by another. The test maps the page's controls to their
// rectangles once, then types the row's text into each usable line edit key by key and compares a
// new map with the first after every key.
class TestPublishFields : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fieldsStayPutWhileTyping_data();
    void fieldsStayPutWhileTyping();

private:
    // Where every control of the page lies, in the window's coordinates.
    QMap<QString, QRect> placesOfControls() const;

    QScopedPointer<QTemporaryDir> m_dir;
    QScopedPointer<ScriptedMainWidget> m_window;
};

void TestPublishFields::init()
{
    m_dir.reset(new QTemporaryDir);
    ProjectManger::instance()->clearProject();
    m_window.reset(new ScriptedMainWidget);
    QVERIFY(!shelltest::createProject(m_dir->path(), QStringLiteral("harbour")).isEmpty());
    m_window->show();
    m_window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_window.data()));
    QTest::mouseClick(m_window->findChild<QPushButton*>(QStringLiteral("pbSetIssue")), Qt::LeftButton);
    QCOMPARE(m_window->currentPage(), m_window->setIssuePage());
}

void TestPublishFields::cleanup()
{
    // The window goes first, while the project and its folder still exist; resetting m_dir deletes
    // the folder from disk.
    m_window.reset();
    ProjectManger::instance()->clearProject();
    m_dir.reset();
}

QMap<QString, QRect> TestPublishFields::placesOfControls() const
{
    // Qt posts layout changes as events. Delivered here, they take effect before the rectangles
    // are read; otherwise a move could be missed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QMap<QString, QRect> places;
    const QList<QWidget*> controls = m_window->setIssuePage()->findChildren<QWidget*>();
    for (QWidget* control : controls) {
        const bool isControl = qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractButton*>(control)
            || qobject_cast<QAbstractSpinBox*>(control) || qobject_cast<QComboBox*>(control);
        // Hidden controls are left out, so one that appears or vanishes during typing changes the
        // map just as a move or a new size does.
        if (isControl && !control->objectName().isEmpty() && control->isVisible())
            places.insert(control->objectName(), QRect(control->mapTo(m_window.data(), QPoint(0, 0)), control->size()));
    }
    return places;
}

void TestPublishFields::fieldsStayPutWhileTyping_data()
{
    QTest::addColumn<QString>("text");
    // An address passes through placeholder hosts (www.example, x.test) on its way.
    QTest::newRow("web address") << "www.example.com/tour";
    QTest::newRow("mail address") << "info@harbour.test.org";
    QTest::newRow("words") << "Harbour tour 2";
}

void TestPublishFields::fieldsStayPutWhileTyping()
{
    QFETCH(QString, text);
    const QMap<QString, QRect> before = placesOfControls();
    // Two empty maps are equal, so without this floor a page with no controls found would pass.
    QVERIFY(before.size() > 5);
    const QList<QLineEdit*> fields = m_window->setIssuePage()->findChildren<QLineEdit*>();
    int typedInto = 0;
    for (QLineEdit* field : fields) {
        // A spin box's own editor takes numbers only.
        const bool ofSpinBox = qobject_cast<QAbstractSpinBox*>(field->parentWidget());
        if (ofSpinBox || !field->isVisible() || !field->isEnabled() || field->isReadOnly())
            continue;
        ++typedInto;
        QTest::mouseClick(field, Qt::LeftButton);
        // Select all and delete, so that prefilled text does not mix with the typed text compared
        // at the end. Emptying the field must not move anything either.
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QCOMPARE(placesOfControls(), before);
        // The web address has 20 characters, so it gives 20 comparisons per field.
        for (const QChar c : text) {
            QTest::keyClick(field, c.toLatin1());
            const QMap<QString, QRect> now = placesOfControls();
            QVERIFY2(now == before, qPrintable(QStringLiteral("typing \"%1\" into %2 moved the fields")
                                                   .arg(field->text(), field->objectName())));
        }
        // Shows that the keys really arrived: a field that dropped them would stay still for the
        // wrong reason.
        QVERIFY2(field->text() == text, qPrintable(field->objectName() + QStringLiteral(": ") + field->text()));
    }
    // The loop skips unusable fields, and would pass without typing if it skipped them all.
    QVERIFY(typedInto >= 4);
}

ZLV_TEST_MAIN(TestPublishFields)
#include "tst_publishfields.moc"

// What the project model reports to the user reaches the screen in the
// program's message box, over the window the user works in.
#include "commonalitymessagedlg.h"
#include "projectmanger.h"
#include "projectmessagebox.h"
#include "zlvtestmain.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

class TestProjectMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void reportShowsOneMessageBoxOverTheActiveWindow()
    {
        // A second install shows no second box.
        ProjectMessageBox::install();
        ProjectMessageBox::install();
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        struct Shown
        {
            QString title;
            QString text;
            QString button;
            QWidget* parent = nullptr;
        };
        QList<Shown> shown;
        // Runs inside the box's modal loop; closing the box ends the report.
        const auto readAndClose = [&shown]() {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<CommonalityMessageDlg*>(widget);
                if (!box || !box->isVisible())
                    continue;
                shown << Shown{box->findChild<QLabel*>("lbIcon")->text(), box->findChild<QLabel*>("lbMessage")->text(),
                               box->findChild<QPushButton*>("btnCenter")->text(), box->parentWidget()};
                box->findChild<QPushButton*>("btnCenter")->click();
            }
        };
        QTimer::singleShot(0, this, readAndClose);
        QTest::ignoreMessage(QtCriticalMsg, "\"The project file is damaged\"");
        ProjectManger::instance()->reportToUser(QStringLiteral("The project file is damaged"));

        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().title, QStringLiteral("tishi"));
        QCOMPARE(shown.first().text, QStringLiteral("The project file is damaged"));
        QCOMPARE(shown.first().button, QStringLiteral("sure"));
        QCOMPARE(shown.first().parent, &window);
    }
};

ZLV_TEST_MAIN(TestProjectMessageBox)
#include "tst_projectmessagebox.moc"

// label: gui
// The look's sizes hold in every language: the labels of the main window's
// caption and page buttons and of the start dialog's two ways in fit their
// buttons, with the real skin and the real translations.
#include "runtimeinfo.h"
#include "scriptedmainwidget.h"
#include "zlvapplook.h"
#include "zlvstartdialog.h"
#include "zlvtestmain.h"

#include <QPushButton>
#include <QTranslator>
#include <QtTest>

// Each language row installs its translation, applies the font and the look, and only then builds
// the windows, so that the buttons are measured as that language shows them.
class TestSkinFit : public QObject
{
    Q_OBJECT

private:
    // A failed check returns from this helper only. The test is marked as failed, but the caller
    // carries on with its next window.
    static void verifyLabelsFit(QWidget* window, const QStringList& buttonNames)
    {
        for (const QString& name : buttonNames) {
            auto* button = window->findChild<QPushButton*>(name);
            QVERIFY2(button, qPrintable(name));
            // The size hint takes in the text, the font and the style's padding, so a narrower
            // button cuts its label. At 90 wide with a hint of 104 the check fails and prints both
            // numbers.
            QVERIFY2(button->width() >= button->sizeHint().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 wide, needs %4")
                                    .arg(name, button->text())
                                    .arg(button->width())
                                    .arg(button->sizeHint().width())));
        }
    }

private slots:
    void initTestCase()
    {
        // The program's own folder holds the skin and the translations.
        QVERIFY(QFileInfo::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/skin/qss/qapp.qss")));
    }

    void labelsFitInEveryLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("translation");
        QTest::newRow("Chinese") << 1 << QStringLiteral("Chinese.qm");
        QTest::newRow("English") << 2 << QStringLiteral("English.qm");
        QTest::newRow("Japanese") << 3 << QStringLiteral("Japanese.qm");
    }

    void labelsFitInEveryLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, translation);
        QTranslator translator;
        QVERIFY(translator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/language/") + translation));
        // Installed before the windows are made, because a widget's texts are translated when they
        // are set.
        QCoreApplication::installTranslator(&translator);
        ZLVAppLook::applyFont(language);
        ZLVAppLook::apply(qApp);

        ScriptedMainWidget window;
        window.show();
        // Waits until the window is on screen, when the layout has given the buttons their final
        // widths.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        verifyLabelsFit(&window, {QStringLiteral("pbManageScene"), QStringLiteral("pbLogic"),
                                  QStringLiteral("pbSelectUI"), QStringLiteral("pbSetIssue"),
                                  QStringLiteral("pbYulan"), QStringLiteral("pbFabu")});
        window.hide();

        ZLVStartDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        verifyLabelsFit(&dialog, {QStringLiteral("pbNew"), QStringLiteral("pbOpen")});
        dialog.hide();
        // The translator is local to the row. If a check returns early, its destructor takes it
        // out of the application as well.
        QCoreApplication::removeTranslator(&translator);
    }
};

ZLV_TEST_MAIN(TestSkinFit)
#include "tst_skinfit.moc"

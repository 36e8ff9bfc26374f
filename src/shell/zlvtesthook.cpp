/*
 * Reports the program's windows on stderr and drives them from a command file, when the
 * environment asks for it. installIfRequested() needs a live qApp; it creates the hook and
 * installs it as the application's event filter. From there two paths run side by side:
 * eventFilter() writes a line for windows that appear or change title, and a timer has
 * readCommands() pass each newly completed line to runCommand(). They meet in m_answers: the
 * answer command queues numbers, and the filter takes one out when a message box is shown, so an
 * answer has to be queued before its box appears.
 */
#include "zlvtesthook.h"

#include "checkedfilewriter.h"
#include "commonalitymessagedlg.h"
#include "configdata.h"
#include "progressdialog.h"
#include "projectmanger.h"
#include "zlvmainwidget.h"
#include "zlvstartdialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QMouseEvent>
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPixmap>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QWebEngineView>
#include <QWidget>

#include <cstdio>

namespace {

// Also the base of the retry delay in waitForPage(), which waits four of these, 200 ms, between
// attempts.
const int kCommandPollMsec = 50;
// Compared with objectName(), not with the class: a box whose object name differs gets neither its
// text reported nor a queued answer.
const char* const kMessageBoxName = "CommonalityMessageDlg";

// Reads one value from a comma-separated request. With "language=2,commands=/tmp/c" the name
// "language" gives "2". The first match wins, a missing name gives an empty string, and a value
// cannot itself hold a comma.
QString option(const QString& request, const QString& name)
{
    const QString key = name + QLatin1Char('=');
    const QStringList parts = request.split(QLatin1Char(','));
    for (const QString& part : parts) {
        if (part.startsWith(key))
            return part.mid(key.size());
    }
    return QString();
}

// The first top-level window of the given type that is visible, or null. Hidden instances are
// passed over, since a window may exist without being on the screen.
template <typename Window>
Window* visibleWindow()
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (auto* found = qobject_cast<Window*>(window)) {
            if (found->isVisible())
                return found;
        }
    }
    return nullptr;
}

} // namespace

// accept-message-boxes is a bare word searched for in the whole request, while the others are
// name=value pairs. A missing or non-numeric autosave-msec becomes 0, which eventFilter() takes as
// "leave the interval alone".
ZLVTestHook::ZLVTestHook(const QString& request, QObject* parent)
    : QObject(parent)
    , m_acceptMessageBoxes(request.contains(QLatin1String("accept-message-boxes")))
    , m_autosaveMsec(option(request, QStringLiteral("autosave-msec")).toInt())
    , m_commandFile(option(request, QStringLiteral("commands")))
{
    if (!m_commandFile.isEmpty()) {
        // Polling a file works the same on every platform and inside the
        // nested event loops of modal dialogs.
        m_commandPoll = new QTimer(this);
        m_commandPoll->setInterval(kCommandPollMsec);
        connect(m_commandPoll, &QTimer::timeout, this, &ZLVTestHook::readCommands);
        m_commandPoll->start();
    }
}

// Does nothing unless the variable is set and the application object exists. It is meant for one
// call per run: each call would add a further hook, and every window would then be reported once
// per hook.
void ZLVTestHook::installIfRequested()
{
    if (!qEnvironmentVariableIsSet("ZLV_TEST_HOOK") || !qApp)
        return;
    const QString request = qEnvironmentVariable("ZLV_TEST_HOOK");
    // Owned by qApp, so the hook and its timer live until the application object goes.
    auto* hook = new ZLVTestHook(request, qApp);
    qApp->installEventFilter(hook);

    const QString language = option(request, QStringLiteral("language"));
    if (!language.isEmpty()) {
        // toInt() gives 0 for text that is not a number, so such a value chooses language 0
        // instead of being ignored.
        ConfigData::instance()->chooseLanguage(language.toInt());
    }

    ProjectManger* project = ProjectManger::instance();
    // Queued, so the line is written from the event loop after the code that emitted the signal
    // has returned, and the path is read at that moment. With the hook as context, the connection
    // ends with it.
    QObject::connect(project, &ProjectManger::sigLoadFinish, hook, [hook]() { hook->reportProject("loaded"); },
                     Qt::QueuedConnection);
    QObject::connect(project, &ProjectManger::sigSaveSuccess, hook, [hook]() { hook->reportProject("saved"); },
                     Qt::QueuedConnection);
}

void ZLVTestHook::reportProject(const char* what) const
{
    const QString line = QStringLiteral("ZLV_WINDOW %1 project | %2")
                             .arg(QLatin1String(what), ProjectManger::instance()->m_projectFilePath);
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Writes one line per event, such as "ZLV_WINDOW shown MainWindow maximized | Title". The object
// name comes first, then the state, and the free text follows the bars. Message boxes add their
// text as a last part, so that a reader can tell which question is being asked.
void ZLVTestHook::report(const char* what, QWidget* window) const
{
    QString line = QStringLiteral("ZLV_WINDOW %1 %2").arg(QLatin1String(what), window->objectName());
    if (window->windowState() & Qt::WindowMaximized)
        line += QStringLiteral(" maximized");
    line += QStringLiteral(" | ") + window->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(window))
        line += QStringLiteral(" | ") + box->text();
    else if (window->objectName() == QLatin1String(kMessageBoxName)) {
        // The program's own box is not a QMessageBox, so its text is taken from its label by name;
        // without that label the line ends at the title.
        if (auto* message = window->findChild<QLabel*>(QStringLiteral("lbMessage")))
            line += QStringLiteral(" | ") + message->text();
    }
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

// Watches and never consumes: every path returns false, so the event goes on to its receiver.
// Installed on the application, it is called for the events of all objects in the main thread,
// hence the cheap type test before any cast.
bool ZLVTestHook::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::Show && type != QEvent::WindowTitleChange)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    // Child widgets get Show events too; isWindow() keeps the report to windows of their own.
    if (!widget || !widget->isWindow() || widget->inherits("QSplashScreen"))
        return false;
    // A title set before the window is shown needs no line, because the report of its Show carries
    // the title.
    if (type == QEvent::WindowTitleChange && !widget->isVisible())
        return false;
    report(type == QEvent::Show ? "shown" : "title", widget);
    if (type != QEvent::Show)
        return false;
    if (m_autosaveMsec > 0) {
        if (auto* mainWidget = qobject_cast<ZLVMainWidget*>(widget))
            mainWidget->setAutosaveInterval(m_autosaveMsec);
    }
    if (m_acceptMessageBoxes) {
        // The Show event arrives before the box has finished opening. The zero timer puts accept()
        // off until the event loop runs again, and with the box as context the call is dropped if
        // the box is gone by then.
        if (auto* box = qobject_cast<QMessageBox*>(widget))
            QTimer::singleShot(0, box, &QMessageBox::accept);
    }
    // One answer is used up per box shown, oldest first: after "answer 1" and "answer 0" the first
    // box gets 1 and the second 0. With an empty queue the box stays open for the user or a later
    // press command.
    if (!m_answers.isEmpty() && widget->objectName() == QLatin1String(kMessageBoxName))
        answerMessageBox(widget, m_answers.takeFirst());
    return false;
}

void ZLVTestHook::answerMessageBox(QWidget* box, int answer) const
{
    // Same numbers as the message box results: 1 is the centre button, 0 the right one, and
    // anything else, such as -1, closes the box.
    const char* button = answer == 1 ? "btnCenter" : answer == 0 ? "btnRight" : "pbClose";
    // Pressed once the box runs its own event loop.
    QTimer::singleShot(0, box, [box, button]() { pressButton(box, button); });
}

// Finds the button at any depth in the window, visible or not. click() has no effect on a disabled
// button, so a press can pass without a message and without a result.
void ZLVTestHook::pressButton(QWidget* window, const char* objectName)
{
    if (auto* button = window->findChild<QAbstractButton*>(QLatin1String(objectName)))
        button->click();
    else
        std::fprintf(stderr, "ZLV_HOOK no button %s in %s\n", objectName, qPrintable(window->objectName()));
}

// For commands that name no window: the first top-level window with a visible button of that name
// gets the click, and the search ends there so that one command presses one button.
void ZLVTestHook::pressVisibleButton(const QString& objectName)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        auto* button = window->findChild<QAbstractButton*>(objectName);
        if (button && button->isVisible()) {
            button->click();
            return;
        }
    }
    std::fprintf(stderr, "ZLV_HOOK no visible button %s\n", objectName.toUtf8().constData());
}

// The class name is matched with inherits(), so subclasses count: "QAbstractButton" also finds a
// QPushButton. Returns null, after a message, when nothing fits.
QWidget* ZLVTestHook::firstVisible(const QString& className)
{
    // The first in reading order on the screen: the set of all widgets has
    // no order of its own, and a run is to pick the same widget every time.
    QWidget* first = nullptr;
    QPoint firstAt;
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        // One the pointer passes through (a list's stamp that paints its
        // tiles) is not one a user clicks.
        if (!widget->inherits(className.toLatin1().constData()) || !widget->isVisible()
            || widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        const QPoint at = widget->mapToGlobal(QPoint(0, 0));
        // The higher widget wins, and at equal height the one further left: (300, 40) comes before
        // (10, 41), and (10, 40) before both. Global coordinates make widgets of different windows
        // comparable.
        if (!first || at.y() < firstAt.y() || (at.y() == firstAt.y() && at.x() < firstAt.x())) {
            first = widget;
            firstAt = at;
        }
    }
    if (!first)
        std::fprintf(stderr, "ZLV_HOOK no visible %s\n", className.toUtf8().constData());
    return first;
}

// Sends the mouse events straight to the widget at its centre, so the real pointer does not move
// and a window lying over the widget does not catch the click. The handlers run before this
// returns.
void ZLVTestHook::clickVisible(const QString& className, bool twice)
{
    QWidget* widget = firstVisible(className);
    if (!widget)
        return;
    const QPoint centre = widget->rect().center();
    const QPoint global = widget->mapToGlobal(centre);
    if (twice) {
        // A double click is this single event, without the press and release that come around it
        // when a user clicks.
        QMouseEvent event(QEvent::MouseButtonDblClick, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
        return;
    }
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // The buttons argument is the state after the event: still the left button at the press, none
    // at the release.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

// The key name is in the form QKeySequence reads, such as "Ctrl+S" or "Return"; a name that gives
// an empty sequence is dropped. A key press is sent without a release.
void ZLVTestHook::pressKey(const QString& className, const QString& keyName)
{
    QWidget* widget = firstVisible(className);
    const QKeySequence sequence = QKeySequence::fromString(keyName);
    if (!widget || sequence.isEmpty())
        return;
    // One int of the sequence holds key and modifiers together. "Ctrl+S" is split here into
    // Qt::Key_S and Qt::ControlModifier, as QKeyEvent wants them apart. Further chords of a longer
    // sequence are not used.
    const int key = sequence[0] & ~Qt::KeyboardModifierMask;
    const auto modifiers = Qt::KeyboardModifiers(sequence[0] & Qt::KeyboardModifierMask);
    QPointer<QWidget> target(widget);
    // Later, so that a modal dialog the key opens does not hold this command.
    QTimer::singleShot(0, widget, [target, key, modifiers]() {
        if (!target)
            return;
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &press);
    });
}

QString ZLVTestHook::translated(const QString& text)
{
    // "<context>::<source>" as the program's translation has it; other text as it stands.
    const int split = text.indexOf(QLatin1String("::"));
    // Covers both text without "::" (-1) and text that starts with it (0), where there would be no
    // context to look up. "Dialog::Open" splits at 6 into "Dialog" and "Open"; without a
    // translation, translate() gives back "Open".
    if (split <= 0)
        return text;
    return QCoreApplication::translate(text.left(split).toUtf8().constData(),
                                       text.mid(split + 2).toUtf8().constData());
}

// Compares the whole text as the action has it now, so the command must use the language in force
// and include any "&" of a mnemonic. Actions of hidden windows are found as well, and a disabled
// action ignores the trigger.
void ZLVTestHook::triggerAction(const QString& text)
{
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        const QList<QAction*> actions = window->findChildren<QAction*>();
        for (QAction* action : actions) {
            if (action->text() == text) {
                // Later, so that a modal dialog it opens does not hold this command.
                QTimer::singleShot(0, action, &QAction::trigger);
                return;
            }
        }
    }
    std::fprintf(stderr, "ZLV_HOOK no action %s\n", text.toUtf8().constData());
}

// Goes through all windows without stopping, so of several visible views with this name the last
// one found is returned; null when there is none.
QWebEngineView* ZLVTestHook::visibleWebView(const QString& viewName)
{
    QWebEngineView* view = nullptr;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        for (QWebEngineView* each : window->findChildren<QWebEngineView*>(viewName)) {
            if (each->isVisible())
                view = each;
        }
    }
    return view;
}

// The script has to evaluate to an object with x and y, the point to click in the page's own
// pixels. The page answers later, so the command returns before the click, and the "page clicked"
// or "page click missed" line tells how it ended.
void ZLVTestHook::clickInPage(const QString& viewName, const QString& script)
{
    QWebEngineView* view = visibleWebView(viewName);
    if (!view) {
        std::fprintf(stderr, "ZLV_HOOK no visible page %s\n", viewName.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    // A click of the window system's own kind: the page's scripts take
    // events made by a script for something else than a user's click.
    QPointer<QWebEngineView> clicked(view);
    view->page()->runJavaScript(script, [clicked, viewName](const QVariant& answer) {
        const QVariantMap at = answer.toMap();
        // The web view hands its input to an inner widget, its focus proxy; mouse events sent to
        // the view itself would not reach the page. The view may also have gone while the script
        // ran, which leaves the target null.
        QWidget* target = clicked ? (clicked->focusProxy() ? clicked->focusProxy() : clicked.data()) : nullptr;
        if (!target || !at.contains(QStringLiteral("x")) || !at.contains(QStringLiteral("y"))) {
            std::fprintf(stderr, "ZLV_HOOK page click missed %s\n", viewName.toUtf8().constData());
            std::fflush(stderr);
            return;
        }
        // The script's coordinates do not include the zoom, the widget's do: x = 101 at a zoom of
        // 1.5 is 151.5, rounded to 152.
        const qreal zoom = clicked->zoomFactor();
        const QPoint point(qRound(at.value(QStringLiteral("x")).toDouble() * zoom),
                           qRound(at.value(QStringLiteral("y")).toDouble() * zoom));
        const QPoint global = target->mapToGlobal(point);
        // Moved there first, so that the page has the pointer over the element before the button
        // goes down.
        QMouseEvent move(QEvent::MouseMove, point, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &move);
        QMouseEvent press(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &release);
        std::fprintf(stderr, "ZLV_HOOK page clicked %s\n", viewName.toUtf8().constData());
        std::fflush(stderr);
    });
}

// Each attempt schedules the next through a timer instead of looping, so the program keeps running
// while it waits. A missing view and an answer that is not true both cost one attempt: 600
// attempts at 200 ms make about two minutes, plus the time the page takes to answer.
void ZLVTestHook::waitForPage(const QString& viewName, const QString& script, int attempt)
{
    // A page shown a moment ago may not have its view yet: both are asked
    // for again until the page answers true or the time runs out.
    const int kAttempts = 600;
    if (attempt >= kAttempts) {
        std::fprintf(stderr, "ZLV_HOOK page not ready %s\n", viewName.toUtf8().constData());
        std::fflush(stderr);
        return;
    }
    // Captures by value, because it runs after this call has returned.
    const auto again = [this, viewName, script, attempt]() { waitForPage(viewName, script, attempt + 1); };
    QWebEngineView* view = visibleWebView(viewName);
    if (!view) {
        QTimer::singleShot(kCommandPollMsec * 4, this, again);
        return;
    }
    view->page()->runJavaScript(script, [this, viewName, again](const QVariant& ready) {
        if (!ready.toBool()) {
            QTimer::singleShot(kCommandPollMsec * 4, this, again);
            return;
        }
        std::fprintf(stderr, "ZLV_HOOK page ready %s\n", viewName.toUtf8().constData());
        std::fflush(stderr);
    });
}

// Follows a file that another process appends to. It need not exist yet: a failed open is tried
// again at the next tick. It must only grow, since what lies before m_commandOffset is not read
// again.
void ZLVTestHook::readCommands()
{
    QFile file(m_commandFile);
    if (!file.open(QIODevice::ReadOnly) || file.size() <= m_commandOffset)
        return;
    file.seek(m_commandOffset);
    const QByteArray added = file.readAll();
    m_commandOffset += added.size();
    // A read can end in the middle of a line. From "press pbNew\ncli" the first line runs and
    // "cli" is kept; when "ck QLabel\n" arrives, the two join to "click QLabel".
    m_partialLine += QString::fromUtf8(added);
    QStringList lines = m_partialLine.split(QLatin1Char('\n'));
    m_partialLine = lines.takeLast(); // not yet ended by a newline
    // A command may run a modal dialog, and this poll with it: every line is
    // taken out of the file before the first one runs.
    for (const QString& line : qAsConst(lines)) {
        if (!line.trimmed().isEmpty())
            runCommand(line.trimmed());
    }
}

// The command is the word before the first space and the argument is all the rest, spaces
// included. The line is echoed before it runs, so the log shows which command the messages after
// it belong to.
void ZLVTestHook::runCommand(const QString& line)
{
    const QString command = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1);
    std::fprintf(stderr, "ZLV_HOOK %s\n", line.toUtf8().constData());
    if (command == QLatin1String("answer")) {
        m_answers.append(argument.toInt());
    } else if (command == QLatin1String("modify-project")) {
        ProjectManger* project = ProjectManger::instance();
        // Flips one setting in a copy and passes it through setGuideSetting(), so the change takes
        // the project's own road and can be refused. Running the command twice brings the old
        // value back.
        GuideSetting setting = project->m_guideSetting;
        setting.loop = !setting.loop;
        if (!project->setGuideSetting(setting))
            std::fprintf(stderr, "ZLV_HOOK the project cannot be changed\n");
    } else if (command == QLatin1String("close-main-window")) {
        if (ZLVMainWidget* window = visibleWindow<ZLVMainWidget>())
            pressButton(window, "pbClose");
    } else if (command == QLatin1String("new-project")) {
        // The argument is "location|name". Without a visible start dialog, or without its two
        // fields, nothing is pressed.
        ZLVStartDialog* dialog = visibleWindow<ZLVStartDialog>();
        auto* location = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("leLocal")) : nullptr;
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("leName")) : nullptr;
        if (!location || !name)
            return;
        pressButton(dialog, "pbNew");
        // setText() does not emit textEdited(), so the dialog's slots for edits by the user do not
        // run for these two values.
        location->setText(argument.section(QLatin1Char('|'), 0, 0));
        name->setText(argument.section(QLatin1Char('|'), 1));
        pressButton(dialog, "pbConfirm");
    } else if (command == QLatin1String("press")) {
        pressVisibleButton(argument);
    } else if (command == QLatin1String("double-click")) {
        clickVisible(argument, true);
    } else if (command == QLatin1String("click")) {
        clickVisible(argument, false);
    } else if (command == QLatin1String("key")) {
        pressKey(argument.section(QLatin1Char(' '), 0, 0), argument.section(QLatin1Char(' '), 1));
    } else if (command == QLatin1String("trigger")) {
        triggerAction(argument);
    } else if (command == QLatin1String("click-page")) {
        // Split at the first bar only, so the script may contain bars itself, as in "a || b".
        clickInPage(argument.section(QLatin1Char('|'), 0, 0), argument.section(QLatin1Char('|'), 1));
    } else if (command == QLatin1String("wait-page")) {
        waitForPage(argument.section(QLatin1Char('|'), 0, 0), argument.section(QLatin1Char('|'), 1));
    } else if (command == QLatin1String("screenshot")) {
        // "screenshot <file>" takes the screen, "screenshot <file> <window>" that window.
        const QString file = argument.section(QLatin1Char(' '), 0, 0);
        const QString windowName = argument.section(QLatin1Char(' '), 1);
        // A width and height of -1 make grabWindow() take everything to the screen's edge. This
        // stays in force when no window is named, and also when the named one is not visible.
        QRect area(0, 0, -1, -1);
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (!windowName.isEmpty() && window->isVisible() && window->objectName() == windowName)
                area = window->frameGeometry();
        }
        // Window 0 is the screen itself, so a window's picture is cut from what the screen shows,
        // with its frame and with whatever lies over it.
        const QImage shot = QGuiApplication::primaryScreen()
                                ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
                                .toImage();
        QString cause;
        const bool saved = CheckedFileWriter::writeImage(file, shot, "PNG", -1, &cause);
        if (!saved)
            qWarning().noquote() << QStringLiteral("test hook: screenshot %1 not written: %2").arg(file, cause);
        std::fprintf(stderr, "ZLV_HOOK %s %s\n", saved ? "shot" : "shot-failed", file.toUtf8().constData());
    } else if (command == QLatin1String("show-message")) {
        auto* box = new CommonalityMessageDlg(argument.section(QLatin1Char('|'), 0, 0),
                                              argument.section(QLatin1Char('|'), 1), QStringLiteral("OK"), QStringLiteral("Cancel"));
        box->show();
    } else if (command == QLatin1String("show-question")) {
        // The parts as the program's own question has them, its arguments after.
        const QStringList parts = argument.split(QLatin1Char('|'));
        // The parts are title, text, centre button and right button; value() gives an empty string
        // for one left out. Those from the fifth on replace the text's place markers in turn: "%1
        // of %2" with 3 and 7 becomes "3 of 7".
        QString text = translated(parts.value(1));
        for (int i = 4; i < parts.size(); ++i)
            text = text.arg(parts.at(i));
        auto* box = new CommonalityMessageDlg(translated(parts.value(0)), text, translated(parts.value(2)),
                                              translated(parts.value(3)));
        box->setAttribute(Qt::WA_DeleteOnClose);
        // The Show event reaches eventFilter() during this call, so a queued answer is taken for
        // this box as for one the program opens.
        box->show();
    } else if (command == QLatin1String("show-progress")) {
        auto* progress = new ProgressDialog;
        progress->setAttribute(Qt::WA_DeleteOnClose);
        // The argument is "value|label": "40|Copying" shows the label "Copying" at progress value
        // 40.
        progress->setLabelText(argument.section(QLatin1Char('|'), 1));
        progress->onProgressValue(argument.section(QLatin1Char('|'), 0, 0).toInt());
        // No work behind it: asked to stop, it is done.
        QObject::connect(progress, &ProgressDialog::sigStop, progress, &ProgressDialog::onFinished);
        progress->show();
    } else if (command == QLatin1String("show-file-dialog")) {
        // The same dialog the program's file choosers show where the desktop
        // offers none of its own.
        auto* dialog = new QFileDialog(nullptr, QStringLiteral("Open Project"), argument,
                                       QStringLiteral("Zelvano project (*.zlv)"));
        // Gives the dialog a name to be reported by and to be found by, as in "close-window
        // fileDialog".
        dialog->setObjectName(QStringLiteral("fileDialog"));
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->show();
    } else if (command == QLatin1String("close-window")) {
        const QList<QWidget*> windows = QApplication::topLevelWidgets();
        for (QWidget* window : windows) {
            if (window->isVisible() && window->objectName() == argument)
                window->close();
        }
    } else {
        std::fprintf(stderr, "ZLV_HOOK unknown command %s\n", line.toUtf8().constData());
    }
    // Covers the messages written while the command ran; work put off to a timer or a page's
    // answer reports later.
    std::fflush(stderr);
}

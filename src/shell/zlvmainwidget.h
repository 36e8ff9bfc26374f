#ifndef ZLVMAINWIDGET_H
#define ZLVMAINWIDGET_H

#include <QWidget>

class QLabel;

// The program's main window. For now only its frame: the open project's name
// in the title and a notice that the editing pages are not built yet. The
// project it shows is really created or opened by the project model.
class ZLVMainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ZLVMainWidget(QWidget* parent = nullptr);
    ~ZLVMainWidget() override;

    // Opens the project given on the command line: an already open project,
    // a missing file or a project of the other edition is reported and the
    // window stays open without it.
    void openProject(const QString& path);
    // Loads a project file into the model and records it as recent.
    void loadProject(const QString& path);
    // The update check does not exist yet; nothing is checked.
    void checkForUpdate(bool bAuto);

    // "<project name> - <product name>", or the product name alone.
    static QString titleFor(const QString& projectFileName);

signals:
    void sigClose();

public slots:
    void onLoadFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // The program's message box with one button; replaceable in tests.
    virtual void showNotice(const QString& text);

private:
    void retranslate();

    QLabel* m_notice;
};

#endif // ZLVMAINWIDGET_H

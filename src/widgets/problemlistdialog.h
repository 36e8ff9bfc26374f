#ifndef PROBLEMLISTDIALOG_H
#define PROBLEMLISTDIALOG_H

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// The problems of one run in one box, in the program's message box look:
// the count, the list as read-only text the user can select and copy, a
// Copy button for the whole list and the centre button that closes it.
class ProblemListDialog : public QDialog
{
    Q_OBJECT
public:
    ProblemListDialog(const QString& title, const QStringList& problems, QWidget* parent = nullptr);

    // The list as it is shown and copied: one problem a line.
    QString listText() const;

private:
    QPlainTextEdit* m_list = nullptr;
};

#endif // PROBLEMLISTDIALOG_H

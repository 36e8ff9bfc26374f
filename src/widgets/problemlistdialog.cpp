/*
 * Builds a frameless dialog in code: a caption row over a body that holds the count, the joined
 * list and the buttons. The constructor does all the work, and the text edit then holds the only
 * copy of the list that is kept. The Copy button goes through listText(), so the clipboard gets
 * what the box shows.
 */
#include "problemlistdialog.h"

#include "zlvfileutils.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

ProblemListDialog::ProblemListDialog(const QString& title, const QStringList& problems, QWidget* parent)
    : QDialog(parent)
{
    // The message box's frame and object names, so that its sheet styles this box too.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // Set on the dialog before its children exist; they come under the sheet by descent, and their
    // object names are what its selectors can match.
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("messageDlg.qss")));
    setMinimumSize(560, 360);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    auto* caption = new QFrame(frame);
    caption->setObjectName(QStringLiteral("captionframe"));
    auto* captionLayout = new QHBoxLayout(caption);
    captionLayout->setContentsMargins(8, 0, 8, 0);
    auto* titleLabel = new QLabel(title, caption);
    titleLabel->setObjectName(QStringLiteral("lbIcon"));
    // Plain text keeps a title with angle brackets from being read as markup.
    titleLabel->setTextFormat(Qt::PlainText);
    auto* close = new QPushButton(caption);
    close->setObjectName(QStringLiteral("pbClose"));
    captionLayout->addWidget(titleLabel, 1);
    captionLayout->addWidget(close);

    auto* body = new QFrame(frame);
    body->setObjectName(QStringLiteral("frameBody"));
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(16, 16, 16, 16);
    bodyLayout->setSpacing(12);
    // Counts entries, not lines: two problems, one of them with a line break inside, give a count
    // of 2 over three lines. An empty list gives 0 and an empty box.
    auto* count = new QLabel(tr("%1 problems were met:").arg(problems.size()), body);
    count->setObjectName(QStringLiteral("lbMessage"));
    count->setWordWrap(true);
    m_list = new QPlainTextEdit(body);
    m_list->setObjectName(QStringLiteral("teProblems"));
    m_list->setReadOnly(true);
    m_list->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_list->setPlainText(problems.join(QLatin1Char('\n')));
    auto* buttons = new QFrame(body);
    buttons->setObjectName(QStringLiteral("btnFrame"));
    auto* buttonLayout = new QHBoxLayout(buttons);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    auto* copy = new QPushButton(tr("Copy"), buttons);
    copy->setObjectName(QStringLiteral("btnRight"));
    auto* sure = new QPushButton(tr("sure"), buttons);
    sure->setObjectName(QStringLiteral("btnCenter"));
    buttonLayout->addStretch();
    buttonLayout->addWidget(sure);
    buttonLayout->addWidget(copy);
    bodyLayout->addWidget(count);
    // The stretch of 1 gives spare height to the list, while the count and the buttons keep
    // theirs.
    bodyLayout->addWidget(m_list, 1);
    bodyLayout->addWidget(buttons);

    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->setSpacing(0);
    frameLayout->addWidget(caption);
    frameLayout->addWidget(body, 1);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(sure, &QPushButton::clicked, this, &QDialog::accept);
    // With the dialog as context, the connection ends when the dialog is destroyed, so the
    // captured pointer cannot outlive it.
    connect(copy, &QPushButton::clicked, this, [this]() { QApplication::clipboard()->setText(listText()); });
    // Enter confirms from the start, because this button is both the default and the focused one.
    sure->setDefault(true);
    sure->setFocus();
}

QString ProblemListDialog::listText() const
{
    return m_list->toPlainText();
}

/*
 * Lists the project's guide points, each as a row followed by its process row, and passes edits on
 * to ProjectManger. A point's number starts at 1 and is kept in three places that must agree: the
 * id of its button in the group, the number in its row, and its place in the layout and in
 * m_guidePoints. Adding, inserting and deleting therefore renumber and move widgets in a fixed
 * order. Other parts hear of changes through sigGuideArrChanged, and sigChangeFocus carries a
 * point's id, not its number.
 */
#include "tourkeypointslist.h"

#include "guidepoint.h"
#include "projectmanger.h"
#include "scenemanage.h"
#include "tourkeypointwgt.h"
#include "tourprocesswgt.h"
#include "zlvfileutils.h"

#include <QButtonGroup>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

TourKeyPointsList::TourKeyPointsList(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    // Connects the on_pbPlay_toggled kind of slots by object name, so buildForm has to run first
    // and the names set there must match the slots.
    QMetaObject::connectSlotsByName(this);
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("TourKeyPointsList.qss")));
    m_scrollAreaKeyPoints->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listKeyPoints->setStyleSheet(QStringLiteral("border: none; background: transparent"));
    m_frameBody->setStyleSheet(QStringLiteral("border: none; background: transparent"));
    m_keyPointLayout = new QVBoxLayout(m_frameBody);
    m_keyPointLayout->setContentsMargins(20, 20, 20, 20);
    m_keyPointLayout->setSpacing(0);
    // The stretch keeps the rows at the top and stays the last item; the index arithmetic below
    // counts on it.
    m_keyPointLayout->addStretch();
}

void TourKeyPointsList::buildForm()
{
    setObjectName(QStringLiteral("TourKeyPointsList"));
    setWindowTitle(QStringLiteral("Form"));
    // A subclass of QWidget does not paint a style sheet's background without this attribute.
    setAttribute(Qt::WA_StyledBackground, true);
    resize(489, 599);
    auto* column = new QVBoxLayout(this);
    column->setObjectName(QStringLiteral("verticalLayout"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);

    m_frameHeader = new QFrame(this);
    m_frameHeader->setObjectName(QStringLiteral("frameHeader"));
    m_frameHeader->setFrameShape(QFrame::StyledPanel);
    m_frameHeader->setFrameShadow(QFrame::Raised);
    auto* header = new QHBoxLayout(m_frameHeader);
    header->setObjectName(QStringLiteral("horizontalLayout"));
    header->setSpacing(15);
    header->setContentsMargins(20, 0, 10, 0);
    m_lbTourLine = new QLabel(tr("Guide Points"), m_frameHeader);
    m_lbTourLine->setObjectName(QStringLiteral("lbTourLine"));
    m_lbTourLine->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_pbPlay = new QPushButton(m_frameHeader);
    m_pbPlay->setObjectName(QStringLiteral("pbPlay"));
    m_pbPlay->setCheckable(true);
    m_pbPlay->setToolTip(tr("Preview the guide"));
    m_pbSettings = new QPushButton(m_frameHeader);
    m_pbSettings->setObjectName(QStringLiteral("pbSettings"));
    m_pbSettings->setToolTip(tr("Settings"));
    m_pbShrink = new QPushButton(m_frameHeader);
    m_pbShrink->setObjectName(QStringLiteral("pbShrink"));
    m_pbShrink->setCheckable(true);
    m_pbShrink->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pbShrink->setMaximumSize(18, 18);
    header->addWidget(m_lbTourLine);
    header->addWidget(m_pbPlay);
    header->addWidget(m_pbSettings);
    header->addWidget(m_pbShrink);
    column->addWidget(m_frameHeader);

    m_scrollAreaKeyPoints = new QScrollArea(this);
    m_scrollAreaKeyPoints->setObjectName(QStringLiteral("scrollAreaKeyPoints"));
    m_scrollAreaKeyPoints->setWidgetResizable(true);
    // Needs no parent here: the scroll area takes ownership in setWidget below.
    m_listKeyPoints = new QWidget;
    m_listKeyPoints->setObjectName(QStringLiteral("listKeyPoints"));
    auto* list = new QVBoxLayout(m_listKeyPoints);
    list->setObjectName(QStringLiteral("verticalLayout_2"));
    list->setSpacing(0);
    list->setContentsMargins(0, 0, 0, 0);
    m_frameBody = new QFrame(m_listKeyPoints);
    m_frameBody->setObjectName(QStringLiteral("frameBody"));
    m_frameBody->setFrameShape(QFrame::StyledPanel);
    m_frameBody->setFrameShadow(QFrame::Raised);
    m_frameBody->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    list->addWidget(m_frameBody);
    m_scrollAreaKeyPoints->setWidget(m_listKeyPoints);
    column->addWidget(m_scrollAreaKeyPoints);
}

// ---------------------------------------------------------------- rows

TourKeyPointWgt* TourKeyPointsList::makeRow(GuidePoint* point)
{
    auto* row = new TourKeyPointWgt;
    row->setName(point->title);
    // The handler keeps the id and not the pointer, so it does not depend on the point still being
    // there when an edit arrives.
    const int id = point->id;
    connect(row, &TourKeyPointWgt::sigNameChanged, this, [this, id](const QString& name) {
        if (!ProjectManger::instance()->renameGuidePoint(id, name))
            return;
        // The page answers a focus with the title it knows, which then
        // becomes the point's: it has to know the new one.
        emit sigGuideArrChanged();
    });
    // deleteKeyPoint thus runs inside a signal of the row it removes, which is why the row is
    // deleted later and not at once.
    connect(row, &TourKeyPointWgt::sigDel, this, [this, row]() { deleteKeyPoint(row); });
    return row;
}

TourProcessWgt* TourKeyPointsList::makeProcessRow(GuidePoint* point)
{
    auto* process = new TourProcessWgt;
    // The process row of point k lies between points k and k + 1.
    connect(process, &TourProcessWgt::sigInsert, this, [this](int number) { insertKeyPoint(number + 1); });
    process->setTimeSpan(point->duration);
    const int id = point->id;
    // The lambda does not use this, but naming it as receiver lets removeFromLayout cut the
    // connection.
    connect(process, &TourProcessWgt::sigTimeSpanChanged, this,
            [id](int seconds) { ProjectManger::instance()->setGuidePointDuration(id, seconds); });
    return process;
}

void TourKeyPointsList::ensureButtonGroup()
{
    if (m_numberButtons)
        return;
    m_numberButtons = new QButtonGroup(this);
    m_numberButtons->setExclusive(true);
    // buttonClicked comes only from a real click; a setChecked in this class moves the mark
    // without sending a focus.
    connect(m_numberButtons, QOverload<int>::of(&QButtonGroup::buttonClicked), this,
            &TourKeyPointsList::onKeyPointClicked);
}

void TourKeyPointsList::addKeyPoint(GuidePoint* point)
{
    if (!point)
        return;
    TourKeyPointWgt* row = makeRow(point);
    const int count = m_keyPointLayout->count();
    // The layout holds two items per point and the stretch: with two points count is 5 and the new
    // number 5 / 2 + 1 = 3; when empty, count is 1 and the number 1.
    const int number = count / 2 + 1;
    if (number == 1)
        ensureButtonGroup();
    TourProcessWgt* process = makeProcessRow(point);
    row->setProcessWgt(process);
    row->setNumber(number);
    m_numberButtons->addButton(row->numberButton(), number);
    row->numberButton()->setChecked(true);
    // Both go in at the same index, just before the stretch. The row goes in second and pushes its
    // process row behind it.
    m_keyPointLayout->insertWidget(count - 1, process);
    m_keyPointLayout->insertWidget(count - 1, row);
    showInsertButtons();
}

void TourKeyPointsList::insertKeyPoint(int number)
{
    const int size = m_numberButtons ? m_numberButtons->buttons().size() : 0;
    // Number 1 is refused because a point is inserted only after another, and a number past the
    // last because that would be appending. Without a button group size is 0 and every number is
    // refused.
    if (number < 2 || number > size)
        return;
    // Goes from the last down so that the id given is always free. Inserting 3 among 4 turns 4
    // into 5 and then 3 into 4; upwards, two buttons would share an id and button(k) could find
    // the wrong one.
    for (int k = size; k >= number; --k)
        renumber(m_numberButtons->button(k), k + 1);

    GuidePoint* point = ProjectManger::instance()->insertNewGuidePoint(
        number - 1, tr("Key Point"), m_scene ? QString::number(m_scene->getSceneId()) : QString());
    TourKeyPointWgt* row = makeRow(point);
    TourProcessWgt* process = makeProcessRow(point);
    row->setProcessWgt(process);
    row->setNumber(number);
    m_numberButtons->addButton(row->numberButton(), number);
    row->numberButton()->setChecked(true);
    // Point n has its row at index 2n - 2 and its process row right after it, so a new point 3
    // goes in at 4.
    m_keyPointLayout->insertWidget(2 * number - 2, process);
    m_keyPointLayout->insertWidget(2 * number - 2, row);
    showInsertButtons();

    // The changed array is announced before the focus, so that the id is already known when it is
    // asked for.
    emit sigGuideArrChanged();
    emit sigChangeFocus(point->id);
}

void TourKeyPointsList::deleteKeyPoint(TourKeyPointWgt* pKeyPoint)
{
    if (!pKeyPoint || !m_numberButtons)
        return;
    // Taken before the button leaves the group, so that the loop below still reaches the last row.
    const int size = m_numberButtons->buttons().size();
    const int number = pKeyPoint->number();
    m_numberButtons->removeButton(pKeyPoint->numberButton());

    if (TourProcessWgt* own = pKeyPoint->processWgt())
        removeFromLayout(own);
    removeFromLayout(pKeyPoint);
    // Goes upwards here, as each step fills the id just freed: deleting 2 of 4 turns 3 into 2 and
    // then 4 into 3.
    for (int k = number + 1; k <= size; ++k)
        renumber(m_numberButtons->button(k), k - 1);
    showInsertButtons();

    // No row stays checked.
    m_numberButtons->setExclusive(false);
    // An exclusive group does not let its checked button be unchecked, so exclusivity is off
    // during this loop.
    for (QAbstractButton* button : m_numberButtons->buttons())
        button->setChecked(false);
    m_numberButtons->setExclusive(true);

    ProjectManger::instance()->deleteGuidePoint(number);
    emit sigGuideArrChanged();
}

void TourKeyPointsList::showInsertButtons()
{
    const QList<TourKeyPointWgt*> all = rows();
    for (int i = 0; i < all.size(); ++i) {
        // The last row's insert button is hidden, as no point follows it. All rows are gone
        // through because adding or deleting can change which one is last.
        if (TourProcessWgt* process = all.at(i)->processWgt())
            process->insertButton()->setVisible(i + 1 < all.size());
    }
}

void TourKeyPointsList::removeFromLayout(QWidget* widget)
{
    // What it still says on its way out (a name edit ending as it hides)
    // must not reach a point that is gone.
    widget->disconnect(this);
    m_keyPointLayout->removeWidget(widget);
    widget->hide();
    // The widget may be the sender of the signal being handled, so it must outlive this call.
    widget->deleteLater();
}

void TourKeyPointsList::renumber(QAbstractButton* button, int number)
{
    TourKeyPointWgt* row = rowOfButton(button);
    if (!row)
        return;
    // The id serves clicks and the row's number serves deletion, so the two change together.
    m_numberButtons->setId(button, number);
    row->setNumber(number);
}

TourKeyPointWgt* TourKeyPointsList::rowOfButton(QAbstractButton* button) const
{
    if (!button)
        return nullptr;
    for (TourKeyPointWgt* row : rows()) {
        if (row->numberButton() == button)
            return row;
    }
    return nullptr;
}

QList<TourKeyPointWgt*> TourKeyPointsList::rows() const
{
    QList<TourKeyPointWgt*> out;
    const int count = m_keyPointLayout->count();
    // Rows sit at the even indexes and the stretch is left out: three points make 7 items, of
    // which 0, 2 and 4 are read.
    for (int i = 0; i < count - 1; i += 2) {
        if (auto* row = qobject_cast<TourKeyPointWgt*>(m_keyPointLayout->itemAt(i)->widget()))
            out << row;
    }
    return out;
}

int TourKeyPointsList::checkedNumber() const
{
    QAbstractButton* checked = m_numberButtons ? m_numberButtons->checkedButton() : nullptr;
    // Numbers start at 1, so 0 can stand for no checked row.
    return checked ? m_numberButtons->id(checked) : 0;
}

void TourKeyPointsList::loadGuidePoints()
{
    // The rows are filled once; a later call does not pick up changes made to the points
    // elsewhere.
    if (m_loaded)
        return;
    m_loaded = true;
    const QList<GuidePoint*> points = ProjectManger::instance()->m_guidePoints;
    // Each added row checks its own button, so the last point ends up checked, without any
    // sigChangeFocus.
    for (GuidePoint* point : points)
        addKeyPoint(point);
}

void TourKeyPointsList::checkKeyPoint(int number)
{
    if (!m_numberButtons)
        return;
    if (QAbstractButton* button = m_numberButtons->button(number))
        button->setChecked(true);
}

void TourKeyPointsList::onKeyPointClicked(int number)
{
    const QList<GuidePoint*>& points = ProjectManger::instance()->m_guidePoints;
    if (number > 0 && number <= points.size())
        emit sigChangeFocus(points.at(number - 1)->id);
}

// ---------------------------------------------------------------- header

void TourKeyPointsList::setPlayChecked(bool checked)
{
    // A changed state runs on_pbPlay_toggled and so sends sigPlay or sigEdit as a click would;
    // setting the state it already has sends nothing.
    m_pbPlay->setChecked(checked);
}

QPoint TourKeyPointsList::playButtonPos() const
{
    // The position is relative to this widget, not to the header that holds the button.
    return m_pbPlay->mapTo(this, QPoint(0, 0));
}

QSize TourKeyPointsList::playButtonSize() const
{
    return m_pbPlay->size();
}

void TourKeyPointsList::on_pbPlay_toggled(bool checked)
{
    if (checked) {
        emit sigPlay();
        m_pbPlay->setToolTip(tr("Pause the preview"));
    } else {
        emit sigEdit();
        m_pbPlay->setToolTip(tr("Preview the guide"));
    }
}

void TourKeyPointsList::on_pbSettings_clicked()
{
    emit sigShowSettingDlg();
}

void TourKeyPointsList::on_pbShrink_toggled(bool checked)
{
    m_shrunk = checked;
    // Only the rows are hidden; the header stays, so the same button can bring them back.
    m_scrollAreaKeyPoints->setHidden(checked);
    emit sigShrink(checked);
}

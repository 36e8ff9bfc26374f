/*
 * Runs a modal window that shows the scenes of one group as tiles. The constructor builds the
 * form, puts a SceneListWidget into it, wires the signals and shows the window; setGroup() then
 * fills it. What the list reports about single scenes passes straight on as the dialog's own
 * signals, while dissolving or deleting the group also closes the window. The group is remembered
 * by its id, not by a pointer, and looked up again whenever its count changes.
 */
#include "zlveditgroupdialog.h"

#include "commonalitymessagedlg.h"
#include "groupmanger.h"
#include "projectmanger.h"
#include "scenelistwidget.h"
#include "scenemanage.h"
#include "zlvfileutils.h"

#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSpacerItem>
#include <QVBoxLayout>

ZLVEditGroupDialog::ZLVEditGroupDialog(int kind, QWidget* parent)
    : QDialog(parent)
    , m_nKind(kind)
{
    // Comes first: the list below goes into m_frameScene, which buildForm() creates.
    buildForm();
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("groupDialog.qss")));
    // Set before the window is shown, because setWindowFlags() hides a widget that is already
    // visible.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);

    // Made without a parent; adding it to the layout of m_frameScene gives it one, and the frame
    // then owns it.
    m_pList = new SceneListWidget();
    m_pList->initFlowLayout(50, 25, 25);
    m_pList->setListType(LT_GroupEdit);
    m_pList->initList();
    auto* box = new QHBoxLayout(m_frameScene);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_pList);

    // Edit mode travels from the dialog to the list; the connections after it run the other way.
    // Dissolving and deleting the group go to slots here instead of being passed on, because they
    // must also close the window.
    connect(this, &ZLVEditGroupDialog::sigEditStateChanged, m_pList, &SceneListWidget::sigGroupEdit);
    connect(m_pList, &SceneListWidget::sigSceneToRoot, this, &ZLVEditGroupDialog::sigSceneToRoot);
    connect(m_pList, &SceneListWidget::sigDelScene, this, &ZLVEditGroupDialog::sigDelScene);
    connect(m_pList, &SceneListWidget::sigMoveItem, this, &ZLVEditGroupDialog::sigMoveItem);
    connect(m_pList, &SceneListWidget::sigDissolveSister, this, &ZLVEditGroupDialog::sigDissolveSister);
    connect(m_pList, &SceneListWidget::sigSisterSceneToGroup, this, &ZLVEditGroupDialog::sigSisterSceneToGroup);
    connect(m_pList, &SceneListWidget::sigDissolveGroup, this, &ZLVEditGroupDialog::onDissolveGroup);
    connect(m_pList, &SceneListWidget::sigDelGroup, this, &ZLVEditGroupDialog::onDelGroup);

    // The dialog deletes itself once closed, so whoever opened it must not use the pointer after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    // The screen's whole working area also where no window manager
    // maximises: a window larger than a small screen hides its own controls.
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    showMaximized();
    m_pList->setFocus();
}

void ZLVEditGroupDialog::buildForm()
{
    setObjectName(QStringLiteral("ZLVEditGroupDialog"));
    setWindowTitle(tr("Group"));
    resize(548, 377);
    auto* vbox = new QVBoxLayout(this);
    vbox->setObjectName(QStringLiteral("verticalLayout"));
    vbox->setSpacing(0);
    vbox->setContentsMargins(0, 0, 0, 0);

    m_captionFrame = new QFrame(this);
    m_captionFrame->setObjectName(QStringLiteral("captionFrame"));
    m_captionFrame->setFrameShape(QFrame::StyledPanel);
    m_captionFrame->setFrameShadow(QFrame::Raised);
    m_captionFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* caption = new QHBoxLayout(m_captionFrame);
    caption->setObjectName(QStringLiteral("horizontalLayout"));
    caption->setSpacing(0);
    caption->setContentsMargins(30, 0, 30, 0);
    m_lbGroupName = new QLabel(m_captionFrame);
    m_lbGroupName->setObjectName(QStringLiteral("lbGroupName"));
    m_lbGroupName->setMinimumWidth(30);
    // Group names are shown as typed: with automatic detection, a name containing tags could be
    // drawn as rich text.
    m_lbGroupName->setTextFormat(Qt::PlainText);
    m_lbGroupName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pbBack = new QPushButton(tr("back"), m_captionFrame);
    m_pbBack->setObjectName(QStringLiteral("pbBack"));
    m_pbBack->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pbBack->setFocusPolicy(Qt::ClickFocus);
    caption->addWidget(m_lbGroupName);
    caption->addWidget(m_pbBack, 0, Qt::AlignRight);
    vbox->addWidget(m_captionFrame);

    auto* explain = new QFrame(this);
    explain->setObjectName(QStringLiteral("frame_explain"));
    explain->setFrameShape(QFrame::StyledPanel);
    explain->setFrameShadow(QFrame::Raised);
    explain->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* row = new QHBoxLayout(explain);
    row->setObjectName(QStringLiteral("horizontalLayout_4"));
    row->setSpacing(0);
    row->setContentsMargins(0, 40, 0, 30);
    auto* countRow = new QHBoxLayout();
    countRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    countRow->setSpacing(0);
    m_lbCount = new QLabel(explain);
    m_lbCount->setObjectName(QStringLiteral("lbCount"));
    m_lbCount->setMinimumWidth(20);
    m_lbCount->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lbText = new QLabel(tr("The panorama has been successfully added to the group."), explain);
    m_lbText->setObjectName(QStringLiteral("lbText"));
    m_lbText->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    m_lbText->setMinimumWidth(30);
    countRow->addWidget(m_lbCount);
    countRow->addWidget(m_lbText);
    row->addLayout(countRow);
    // Takes up the spare width, which keeps the count on the left and the buttons on the right.
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttons->setSpacing(35);
    m_pbEdit = new QPushButton(tr("edit"), explain);
    m_pbEdit->setObjectName(QStringLiteral("pbEdit"));
    m_pbEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_pbDissolve = new QPushButton(tr("dissolve group"), explain);
    m_pbDissolve->setObjectName(QStringLiteral("pbDissolve"));
    m_pbDissolve->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    buttons->addWidget(m_pbEdit);
    buttons->addWidget(m_pbDissolve);
    row->addLayout(buttons);
    vbox->addWidget(explain);

    // Both frames above have a fixed height policy, so the scene list gets whatever height
    // remains.
    m_frameScene = new QFrame(this);
    m_frameScene->setObjectName(QStringLiteral("frame_scene"));
    m_frameScene->setFrameShape(QFrame::StyledPanel);
    m_frameScene->setFrameShadow(QFrame::Raised);
    vbox->addWidget(m_frameScene);

    // Connects each on_<object name>_<signal> slot to the child of that name, which is why pbBack,
    // pbEdit and pbDissolve have no connect() of their own. It must run after the children are
    // created and named, and renaming an object or its slot breaks the link without a compile
    // error.
    QMetaObject::connectSlotsByName(this);
}

// Meant for one call on a fresh dialog: tiles are added to those already there, and both
// connections are made anew each time. A null group, or one without data, leaves the dialog as it
// was, with its id still -1 if none was set.
void ZLVEditGroupDialog::setGroup(GroupManger* group)
{
    if (!group || !group->getData())
        return;
    m_nGroupId = group->getGroupId();
    m_lbGroupName->setText(group->getData()->group_name);
    setWindowTitle(group->getData()->group_name);
    m_lbCount->setText(QString::number(group->getSceneCount(true)));
    const QList<SceneManage*> scenes = group->getSortedScenes();
    m_pList->beginAddingTiles();
    for (SceneManage* scene : scenes) {
        // Only main scenes get a tile; the others in the group are passed over.
        if (scene->isMainScene())
            m_pList->addSceneItem(scene, -1);
    }
    m_pList->endAddingTiles();
    // Connected after the filling, so that adding the first tiles cannot reach onCountChange() and
    // announce a change that the user did not make.
    connect(m_pList, &SceneListWidget::sigHpCountChange, this, &ZLVEditGroupDialog::onCountChange);
    connect(group, &GroupManger::sigCountChange, this, &ZLVEditGroupDialog::onCountChange);
}

void ZLVEditGroupDialog::onCountChange()
{
    // The lookup by id lets a count change arrive when the project no longer has the group: the
    // label then shows 0.
    GroupManger* group = ProjectManger::instance()->findGroup(m_nGroupId);
    m_lbCount->setText(QString::number(group ? group->getSceneCount(true) : 0));
    emit sigCountChanged();
}

void ZLVEditGroupDialog::on_pbEdit_clicked()
{
    // Flipped before the signal goes out, so a receiver that asks isEditMode() gets the new state.
    // The button names the next step: "over" while editing, "edit" otherwise.
    m_bEditMode = !m_bEditMode;
    m_pbEdit->setText(m_bEditMode ? tr("over") : tr("edit"));
    emit sigEditStateChanged(m_bEditMode);
}

void ZLVEditGroupDialog::on_pbDissolve_clicked()
{
    auto* box = new CommonalityMessageDlg(tr("thishi"), tr("Are you sure you want to dissolve this group?"),
                                          tr("confim"), tr("cancel"), this);
    // Any result other than the centre button, closing the box included, keeps the group and
    // leaves this window open.
    if (box->exec() != CommonalityMessageDlg::ResultCenter)
        return;
    emit sigDissolveGroup();
    emit sigClose();
    accept();
}

// Reached from the list's own dissolve signal. It takes the same steps as the button, in the same
// order, but asks no question here.
void ZLVEditGroupDialog::onDissolveGroup()
{
    emit sigDissolveGroup();
    emit sigClose();
    accept();
}

void ZLVEditGroupDialog::onDelGroup()
{
    // The tiles go first, so none of them still stands for a scene of the group when the receiver
    // of sigDelGroup deletes it. That signal comes last, after the window has closed; accept()
    // does not destroy the dialog on the spot, so it can still emit.
    m_pList->clearItems(false);
    emit sigClose();
    accept();
    emit sigDelGroup();
}

void ZLVEditGroupDialog::keyPressEvent(QKeyEvent* event)
{
    // Enter belongs to the field that has it, a tile's rename: the window
    // has no default button to press, and only "back" closes it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ZLVEditGroupDialog::on_pbBack_clicked()
{
    emit sigClose();
    accept();
}

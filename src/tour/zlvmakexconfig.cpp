#include "zlvmakexconfig.h"

#include "buttonsetfolders.h"
#include "checkedfilewriter.h"
#include "commonalitymessagedlg.h"
#include "configdata.h"
#include "custombuttonsetimporter.h"
#include "maindlgconfig.h"
#include "menucontentlist.h"
#include "menulogofile.h"
#include "projectmanger.h"
#include "runtimeinfo.h"
#include "zlvfileutils.h"
#include "zlvskin.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QMovie>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

enum Device { PC = 0, Phone = 1, Pad = 2 };

const char* const kPcTexts[] = {
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for computer"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail"),
    // These boxes drive the keys zoomin and zoomout, in that order.
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom in"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Zoom out"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the left"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Rotate to the right"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Up"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Down"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Auto rotate")};
const char* const kPhoneTexts[] = {
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for smartphone（at most 5)"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "VR mode"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Gyro"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Little planet")};
const char* const kPadTexts[] = {
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Navigation buttons for tablet"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Gyro"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Reset"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Map"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Thumbnail"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Previous scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Next scene"),
    QT_TRANSLATE_NOOP("ZLVMakeXconfig", "Little planet")};

const int kPcBoxes = 13;
const int kPhoneBoxes = 9;
const int kPadBoxes = 8;
const QSize kTileSize(290, 190);

// Gallery pictures: skin/image/<area>/<device>/<name><id><suffix>.
QString galleryPicture(const QString& area, const QString& device, const QString& name, int id,
                       const QString& suffix)
{
    return QStringLiteral("./skin/image/%1/%2/%3%4%5").arg(area, device, name).arg(id).arg(suffix);
}

int idFromName(const QObject* watched)
{
    return watched->objectName().right(1).toInt();
}

// A label's movie plays only while the label is on screen: a hidden page does
// no work. A movie of one frame is shown as a still; played, it would read its
// file again at every turn.
class MovieWhileShown : public QObject
{
public:
    explicit MovieWhileShown(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QMovie* movie = static_cast<QLabel*>(watched)->movie();
        if (!movie)
            return false;
        if (event->type() == QEvent::Show) {
            if (movie->frameCount() > 1)
                movie->start();
            else
                movie->jumpToFrame(0);
        } else if (event->type() == QEvent::Hide) {
            movie->stop();
        }
        return false;
    }
};

QRadioButton* radioUnder(QWidget* picture, QVBoxLayout* box)
{
    auto* radio = new QRadioButton;
    box->addWidget(picture);
    box->addWidget(radio, 0, Qt::AlignHCenter);
    return radio;
}

} // namespace

ZLVMakeXconfig::ZLVMakeXconfig(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZLVMakeXconfig"));
    setAttribute(Qt::WA_StyledBackground);
    buildForm();
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("makeXconfig.qss")));
    m_store = MainDlgConfig::instance();

    initButtonStyles();
    for (int device : {PC, Pad, Phone})
        initUILayouts(device);
    m_layoutGroups.first()->button(0)->setChecked(true);
    on_pbLayoutPC_clicked();

    m_menuPosGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i)
        m_menuPosGroup->addButton(m_menuPos[i], i);
    m_menuPos[0]->setChecked(true);

    for (int device : {PC, Phone, Pad})
        initMenuStyles(device);
    m_menuStyleGroups.first()->button(0)->setChecked(true);
    on_pbMenuStylePC_clicked();

    for (int i = 1; i < kPhoneBoxes; ++i) {
        QCheckBox* box = m_phoneBoxes.at(i);
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) { setPhoneButtonChecked(box, checked); });
    }
    connect(m_store, &MainDlgConfig::sigLoadEnd, this, &ZLVMakeXconfig::onLoadData);
    retranslate();
    QMetaObject::connectSlotsByName(this);
    m_pcBoxes.at(3)->hide();
    m_phoneBoxes.at(3)->hide();
    m_padBoxes.at(2)->hide();
}

// ---------------------------------------------------------------- form

QFrame* ZLVMakeXconfig::buildNavFrame(const char* name, const char* prefix, int boxes, QList<QCheckBox*>* list)
{
    auto* frame = new QFrame(this);
    frame->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    // The hidden Reset box stands outside the grid, so it leaves no gap.
    const int hidden = QLatin1String(prefix) == QLatin1String("chbpanel_") ? 2 : 3;
    const int perRow = (boxes - 1) / 2;
    int cell = 0;
    for (int i = 0; i < boxes; ++i) {
        auto* box = new QCheckBox(frame);
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        list->append(box);
        if (i == 0 || i == hidden) {
            layout->addWidget(box);
        } else {
            grid->addWidget(box, cell / perRow, cell % perRow);
            ++cell;
        }
    }
    grid->setColumnStretch(perRow, 1);
    layout->addLayout(grid);
    return frame;
}

QWidget* ZLVMakeXconfig::buildGallery(const char* contentsName, QHBoxLayout** row)
{
    auto* area = new QScrollArea;
    area->setMinimumHeight(230);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setWidgetResizable(true);
    auto* contents = new QWidget;
    contents->setObjectName(QLatin1String(contentsName));
    *row = new QHBoxLayout(contents);
    (*row)->setContentsMargins(0, 0, 0, 0);
    (*row)->setSpacing(20);
    (*row)->addStretch();
    area->setWidget(contents);
    return area;
}

QWidget* ZLVMakeXconfig::buildDeviceSwitch(QLabel** title, const char* names[3], QPushButton* buttons[3],
                                           QStackedWidget** stack, const char* stackName)
{
    auto* header = new QWidget(this);
    auto* layout = new QHBoxLayout(header);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    *title = new QLabel(header);
    layout->addWidget(*title);
    layout->addStretch();
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(header);
        buttons[i]->setObjectName(QLatin1String(names[i]));
        buttons[i]->setProperty("deviceButton", true);
        layout->addWidget(buttons[i]);
    }
    *stack = new QStackedWidget(this);
    (*stack)->setObjectName(QLatin1String(stackName));
    return header;
}

void ZLVMakeXconfig::buildForm()
{
    // Tall enough for every section; as narrow as its rows allow (the
    // galleries scroll sideways themselves), so that the page never does
    // beside the page column of a small screen.
    setMinimumHeight(1529);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(24, 24, 24, 24);
    page->setSpacing(12);

    page->addWidget(buildNavFrame("pcNavBar", "chbpc_", kPcBoxes, &m_pcBoxes));
    page->addWidget(buildNavFrame("phoneNavBar", "chbphone_", kPhoneBoxes, &m_phoneBoxes));
    page->addWidget(buildNavFrame("panelNavBar", "chbpanel_", kPadBoxes, &m_padBoxes));

    m_lbIconStyle = new QLabel(this);
    m_lbIconStyle->setObjectName(QStringLiteral("lbIconStyle"));
    m_lbIconStyle->setProperty("sectionTitle", true);
    page->addWidget(m_lbIconStyle);
    page->addWidget(buildGallery("BtnsStyleContents", &m_styleRow));

    const char* layoutNames[3] = {"pbLayoutPC", "pbLayoutPhone", "pbLayoutPad"};
    page->addWidget(buildDeviceSwitch(&m_lbUILayout, layoutNames, m_layoutButtons, &m_layoutStack,
                                      "stackedWidgetUILayout"));
    m_lbUILayout->setObjectName(QStringLiteral("lbUILayout"));
    const char* layoutContents[3] = {"UILayoutContentsPC", "UILayoutContentsPhone", "UILayoutContentsPad"};
    for (int device = 0; device < 3; ++device)
        m_layoutStack->addWidget(buildGallery(layoutContents[device], &m_layoutRows[device]));
    page->addWidget(m_layoutStack);

    m_lbMenu = new QLabel(this);
    m_lbMenu->setObjectName(QStringLiteral("lbMenu"));
    page->addWidget(m_lbMenu);
    m_frmMenuContent = new QFrame(this);
    m_frmMenuContent->setObjectName(QStringLiteral("frmMenuContent"));
    m_frmMenuContent->setFixedHeight(138);
    auto* menuLayout = new QVBoxLayout(m_frmMenuContent);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    page->addWidget(m_frmMenuContent);

    auto* location = new QHBoxLayout;
    location->setSpacing(24);
    m_lbMenuLocation = new QLabel(this);
    m_lbMenuLocation->setObjectName(QStringLiteral("lbMenuLocation"));
    location->addWidget(m_lbMenuLocation);
    const char* positions[3] = {"radioMenuPosUpperLeft", "radioMenuPosUpperMiddle", "radioMenuPosUpperRight"};
    for (int i = 0; i < 3; ++i) {
        m_menuPos[i] = new QRadioButton(this);
        m_menuPos[i]->setObjectName(QLatin1String(positions[i]));
        location->addWidget(m_menuPos[i]);
    }
    location->addStretch();
    page->addLayout(location);

    const char* styleNames[3] = {"pbMenuStylePC", "pbMenuStylePhone", "pbMenuStylePad"};
    page->addWidget(buildDeviceSwitch(&m_lbMenuStyle, styleNames, m_menuStyleButtons, &m_menuStyleStack,
                                      "stackedWidgetMenuStyle"));
    m_lbMenuStyle->setObjectName(QStringLiteral("lbMenuStyle"));
    const char* styleContents[3] = {"MenuStyleContentsPC", "MenuStyleContentsPhone", "MenuStyleContentsPad"};
    for (int device = 0; device < 3; ++device)
        m_menuStyleStack->addWidget(buildGallery(styleContents[device], &m_menuStyleRows[device]));
    page->addWidget(m_menuStyleStack);
    page->addStretch();
}

void ZLVMakeXconfig::retranslate()
{
    for (int i = 0; i < kPcBoxes; ++i)
        m_pcBoxes.at(i)->setText(tr(kPcTexts[i]));
    for (int i = 0; i < kPhoneBoxes; ++i)
        m_phoneBoxes.at(i)->setText(tr(kPhoneTexts[i]));
    for (int i = 0; i < kPadBoxes; ++i)
        m_padBoxes.at(i)->setText(tr(kPadTexts[i]));
    m_lbIconStyle->setText(tr("Buttons Style"));
    m_lbUILayout->setText(tr("UI Layout"));
    m_lbMenu->setText(tr("Menu Content"));
    m_lbMenuLocation->setText(tr("Menu Location"));
    m_menuPos[0]->setText(tr("Upper Left"));
    m_menuPos[1]->setText(tr("Upper Middle"));
    m_menuPos[2]->setText(tr("Upper Right"));
    m_lbMenuStyle->setText(tr("Menu Style"));
    showMenuStylePictures();
    for (QPushButton* const* buttons : {m_layoutButtons, m_menuStyleButtons}) {
        buttons[PC]->setText(tr("PC"));
        buttons[Phone]->setText(tr("Phone"));
        buttons[Pad]->setText(tr("Pad"));
    }
}

void ZLVMakeXconfig::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QWidget::changeEvent(event);
}

// ---------------------------------------------------------------- galleries

void ZLVMakeXconfig::initButtonStyles()
{
    m_styleGroup = new QButtonGroup(this);
    for (int i = 0; i < TourSkinFragments::kBuiltInButtonStyles; ++i) {
        auto* box = new QVBoxLayout;
        box->setSpacing(5);
        auto* picture = new QPushButton;
        picture->setObjectName(QStringLiteral("pbButtonStyle_%1").arg(i));
        picture->setFixedSize(kTileSize);
        picture->setIconSize(kTileSize);
        const QString path = QStringLiteral("./skin/image/s0%1.%2").arg(i + 1).arg(QStringLiteral("png"));
        // Scaled in device pixels, so a double-density screen keeps the 2x picture sharp.
        const QPixmap source = ZLVSkin::pixmap(path);
        QPixmap tile = source.scaled(kTileSize * source.devicePixelRatio(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        tile.setDevicePixelRatio(source.devicePixelRatio());
        picture->setIcon(QIcon(tile));
        QRadioButton* radio = radioUnder(picture, box);
        m_styleGroup->addButton(radio, i);
        connect(picture, &QPushButton::clicked, radio, [radio] { radio->setChecked(true); });
        m_styleRow->insertLayout(m_styleRow->count() - 1, box);
    }
    const QList<int> stored = ConfigData::instance()->m_skinCustoms;
    for (int setId : stored) {
        if (m_styleGroup->button(setId)) {
            qWarning() << "custom button set listed twice:" << setId;
            continue;
        }
        addCustomTile(setId, m_styleRow->count() - 1);
    }

    m_addTile = new QWidget;
    m_addTile->setObjectName(QStringLiteral("wgtAddCustomSkin"));
    auto* addBox = new QVBoxLayout(m_addTile);
    addBox->setContentsMargins(0, 0, 0, 0);
    auto* add = new QPushButton(m_addTile);
    add->setObjectName(QStringLiteral("pbAddCustomSkin"));
    add->setFixedSize(kTileSize);
    addBox->addWidget(add);
    addBox->addStretch();
    auto* info = new QPushButton(add);
    info->setObjectName(QStringLiteral("pbCustomSkinInfo"));
    info->setGeometry(262, 10, 18, 18);
    connect(add, &QPushButton::clicked, this, &ZLVMakeXconfig::onAddCustomSkin);
    connect(info, &QPushButton::clicked, this, &ZLVMakeXconfig::showCustomSkinInfo);
    m_styleRow->insertWidget(m_styleRow->count() - 1, m_addTile);
    m_styleGroup->button(0)->setChecked(true);
}

void ZLVMakeXconfig::addCustomTile(int setId, int position)
{
    auto* tile = new QWidget;
    tile->setObjectName(QStringLiteral("wgtCustomSkin_%1").arg(setId));
    auto* box = new QVBoxLayout(tile);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(5);
    auto* picture = new QPushButton(tile);
    picture->setFixedSize(kTileSize);
    picture->setIconSize(kTileSize);
    picture->setIcon(QIcon(customSetPreview(setId)));
    box->addWidget(picture);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addSpacing(137);
    auto* radio = new QRadioButton(tile);
    row->addWidget(radio);
    row->addStretch();
    auto* del = new QPushButton(tile);
    del->setObjectName(QStringLiteral("pbDelCustomSkin"));
    del->setFixedSize(20, 20);
    row->addWidget(del);
    box->addLayout(row);
    box->addStretch();
    // The set's id is its radio button's id: deleting another set never
    // makes a saved style name this one.
    m_styleGroup->addButton(radio, setId);
    connect(picture, &QPushButton::clicked, radio, [radio] { radio->setChecked(true); });
    connect(del, &QPushButton::clicked, this, [this, setId] { deleteCustomSkin(setId); }, Qt::QueuedConnection);
    m_styleRow->insertWidget(position, tile);
}

void ZLVMakeXconfig::initUILayouts(int device)
{
    static const char* const folders[3] = {"pc", "phone", "pad"};
    static const char* const names[3] = {"lbUIPC_%1", "lbUIPhone_%1", "lbUIPad_%1"};
    static const QSize sizes[3] = {QSize(290, 190), QSize(100, 179), QSize(254, 190)};
    auto* group = new QButtonGroup(this);
    for (int id : {4, 1, 2, 3, 0}) {
        auto* box = new QVBoxLayout;
        box->setSpacing(5);
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(names[device]).arg(id));
        label->setFixedSize(sizes[device]);
        label->setScaledContents(device == Phone);
        auto* movie = new QMovie(
            galleryPicture(QStringLiteral("UILayout"), QLatin1String(folders[device]), QStringLiteral("Layout0"), id,
                           QStringLiteral(".gif")),
            QByteArray(), label);
        label->setMovie(movie);
        new MovieWhileShown(label);
        label->installEventFilter(this);
        group->addButton(radioUnder(label, box), id);
        m_layoutRows[device]->insertLayout(m_layoutRows[device]->count() - 1, box);
    }
    while (m_layoutGroups.size() < 3)
        m_layoutGroups.append(nullptr);
    m_layoutGroups[device] = group;
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            syncGroups(m_layoutGroups, id);
    });
}

void ZLVMakeXconfig::initMenuStyles(int device)
{
    static const char* const names[3] = {"lbMenuPC_%1", "lbMenuPhone_%1", "lbMenuPad_%1"};
    auto* group = new QButtonGroup(this);
    for (int id = 0; id < TourSkinFragments::kMenuStyles; ++id) {
        auto* box = new QVBoxLayout;
        box->setSpacing(5);
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(names[device]).arg(id));
        label->setFixedSize(device == Phone ? QSize(100, 179) : QSize(254, 190));
        label->setScaledContents(device == Phone);
        label->installEventFilter(this);
        group->addButton(radioUnder(label, box), id);
        m_menuStyleRows[device]->insertLayout(m_menuStyleRows[device]->count() - 1, box);
    }
    while (m_menuStyleGroups.size() < 3)
        m_menuStyleGroups.append(nullptr);
    m_menuStyleGroups[device] = group;
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked)
            syncGroups(m_menuStyleGroups, id);
    });
}

void ZLVMakeXconfig::showMenuStylePictures()
{
    static const char* const folders[3] = {"PC", "Phone", "Pad"};
    const QString language = RunTimeInfo::instance()->getLanguageCode();
    for (int device : {PC, Phone, Pad}) {
        const QString folder = QLatin1String(folders[device]);
        for (int id = 0; id < TourSkinFragments::kMenuStyles; ++id) {
            if (auto* label = findChild<QLabel*>(QStringLiteral("lbMenu%1_%2").arg(folder).arg(id)))
                label->setPixmap(QPixmap(galleryPicture(QStringLiteral("MenuStyle"),
                                                        folder + QLatin1Char('/') + language,
                                                        QStringLiteral("MenuStyle0"), id, QStringLiteral(".jpg"))));
        }
    }
}

void ZLVMakeXconfig::syncGroups(const QList<QButtonGroup*>& groups, int id)
{
    for (QButtonGroup* group : groups) {
        QAbstractButton* button = group ? group->button(id) : nullptr;
        if (button && !button->isChecked())
            button->setChecked(true);
    }
}

void ZLVMakeXconfig::showDevice(QStackedWidget* stack, QPushButton* const buttons[3], int page)
{
    stack->setCurrentIndex(page);
    for (int i = 0; i < 3; ++i)
        buttons[i]->setEnabled(i != page);
}

void ZLVMakeXconfig::on_pbLayoutPC_clicked() { showDevice(m_layoutStack, m_layoutButtons, PC); }
void ZLVMakeXconfig::on_pbLayoutPhone_clicked() { showDevice(m_layoutStack, m_layoutButtons, Phone); }
void ZLVMakeXconfig::on_pbLayoutPad_clicked() { showDevice(m_layoutStack, m_layoutButtons, Pad); }
void ZLVMakeXconfig::on_pbMenuStylePC_clicked() { showDevice(m_menuStyleStack, m_menuStyleButtons, PC); }
void ZLVMakeXconfig::on_pbMenuStylePhone_clicked() { showDevice(m_menuStyleStack, m_menuStyleButtons, Phone); }
void ZLVMakeXconfig::on_pbMenuStylePad_clicked() { showDevice(m_menuStyleStack, m_menuStyleButtons, Pad); }

bool ZLVMakeXconfig::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_hoverPreview) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_hoverPreview->hide();
            return true;
        }
        return false;
    }
    const QString name = watched->objectName();
    if (name.startsWith(QLatin1String("lbUI"))) {
        if (event->type() == QEvent::MouseButtonRelease)
            m_layoutGroups.at(PC)->button(idFromName(watched))->setChecked(true);
        else if (event->type() == QEvent::Enter)
            showHoverPreview(static_cast<QWidget*>(watched));
        else if (event->type() == QEvent::Leave && m_hoverPreview)
            m_hoverPreview->hide();
    } else if (name.startsWith(QLatin1String("lbMenu"))) {
        if (event->type() == QEvent::MouseButtonRelease)
            m_menuStyleGroups.at(PC)->button(idFromName(watched))->setChecked(true);
    }
    return QWidget::eventFilter(watched, event);
}

void ZLVMakeXconfig::showHoverPreview(QWidget* tile)
{
    if (!m_hoverPreview) {
        m_hoverPreview = new QLabel(this);
        m_hoverPreview->setObjectName(QStringLiteral("lbHoverPreview"));
        m_hoverPreview->setScaledContents(true);
        m_hoverPreview->installEventFilter(this);
    }
    QSize size(800, 450);
    QString device = QStringLiteral("pc");
    if (m_layoutStack->currentIndex() == Pad) {
        size = QSize(600, 450);
        device = QStringLiteral("pad");
    } else if (m_layoutStack->currentIndex() == Phone) {
        size = QSize(307, 450);
        device = QStringLiteral("phone");
    }
    m_hoverPreview->setFixedSize(size);
    m_hoverPreview->setPixmap(QPixmap(galleryPicture(QStringLiteral("UILayout"), device, QStringLiteral("Layout0"),
                                                     idFromName(tile), QStringLiteral("_Preview.png"))));
    const QPoint at = tile->mapTo(this, QPoint(0, 0));
    const int x = qMax(0, qMin(at.x(), width() - size.width()));
    const int y = qMax(0, at.y() - size.height() - 5);
    m_hoverPreview->move(x, y);
    m_hoverPreview->raise();
    m_hoverPreview->show();
}

// ---------------------------------------------------------------- navigation buttons

void ZLVMakeXconfig::on_chbpc_0_stateChanged(int state)
{
    if (state == Qt::PartiallyChecked)
        return;
    for (int i = 1; i < kPcBoxes; ++i)
        m_pcBoxes.at(i)->setChecked(state == Qt::Checked);
}

void ZLVMakeXconfig::on_chbpanel_0_stateChanged(int state)
{
    for (int i = 1; i < kPadBoxes; ++i)
        m_padBoxes.at(i)->setChecked(state == Qt::Checked);
}

void ZLVMakeXconfig::on_chbphone_0_stateChanged(int state)
{
    const bool on = state == Qt::Checked;
    for (int i = 1; i < kPhoneBoxes; ++i) {
        const bool wanted = on && (i == 1 || i == 2 || i == 4 || i == 5 || i == 8);
        QSignalBlocker block(m_phoneBoxes.at(i));
        m_phoneBoxes.at(i)->setChecked(wanted);
    }
    // The five buttons the master checks are exactly the list.
    m_checkedPhone.clear();
    for (int i = 1; i < kPhoneBoxes; ++i) {
        if (m_phoneBoxes.at(i)->isChecked())
            m_checkedPhone.append(m_phoneBoxes.at(i));
    }
}

void ZLVMakeXconfig::setPhoneButtonChecked(QCheckBox* box, bool checked)
{
    QSignalBlocker block(box);
    if (!checked) {
        box->setChecked(false);
        m_checkedPhone.removeAll(box);
        return;
    }
    if (m_checkedPhone.contains(box)) {
        box->setChecked(true);
        return;
    }
    if (m_checkedPhone.size() >= TourSkinFragments::kPhoneButtonLimit) {
        box->setChecked(false);
        showMessage(tr("tishi"), tr("more than five"), tr("sure"));
        return;
    }
    m_checkedPhone.append(box);
    box->setChecked(true);
}

int ZLVMakeXconfig::showMessage(const QString& title, const QString& text, const QString& button)
{
    auto* box = new CommonalityMessageDlg(title, text, button, this);
    return box->exec();
}

// ---------------------------------------------------------------- load and save

void ZLVMakeXconfig::onLoadData()
{
    m_checkedPhone.clear();
    loadFromConfig();
}

void ZLVMakeXconfig::loadFromConfig()
{
    if (!m_store->m_loaded) {
        loadDefaults();
        return;
    }
    const PcNavFlags& pc = m_store->m_pc;
    m_pcBoxes.at(0)->setChecked(pc.type);
    const bool pcFlags[] = {pc.previousScene, pc.nextScene, pc.reset, pc.map,  pc.thumbnail, pc.zoomin,
                            pc.zoomout,       pc.left,      pc.right, pc.up,   pc.down,      pc.autoRotate};
    for (int i = 1; i < kPcBoxes; ++i)
        m_pcBoxes.at(i)->setChecked(pcFlags[i - 1]);

    const PhoneNavFlags& phone = m_store->m_phone;
    m_phoneBoxes.at(0)->setChecked(phone.type);
    m_checkedPhone.clear();
    const bool phoneFlags[] = {phone.VRModel,   phone.gyroscope,     phone.reset,     phone.map,
                               phone.thumbnail, phone.previousScene, phone.nextScene, phone.littlePlanet};
    for (int i = 1; i < kPhoneBoxes; ++i)
        setPhoneButtonChecked(m_phoneBoxes.at(i), phoneFlags[i - 1]);

    const PadNavFlags& pad = m_store->m_pad;
    m_padBoxes.at(0)->setChecked(pad.type);
    const bool padFlags[] = {pad.gyroscope,     pad.reset,     pad.map,         pad.thumbnail,
                             pad.previousScene, pad.nextScene, pad.littlePlanet};
    for (int i = 1; i < kPadBoxes; ++i)
        m_padBoxes.at(i)->setChecked(padFlags[i - 1]);

    // A saved style whose set is gone selects the first built-in style.
    QAbstractButton* style = m_styleGroup->button(m_store->m_iconStyle);
    (style ? style : m_styleGroup->button(0))->setChecked(true);
    auto choose = [](QButtonGroup* group, int id, int count) { group->button(id >= 0 && id < count ? id : 0)->setChecked(true); };
    choose(m_layoutGroups.at(PC), m_store->m_uiLayout, TourSkinFragments::kUiLayouts);
    choose(m_menuPosGroup, m_store->m_menuPos, TourSkinFragments::kMenuPositions);
    choose(m_menuStyleGroups.at(PC), m_store->m_menuStyle, TourSkinFragments::kMenuStyles);
    loadMenuContent();
}

void ZLVMakeXconfig::loadDefaults()
{
    const TourSkinState defaults = TourSkinState::pageDefaults();
    for (QCheckBox* box : qAsConst(m_pcBoxes))
        box->setChecked(true);
    m_phoneBoxes.at(0)->setChecked(true);
    m_checkedPhone.clear();
    const PhoneNavFlags& phone = defaults.phone;
    const bool phoneFlags[] = {phone.VRModel,   phone.gyroscope,     phone.reset,     phone.map,
                               phone.thumbnail, phone.previousScene, phone.nextScene, phone.littlePlanet};
    for (int i = 1; i < kPhoneBoxes; ++i)
        setPhoneButtonChecked(m_phoneBoxes.at(i), phoneFlags[i - 1]);
    m_padBoxes.at(0)->setChecked(true);
    const PadNavFlags& pad = defaults.pad;
    const bool padFlags[] = {pad.gyroscope,     pad.reset,     pad.map,         pad.thumbnail,
                             pad.previousScene, pad.nextScene, pad.littlePlanet};
    for (int i = 1; i < kPadBoxes; ++i)
        m_padBoxes.at(i)->setChecked(padFlags[i - 1]);
    m_styleGroup->button(defaults.buttonStyle)->setChecked(true);
    m_layoutGroups.at(PC)->button(defaults.uiLayout)->setChecked(true);
    m_menuPosGroup->button(defaults.menuPos)->setChecked(true);
    m_menuStyleGroups.at(PC)->button(defaults.menuStyle)->setChecked(true);
    loadDefaultMenuContent();
}

void ZLVMakeXconfig::ensureMenuList()
{
    if (!m_menuList) {
        m_menuList = new MenuContentList(290, 110, m_frmMenuContent);
        m_frmMenuContent->layout()->addWidget(m_menuList);
    }
    m_menuList->clear();
}

void ZLVMakeXconfig::loadMenuContent()
{
    ensureMenuList();
    const QStringList& list = m_store->m_menuList;
    for (int i = 0; i + 3 < list.size(); i += 4) {
        const int titleType = list.at(i + 1) == QLatin1String("pic") ? MenuContentList::PictureTitle
                                                                     : MenuContentList::TextTitle;
        int linkType = MenuContentList::UrlLink;
        if (list.at(i + 3) == QLatin1String("mail"))
            linkType = MenuContentList::MailLink;
        else if (list.at(i + 3) == QLatin1String("tel"))
            linkType = MenuContentList::TelLink;
        m_menuList->addContentItem(list.at(i), titleType, list.at(i + 2), linkType);
    }
    m_menuList->addContentItem(QString(), MenuContentList::AddTileType, QString(), MenuContentList::UrlLink);
}

void ZLVMakeXconfig::loadDefaultMenuContent()
{
    // The default menu shows the default logo: the project gets its own copy,
    // leaving a logo the author put there alone.
    const QString logo = ProjectManger::instance()->m_projectDir + QStringLiteral("/Logo/zlv_logo.png");
    if (ProjectManger::instance()->isProjectOpen() && !QFileInfo::exists(logo))
        MainDlgConfig::copyDefaultLogo();
    const QStringList saved = m_store->m_menuList;
    m_store->m_menuList = MainDlgConfig::defaultMenuEntries();
    loadMenuContent();
    m_store->m_menuList = saved;
}

void ZLVMakeXconfig::saveToConfig()
{
    const TourSkinState state = skinState();
    m_store->m_pc = state.pc;
    m_store->m_phone = state.phone;
    m_store->m_pad = state.pad;
    m_store->m_iconStyleName.clear();
    m_store->m_iconStyle = state.buttonStyle;
    m_store->m_uiLayout = state.uiLayout;
    m_store->m_menuPos = state.menuPos;
    m_store->m_menuStyle = state.menuStyle;
    m_store->m_menuList = state.menuList;
}

TourSkinState ZLVMakeXconfig::skinState() const
{
    TourSkinState state;
    auto on = [](const QList<QCheckBox*>& boxes, int i) { return boxes.at(i)->isChecked(); };
    state.pc = {on(m_pcBoxes, 0), on(m_pcBoxes, 1), on(m_pcBoxes, 2),  on(m_pcBoxes, 3),  on(m_pcBoxes, 4),
                on(m_pcBoxes, 5), on(m_pcBoxes, 6), on(m_pcBoxes, 7),  on(m_pcBoxes, 8),  on(m_pcBoxes, 9),
                on(m_pcBoxes, 10), on(m_pcBoxes, 11), on(m_pcBoxes, 12)};
    PhoneNavFlags& phone = state.phone;
    phone.type = on(m_phoneBoxes, 0);
    phone.VRModel = on(m_phoneBoxes, 1);
    phone.gyroscope = on(m_phoneBoxes, 2);
    phone.reset = on(m_phoneBoxes, 3);
    phone.map = on(m_phoneBoxes, 4);
    phone.thumbnail = on(m_phoneBoxes, 5);
    phone.previousScene = on(m_phoneBoxes, 6);
    phone.nextScene = on(m_phoneBoxes, 7);
    phone.littlePlanet = on(m_phoneBoxes, 8);
    PadNavFlags& pad = state.pad;
    pad.type = on(m_padBoxes, 0);
    pad.gyroscope = on(m_padBoxes, 1);
    pad.reset = on(m_padBoxes, 2);
    pad.map = on(m_padBoxes, 3);
    pad.thumbnail = on(m_padBoxes, 4);
    pad.previousScene = on(m_padBoxes, 5);
    pad.nextScene = on(m_padBoxes, 6);
    pad.littlePlanet = on(m_padBoxes, 7);
    state.buttonStyle = m_styleGroup->checkedId();
    state.uiLayout = m_layoutGroups.at(PC)->checkedId();
    state.menuPos = m_menuPosGroup->checkedId();
    state.menuStyle = m_menuStyleGroups.at(PC)->checkedId();
    if (m_menuList) {
        for (int row = 0; row < m_menuList->entryCount(); ++row) {
            const QListWidgetItem* item = m_menuList->item(row);
            const int linkType = item->data(MenuContentList::LinkTypeRole).toInt();
            state.menuList << item->data(MenuContentList::TitleRole).toString()
                           << (item->data(MenuContentList::TitleTypeRole).toInt() == MenuContentList::PictureTitle
                                   ? QStringLiteral("pic")
                                   : QStringLiteral("text"))
                           << item->data(MenuContentList::DetailRole).toString()
                           << (linkType == MenuContentList::MailLink  ? QStringLiteral("mail")
                               : linkType == MenuContentList::TelLink ? QStringLiteral("tel")
                                                                      : QStringLiteral("url"));
        }
    }
    return state;
}

// ---------------------------------------------------------------- fragments

TourSkinFragments ZLVMakeXconfig::skinFragments() const
{
    return TourSkinFragments(skinState(), chosenButtonSetHome());
}

Json::Value ZLVMakeXconfig::buttonJson() const
{
    return skinFragments().buttonJson();
}

Json::Value ZLVMakeXconfig::iconsJson(PublishFiles* publish) const
{
    return skinFragments().iconsJson(publish);
}

Json::Value ZLVMakeXconfig::menuJson(PublishFiles* publish) const
{
    return skinFragments().menuJson(publish);
}

int ZLVMakeXconfig::uiLayoutIndex() const
{
    return m_layoutGroups.at(PC)->checkedId();
}

bool ZLVMakeXconfig::pcNavVisible() const
{
    return skinFragments().pcNavVisible();
}

bool ZLVMakeXconfig::phoneNavVisible() const
{
    return skinFragments().phoneNavVisible();
}

bool ZLVMakeXconfig::padNavVisible() const
{
    return skinFragments().padNavVisible();
}

// ---------------------------------------------------------------- custom button sets

QString ZLVMakeXconfig::workingFolder() const
{
    return m_workingFolder.isEmpty() ? QDir::currentPath() : m_workingFolder;
}

ButtonSetFolders ZLVMakeXconfig::buttonSetFolders() const
{
    return ButtonSetFolders(workingFolder(),
                            m_userDataFolder.isEmpty() ? ZLVFileUtils::getConfigPath() : m_userDataFolder);
}

QString ZLVMakeXconfig::chosenButtonSetHome() const
{
    const int style = m_styleGroup->checkedId();
    return style < TourSkinFragments::kBuiltInButtonStyles ? workingFolder() : buttonSetFolders().homeOf(style);
}

QString ZLVMakeXconfig::customSetFolder(int setId) const
{
    return buttonSetFolders().folderOf(setId);
}

QString ZLVMakeXconfig::customSetPreview(int setId) const
{
    return buttonSetFolders().previewOf(setId);
}

int ZLVMakeXconfig::nextCustomSetId() const
{
    int next = TourSkinFragments::kBuiltInButtonStyles;
    for (QAbstractButton* button : m_styleGroup->buttons())
        next = qMax(next, m_styleGroup->id(button) + 1);
    for (int stored : qAsConst(ConfigData::instance()->m_skinCustoms))
        next = qMax(next, stored + 1);
    return next;
}

QString ZLVMakeXconfig::chooseZipFile()
{
    return QFileDialog::getOpenFileName(this, tr("Select zip file for the custom skin"), m_lastZipFolder,
                                        tr("Zip (*.zip)"));
}

void ZLVMakeXconfig::onAddCustomSkin()
{
    const QString path = chooseZipFile();
    if (!path.isEmpty())
        importCustomSkin(path);
}

bool ZLVMakeXconfig::importCustomSkin(const QString& zipPath)
{
    m_lastZipFolder = QFileInfo(zipPath).absolutePath();
    const ButtonSetFolders folders = buttonSetFolders();
    const QString root = folders.importRoot();
    if (!QDir().mkpath(root)) {
        showMessage(tr("error"), tr("The folder \"%1\" for button sets cannot be created.").arg(root),
                    tr("confirm"));
        return false;
    }
    // A number whose folder is left from an earlier set is skipped; a folder
    // that cannot be made for another reason stops the import.
    int setId = nextCustomSetId();
    while (folders.isTaken(setId))
        ++setId;
    const QString folder = folders.folderOf(setId);
    if (!QDir().mkdir(folder)) {
        showMessage(tr("error"), tr("The folder \"%1\" for button sets cannot be created.").arg(folder),
                    tr("confirm"));
        return false;
    }

    CustomButtonSetImporter importer(QImage(ZLVFileUtils::getSkinImagePath() + QStringLiteral("customSkinBg.jpg")));
    QString error;
    QString cause;
    if (!importer.importZip(zipPath, folder))
        error = importer.errorString();
    else if (!CheckedFileWriter::writeImage(customSetPreview(setId), importer.preview(), "PNG", -1, &cause))
        error = tr("The preview \"%1\" of the button set cannot be written: %2").arg(customSetPreview(setId), cause);
    if (!error.isEmpty()) {
        if (!ZLVFileUtils::removeDirectory(folder))
            qWarning() << "button set: the unfinished set stays in" << folder;
        showMessage(tr("error"), error, tr("confirm"));
        return false;
    }
    addCustomTile(setId, m_styleRow->indexOf(m_addTile));
    ConfigData::instance()->m_skinCustoms.append(setId);
    return true;
}

void ZLVMakeXconfig::deleteCustomSkin(int setId)
{
    QAbstractButton* radio = m_styleGroup->button(setId);
    if (!radio || setId < TourSkinFragments::kBuiltInButtonStyles)
        return;
    if (radio->isChecked())
        m_styleGroup->button(0)->setChecked(true);
    m_styleGroup->removeButton(radio);
    QWidget* tile = radio->parentWidget();
    m_styleRow->removeWidget(tile);
    delete tile;
    ConfigData::instance()->m_skinCustoms.removeOne(setId);
}

void ZLVMakeXconfig::showCustomSkinInfo()
{
    showMessage(tr("Detailed"),
                tr("The supported file format is ZIP format without password.And the zip package should contain "
                   "fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: "
                   "auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout."),
                tr("I see!"));
}

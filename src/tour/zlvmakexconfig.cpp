/*
 * Builds the tour's settings page and keeps it in step with MainDlgConfig. Controls write a user's
 * choice through the store's setters, and the store's signals lead back to showStore, which sets
 * the controls. While showStore runs, m_showing is true and the handlers write nothing, so
 * displaying a value never saves it. Layout and menu style have one radio group for each device,
 * but syncGroups keeps the three on one shared id. Custom button sets are unpacked from a zip file
 * into numbered folders, and the set's number serves as folder key, radio id and stored style.
 */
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
#include "tourskinfragments.h"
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
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QtDebug>

namespace {

// The values also index the arrays of three and the pages of both stacks, so pages must be added
// in this order.
enum Device { PC = 0, Phone = 1, Pad = 2 };

const QSize kTileSize(290, 190);

// Gallery pictures: skin/image/<area>/<device>/<name><id><suffix>.
QString galleryPicture(const QString& area, const QString& device, const QString& name, int id,
                       const QString& suffix)
{
    // For example UILayout, pc, Layout0, 4 and .gif give ./skin/image/UILayout/pc/Layout04.gif.
    return QStringLiteral("./skin/image/%1/%2/%3%4%5").arg(area, device, name).arg(id).arg(suffix);
}

// Reads just the last character: lbUIPC_4 gives 4. Ids must therefore stay within 0 to 9, and a
// name ending in a letter gives 0.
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
    // The label is the parent, so the filter is deleted along with it.
    explicit MovieWhileShown(QLabel* label)
        : QObject(label)
    {
        label->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the constructor accepts nothing but a QLabel and installs the
        // filter on that alone.
        QMovie* movie = static_cast<QLabel*>(watched)->movie();
        if (!movie)
            return false;
        if (event->type() == QEvent::Show) {
            // QMovie reports 0 frames when the format cannot tell the count; such a movie is shown
            // as a still too.
            if (movie->frameCount() > 1)
                movie->start();
            else
                movie->jumpToFrame(0);
        } else if (event->type() == QEvent::Hide) {
            movie->stop();
        }
        // The event is never consumed, so the label and its other filters still receive it.
        return false;
    }
};

// Box 0 stands for the device and box i for table entry i - 1. The table holds source texts, which
// are translated at each call so that a language change takes effect.
template <typename Flags>
void showNavTexts(const QList<QCheckBox*>& boxes, const NavDevice<Flags>& device)
{
    boxes.at(0)->setText(QCoreApplication::translate("ZLVMakeXconfig", device.title));
    for (int i = 1; i < boxes.size(); ++i)
        boxes.at(i)->setText(QCoreApplication::translate("ZLVMakeXconfig", device.buttons.at(i - 1).text));
}

// The box has no parent widget yet, so neither do the picture and the radio button. They get one
// when the caller inserts the box into a gallery row.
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
    , m_store(MainDlgConfig::instance())
{
    setObjectName(QStringLiteral("ZLVMakeXconfig"));
    setAttribute(Qt::WA_StyledBackground);
    buildForm();
    setStyleSheet(ZLVFileUtils::loadQss(QStringLiteral("makeXconfig.qss")));

    // This checks style 0 while nothing is connected yet, so the starting choice is not written to
    // the store.
    initButtonStyles();
    // A change of choice emits twice, once for the button switched off and once for the one
    // switched on; only the second is stored.
    connect(m_styleGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !m_showing)
            m_store->setButtonStyle(id);
    });
    for (int device : {PC, Pad, Phone})
        initUILayouts(device);
    on_pbLayoutPC_clicked();

    m_menuPosGroup = new QButtonGroup(this);
    // The button ids 0 to 2 are the position numbers the store keeps.
    for (int i = 0; i < 3; ++i)
        m_menuPosGroup->addButton(m_menuPos[i], i);
    connect(m_menuPosGroup, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !m_showing)
            m_store->setMenuPosition(id);
    });

    for (int device : {PC, Phone, Pad})
        initMenuStyles(device);
    on_pbMenuStylePC_clicked();

    m_menuList = new MenuContentList(290, 110, m_frmMenuContent);
    m_frmMenuContent->layout()->addWidget(m_menuList);
    connect(m_menuList, &MenuContentList::entriesChanged, this, [this] {
        if (m_showing)
            return;
        // The list shows its own change already.
        const QScopedValueRollback<bool> fromList(m_menuListChanging, true);
        // If the store answers with a settings change, showStore runs while the flag is set and
        // does not refill the list in the middle of its own signal.
        m_store->setMenuEntries(m_menuList->storedEntries());
    });

    connectNavBoxes();
    connect(m_store, &MainDlgConfig::sigLoadEnd, this, &ZLVMakeXconfig::onLoadData);
    connect(ProjectManger::instance(), &ProjectManger::sigModelChanged, this, &ZLVMakeXconfig::onModelChanged);
    retranslate();
    // Finds the six device buttons by object name, so it has to follow buildForm, and each name
    // must match its on_..._clicked slot.
    QMetaObject::connectSlotsByName(this);
    // Needs every group, box and the menu list to exist, hence the last step.
    showStore();
}

// ---------------------------------------------------------------- form

template <typename Flags>
QFrame* ZLVMakeXconfig::buildNavFrame(const char* name, const char* prefix, const NavDevice<Flags>& device,
                                      QList<QCheckBox*>* list)
{
    // Box 0 switches the whole device, boxes 1 onwards follow the button table. The list must keep
    // that order, because the texts, the flags and the connections all look up entry i - 1 for box
    // i.
    auto* frame = new QFrame(this);
    frame->setObjectName(QLatin1String(name));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(8);
    // Half the table goes in a row, so the table needs at least two buttons or the divisions below
    // would be by zero. With eleven buttons, one of them reset, a row holds 5 and the ten offered
    // boxes fill two rows.
    const int perRow = int(device.buttons.size()) / 2;
    int cell = 0;
    for (int i = 0; i <= int(device.buttons.size()); ++i) {
        auto* box = new QCheckBox(frame);
        box->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(i));
        // The reset box is appended even though it stays hidden; leaving it out would shift the
        // later boxes against the table.
        list->append(box);
        // The Reset box is not offered; it stands outside the grid, so it leaves no gap.
        const bool reset = i > 0 && QLatin1String(device.buttons.at(i - 1).key) == QLatin1String("reset");
        if (reset)
            box->hide();
        if (i == 0 || reset) {
            layout->addWidget(box);
        } else {
            // A separate counter places the boxes, so a skipped one does not use up a cell. With 5
            // in a row, cell 7 lands in row 1, column 2.
            grid->addWidget(box, cell / perRow, cell % perRow);
            ++cell;
        }
    }
    // The empty column after the last one takes the spare width and keeps the boxes together on
    // the left.
    grid->setColumnStretch(perRow, 1);
    layout->addLayout(grid);
    return frame;
}

// Returns the scroll area for the caller to place and hands out its row through the pointer. The
// row starts with one stretch; tiles are inserted before it, at count() - 1, which keeps them
// packed on the left.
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

// Makes the header with the title and three buttons, and also an empty stack. The caller has to
// fill the stack and add it to the page, since only the header is returned.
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

    // The three lists are filled here, and retranslate, connectNavBoxes and showNavFlags read box
    // 0 of each without a check, so this must run before them.
    page->addWidget(buildNavFrame("pcNavBar", "chbpc_", NavButtons::pc(), &m_pcBoxes));
    page->addWidget(buildNavFrame("phoneNavBar", "chbphone_", NavButtons::phone(), &m_phoneBoxes));
    page->addWidget(buildNavFrame("panelNavBar", "chbpanel_", NavButtons::pad(), &m_padBoxes));

    m_lbIconStyle = new QLabel(this);
    m_lbIconStyle->setObjectName(QStringLiteral("lbIconStyle"));
    m_lbIconStyle->setProperty("sectionTitle", true);
    page->addWidget(m_lbIconStyle);
    page->addWidget(buildGallery("BtnsStyleContents", &m_styleRow));

    const char* layoutNames[3] = {"pbLayoutPC", "pbLayoutPhone", "pbLayoutPad"};
    page->addWidget(buildDeviceSwitch(&m_lbUILayout, layoutNames, m_layoutButtons, &m_layoutStack,
                                      "stackedWidgetUILayout"));
    // The label exists only after buildDeviceSwitch has created it, so its name is set here.
    m_lbUILayout->setObjectName(QStringLiteral("lbUILayout"));
    const char* layoutContents[3] = {"UILayoutContentsPC", "UILayoutContentsPhone", "UILayoutContentsPad"};
    // The page index becomes the device number, which showDevice and showHoverPreview rely on.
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
    showNavTexts(m_pcBoxes, NavButtons::pc());
    showNavTexts(m_phoneBoxes, NavButtons::phone());
    showNavTexts(m_padBoxes, NavButtons::pad());
    m_lbIconStyle->setText(tr("Buttons Style"));
    m_lbUILayout->setText(tr("UI Layout"));
    m_lbMenu->setText(tr("Menu Content"));
    m_lbMenuLocation->setText(tr("Menu Location"));
    m_menuPos[0]->setText(tr("Upper Left"));
    m_menuPos[1]->setText(tr("Upper Middle"));
    m_menuPos[2]->setText(tr("Upper Right"));
    m_lbMenuStyle->setText(tr("Menu Style"));
    // The menu style pictures come in one folder for each language, so they are loaded again with
    // the texts.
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
    // The row is filled from left to right: built-in styles, custom sets, the add tile, then the
    // stretch. A radio button's id is the style number the store keeps.
    m_styleGroup = new QButtonGroup(this);
    for (int i = 0; i < TourSkinFragments::kBuiltInButtonStyles; ++i) {
        auto* box = new QVBoxLayout;
        box->setSpacing(5);
        auto* picture = new QPushButton;
        picture->setObjectName(QStringLiteral("pbButtonStyle_%1").arg(i));
        picture->setFixedSize(kTileSize);
        picture->setIconSize(kTileSize);
        // File numbers start at 1 and ids at 0, so style 0 loads s01.png.
        const QString path = QStringLiteral("./skin/image/s0%1.%2").arg(i + 1).arg(QStringLiteral("png"));
        // Scaled in device pixels, so a double-density screen keeps the 2x picture sharp.
        const QPixmap source = ZLVSkin::pixmap(path);
        // On a screen with ratio 2 the picture is scaled to 580 by 380 and then marked with that
        // ratio, so it still fills 290 by 190.
        QPixmap tile = source.scaled(kTileSize * source.devicePixelRatio(), Qt::IgnoreAspectRatio,
                                     Qt::SmoothTransformation);
        tile.setDevicePixelRatio(source.devicePixelRatio());
        picture->setIcon(QIcon(tile));
        QRadioButton* radio = radioUnder(picture, box);
        m_styleGroup->addButton(radio, i);
        // The radio button is the connection's context, so the lambda cannot run after the button
        // is gone.
        connect(picture, &QPushButton::clicked, radio, [radio] { radio->setChecked(true); });
        m_styleRow->insertLayout(m_styleRow->count() - 1, box);
    }
    const QList<int> stored = ConfigData::instance()->m_skinCustoms;
    for (int setId : stored) {
        // An id already in the group is skipped: with two buttons on one id, button(id) could not
        // tell them apart when choosing or deleting.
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
    // The info button is a child of the add button and lies in its upper right corner: 262 + 18 =
    // 280, which leaves 10 pixels to the edge of the 290 wide tile.
    info->setGeometry(262, 10, 18, 18);
    connect(add, &QPushButton::clicked, this, &ZLVMakeXconfig::onAddCustomSkin);
    connect(info, &QPushButton::clicked, this, &ZLVMakeXconfig::showCustomSkinInfo);
    // Goes in before the stretch, after any custom tiles. importCustomSkin later looks up this
    // tile's place to insert a new set in front of it.
    m_styleRow->insertWidget(m_styleRow->count() - 1, m_addTile);
    m_styleGroup->button(0)->setChecked(true);
}

// The position is an index in the gallery row. Picture, radio button and delete button are all
// children of one tile widget, so deleting that widget removes the whole set from the page.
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
    // Starts the radio button near the middle of the 290 wide picture; the stretch after it pushes
    // the delete button to the right edge.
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
    // Queued because deleteCustomSkin destroys the tile that holds the clicked button; called
    // directly, it would delete the button while its own signal is still being sent.
    connect(del, &QPushButton::clicked, this, [this, setId] { deleteCustomSkin(setId); }, Qt::QueuedConnection);
    m_styleRow->insertWidget(position, tile);
}

void ZLVMakeXconfig::initUILayouts(int device)
{
    static const char* const folders[3] = {"pc", "phone", "pad"};
    static const char* const names[3] = {"lbUIPC_%1", "lbUIPhone_%1", "lbUIPad_%1"};
    static const QSize sizes[3] = {QSize(290, 190), QSize(100, 179), QSize(254, 190)};
    auto* group = new QButtonGroup(this);
    // This is the order on screen. The ids stay the layout numbers, so the first tile stores 4 and
    // the last stores 0.
    for (int id : {4, 1, 2, 3, 0}) {
        auto* box = new QVBoxLayout;
        box->setSpacing(5);
        auto* label = new QLabel;
        label->setObjectName(QString::fromLatin1(names[device]).arg(id));
        label->setFixedSize(sizes[device]);
        label->setScaledContents(device == Phone);
        // The movie belongs to the label and is not started here; the filter below starts it when
        // the label is shown.
        auto* movie = new QMovie(
            galleryPicture(QStringLiteral("UILayout"), QLatin1String(folders[device]), QStringLiteral("Layout0"), id,
                           QStringLiteral(".gif")),
            QByteArray(), label);
        label->setMovie(movie);
        new MovieWhileShown(label);
        // A filter installed later runs first. The page's filter returns false for tiles, so the
        // movie's filter still sees Show and Hide.
        label->installEventFilter(this);
        group->addButton(radioUnder(label, box), id);
        m_layoutRows[device]->insertLayout(m_layoutRows[device]->count() - 1, box);
    }
    // Fills the list with nulls up to three entries, so a device can be set by index in whatever
    // order the devices are built.
    while (m_layoutGroups.size() < 3)
        m_layoutGroups.append(nullptr);
    m_layoutGroups[device] = group;
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        // Checking the other devices' buttons runs this handler again for their groups. That ends
        // by itself, because syncGroups leaves a checked button alone. It also comes before the
        // m_showing test, so the groups stay equal while the store is displayed.
        syncGroups(m_layoutGroups, id);
        if (!m_showing)
            m_store->setUiLayout(id);
    });
}

// Builds tiles without pictures. Those depend on the language and are set by
// showMenuStylePictures, which finds the labels by the names given here.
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
        // Clicks on these labels reach the page's eventFilter, which tells them from layout tiles
        // by the lbMenu prefix.
        label->installEventFilter(this);
        group->addButton(radioUnder(label, box), id);
        m_menuStyleRows[device]->insertLayout(m_menuStyleRows[device]->count() - 1, box);
    }
    // Same filling with nulls as for the layouts: the entry for this device must exist before it
    // is set by index.
    while (m_menuStyleGroups.size() < 3)
        m_menuStyleGroups.append(nullptr);
    m_menuStyleGroups[device] = group;
    connect(group, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        // As with the layouts, this runs before the m_showing test so that showStore brings the
        // three groups together too.
        syncGroups(m_menuStyleGroups, id);
        if (!m_showing)
            m_store->setMenuStyle(id);
    });
}

void ZLVMakeXconfig::showMenuStylePictures()
{
    // The spelling serves both the label's object name and the picture folder, so it must match
    // the names in initMenuStyles. It differs from the lower-case folders of the layout pictures.
    static const char* const folders[3] = {"PC", "Phone", "Pad"};
    const QString language = RunTimeInfo::instance()->getLanguageCode();
    for (int device : {PC, Phone, Pad}) {
        const QString folder = QLatin1String(folders[device]);
        for (int id = 0; id < TourSkinFragments::kMenuStyles; ++id) {
            // A label that is not in the page's widget tree is passed over without an error.
            if (auto* label = findChild<QLabel*>(QStringLiteral("lbMenu%1_%2").arg(folder).arg(id)))
                label->setPixmap(QPixmap(galleryPicture(QStringLiteral("MenuStyle"),
                                                        folder + QLatin1Char('/') + language,
                                                        QStringLiteral("MenuStyle0"), id, QStringLiteral(".jpg"))));
        }
    }
}

// Chooses the same id in every group. Groups not built yet are null and skipped, an id without a
// button changes nothing, and testing isChecked first stops the handlers from calling each other
// endlessly.
void ZLVMakeXconfig::syncGroups(const QList<QButtonGroup*>& groups, int id)
{
    for (QButtonGroup* group : groups) {
        QAbstractButton* button = group ? group->button(id) : nullptr;
        if (button && !button->isChecked())
            button->setChecked(true);
    }
}

// The button of the page on show is disabled, which marks it and leaves the other two to switch
// with.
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
    // The preview is itself a watched label. A press on it hides it and goes no further; other
    // events pass through untouched.
    if (watched == m_hoverPreview) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_hoverPreview->hide();
            return true;
        }
        return false;
    }
    // The name's prefix decides the kind of tile. The section titles lbUILayout and lbMenu share
    // these prefixes but are not watched; with this filter installed, a click on one would choose
    // id 0.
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
    // Created on the first hover and then reused. As a child of the page and not of the gallery,
    // it can extend past the scroll area.
    if (!m_hoverPreview) {
        m_hoverPreview = new QLabel(this);
        m_hoverPreview->setObjectName(QStringLiteral("lbHoverPreview"));
        m_hoverPreview->setScaledContents(true);
        m_hoverPreview->installEventFilter(this);
    }
    // Size and folder follow the device page on show, PC unless changed below. Each size is 450
    // high, which the placement further down uses.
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
    // The preview sits 5 pixels above the tile and is kept from going past the left and top edges.
    // On a page 1000 wide, a PC tile at (400, 700) gives x = min(400, 1000 - 800) = 200 and y =
    // 700 - 450 - 5 = 245.
    const QPoint at = tile->mapTo(this, QPoint(0, 0));
    const int x = qMax(0, qMin(at.x(), width() - size.width()));
    const int y = qMax(0, at.y() - size.height() - 5);
    m_hoverPreview->move(x, y);
    m_hoverPreview->raise();
    m_hoverPreview->show();
}

// ---------------------------------------------------------------- navigation buttons

void ZLVMakeXconfig::connectNavBoxes()
{
    // Box 0 switches the device as a whole, so it has a setter of its own and no key.
    connect(m_pcBoxes.at(0), &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_store->setPcShown(on);
    });
    for (int i = 1; i < m_pcBoxes.size(); ++i) {
        // The lambda keeps just this pointer, so the key's text in the table has to outlive the
        // page's connections.
        const char* key = NavButtons::pc().buttons.at(i - 1).key;
        connect(m_pcBoxes.at(i), &QCheckBox::toggled, this, [this, key](bool on) {
            if (!m_showing)
                m_store->setPcButton(key, on);
        });
    }
    connect(m_phoneBoxes.at(0), &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_store->setPhoneShown(on);
    });
    // Phone buttons take a separate route because the store can refuse one, and the box must then
    // be set back.
    for (int i = 1; i < m_phoneBoxes.size(); ++i)
        connect(m_phoneBoxes.at(i), &QCheckBox::toggled, this, [this, i](bool on) { onPhoneButtonToggled(i, on); });
    connect(m_padBoxes.at(0), &QCheckBox::toggled, this, [this](bool on) {
        if (!m_showing)
            m_store->setPadShown(on);
    });
    for (int i = 1; i < m_padBoxes.size(); ++i) {
        const char* key = NavButtons::pad().buttons.at(i - 1).key;
        connect(m_padBoxes.at(i), &QCheckBox::toggled, this, [this, key](bool on) {
            if (!m_showing)
                m_store->setPadButton(key, on);
        });
    }
}

void ZLVMakeXconfig::onPhoneButtonToggled(int index, bool checked)
{
    // The order of the test matters: while the store is being shown, the setter is not called at
    // all. Box index 1 is table entry 0.
    if (m_showing || m_store->setPhoneButton(NavButtons::phone().buttons.at(index - 1).key, checked))
        return;
    // The box goes back to what the store refused to change.
    showStore();
    // Shown after the boxes are back, so the page is already right while the message waits.
    showMessage(tr("tishi"), tr("more than five"), tr("sure"));
}

// Blocks in the dialog's own event loop until it is closed, so callers bring their state in order
// first.
int ZLVMakeXconfig::showMessage(const QString& title, const QString& text, const QString& button)
{
    auto* box = new CommonalityMessageDlg(title, text, button, this);
    return box->exec();
}

// ---------------------------------------------------------------- the store

void ZLVMakeXconfig::onLoadData()
{
    // Settling comes first, so the page shows the corrected settings. The returned count gives one
    // message for each phone button taken off: 2 means two messages in turn.
    const int phoneButtonsTakenOff = m_store->settleSkinSettings();
    showStore();
    for (int i = 0; i < phoneButtonsTakenOff; ++i)
        showMessage(tr("tishi"), tr("more than five"), tr("sure"));
}

void ZLVMakeXconfig::onModelChanged(const ModelChange& change)
{
    // Changes to other parts of the model do not touch these controls.
    if (change.subject == ModelChange::Subject::TourSettings)
        showStore();
}

// The table names each button's flag by a pointer to member, so one function serves three
// different flag structures. Box 0 shows the device's own flag, type.
template <typename Flags>
void ZLVMakeXconfig::showNavFlags(const QList<QCheckBox*>& boxes, const NavDevice<Flags>& device, const Flags& flags)
{
    boxes.at(0)->setChecked(flags.type);
    for (int i = 1; i < boxes.size(); ++i)
        boxes.at(i)->setChecked(flags.*device.buttons.at(i - 1).flag);
}

void ZLVMakeXconfig::showStore()
{
    // The old value comes back on leaving the function, so a call made while another is running
    // does not clear the flag too early.
    const QScopedValueRollback<bool> showing(m_showing, true);
    showNavFlags(m_pcBoxes, NavButtons::pc(), m_store->m_pc);
    showNavFlags(m_phoneBoxes, NavButtons::phone(), m_store->m_phone);
    showNavFlags(m_padBoxes, NavButtons::pad(), m_store->m_pad);
    // Ids that name no choice show the first one until the store is settled.
    const auto shownId = [](QButtonGroup* group, int id) { return group->button(id) ? id : 0; };
    // A stored style without a button, such as a custom set missing from the list, shows style 0
    // here while the stored number stays as it is.
    m_styleGroup->button(shownId(m_styleGroup, m_store->m_iconStyle))->setChecked(true);
    // The PC group can answer for all three because every device's group is built with the same
    // ids.
    syncGroups(m_layoutGroups, shownId(m_layoutGroups.at(PC), m_store->m_uiLayout));
    m_menuPosGroup->button(shownId(m_menuPosGroup, m_store->m_menuPos))->setChecked(true);
    syncGroups(m_menuStyleGroups, shownId(m_menuStyleGroups.at(PC), m_store->m_menuStyle));
    // Skipped while the list itself is the source of the change; otherwise it would be refilled
    // while still sending entriesChanged.
    if (!m_menuListChanging)
        m_menuList->showStoredEntries(m_store->m_menuList);
}

// ---------------------------------------------------------------- custom button sets

QString ZLVMakeXconfig::workingFolder() const
{
    // Without a folder set, this is the process's current folder, the same place the relative
    // ./skin paths start from.
    return m_workingFolder.isEmpty() ? QDir::currentPath() : m_workingFolder;
}

// Built anew at each call, so a change to either folder applies to the next lookup.
ButtonSetFolders ZLVMakeXconfig::buttonSetFolders() const
{
    return ButtonSetFolders(workingFolder(),
                            m_userDataFolder.isEmpty() ? ZLVFileUtils::getConfigPath() : m_userDataFolder);
}

QString ZLVMakeXconfig::chosenButtonSetHome() const
{
    const int style = m_store->m_iconStyle;
    // Style numbers below the built-in count belong to the program's own skins; from that count
    // on, the number is a custom set's id.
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

// Gives one more than the highest id in the group or in the stored list, and at least the first
// number after the built-in styles. If the highest id is 23 the result is 24; gaps below it are
// not filled.
int ZLVMakeXconfig::nextCustomSetId() const
{
    int next = TourSkinFragments::kBuiltInButtonStyles;
    for (QAbstractButton* button : m_styleGroup->buttons())
        next = qMax(next, m_styleGroup->id(button) + 1);
    for (int stored : qAsConst(ConfigData::instance()->m_skinCustoms))
        next = qMax(next, stored + 1);
    return next;
}

// Opens in the folder of the last import. Cancelling gives an empty string, which onAddCustomSkin
// takes as nothing to do.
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

// Makes the set's folder, unpacks the pictures, writes the preview, and only then adds the tile
// and records the id. A failure before that point reports a message and returns false with neither
// the page nor the stored list changed.
bool ZLVMakeXconfig::importCustomSkin(const QString& zipPath)
{
    // Remembered even if the import fails, so the next file dialog opens in the same place.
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
    // mkdir also fails if the folder already exists, so a set is never unpacked over another one's
    // files.
    if (!QDir().mkdir(folder)) {
        showMessage(tr("error"), tr("The folder \"%1\" for button sets cannot be created.").arg(folder),
                    tr("confirm"));
        return false;
    }

    CustomButtonSetImporter importer(QImage(ZLVFileUtils::getSkinImagePath() + QStringLiteral("customSkinBg.jpg")));
    QString error;
    QString cause;
    // The preview is written only after a successful import, because it comes from the importer.
    // From here on, an empty error text means success.
    if (!importer.importZip(zipPath, folder))
        error = importer.errorString();
    else if (!CheckedFileWriter::writeImage(customSetPreview(setId), importer.preview(), "PNG", -1, &cause))
        error = tr("The preview \"%1\" of the button set cannot be written: %2").arg(customSetPreview(setId), cause);
    if (!error.isEmpty()) {
        // A folder that cannot be removed is only logged. Its number then counts as taken, and the
        // next import moves on to a higher one.
        if (!ZLVFileUtils::removeDirectory(folder))
            qWarning() << "button set: the unfinished set stays in" << folder;
        showMessage(tr("error"), error, tr("confirm"));
        return false;
    }
    // The add tile's own index puts the new set just in front of it, so the add tile stays last.
    // The preview file must be on disk by now, since the tile loads it by path.
    addCustomTile(setId, m_styleRow->indexOf(m_addTile));
    ConfigData::instance()->addSkinCustom(setId);
    return true;
}

void ZLVMakeXconfig::deleteCustomSkin(int setId)
{
    QAbstractButton* radio = m_styleGroup->button(setId);
    // The call arrives queued, so a second click may come through after the tile is gone; the
    // missing button ends it here. Built-in styles cannot be deleted.
    if (!radio || setId < TourSkinFragments::kBuiltInButtonStyles)
        return;
    // Style 0 is chosen while the group still holds both buttons. The group's handler then stores
    // 0, so the settings do not go on naming the deleted set.
    if (radio->isChecked())
        m_styleGroup->button(0)->setChecked(true);
    m_styleGroup->removeButton(radio);
    // The parent is the tile widget from addCustomTile. Deleting it deletes the picture, the radio
    // button and the delete button, so radio must not be used afterwards.
    QWidget* tile = radio->parentWidget();
    m_styleRow->removeWidget(tile);
    delete tile;
    ConfigData::instance()->removeSkinCustom(setId);
}

// The joined literals form one source text, which is also the key for its translation; changing a
// word here means the translations have to be updated as well.
void ZLVMakeXconfig::showCustomSkinInfo()
{
    showMessage(tr("Detailed"),
                tr("The supported file format is ZIP format without password.And the zip package should contain "
                   "fifteen pictures in the format of png, JPG or bmp. The names of the pictures are in turn: "
                   "auto,down,left,map,next,plant,pre,reset,right,thum,tuo,up,VR,zoom,zoomout."),
                tr("I see!"));
}

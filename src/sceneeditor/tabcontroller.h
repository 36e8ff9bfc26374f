#ifndef TABCONTROLLER_H
#define TABCONTROLLER_H

#include <QObject>
#include <QRect>

class EditedScene;
class QStackedWidget;
class SceneManage;
class SceneStripController;
class QWidget;

// Where the scene editor window puts things, shared by its frame and tabs.
namespace editorlayout {
constexpr int kCaptionHeight = 50;
constexpr int kStripWidth = 278;
constexpr int kSidePanelWidth = 340;
// The right-hand panels' distance from the window's right edge.
constexpr int kSidePanelRight = 350;
} // namespace editorlayout

// What the editor's frame gives every tab's controller.
struct EditorParts
{
    QWidget* window = nullptr;        // parent of the tabs' panels and overlays
    QStackedWidget* pages = nullptr;  // the pages the frame shows one at a time
    EditedScene* edited = nullptr;
    SceneStripController* strip = nullptr;
    QWidget* subTabs = nullptr;       // the Property tab's bar of sub-tabs over its pages
};

// One tab of the scene editor: makes its pages and panels when first shown
// and wires them; the frame only switches between tabs.
class TabController : public QObject
{
    Q_OBJECT
public:
    explicit TabController(const EditorParts& parts);

    // The tab's panels and overlays make way for another tab's.
    virtual void hidePanels() = 0;
    // The window changed its size.
    virtual void layoutPanels() {}

protected:
    // The user chose another scene (or the same again) in the window.
    virtual void sceneChosen() {}

    SceneManage* scene() const;
    QWidget* window() const { return m_parts.window; }
    SceneStripController* strip() const { return m_parts.strip; }
    QWidget* subTabs() const { return m_parts.subTabs; }
    EditedScene* edited() const { return m_parts.edited; }
    void addPage(QWidget* page);
    // The strip stays over the pages' left side: a page drawn under it would
    // hide its own controls there, unless the page leaves that room itself.
    void showPage(QWidget* page, bool besideStrip = true);
    bool isShown(const QWidget* page) const;
    QSize pagesSize() const;
    // A right-hand panel's place: folded, only its header shows.
    QRect sidePanelRect(bool folded) const;

private:
    EditorParts m_parts;
};

#endif // TABCONTROLLER_H

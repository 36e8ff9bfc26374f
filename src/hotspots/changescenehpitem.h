#ifndef CHANGESCENEHPITEM_H
#define CHANGESCENEHPITEM_H

#include "hotspotitemwidget.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class SceneManage;
class TrunsSceneHotspot;

// The item of a scene switch: 53 icon styles in ten menus or an area, the
// target scene, the hint, the little-planet effect and the indicator. The
// view on arrival is set in the target view the panel lays over the item.
class ChangeSceneHpItem : public HotspotItemWidget
{
    Q_OBJECT

public:
    explicit ChangeSceneHpItem(QWidget* parent = nullptr);

    void refreshCustomIcon() override;
    void bindHotspot(AbstractHotspot* hotspot) override;

    QComboBox* targetBox() const { return m_comboBox; }
    QLineEdit* hintEdit() const { return m_lineEdit; }
    QCheckBox* littlePlanetBox() const { return m_checkBox; }
    QCheckBox* indicatorBox() const { return m_checkBoxShowLine; }
    QFrame* targetArea() const { return m_frameWebkit; }

    // Style of entry v of menu g (53 styles: 1 to 30 static, 31 to 53 dynamic).
    static int styleOf(int group, int entry);

signals:
    void sigSetTgtWebView();

protected:
    void fillForm() override;
    QList<QWidget*> textFields() const override;

private slots:
    void onCurrentIndexChange(int idex);
    void onTextChange(const QString& text);

private:
    TrunsSceneHotspot* switchHotspot() const;
    void buildStyleMenus();
    void chooseStyle(int style, const QString& normalPicture);
    void fillTargets();
    // The header names the scene the switch leads to, and follows its name.
    void showTarget();

    QFrame* m_frameStyle = nullptr;
    QComboBox* m_comboBox = nullptr;
    QLineEdit* m_lineEdit = nullptr;
    QFrame* m_frameWebkit = nullptr;
    QCheckBox* m_checkBox = nullptr;
    QCheckBox* m_checkBoxShowLine = nullptr;
    SceneManage* m_targetScene = nullptr;
    QMetaObject::Connection m_targetRenamed;
};

#endif // CHANGESCENEHPITEM_H

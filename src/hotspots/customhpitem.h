#ifndef CUSTOMHPITEM_H
#define CUSTOMHPITEM_H

#include "styledhpitem.h"

class CustomHotspot;
class CustomHotspotData;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// The item of the link kinds: a custom link with embed code (5) and, in
// the subclasses, street view (6), web page (7) and PDF (8).
class CustomHpItem : public StyledHpItem
{
    Q_OBJECT

public:
    explicit CustomHpItem(QWidget* parent = nullptr);

    QLineEdit* hintEdit() const { return m_leHint; }
    QTextEdit* urlEdit() const { return m_teURL; }
    QTextEdit* codeEdit() const { return m_teEnbedCode; }
    QComboBox* displayBox() const { return m_cbURLDisplay; }

protected:
    struct Kind
    {
        int type;
        QString caption;
        QString urlLabel;     // empty: no URL field
        bool embedCode;
        bool tenStyles;
        bool indicatorFollowsStyle;
    };
    CustomHpItem(const Kind& kind, QWidget* parent);

    virtual QString getInitHintTxt();
    // What the kind adds to the form after the display choice.
    virtual void initTypeUi() {}

    void fillForm() override;
    QList<QWidget*> textFields() const override;
    const CustomHotspotData* linkData() const;
    CustomHotspot* linkHotspot() const;

private:
    void decideUrl();

    Kind m_kind;
    QLineEdit* m_leHint = nullptr;
    QLabel* m_lbURL = nullptr;
    QTextEdit* m_teURL = nullptr;
    QComboBox* m_cbURLDisplay = nullptr;
    QTextEdit* m_teEnbedCode = nullptr;
};

class StreetViewHpItem : public CustomHpItem
{
    Q_OBJECT
public:
    StreetViewHpItem();
protected:
    QString getInitHintTxt() override;
};

class WebHpItem : public CustomHpItem
{
    Q_OBJECT
public:
    WebHpItem();
protected:
    QString getInitHintTxt() override;
};

#endif // CUSTOMHPITEM_H

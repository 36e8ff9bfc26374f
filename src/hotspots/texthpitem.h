#ifndef TEXTHPITEM_H
#define TEXTHPITEM_H

#include "styledhpitem.h"

class QComboBox;
class QLineEdit;
class QTextEdit;

// The item of a text hotspot: title, description, display mode (picture
// and text, or text only) and whether the description pops up.
class TextPhItem : public StyledHpItem
{
    Q_OBJECT

public:
    explicit TextPhItem(QWidget* parent = nullptr);

    int unfoldedHeight() override;

    QComboBox* displayModeBox() const { return m_comboDisplayMode; }
    QLineEdit* titleEdit() const { return m_leTitle; }
    QTextEdit* describeEdit() const { return m_teDescribe; }
    QCheckBox* moreInfoBox() const { return m_checkBoxMoreInfo; }

signals:
    void sigPicVisible(int hpId, bool bShow);

protected:
    void fillForm() override;
    QList<QWidget*> textFields() const override;

private:
    QComboBox* m_comboDisplayMode = nullptr;
    QLineEdit* m_leTitle = nullptr;
    QCheckBox* m_checkBoxMoreInfo = nullptr;
    QTextEdit* m_teDescribe = nullptr;
};

#endif // TEXTHPITEM_H

/*
 * Declares the form item for object model hotspots, whose accessors hand out widgets that
 * fillForm() creates.
 */
#ifndef MODELHPITEM_H
#define MODELHPITEM_H

#include "styledhpitem.h"

class ModelListWidget;
class QFrame;
class QLineEdit;

// The item of an object model: a sequence of pictures, chosen once.
class ModelHpItem : public StyledHpItem
{
    Q_OBJECT

public:
    explicit ModelHpItem(QWidget* parent = nullptr);

    QLineEdit* hintEdit() const { return m_leTishi; }
    QFrame* selectFrame() const { return m_frameSelect; }
    ModelListWidget* pictureList() const { return m_list; }

    void choosePictures();

protected:
    void fillForm() override;
    QList<QWidget*> textFields() const override;
    QStringList deleteButtonMedia() override;

private:
    // These three stay null until fillForm() has run; afterwards their Qt parents own them, so
    // they are not deleted here.
    QLineEdit* m_leTishi = nullptr;
    QFrame* m_frameSelect = nullptr;
    ModelListWidget* m_list = nullptr;
};

#endif // MODELHPITEM_H

#ifndef PHOTOHPITEM_H
#define PHOTOHPITEM_H

#include "styledhpitem.h"

class ModelListWidget;
class QLineEdit;
class QPushButton;

// The item of a picture album: its pictures are chosen again as often as
// the user likes, each choice replacing the last.
class PhotoHpItem : public StyledHpItem
{
    Q_OBJECT

public:
    explicit PhotoHpItem(QWidget* parent = nullptr);

    QLineEdit* hintEdit() const { return m_leTishi; }
    QLabel* previewLabel() const { return m_lbPhoto; }
    ModelListWidget* pictureList() const { return m_list; }

    void choosePictures();

protected:
    void fillForm() override;
    QList<QWidget*> textFields() const override;
    QStringList deleteButtonMedia() override;

private:
    void showPictures(const QStringList& paths);

    QLineEdit* m_leTishi = nullptr;
    QLabel* m_lbPhoto = nullptr;
    ModelListWidget* m_list = nullptr;
};

#endif // PHOTOHPITEM_H

#ifndef PDFHPITEM_H
#define PDFHPITEM_H

#include "customhpitem.h"
#include "elidedlabel.h"

class QFrame;

// The item of a PDF hotspot: a local PDF copied into the project's PDF
// folder, or the address of an online one.
class PdfHpItem : public CustomHpItem
{
    Q_OBJECT

public:
    PdfHpItem();

    QComboBox* sourceBox() const { return m_cbLocalWeb; }
    QLineEdit* addressEdit() const { return m_lePdfURL; }
    QLabel* localFileLabel() const { return m_lbLocalFile; }

    void selectLocalPdf();

protected:
    QString getInitHintTxt() override;
    void initTypeUi() override;
    QList<QWidget*> textFields() const override;

private:
    void showSource(int index);
    void showLocalFile(const QString& path);

    QComboBox* m_cbLocalWeb = nullptr;
    QFrame* m_frameUrl = nullptr;
    QLineEdit* m_lePdfURL = nullptr;
    QFrame* m_frameFile = nullptr;
    ElidedLabel* m_lbLocalFile = nullptr;
};

#endif // PDFHPITEM_H

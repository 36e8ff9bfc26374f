/*
 * Fills the form from the text hotspot's data and writes edits back to that hotspot. fillForm
 * builds the widgets, sets their values and only then connects them; its slots also wait for
 * isReady, so filling the form stores nothing through them. The description editor shows only
 * while the pop-up box is checked, and unfoldedHeight leaves out its space while it is hidden.
 */
#include "texthpitem.h"

#include "textexplainhotspot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QVBoxLayout>

TextPhItem::TextPhItem(QWidget* parent)
    : StyledHpItem(HotspotTextExplain, QStringLiteral("textItem.qss"), QStringLiteral("text_%1.png"), parent)
{
    setCaption(tr("Text Hotspot"));
    addPlainStyleHandlers();
}

QList<QWidget*> TextPhItem::textFields() const
{
    return {m_leTitle, m_teDescribe};
}

void TextPhItem::fillForm()
{
    // The cast is unchecked: it relies on the item having been given a text hotspot.
    auto* text = static_cast<TextExplainHotspot*>(hotspot());
    const TextExplainHotspotData* data = text->getData();
    addStyleBlock();

    auto* lbDisplayMode = new QLabel(tr("Display Mode:"), body());
    lbDisplayMode->setObjectName(QStringLiteral("lbDisplayMode"));
    m_comboDisplayMode = new QComboBox(body());
    m_comboDisplayMode->setObjectName(QStringLiteral("comboDisplayMode"));
    m_comboDisplayMode->addItem(tr("Display picture and text"));
    m_comboDisplayMode->addItem(tr("Display text only"));
    m_comboDisplayMode->setView(new QListView(this));
    bodyLayout()->addWidget(lbDisplayMode);
    bodyLayout()->addWidget(m_comboDisplayMode);

    m_leTitle = addTitleField(QStringLiteral("lbTishi"), QStringLiteral("leTitle"), true);
    m_checkBoxMoreInfo = new QCheckBox(tr("Text_Hotspot_MoreInfo"), body());
    m_checkBoxMoreInfo->setObjectName(QStringLiteral("checkBoxMoreInfo"));
    m_teDescribe = new QTextEdit(body());
    m_teDescribe->setObjectName(QStringLiteral("teDescribe"));
    m_teDescribe->setAcceptRichText(false);
    bodyLayout()->addWidget(m_checkBoxMoreInfo);
    bodyLayout()->addWidget(m_teDescribe);
    addIndicatorBox();
    bodyLayout()->addStretch(1);

    m_leTitle->setText(titleOrDefault(tr("More information")));
    if (!data->describe.isEmpty())
        m_teDescribe->setPlainText(data->describe);
    // Index 0 is picture and text, index 1 text only. The slot below reads the same order, so the
    // two addItem calls must keep it.
    m_comboDisplayMode->setCurrentIndex(data->noPic ? 1 : 0);
    m_checkBoxMoreInfo->setChecked(data->PopupMoreInfo);
    m_teDescribe->setVisible(data->PopupMoreInfo);
    fillIconRowAndIndicator();

    connect(m_teDescribe, &QTextEdit::textChanged, this, [this, text] {
        if (isReady())
            text->setDescription(m_teDescribe->toPlainText());
    });
    connect(m_comboDisplayMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this, text](int index) {
        if (!isReady())
            return;
        text->setNoPicture(index == 1);
        emit sigPicVisible(hotspotId(), index != 1);
    });
    connect(m_checkBoxMoreInfo, &QCheckBox::toggled, this, [this, text](bool checked) {
        if (!isReady())
            return;
        text->setPopsUpText(checked);
        m_teDescribe->setVisible(checked);
        // Comes after setVisible, because unfoldedHeight asks whether the editor is hidden.
        setSizeHint(QSize(320, unfoldedHeight()));
    });
}

// Before fillForm has made the editor, and while the editor is not hidden, this is the plain
// expanded height.
int TextPhItem::unfoldedHeight()
{
    const int base = expandedHeight(HotspotTextExplain);
    if (!m_teDescribe)
        return base;
    // isHidden tells the editor's own state; isVisible would also be false whenever a parent is
    // not shown.
    if (!m_teDescribe->isHidden())
        return base;
    const QMargins margins = layout()->contentsMargins();
    // An editor hidden from the start was never laid out: it would have
    // taken the height it asks for.
    const int editor = m_teDescribe->testAttribute(Qt::WA_Resized) ? m_teDescribe->height()
                                                                    : m_teDescribe->sizeHint().height();
    // With a base of 400, margins of 9 above and below and an editor of 120, the result is 262.
    return base - margins.top() - margins.bottom() - editor;
}

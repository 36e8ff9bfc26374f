/*
 * Builds the form of the link kinds and carries its edits back to the hotspot. A Kind record
 * decides which fields and styles a form gets, so the subclasses differ only in that data and in
 * their hint text. fillForm creates and fills the fields first and connects the URL, code and
 * display handlers last, and those handlers also wait for isReady(). Edits to the URL or the code
 * end in decideUrl, which settles which of the two the hotspot shows.
 */
#include "customhpitem.h"

#include "customhotspot.h"
#include "singlelinetextedit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTextEdit>
#include <QVBoxLayout>

CustomHpItem::CustomHpItem(QWidget* parent)
    : CustomHpItem(Kind{HotspotCustom, tr("Custom Hotspot"), tr("Webpage URL:"), true, true, true}, parent)
{
}

// m_kind is a copy because the callers pass a temporary, while fillForm needs the record much
// later, at the first unfolding. The %1 in the picture pattern is passed on unfilled.
CustomHpItem::CustomHpItem(const Kind& kind, QWidget* parent)
    : StyledHpItem(kind.type, QStringLiteral("customItem.qss"),
                   AbstractHotspot::kindIconBase(kind.type) + QStringLiteral("_%1.png"), parent),
      m_kind(kind)
{
    if (kind.tenStyles)
        useTenStyles();
    setCaption(kind.caption);
    setIndicatorFollowsStyle(kind.indicatorFollowsStyle);
}

QString CustomHpItem::getInitHintTxt()
{
    return tr("Pls input the hint text");
}

const CustomHotspotData* CustomHpItem::linkData() const
{
    return linkHotspot()->getData();
}

// The cast is unchecked: only a CustomHotspot may be bound to this item. Before binding the result
// is null, so linkData() must not be called then.
CustomHotspot* CustomHpItem::linkHotspot() const
{
    return static_cast<CustomHotspot*>(m_hotspot);
}

// Fields the kind leaves out are null in this list; the Delete key handling skips them.
QList<QWidget*> CustomHpItem::textFields() const
{
    return {m_leHint, m_teURL, m_teEnbedCode};
}

void CustomHpItem::fillForm()
{
    const CustomHotspotData* data = linkData();
    addStyleBlock();

    m_leHint = addTitleField(QStringLiteral("lbHint"), QStringLiteral("leHint"), true);

    if (!m_kind.urlLabel.isEmpty()) {
        m_lbURL = new QLabel(m_kind.urlLabel, body());
        m_lbURL->setObjectName(QStringLiteral("lbURL"));
        m_teURL = new SingleLineTextEdit(body());
        m_teURL->setObjectName(QStringLiteral("teURL"));
        bodyLayout()->addWidget(m_lbURL);
        bodyLayout()->addWidget(m_teURL);
    }
    m_cbURLDisplay = new QComboBox(body());
    m_cbURLDisplay->setObjectName(QStringLiteral("cbURLDisplay"));
    m_cbURLDisplay->addItem(tr("Display in a new window"));
    m_cbURLDisplay->addItem(tr("Display in a pop-up window"));
    m_cbURLDisplay->setView(new QListView(m_cbURLDisplay));
    bodyLayout()->addWidget(m_cbURLDisplay);
    if (m_kind.embedCode) {
        auto* lbEmbedCode = new QLabel(tr("Embed Code:"), body());
        lbEmbedCode->setObjectName(QStringLiteral("lbEmbedCode"));
        m_teEnbedCode = new QTextEdit(body());
        m_teEnbedCode->setObjectName(QStringLiteral("teEnbedCode"));
        m_teEnbedCode->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_teEnbedCode->setAcceptRichText(false);
        bodyLayout()->addWidget(lbEmbedCode);
        bodyLayout()->addWidget(m_teEnbedCode);
    }

    if (m_kind.type == HotspotCustom) {
        // The custom kind's hint asks the author for a text: it stays a
        // placeholder, so the tour never shows it as the hotspot's tooltip.
        m_leHint->setPlaceholderText(getInitHintTxt());
        // storeTitle saves a cleared hint as one blank. Trimming it here shows an empty field, so
        // that the placeholder appears instead of the blank.
        const QString title = m_hotspot->getHotspotData()->title;
        m_leHint->setText(title.trimmed().isEmpty() ? QString() : title);
    } else {
        // For the other kinds the hint is a real default: titleOrDefault writes it into the
        // hotspot if the title is empty, even though the form is not ready yet.
        m_leHint->setText(titleOrDefault(getInitHintTxt()));
    }
    // A link is shown as it is typed, never read as markup.
    if (m_teURL && !data->link.isEmpty())
        m_teURL->setPlainText(data->link);
    if (m_teEnbedCode && !data->code.isEmpty())
        m_teEnbedCode->setPlainText(data->code);
    m_cbURLDisplay->setCurrentIndex(data->url_target ? 0 : 1);
    // Runs before the indicator box is added, so widgets a subclass appends here land between the
    // display choice and that box.
    initTypeUi();
    addIndicatorBox();
    bodyLayout()->addStretch(1);
    fillIconRowAndIndicator();

    if (m_teURL) {
        connect(m_teURL, &QTextEdit::textChanged, this, [this] {
            if (!isReady())
                return;
            // The link is stored as typed, blanks included; only decideUrl trims its own copy.
            linkHotspot()->setLink(m_teURL->toPlainText());
            decideUrl();
        });
    }
    if (m_teEnbedCode) {
        connect(m_teEnbedCode, &QTextEdit::textChanged, this, [this] {
            if (!isReady())
                return;
            linkHotspot()->setCode(m_teEnbedCode->toPlainText());
            decideUrl();
        });
    }
    connect(m_cbURLDisplay, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Index 0 is the new window, matching the order of the entries above. The test also drops
        // -1, which a combo box reports when nothing is selected.
        if (isReady() && (index == 0 || index == 1))
            linkHotspot()->setOpensInNewWindow(index == 0);
    });
}

// The code wins only if the URL is blank and there is code. A URL of two blanks with code "abc"
// gives false; two empty fields give true, and so does any real URL, with or without code. A kind
// without a code field therefore always shows its link.
void CustomHpItem::decideUrl()
{
    const QString url = m_teURL ? m_teURL->toPlainText().trimmed() : QString();
    const QString code = m_teEnbedCode ? m_teEnbedCode->toPlainText() : QString();
    linkHotspot()->setShowsLink(!(url.isEmpty() && !code.isEmpty()));
}

StreetViewHpItem::StreetViewHpItem()
    : CustomHpItem(Kind{HotspotStreetView, tr("Street View Hotspot"), tr("Street View URL"), false, true, true},
                   nullptr)
{
}

QString StreetViewHpItem::getInitHintTxt()
{
    return tr("Show Streetview");
}

WebHpItem::WebHpItem()
    : CustomHpItem(Kind{HotspotWeb, tr("URL"), tr("URL"), false, false, false}, nullptr)
{
}

QString WebHpItem::getInitHintTxt()
{
    return tr("Show webpage");
}

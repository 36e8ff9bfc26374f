/*
 * Adds to the custom hotspot form a choice between a PDF file in the project and a PDF on the web.
 * The hotspot's single link decides which one is shown at the start. Typing an address writes the
 * link straight away, while a chosen file must first pass the PDF check and be copied into the
 * project's PDF folder. Switching the source only swaps the visible frame; the link stays until an
 * address is typed or a file is taken.
 */
#include "pdfhpitem.h"

#include "customhotspot.h"
#include "hotspotfilechooser.h"
#include "hotspotmedia.h"
#include "commonalitymessagedlg.h"
#include "pdffilecheck.h"
#include "pdfhotspot.h"
#include "projectfolders.h"
#include "projectmanger.h"
#include "zlvfileutils.h"

#include <QComboBox>
#include <QDebug>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QVBoxLayout>

PdfHpItem::PdfHpItem()
    : CustomHpItem(Kind{HotspotPdf, tr("PDF Hotspot"), QString(), false, false, true}, nullptr)
{
}

QString PdfHpItem::getInitHintTxt()
{
    return tr("Popup PDF File");
}

QList<QWidget*> PdfHpItem::textFields() const
{
    // The address field follows the base form's fields; initTypeUi() creates it.
    return CustomHpItem::textFields() << m_lePdfURL;
}

void PdfHpItem::initTypeUi()
{
    auto* frame = new QFrame(body());
    frame->setObjectName(QStringLiteral("frame_local_web"));
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    m_cbLocalWeb = new QComboBox(frame);
    m_cbLocalWeb->setObjectName(QStringLiteral("cbLocalWeb"));
    m_cbLocalWeb->addItem(tr("Use Local PDF File"));
    m_cbLocalWeb->addItem(tr("Online PDF"));
    m_cbLocalWeb->setView(new QListView(m_cbLocalWeb));
    layout->addWidget(m_cbLocalWeb);

    m_frameUrl = new QFrame(frame);
    m_frameUrl->setObjectName(QStringLiteral("frame_lw_url"));
    auto* urlLayout = new QVBoxLayout(m_frameUrl);
    urlLayout->setContentsMargins(0, 0, 0, 0);
    urlLayout->addWidget(new QLabel(tr("PDF URL:"), m_frameUrl));
    m_lePdfURL = new QLineEdit(m_frameUrl);
    m_lePdfURL->setObjectName(QStringLiteral("lePdfURL"));
    urlLayout->addWidget(m_lePdfURL);
    layout->addWidget(m_frameUrl);

    m_frameFile = new QFrame(frame);
    m_frameFile->setObjectName(QStringLiteral("frame_lw_file"));
    auto* fileLayout = new QVBoxLayout(m_frameFile);
    fileLayout->setContentsMargins(0, 0, 0, 0);
    fileLayout->addWidget(new QLabel(tr("Select PDF for Uploading:"), m_frameFile));
    auto* pbSelPdf = new QPushButton(tr("Browse..."), m_frameFile);
    pbSelPdf->setObjectName(QStringLiteral("pbSelPdf"));
    fileLayout->addWidget(pbSelPdf, 0, Qt::AlignLeft);
    // A path's start and its file name tell the most: its middle is cut.
    m_lbLocalFile = new ElidedLabel(m_frameFile, Qt::ElideMiddle);
    m_lbLocalFile->setObjectName(QStringLiteral("lbLocalFile"));
    fileLayout->addWidget(m_lbLocalFile);
    layout->addWidget(m_frameFile);
    bodyLayout()->addWidget(frame);

    // A local PDF whose stored path has gone is found again in the
    // project's PDF folder.
    const QString local = PdfHotspot::localPdfFile(linkData()->link);
    // An empty result means that the link names no local file that could be found, so it is shown
    // as a web address.
    if (!local.isEmpty()) {
        m_cbLocalWeb->setCurrentIndex(0);
        showLocalFile(local);
    } else {
        m_cbLocalWeb->setCurrentIndex(1);
        m_lePdfURL->setText(linkData()->link);
    }
    // The signal is not connected yet, so the frames are set once by hand. Connecting only after
    // the fields are filled also keeps the loading from writing the link back.
    showSource(m_cbLocalWeb->currentIndex());

    connect(m_cbLocalWeb, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PdfHpItem::showSource);
    connect(m_lePdfURL, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Text that changes while the local file is selected must not overwrite that file's link.
        if (m_cbLocalWeb->currentIndex() == 1)
            linkHotspot()->setLink(text);
    });
    connect(pbSelPdf, &QPushButton::clicked, this, &PdfHpItem::selectLocalPdf);
}

void PdfHpItem::showSource(int index)
{
    m_frameUrl->setVisible(index == 1);
    // Any index other than 1 counts as the local file, so exactly one of the two frames is chosen.
    m_frameFile->setVisible(index != 1);
}

void PdfHpItem::showLocalFile(const QString& path)
{
    m_lbLocalFile->setFullText(path);
}

void PdfHpItem::selectLocalPdf()
{
    const QString folder = ProjectFolders::getProjectPdfPath();
    ProjectManger* project = ProjectManger::instance();
    const QString chosen = HotspotFileChooser::current()->openFile(
        this, tr("Select PDF for Uploading"), ZLVFileUtils::dialogStartFolder(project->m_pdfPath), tr("PDF (*.pdf)"));
    if (chosen.isEmpty())
        return;
    // Set before the checks, so the choice is passed on even if the file is then refused or cannot
    // be copied.
    project->setPdfPath(chosen);
    // The tour shows the file as a PDF; anything else is refused here, not
    // first in the visitor's browser.
    const QString notPdf = PdfFileCheck::problem(chosen);
    // An empty text means that the file passed; otherwise it holds the reason, which goes into
    // both the log and the message.
    if (!notPdf.isEmpty()) {
        qWarning() << "PDF refused:" << notPdf;
        auto* box = new CommonalityMessageDlg(tr("waring"), tr("Only a PDF file can be chosen. %1").arg(notPdf),
                                              tr("sure"), this);
        box->exec();
        return;
    }
    QString error;
    const QString path = HotspotMedia::copyInto(chosen, folder, &error);
    // Leaves before the link is touched, so after a failed copy the hotspot keeps its former PDF.
    if (path.isEmpty()) {
        qWarning() << "PDF copy failed:" << chosen << error;
        auto* box = new CommonalityMessageDlg(tr("waring"), tr("The PDF could not be copied into the project: %1").arg(error),
                                              tr("sure"), this);
        box->exec();
        return;
    }
    // The cast is not checked at run time: it relies on this item being used with a PdfHotspot
    // only. The hotspot gets the path of the project's copy, not of the file the user picked.
    static_cast<PdfHotspot*>(linkHotspot())->useLocalFile(path);
    showLocalFile(path);
}

// Writes a sample project with groups, scenes with landscape pictures and
// hotspots of every kind, for screenshots and trying the program by hand;
// with its panoramas, floor plans, hotspot pictures and music it can be
// previewed and published.
//
//   zlv_sampleproject <project folder> [scenes per group, default 4] [edition, default 1]
//
// The edition (1 home, 0 foreign) must be the one of the program that opens it.
// The first scene's picture carries no GPS position, as many pictures do, so
// that the scene editor's GPS bar shows its note there; the first scene also
// has a PDF hotspot whose document lies in the project, shown in the page.
// Prints the project file's path.
#include "pdfhotspot.h"
#include "projectfilewriter.h"
#include "projectfixture.h"
#include "projectmanger.h"
#include "samplefiles.h"
#include "runtimeinfo.h"
#include "scenemanage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// One page with a line of text, with the cross-reference table viewers
// look for.
QByteArray samplePdf()
{
    const QByteArray text = "BT /F1 28 Tf 72 760 Td (Harbour guide) Tj ET";
    const QList<QByteArray> objects = {
        "<</Type/Catalog/Pages 2 0 R>>",
        "<</Type/Pages/Kids[3 0 R]/Count 1>>",
        "<</Type/Page/Parent 2 0 R/MediaBox[0 0 595 842]/Contents 4 0 R/Resources<</Font<</F1 5 0 R>>>>>>",
        "<</Length " + QByteArray::number(text.size()) + ">>\nstream\n" + text + "\nendstream",
        "<</Type/Font/Subtype/Type1/BaseFont/Helvetica>>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const int table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<</Size " + QByteArray::number(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}

bool addLocalPdf(SceneManage* scene, const QString& projectFolder)
{
    const QString path = projectFolder + QStringLiteral("/PDF/Harbour guide.pdf");
    const QByteArray bytes = samplePdf();
    QFile file(path);
    if (!QDir().mkpath(projectFolder + QStringLiteral("/PDF")) || !file.open(QIODevice::WriteOnly)
        || file.write(bytes) != bytes.size() || !file.flush())
        return false;
    auto* pdf = new PdfHotspot;
    AbstractHotspotData* data = pdf->editHotspotData();
    data->title = QStringLiteral("Harbour guide");
    data->pan = -2.0;
    data->tilt = -2.0;
    data->style = 1;
    data->dynamic = false;
    pdf->editData()->isUrl = true;
    pdf->editData()->url_target = false;
    pdf->editData()->link = path;
    scene->addHotPoint(pdf);
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: zlv_sampleproject <project folder> [scenes per group] [edition]\n");
        return 2;
    }
    RunTimeInfo::instance()->setEdition(arguments.value(3, QStringLiteral("1")).toInt());
    projectfixture::Shape shape;
    shape.groups = 3;
    shape.scenesPerGroup = arguments.value(2, QStringLiteral("4")).toInt();
    shape.hotspotsPerScene = 6;
    const QString file = projectfixture::writeProject(arguments.at(1), shape);
    if (file.isEmpty()) {
        std::fprintf(stderr, "zlv_sampleproject: cannot write the project into %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    ProjectManger* project = ProjectManger::instance();
    const QList<SceneManage*> scenes = project->getAllScenes(true);
    if (!scenes.isEmpty()) {
        SCENE_DATA* first = scenes.first()->editData();
        first->exifLng = 0.0;
        first->exifLat = 0.0;
        if (!addLocalPdf(scenes.first(), project->m_projectDir)) {
            std::fprintf(stderr, "zlv_sampleproject: cannot write the PDF into %s\n", qPrintable(project->m_projectDir));
            return 1;
        }
        const Json::Value root =
            ProjectFileWriter::projectJson(*project, ProjectFileWriter::Variant::NormalSave, project->m_projectName);
        if (!ProjectFileWriter::writeFile(file, ProjectFileWriter::toText(root), ProjectFileWriter::nextTicket())) {
            std::fprintf(stderr, "zlv_sampleproject: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    const QStringList missing = samplefiles::writeTourFiles(project);
    for (const QString& path : missing)
        std::fprintf(stderr, "zlv_sampleproject: cannot write %s\n", qPrintable(path));
    if (!missing.isEmpty())
        return 1;
    std::printf("%s\n", qPrintable(file));
    return 0;
}

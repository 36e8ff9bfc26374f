/*
 * Keeps fixed lists of file and folder names and draws one from them, or a kind of content, with
 * the generator the caller passed in. Each draw goes through pick(), so a generator with the same
 * seed gives the same names as long as the calls come in the same order and the lists keep their
 * length and order. The generator is shared through a pointer and must outlive this object.
 */
#include "namecorpus.h"

namespace roadwalk {

namespace {

// "e" and a combining acute accent: how some systems write "é" in file names.
const QString kDecomposedE = QStringLiteral("e\u0301");

// A name of 200 bytes in UTF-8 (three bytes a letter) with its extension.
QString longName(const QString& extension)
{
    // 66 letters of three bytes are 198 bytes; the dot and a three-letter extension bring the name
    // to 202, below the 255 bytes that common file systems allow.
    const QString stem = QString(66, QChar(0x90E8)); // 部
    return stem + QLatin1Char('.') + extension;
}

} // namespace

QStringList NameCorpus::names(Kind kind)
{
    switch (kind) {
    case Panorama:
        return {QStringLiteral("DSC0001.JPG"),
                QStringLiteral("IMG_2041.jpeg"),
                QStringLiteral("PANO_0007.jpg"),
                QStringLiteral("Room #1.jpg"),
                QStringLiteral("Where to?.JPG"),
                QStringLiteral("100% view.jpg"),
                QStringLiteral("Tom & Jerry.PNG"),
                QStringLiteral("Caf") + kDecomposedE + QStringLiteral(" terrace.jpg"),
                QStringLiteral("hall.jpg"),
                QStringLiteral("c%20d.JPG"),
                longName(QStringLiteral("JPG"))};
    case Photo:
        return {QStringLiteral("DSC0002.JPG"),
                QStringLiteral("IMG_0001.JPEG"),
                QStringLiteral("Photo #2.jpg"),
                QStringLiteral("why?.PNG"),
                QStringLiteral("50%.png"),
                QStringLiteral("R&D room.jpg"),
                QStringLiteral("Rene") + kDecomposedE + QStringLiteral(".JPG"),
                QStringLiteral("a.jpg"),
                longName(QStringLiteral("png"))};
    case FloorPlan:
        return {QStringLiteral("plan #1.PNG"),
                QStringLiteral("Floor?.png"),
                QStringLiteral("floor.png"),
                QStringLiteral("E") + QChar(0x0301) + QStringLiteral("tage & cave.PNG"),
                QStringLiteral("DSC0003.JPG")};
    case Video:
        return {QStringLiteral("GOPR0001.MP4"),
                QStringLiteral("intro.mp4"),
                QStringLiteral("Room #1 & more.mp4"),
                QStringLiteral("Caf") + kDecomposedE + QStringLiteral(" 100%.MP4"),
                QStringLiteral("why?.mp4"),
                longName(QStringLiteral("MP4"))};
    }
    // Only a value outside the enumerators gets here. name() cannot serve such a value, since
    // at(0) is out of range in an empty list.
    return {};
}

int NameCorpus::pick(int count)
{
    // A count of 0 or 1 gives 0 without drawing, so the generator does not move on. Otherwise the
    // remainder is the index: a draw of 23 with 11 names gives 1.
    return count <= 1 ? 0 : int((*m_random)() % quint32(count));
}

QString NameCorpus::name(Kind kind)
{
    const QStringList all = names(kind);
    return all.at(pick(all.size()));
}

QStringList NameCorpus::folders()
{
    return {QStringLiteral("DCIM/100CANON"), QStringLiteral("Phone #2/Camera")};
}

QString NameCorpus::folder()
{
    const QStringList all = folders();
    return all.at(pick(all.size()));
}

NameCorpus::Content NameCorpus::content(int percent)
{
    // With percent 10, the picks 0 to 9 go on to the second draw and 10 to 99 are Good. A Good
    // result takes one number from the generator, the others take two.
    if (pick(100) >= percent)
        return Good;
    return pick(2) == 0 ? Damaged : Empty;
}

} // namespace roadwalk

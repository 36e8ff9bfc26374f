// Renders the program's pictures from their vector sources, as a manifest
// lists them. Every picture in the application folder's skin comes from here,
// so a change of colour or size is a change of one line, never of a binary.
//
//   skinrender --manifest <file>[,<file>...] --sources <folder> --icons <folder> --out <app folder>
//
// Manifest lines (blank lines and lines starting with # are skipped):
//   set <name> <#rrggbb>                     a palette colour, used as $name
//   <target> <source> <size> [<colour>] [key=value ...]
// <source> is "icon:<name>" (the icon set's SVG of that name) or an SVG file
// under the sources folder (or an absolute path); <size> is N (square) or WxH; <colour> replaces the
// icon's currentColor. In our own SVGs, {name} stands for a palette colour and
// {@part} for the drawing in <sources>/part.svgpart.
// Options: stroke=<width> (icon stroke), pad=<px> (space around the picture),
// bg=<colour> (solid background), plate=<colour> [plateAlpha=<0..1>] (a round
// plate behind the picture), scales=1 (no @2x picture), rotate=<deg>,
// frames=<n> and delay=<1/100 s> for an animated GIF turning its source once
// (a GIF without a colour is one still frame in the drawing's own colours),
// glyph=<source> [glyphColour= glyphScale= glyphShift= glyphStroke=] for a
// second picture centred over the first (an icon on a plate), row=<made
// picture>,<...> [rowSize= rowY=] for pictures made earlier in a row over it.
#include "gifwriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QSvgRenderer>
#include <QTextStream>

#include <cstdio>

namespace {

// One picture line of a manifest. Colours written as $name are already resolved here, while
// numbers in the options stay text until they are used.
struct PictureRequest
{
    QString target;
    QString source;
    // The size at single scale; draw() multiplies it for the @2x picture.
    QSize size;
    // Empty when the line gives no colour or "-". For a GIF this also decides between a still
    // drawing and a turning one.
    QString colour;
    QHash<QString, QString> options;
    // Kept so that errors found while drawing can still point at the manifest line.
    int line = 0;
};

// Works in two passes: run() first parses all manifests into m_palette and m_requests, then
// renders the requests in order. A $name takes the palette as it stands at its line, but {name}
// inside an SVG is filled in during the second pass and so sees the final palette. If a name is
// set twice, the two can differ.
class SkinRenderer
{
public:
    SkinRenderer(QString sources, QString icons, QString out)
        : m_sources(std::move(sources)), m_icons(std::move(icons)), m_out(std::move(out)) {}

    bool run(const QStringList& manifestPaths);

private:
    bool parseLine(const QString& text, int line);
    bool render(const PictureRequest& request);
    QString resolveColour(const QString& value, int line, bool* ok) const;
    QByteArray svgText(const PictureRequest& request, bool* ok) const;
    QByteArray svgText(const QString& source, const QString& colour, const QString& stroke, int line, bool* ok) const;
    QImage draw(const QByteArray& svg, const PictureRequest& request, qreal scale, qreal rotation) const;
    bool writeImage(const QImage& image, const QString& path) const;
    bool writeGif(const QByteArray& svg, const PictureRequest& request, const QString& path) const;
    bool writeBytes(const QByteArray& bytes, const QString& path) const;
    void fail(int line, const QString& message) const;

    QString m_sources;
    QString m_icons;
    QString m_out;
    QHash<QString, QString> m_palette;
    // The order matters, as a row= picture loads files that earlier requests have written.
    QVector<PictureRequest> m_requests;
};

void SkinRenderer::fail(int line, const QString& message) const
{
    std::fprintf(stderr, "skinrender: line %d: %s\n", line, qPrintable(message));
}

// Prints its own message on failure and clears ok, so callers just have to stop.
QString SkinRenderer::resolveColour(const QString& value, int line, bool* ok) const
{
    *ok = true;
    if (value.startsWith(QLatin1Char('$'))) {
        const QString name = value.mid(1);
        if (!m_palette.contains(name)) {
            fail(line, QStringLiteral("unknown colour %1").arg(value));
            *ok = false;
            return QString();
        }
        // No check is needed here, since a set line accepts valid colours only.
        return m_palette.value(name);
    }
    if (!QColor::isValidColor(value)) {
        fail(line, QStringLiteral("not a colour: %1").arg(value));
        *ok = false;
    }
    return value;
}

bool SkinRenderer::parseLine(const QString& text, int line)
{
    // Fields are split at any white space, so names, paths and option values cannot contain
    // spaces.
    const QStringList fields = text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    if (fields.isEmpty() || fields.first().startsWith(QLatin1Char('#')))
        return true;
    if (fields.first() == QLatin1String("set")) {
        // The value has to be a colour itself; a $name is refused here.
        if (fields.size() != 3 || !QColor::isValidColor(fields.at(2))) {
            fail(line, QStringLiteral("expected: set <name> <#rrggbb>"));
            return false;
        }
        m_palette.insert(fields.at(1), fields.at(2));
        return true;
    }
    if (fields.size() < 3) {
        fail(line, QStringLiteral("expected: <target> <source> <size> [colour] [options]"));
        return false;
    }
    PictureRequest request;
    request.line = line;
    request.target = fields.at(0);
    request.source = fields.at(1);
    // Without an "x" the list has one entry, which is both first and last: "32" gives 32 x 32,
    // "64x48" gives 64 x 48. Text that is no number becomes 0 and is caught by the isEmpty() test.
    const QStringList size = fields.at(2).split(QLatin1Char('x'));
    request.size = QSize(size.first().toInt(), size.last().toInt());
    if (request.size.isEmpty()) {
        fail(line, QStringLiteral("bad size %1").arg(fields.at(2)));
        return false;
    }
    for (int i = 3; i < fields.size(); ++i) {
        const QString& field = fields.at(i);
        // The first equals sign separates key and value, so a value may contain more of them.
        const int equals = field.indexOf(QLatin1Char('='));
        bool ok = true;
        if (field == QLatin1String("-")) {
            continue; // the source keeps its own colours
        } else if (equals < 0) {
            request.colour = resolveColour(field, line, &ok);
        } else {
            QString value = field.mid(equals + 1);
            // Just values that start with $ or # are treated as colours. Others, such as sizes,
            // names or bg=red, are stored as they are. A repeated key replaces the earlier value.
            if (value.startsWith(QLatin1Char('$')) || value.startsWith(QLatin1Char('#')))
                value = resolveColour(value, line, &ok);
            request.options.insert(field.left(equals), value);
        }
        if (!ok)
            return false;
    }
    m_requests.append(request);
    return true;
}

// For the main picture of a request. draw() calls the other overload directly for a glyph, which
// has its own colour and stroke.
QByteArray SkinRenderer::svgText(const PictureRequest& request, bool* ok) const
{
    return svgText(request.source, request.colour, request.options.value(QStringLiteral("stroke")), request.line, ok);
}

QByteArray SkinRenderer::svgText(const QString& source, const QString& colour, const QString& stroke, int line,
                                 bool* ok) const
{
    // "icon:play" becomes play.svg in the icon folder; the 5 skips the "icon:" prefix.
    const QString path = source.startsWith(QLatin1String("icon:"))
        ? m_icons + QLatin1Char('/') + source.mid(5) + QStringLiteral(".svg")
        : QFileInfo(source).isAbsolute() ? source : m_sources + QLatin1Char('/') + source;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(line, QStringLiteral("cannot read %1").arg(path));
        *ok = false;
        return QByteArray();
    }
    QString text = QString::fromUtf8(file.readAll());
    // {@name} takes in the shared drawing artwork/svg/name.svgpart.
    const QRegularExpression include(QStringLiteral("\\{@([A-Za-z0-9_-]+)\\}"));
    // The search starts again from the top after each replacement, so a part can take in further
    // parts. Parts must not include each other in a circle, because the loop ends only when no
    // mark is left.
    for (QRegularExpressionMatch m = include.match(text); m.hasMatch(); m = include.match(text)) {
        QFile part(m_sources + QLatin1Char('/') + m.captured(1) + QStringLiteral(".svgpart"));
        if (!part.open(QIODevice::ReadOnly)) {
            fail(line, QStringLiteral("cannot read the part %1").arg(part.fileName()));
            *ok = false;
            return QByteArray();
        }
        text.replace(m.capturedStart(), m.capturedLength(), QString::fromUtf8(part.readAll()));
    }
    // Colour, stroke and palette come after the parts are in, so they apply to the parts' text as
    // well.
    if (!colour.isEmpty())
        text.replace(QLatin1String("currentColor"), colour);
    // Touches only attributes with a plain number; widths given in a style or with a unit stay.
    if (!stroke.isEmpty())
        text.replace(QRegularExpression(QStringLiteral("stroke-width=\"[0-9.]+\"")),
                     QStringLiteral("stroke-width=\"%1\"").arg(stroke));
    for (auto it = m_palette.constBegin(); it != m_palette.constEnd(); ++it)
        text.replace(QLatin1Char('{') + it.key() + QLatin1Char('}'), it.value());
    // Whatever is still in braces is a name the palette lacks. Only letters and digits match, so a
    // style rule such as {fill:red} is not mistaken for one.
    const QRegularExpressionMatch unknown = QRegularExpression(QStringLiteral("\\{[A-Za-z0-9]+\\}")).match(text);
    if (unknown.hasMatch()) {
        fail(line, QStringLiteral("unknown colour %1 in %2").arg(unknown.captured(), path));
        *ok = false;
    }
    return text.toUtf8();
}

// Paints in layers, each over the last: background, plate, source, glyph, row. The scale enlarges
// the geometry and the SVG is drawn afresh at that size, so the @2x picture is sharp and not a
// blown-up copy.
QImage SkinRenderer::draw(const QByteArray& svg, const PictureRequest& request, qreal scale, qreal rotation) const
{
    const QSize pixels = request.size * scale;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    const QString background = request.options.value(QStringLiteral("bg"));
    // A new QImage holds uninitialised memory, so it must be filled even when the background is
    // transparent.
    image.fill(background.isEmpty() ? QColor(Qt::transparent) : QColor(background));
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The pad grows with the scale to keep both pictures alike. With pad=4, a 32 px picture at
    // scale 2 has 64 pixels and a box from 8 to 56. A missing option reads as 0.
    const qreal pad = request.options.value(QStringLiteral("pad")).toDouble() * scale;
    const QRectF box = QRectF(QPointF(0, 0), QSizeF(pixels)).adjusted(pad, pad, -pad, -pad);
    const QString plate = request.options.value(QStringLiteral("plate"));
    if (!plate.isEmpty()) {
        // A round dark plate keeps a light glyph readable on any photograph.
        QColor colour(plate);
        colour.setAlphaF(request.options.value(QStringLiteral("plateAlpha"), QStringLiteral("0.6")).toDouble());
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        // The plate is the largest circle that fits the whole picture, ignoring the pad: in 64 x
        // 48 it is 48 wide and starts at x = 8.
        const qreal side = qMin(pixels.width(), pixels.height());
        painter.drawEllipse(QRectF(QPointF(0, 0), QSizeF(side, side)).translated(
            (pixels.width() - side) / 2, (pixels.height() - side) / 2));
    }
    // Turns about the middle of the box instead of the top left corner. The transform stays on the
    // painter, so the glyph and row drawn later turn too, while the plate is already painted.
    if (!qFuzzyIsNull(rotation)) {
        painter.translate(box.center());
        painter.rotate(rotation);
        painter.translate(-box.center());
    }
    // The drawing is stretched to fill the box, so the requested size should have the drawing's
    // proportions.
    renderer.render(&painter, box);
    const QString glyph = request.options.value(QStringLiteral("glyph"));
    if (!glyph.isEmpty()) {
        // A second picture drawn over the first, centred: an icon on a plate.
        bool ok = true;
        const QByteArray glyphSvg = svgText(glyph, request.options.value(QStringLiteral("glyphColour"), QStringLiteral("#ffffff")),
                                            request.options.value(QStringLiteral("glyphStroke")), request.line, &ok);
        // Hides the outer scale on purpose of this block: the box already includes that one, and
        // this is the glyph's share of it. With a 48 px box, 0.5 gives a 24 px glyph, and a shift
        // of 0.25 moves it 12 px down.
        const qreal scale = request.options.value(QStringLiteral("glyphScale"), QStringLiteral("0.5")).toDouble();
        const qreal shift = request.options.value(QStringLiteral("glyphShift"), QStringLiteral("0")).toDouble();
        QSizeF glyphSize = box.size() * scale;
        QRectF glyphBox(QPointF(0, 0), glyphSize);
        glyphBox.moveCenter(box.center() + QPointF(0, shift * box.height()));
        if (ok)
            QSvgRenderer(glyphSvg).render(&painter, glyphBox);
    }
    const QString row = request.options.value(QStringLiteral("row"));
    if (!row.isEmpty()) {
        // Pictures made earlier in the manifest, side by side: a sample of a set.
        const QStringList pictures = row.split(QLatin1Char(','));
        // rowSize is in pixels at single scale. Three pictures of 32 with gaps of 8 take 112, so
        // in a picture 200 wide the row starts at x = 44. rowY is a fraction of the height and
        // marks the row's middle.
        const qreal side = request.options.value(QStringLiteral("rowSize"), QStringLiteral("32")).toDouble() * scale;
        const qreal gap = side / 4;
        const qreal width = pictures.size() * side + (pictures.size() - 1) * gap;
        const qreal centreY = request.options.value(QStringLiteral("rowY"), QStringLiteral("0.5")).toDouble() * pixels.height();
        qreal x = (pixels.width() - width) / 2;
        for (const QString& picture : pictures) {
            // Read back from the output folder, so these pictures must stand on earlier manifest
            // lines. The same file serves both scales.
            const QImage made(m_out + QLatin1Char('/') + picture);
            if (made.isNull())
                fail(request.line, QStringLiteral("%1 is not made before it is used").arg(picture));
            painter.drawImage(QRectF(x, centreY - side / 2, side, side), made);
            x += side + gap;
        }
    }
    painter.end();
    return image;
}

// QSaveFile writes to a temporary file and puts it in place on commit(), so a failed write leaves
// an existing picture as it was.
bool SkinRenderer::writeImage(const QImage& image, const QString& path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    if (path.endsWith(QLatin1String(".jpg")))
        writer.setQuality(92);
    // JPEG has no alpha channel, so the image is made opaque before it is written.
    const QImage converted = path.endsWith(QLatin1String(".jpg"))
        ? image.convertToFormat(QImage::Format_RGB32) : image;
    if (!writer.write(converted)) {
        std::fprintf(stderr, "skinrender: %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// With a colour, the frames carry the drawing in their alpha alone and GifWriter blends background
// and foreground by it. Without one, a single frame goes through its full-colour mode.
bool SkinRenderer::writeGif(const QByteArray& svg, const PictureRequest& request, const QString& path) const
{
    if (request.colour.isEmpty()) {
        // A still drawing in its own colours.
        GifWriter gif;
        gif.addFrame(draw(svg, request, 1, 0).convertToFormat(QImage::Format_RGB32));
        return writeBytes(gif.encode(0), path);
    }
    // A value of 0 or one that is no number becomes 1, so there is at least one frame to encode.
    const int frames = qMax(1, request.options.value(QStringLiteral("frames"), QStringLiteral("12")).toInt());
    const QString background = request.options.value(QStringLiteral("bg"), QStringLiteral("#000000"));
    // The background must not be painted into the frames: it would make every pixel opaque, and
    // the whole GIF would come out in the foreground colour. GifWriter gets it as a colour
    // instead.
    PictureRequest transparent = request;
    transparent.options.remove(QStringLiteral("bg"));
    GifWriter gif(QColor(background), QColor(request.colour));
    // Twelve frames stand at 0, 30 and so on up to 330 degrees. 360 is left out because it would
    // repeat the first frame and make the loop stutter.
    for (int i = 0; i < frames; ++i)
        gif.addFrame(draw(svg, transparent, 1, 360.0 * i / frames));
    // The default of 8 hundredths for 12 frames makes a turn of 0.96 seconds.
    return writeBytes(gif.encode(request.options.value(QStringLiteral("delay"), QStringLiteral("8")).toInt()), path);
}

bool SkinRenderer::writeBytes(const QByteArray& bytes, const QString& path) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    // A short write returns before commit(), which leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

bool SkinRenderer::render(const PictureRequest& request)
{
    bool ok = true;
    const QByteArray svg = svgText(request, &ok);
    if (!ok)
        return false;
    // draw() does not check the source itself, so a broken one is stopped here, before a file is
    // written.
    if (!QSvgRenderer(svg).isValid()) {
        fail(request.line, QStringLiteral("%1 is not a valid SVG").arg(request.source));
        return false;
    }
    const QString path = m_out + QLatin1Char('/') + request.target;
    const QString suffix = QFileInfo(path).suffix().toLower();
    // The comma expression reports the failure and still yields false. GIFs leave here, so they
    // get neither the rotate option nor an @2x picture.
    if (suffix == QLatin1String("gif"))
        return writeGif(svg, request, path) || (fail(request.line, QStringLiteral("cannot write ") + path), false);

    const qreal rotation = request.options.value(QStringLiteral("rotate")).toDouble();
    if (!writeImage(draw(svg, request, 1, rotation), path)) {
        fail(request.line, QStringLiteral("cannot write ") + path);
        return false;
    }
    const bool twoScales = suffix == QLatin1String("png")
        && request.options.value(QStringLiteral("scales")) != QLatin1String("1");
    if (twoScales) {
        const QString doubled = path.left(path.size() - 4) + QStringLiteral("@2x.png");
        if (!writeImage(draw(svg, request, 2, rotation), doubled)) {
            fail(request.line, QStringLiteral("cannot write ") + doubled);
            return false;
        }
    }
    return true;
}

// Reads every manifest before drawing anything, so a mistake in the last line leaves the output
// folder untouched.
bool SkinRenderer::run(const QStringList& manifestPaths)
{
    // Later manifests use the palette of the earlier ones.
    bool ok = true;
    for (const QString& manifestPath : manifestPaths) {
        QFile manifest(manifestPath);
        if (!manifest.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "skinrender: cannot read %s\n", qPrintable(manifestPath));
            return false;
        }
        // Line numbers in messages start again with each manifest.
        int line = 0;
        QTextStream in(&manifest);
        in.setCodec("UTF-8");
        // parseLine() stands before "&& ok" so that it runs for every line: one run then reports
        // all the bad lines, not just the first. The render() call below is ordered the same way.
        while (!in.atEnd())
            ok = parseLine(in.readLine(), ++line) && ok;
    }
    if (!ok)
        return false;
    QSet<QString> targets;
    for (const PictureRequest& request : qAsConst(m_requests)) {
        // Two lines with one target would overwrite each other's file, so the run counts as
        // failed.
        if (targets.contains(request.target)) {
            fail(request.line, QStringLiteral("%1 is made twice").arg(request.target));
            ok = false;
        }
        targets.insert(request.target);
        ok = render(request) && ok;
    }
    std::printf("skinrender: %d pictures\n", int(m_requests.size()));
    return ok;
}

} // namespace

// Returns 0 when all went well, 1 when a manifest or picture failed and 2 for wrong arguments, so
// a build step can stop on it.
int main(int argc, char* argv[])
{
    // Fonts for the text in the splash pictures need a GUI application; no
    // window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen while this object is constructed, so the variable has to be set
    // before it.
    QGuiApplication app(argc, argv);
    QHash<QString, QString> args;
    const QStringList arguments = QCoreApplication::arguments();
    // Arguments are taken in pairs of name and value. A last name without a value is dropped, and
    // the check below then finds it missing.
    for (int i = 1; i + 1 < arguments.size(); i += 2)
        args.insert(arguments.at(i), arguments.at(i + 1));
    for (const char* required : {"--manifest", "--sources", "--icons", "--out"}) {
        if (!args.contains(QLatin1String(required))) {
            std::fprintf(stderr, "usage: skinrender --manifest <file> --sources <folder> --icons <folder> --out <folder>\n");
            return 2;
        }
    }
    SkinRenderer renderer(args.value(QStringLiteral("--sources")), args.value(QStringLiteral("--icons")),
                          args.value(QStringLiteral("--out")));
    return renderer.run(args.value(QStringLiteral("--manifest")).split(QLatin1Char(','))) ? 0 : 1;
}

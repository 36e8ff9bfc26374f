#ifndef GIFWRITER_H
#define GIFWRITER_H

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QVector>

// Writes an endlessly looping animated GIF from frames whose alpha channel
// is the picture: each pixel's opacity picks a colour between the background
// and the foreground. That keeps the edges smooth without GIF transparency,
// which has only one bit.
//
// Without colours it writes full-colour frames instead, each pixel mapped to
// a colour of a fixed 6 x 7 x 6 cube, dithered: enough for flat drawings.
class GifWriter
{
public:
    GifWriter(QColor background, QColor foreground);
    GifWriter();
    void addFrame(const QImage& frame);
    QByteArray encode(int delayCentiseconds) const;

private:
    int paletteIndex(QRgb pixel, int x, int y) const;

    bool m_twoColours = true;
    QColor m_background;
    QColor m_foreground;
    QVector<QImage> m_frames;
};

#endif // GIFWRITER_H

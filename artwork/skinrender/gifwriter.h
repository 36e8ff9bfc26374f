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
class GifWriter
{
public:
    GifWriter(QColor background, QColor foreground);
    void addFrame(const QImage& frame);
    QByteArray encode(int delayCentiseconds) const;

private:
    QColor m_background;
    QColor m_foreground;
    QVector<QImage> m_frames;
};

#endif // GIFWRITER_H

#ifndef SECRETMASK_H
#define SECRETMASK_H

#include <QString>

// The account keys the program has been given, kept for this process. Every
// text that is shown or logged passes through mask(), so that no key reaches
// the screen or the log file, however it got into the text: quoted by a
// service, inside an address in a library's error text, or in a log line.
class SecretMask
{
public:
    SecretMask() = delete;

    // What a key is replaced with.
    static const QString kHidden;

    // From now on secret is masked; an empty text is ignored. Any thread.
    static void remember(const QString& secret);
    // text with every key remembered replaced by kHidden, as typed and as
    // written in an address. Any thread.
    static QString mask(const QString& text);
};

#endif // SECRETMASK_H

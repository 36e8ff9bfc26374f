#ifndef TOURCONFIGCODEC_H
#define TOURCONFIGCODEC_H

#include <QByteArray>

// The stored form of Config/config.txt: every byte goes through a nibble
// substitution, every complete 26-byte block is rearranged by the player's
// fixed permutation, and the result is written as one line of Base64. The
// player's reader undoes the steps in reverse order.

// Scrambles the JSON text in place and returns its Base64 text.
QByteArray encodeTourConfig(QByteArray& jsonText);

// Scrambles a zero-terminated buffer in place; returns the same pointer.
// A null pointer or an empty buffer is returned untouched.
char* scrambleTourConfig(char* text);

// Standard Base64 (RFC 4648, with padding), one line.
QByteArray base64Encode(const unsigned char* data, int length);

#endif // TOURCONFIGCODEC_H

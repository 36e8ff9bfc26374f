#ifndef UPLOADREPLY_H
#define UPLOADREPLY_H

#include <QString>

// The upload service's answer: a JSON object with "resultCode",
// "resultMessage" and, on success, the tour's address in "url". The result
// code 3584 (a number, or the same digits as text) means success.
struct UploadReply
{
    bool success = false;
    // The result code as text ("3584", "1", ...); empty when the reply had none.
    QString resultCode;
    QString url;
    // For a failure: what to tell the user.
    QString error;

    // A reply that is not a small, shallow JSON object, or whose tour address
    // is not a secure web address, is a failure.
    static UploadReply parse(const QByteArray& body);
    // Whether a tour address may be shown and opened: https, or plain http on
    // this machine only (a service under test).
    static bool isShowableAddress(const QString& address);
};

#endif // UPLOADREPLY_H

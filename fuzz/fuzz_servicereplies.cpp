// libFuzzer entry point for the replies of the upload and update services:
// any byte string must be taken or refused without throwing, aborting or
// reading outside the data, and a taken upload reply must carry a secure
// tour address.
#include "uploadreply.h"
#include "updatereply.h"
#include "zlvjson.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qInstallMessageHandler(&dropMessages);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A deep copy of exactly `size` bytes, so that the sanitizer catches a
    // read even one byte past the end.
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const UploadReply upload = UploadReply::parse(bytes);
    if (upload.success && (upload.url.isEmpty() || !UploadReply::isShowableAddress(upload.url)))
        __builtin_trap();
    if (!upload.success && upload.error.isEmpty())
        __builtin_trap();

    const UpdateReply update = UpdateReply::parse(QString::fromUtf8(bytes));
    if (update.status() == UpdateReply::NewVersion && update.version().size() > 11)
        __builtin_trap();
    if (update.status() == UpdateReply::Malformed && update.problem().isEmpty())
        __builtin_trap();

    Json::Value root;
    QString error;
    if (!ZLVJson::parseBounded(bytes, &root, &error) && error.isEmpty())
        __builtin_trap();
    return 0;
}

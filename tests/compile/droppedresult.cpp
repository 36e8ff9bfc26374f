// Compiled by tst_droppedresult only: once keeping the result of a write,
// once dropping it. The build must refuse the second.
#include "checkedfilewriter.h"

bool keepsTheResult()
{
    return CheckedFileWriter::write(QStringLiteral("probe.txt"), QByteArray("probe"));
}

#ifdef ZLV_DROP_THE_RESULT
void dropsTheResult()
{
    CheckedFileWriter::write(QStringLiteral("probe.txt"), QByteArray("probe"));
}
#endif

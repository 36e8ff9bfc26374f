/*
 * Stamps a payload with a marker, then accepts only data whose bytes match.
 */
#include "mimedata4scenelstdrag.h"

MimeData4SceneLstDrag::MimeData4SceneLstDrag()
{
    setData(mimeType(), marker());
}

bool MimeData4SceneLstDrag::isSceneListDrag(const QMimeData* data)
{
    return data && data->hasFormat(mimeType()) && data->data(mimeType()) == marker();
}

/*
 * Ties one map record's life to its holder; reset keeps that record.
 */
#include "mapholder.h"

#include "mapdata.h"

MapHolder::MapHolder(int type)
    : m_type(type)
    , m_pData(new MapData(type))
{
}

MapHolder::~MapHolder()
{
    delete m_pData;
}

void MapHolder::reset()
{
    m_pData->reset();
}

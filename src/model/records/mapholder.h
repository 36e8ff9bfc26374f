#ifndef MAPHOLDER_H
#define MAPHOLDER_H

class MapData;

// Owns one MapData of a fixed map type (0 Baidu, 1 Google, 2 floor plan).
class MapHolder
{
public:
    explicit MapHolder(int type);
    ~MapHolder();

    MapHolder(const MapHolder&) = delete;
    MapHolder& operator=(const MapHolder&) = delete;

    int getMapType() const { return m_type; }
    // Views read the map; only the model writes it, through editMapData()
    // (tst_modelroads keeps every other folder off it).
    const MapData* getMapData() const { return m_pData; }
    MapData* editMapData() const { return m_pData; }

    void reset();

private:
    int m_type;
    MapData* m_pData;
};

#endif // MAPHOLDER_H

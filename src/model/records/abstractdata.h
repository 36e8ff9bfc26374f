#ifndef ABSTRACTDATA_H
#define ABSTRACTDATA_H

// Base of the model's records (groups, scenes, maps). Each record type keeps
// its own static id counter; only the record's constructor advances it, by
// calling nextId() once. Loaded records take one id that way before the
// stored id replaces it, so loading advances the counters too.
class AbstractData
{
public:
    virtual ~AbstractData() = default;

protected:
    AbstractData() = default;
    AbstractData(const AbstractData&) = default;
    AbstractData& operator=(const AbstractData&) = default;

    // Increases the record type's counter by one and returns the new value.
    virtual int nextId() = 0;
};

#endif // ABSTRACTDATA_H

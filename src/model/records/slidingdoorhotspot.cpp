/*
 * Holds the record of a picture pinned to four corner points and turns it into JSON, once for the
 * tour and once for the editor page. The corners are eight separate fields, and position and
 * setPosition give them an index so that the edit and both JSON writers can loop over them. An
 * edit compares with the record first, writes through editData only on a difference, and then
 * announces the change, so a false return means that nothing was written or announced.
 */
#include "slidingdoorhotspot.h"

#include "finitenumbers.h"
#include "zlvjson.h"

SlidingDoorHotspotData::SlidingDoorHotspotData()
{
    type = HotspotSlidingDoor;
}

// The order of the local array is what ties an index to a field; setPosition lists the fields in
// the same order, and the two must stay in step.
double SlidingDoorHotspotData::position(int i) const
{
    const double values[8] = {pos0, pos1, pos2, pos3, pos4, pos5, pos6, pos7};
    return i >= 0 && i < 8 ? values[i] : 0.0;
}

// An index outside 0 to 7 is ignored without a sign to the caller.
void SlidingDoorHotspotData::setPosition(int i, double value)
{
    double* fields[8] = {&pos0, &pos1, &pos2, &pos3, &pos4, &pos5, &pos6, &pos7};
    if (i >= 0 && i < 8)
        *fields[i] = value;
}

SlidingDoorHotspot::SlidingDoorHotspot()
    : AbstractHotspot(newUniqueRecord<SlidingDoorHotspotData>())
{
}

// The cast holds because the constructor hands the base class a SlidingDoorHotspotData.
const SlidingDoorHotspotData* SlidingDoorHotspot::getData() const
{
    return static_cast<const SlidingDoorHotspotData*>(getHotspotData());
}

SlidingDoorHotspotData* SlidingDoorHotspot::editData() const
{
    return static_cast<SlidingDoorHotspotData*>(editHotspotData());
}

// One infinite or NaN value refuses the whole list before anything is written, even when it stands
// past the eighth place. A NaN let through would also differ from itself and count as a change on
// each call. A short list touches only the leading fields: {10, 20} sets pos0 and pos1 and leaves
// the other six as they were.
bool SlidingDoorHotspot::setCorners(const QList<double>& positions)
{
    if (!std::all_of(positions.cbegin(), positions.cend(), [](double value) { return std::isfinite(value); }))
        return false;
    SlidingDoorHotspotData* d = editData();
    bool changed = false;
    for (int i = 0; i < 8 && i < positions.size(); ++i) {
        if (d->position(i) != positions.at(i)) {
            d->setPosition(i, positions.at(i));
            changed = true;
        }
    }
    // Announced once after the loop, however many of the eight numbers moved.
    if (changed)
        announceEdit(QStringLiteral("pos"));
    return changed;
}

bool SlidingDoorHotspot::setCyclic(bool on)
{
    if (getData()->cyclic == on)
        return false;
    editData()->cyclic = on;
    announceEdit(QStringLiteral("cylic"));
    return true;
}

namespace {

Json::Value positionArray(const SlidingDoorHotspotData* d)
{
    Json::Value array(Json::arrayValue);
    for (int i = 0; i < 8; ++i)
        array.append(d->position(i));
    return array;
}

} // namespace

Json::Value SlidingDoorHotspot::hotJson(PublishFiles* publish)
{
    const SlidingDoorHotspotData* d = getData();
    Json::Value out(Json::objectValue);
    writeIconKeys(out, publish);
    out["cyclic"] = d->cyclic;
    out["positionArr"] = positionArray(d);
    // Without pictures to list, photoArray gives null and the "data" key is left out;
    // editorDoorJson writes an array there even when it is empty.
    const Json::Value pictures = photoArray(d->photos, publish);
    if (!pictures.isNull())
        out["data"] = pictures;
    return out;
}

QString SlidingDoorHotspot::editorDoorJson()
{
    const SlidingDoorHotspotData* d = getData();
    Json::Value out(Json::objectValue);
    // The id and the angles go to the page as strings, while the corner positions stay numbers.
    out["id"] = ZLVJson::fromQString(QString::number(d->id));
    out["type"] = ZLVJson::fromQString(kindName(d->type));
    out["title"] = ZLVJson::fromQString(cleanEditorTitle(d->title));
    out["pan"] = ZLVJson::fromQString(fixed15(d->pan));
    out["tilt"] = ZLVJson::fromQString(fixed15(d->tilt));
    out["positionArr"] = positionArray(d);
    Json::Value pictures(Json::arrayValue);
    for (const QString& name : d->photos) {
        Json::Value picture(Json::objectValue);
        picture["src"] = ZLVJson::fromQString(photoAddress(name, false));
        pictures.append(picture);
    }
    out["data"] = pictures;
    return QString::fromStdString(ZLVJson::toCompactString(out));
}

int SlidingDoorHotspot::getDefaultStyle()
{
    return 1;
}

void SlidingDoorHotspot::setDefaultStyle(int style)
{
    Q_UNUSED(style)
}

// Hands out the record's own list, so a change made through the pointer lands in the record
// directly and is not announced here.
QStringList* SlidingDoorHotspot::photoStore()
{
    return &editData()->photos;
}

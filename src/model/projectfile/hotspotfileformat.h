#ifndef HOTSPOTFILEFORMAT_H
#define HOTSPOTFILEFORMAT_H

#include <json/json.h>

#include <QList>
#include <QString>

class AbstractHotspot;
struct FileReadContext;
struct IconCustomData;

// What the reader of one hotspot needs to know about the file it reads.
struct HotspotReadOptions
{
    // Files older than 1.10.180604 used 3 for the object model and 4 for the
    // video, 5 for street view and 6 for the custom hotspot.
    bool swapOldTypeCodes = false;
    // The user's custom icons, in their order (ConfigData's icon list).
    QList<IconCustomData*> customIcons;
};

// One hotspot's object in the project file ("hots" of a scene object).
class HotspotFileFormat
{
public:
    // The hotspot's project-file object.
    static Json::Value write(AbstractHotspot* hotspot);

    // A new hotspot from its object; scene is the containing scene object,
    // whose view a scene switch without a stored target view takes.
    // Returns null for an element that cannot be a hotspot: *error is
    // "hotspot type error" for a type code outside 0 to 10 (the caller emits
    // it), empty for an element that is no object. The hotspot is not yet
    // added to any scene.
    static AbstractHotspot* read(const Json::Value& object, const Json::Value& scene,
                                 const HotspotReadOptions& options, QString* error = nullptr);

    // The same inside a project load: the older-file rule from the context,
    // the custom icons from ConfigData, and a type error appended to
    // context->errors.
    static AbstractHotspot* read(const Json::Value& object, const Json::Value& scene,
                                 FileReadContext* context);

    // A default-constructed hotspot of the kind, null for other codes.
    static AbstractHotspot* create(int type);
};

#endif // HOTSPOTFILEFORMAT_H

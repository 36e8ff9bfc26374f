/*
 * Looks up a member of a JSON object and converts it, falling back to a default. The by-key
 * readers go through member, which gives a null value for whatever it cannot find, and then
 * through the matching as-function, which tests the type before it converts.
 */
#include "jsonfield.h"

#include <cmath>
#include <limits>

namespace {
// One shared null that outlives every call, so member can return a reference to it.
const Json::Value& nullValue()
{
    static const Json::Value value;
    return value;
}
} // namespace

const Json::Value& JsonField::member(const Json::Value& object, const char* key)
{
    // find is meant for objects, so arrays, strings and numbers are turned away first.
    if (!object.isObject())
        return nullValue();
    const Json::Value* found = object.find(key, key + std::char_traits<char>::length(key));
    return found ? *found : nullValue();
}

bool JsonField::has(const Json::Value& object, const char* key)
{
    // A member that is present but null counts as absent.
    return !member(object, key).isNull();
}

int JsonField::toInt(const Json::Value& object, const char* key, int defaultValue)
{
    return asInt(member(object, key), defaultValue);
}

double JsonField::toDouble(const Json::Value& object, const char* key, double defaultValue)
{
    return asDouble(member(object, key), defaultValue);
}

bool JsonField::toBool(const Json::Value& object, const char* key, bool defaultValue)
{
    return asBool(member(object, key), defaultValue);
}

QString JsonField::toString(const Json::Value& object, const char* key, const QString& defaultValue)
{
    return asString(member(object, key), defaultValue);
}

int JsonField::asInt(const Json::Value& value, int defaultValue)
{
    if (value.isInt())
        return value.asInt();
    if (value.isBool())
        return value.asBool() ? 1 : 0;
    if (value.isDouble()) {
        const double d = value.asDouble();
        // Casting a double outside int's range is undefined. The bounds are one wider because the
        // fraction is dropped: 2147483647.5 gives 2147483647, while 3000000000 gives the default.
        if (std::isfinite(d) && d > double(std::numeric_limits<int>::min()) - 1.0
            && d < double(std::numeric_limits<int>::max()) + 1.0)
            return int(d); // a fraction is dropped
    }
    return defaultValue;
}

double JsonField::asDouble(const Json::Value& value, double defaultValue)
{
    if (value.isNumeric())
        return value.asDouble();
    return defaultValue;
}

bool JsonField::asBool(const Json::Value& value, bool defaultValue)
{
    if (value.isBool())
        return value.asBool();
    if (value.isNumeric())
        return value.asDouble() != 0.0;
    return defaultValue;
}

QString JsonField::asString(const Json::Value& value, const QString& defaultValue)
{
    if (value.isString())
        return QString::fromStdString(value.asString());
    // Numbers and booleans become their text; arrays and objects give the default.
    if (value.isNumeric() || value.isBool())
        return QString::fromStdString(value.asString());
    return defaultValue;
}

#ifndef JSONFIELD_H
#define JSONFIELD_H

#include <json/json.h>

#include <QString>

// Reads one member of a JSON object with a default for a missing, null or
// unusable value. Never throws, whatever the document holds (the JSON
// library throws on conversions it cannot make).
class JsonField
{
public:
    static const Json::Value& member(const Json::Value& object, const char* key);
    static bool has(const Json::Value& object, const char* key);

    static int toInt(const Json::Value& object, const char* key, int defaultValue = 0);
    static double toDouble(const Json::Value& object, const char* key, double defaultValue = 0.0);
    static bool toBool(const Json::Value& object, const char* key, bool defaultValue = false);
    static QString toString(const Json::Value& object, const char* key, const QString& defaultValue = QString());

    static int asInt(const Json::Value& value, int defaultValue = 0);
    static double asDouble(const Json::Value& value, double defaultValue = 0.0);
    static bool asBool(const Json::Value& value, bool defaultValue = false);
    static QString asString(const Json::Value& value, const QString& defaultValue = QString());
};

#endif // JSONFIELD_H

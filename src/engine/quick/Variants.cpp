/*
 * Converts between the game's JSON and the variants that templates use. ToJson chooses by the type
 * that a variant holds and calls itself for the contents of maps, lists and script values.
 */
#include "engine/quick/Variants.h"

#include <QFont>
#include <QJSValue>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointF>

namespace landslide
{
QVariant ToVariant(const Json& json)
{
    if (json.is_bool())
        return json.get_bool();
    // Whole numbers become doubles too.
    if (json.is_number())
        return json.to_number<double>();
    if (json.is_string())
        return QString::fromUtf8(std::string_view(json.get_string()));
    if (json.is_null())
        return {};
    // Only arrays and objects get here. They go through text, which QJsonDocument parses into
    // nested lists and maps.
    return QJsonDocument::fromJson(QByteArray::fromStdString(FormatJson(json))).toVariant();
}

Json ToJson(const QVariant& variant)
{
    switch (variant.typeId())
    {
    // An undefined value and a null both become JSON null.
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return nullptr;
    case QMetaType::Bool:
        return variant.toBool();
    case QMetaType::Int:
        return variant.toInt();
    case QMetaType::Float:
    case QMetaType::Double:
        return variant.toDouble();
    case QMetaType::QString:
        return Json(variant.toString().toStdString());
    case QMetaType::QColor:
    {
        const auto color = variant.value<QColor>();
        return WriteJson(Color{color.redF(), color.greenF(), color.blueF(), color.alphaF()});
    }
    case QMetaType::QFont:
    {
        const auto font = variant.value<QFont>();
        return Dictionary{{"family", font.family().toStdString()}, {"pixelSize", font.pixelSize()}};
    }
    case QMetaType::QPointF:
        return Dictionary{{"x", variant.toPointF().x()}, {"y", variant.toPointF().y()}};
    case QMetaType::QVariantMap:
    {
        Dictionary object;
        const QVariantMap map = variant.toMap();
        for (const auto& [key, value] : map.asKeyValueRange())
            object[key.toStdString()] = ToJson(value);
        return object;
    }
    default:
        // The type id of QJSValue is given out at run time, so it cannot be a case label.
        // Unwrapping yields a plain variant, which then goes through the switch again.
        if (variant.metaType() == QMetaType::fromType<QJSValue>())
            return ToJson(Unwrapped(variant));
        // An enumeration or a set of flags, such as an alignment, reads as its number.
        if (variant.metaType().flags().testFlag(QMetaType::IsEnumeration))
            return variant.toInt();
        // Lists of variants and of strings both convert here; a type with no conversion to a list
        // gives an empty array.
        JsonArray array;
        for (const QVariant& element : variant.toList())
            array.push_back(ToJson(element));
        return array;
    }
}

QColor ToQColor(Color color)
{
    // QColor rejects an alpha outside 0 to 1, so the channels are clamped first.
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

QVariant Unwrapped(const QVariant& variant)
{
    return variant.metaType() == QMetaType::fromType<QJSValue>() ? variant.value<QJSValue>().toVariant() : variant;
}
}

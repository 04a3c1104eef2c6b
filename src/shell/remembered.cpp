/*
 * Keeps named window settings in one file, turning Qt values into text when storing and back when
 * reading. Nothing is cached: each read loads the whole file again, so a caller that wants several
 * values calls Load once and asks ValueIn for each.
 */
#include "shell/remembered.hpp"

#include <QPoint>

#include "platform/translatable.hpp"

namespace zelto::remembered {

namespace {

std::optional<std::string> Path() { return RememberedPath(); }

}  // namespace

QString FilePath() {
    const auto path = Path();
    return path ? QString::fromLocal8Bit(path->c_str()) : QString();
}

RememberedLoad Load() {
    const auto path = Path();
    return path ? LoadRemembered(*path) : RememberedLoad{};
}

QVariant ValueIn(const RememberedValues& values, const QString& key, const QVariant& fallback) {
    const auto found = values.find(key.toStdString());
    if (found == values.end()) return fallback;
    // Only the position comes back as a QPoint, and text that yields no point counts as absent.
    // Other values return as strings for the caller to convert: a zoom of 150 returns as "150".
    if (key == PositionKey) {
        const auto point = RememberedPointOf(found->second);
        return point ? QVariant(QPoint(point->x, point->y)) : fallback;
    }
    return QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()));
}

QVariant Value(const QString& key, const QVariant& fallback) {
    const RememberedLoad load = Load();
    return load.status == RememberedLoad::Read ? ValueIn(load.values, key, fallback) : fallback;
}

Result SetValue(const QString& key, const QVariant& value) {
    const auto path = Path();
    if (!path)
        return Result::Failure(
            ZELTO_TEXT("zelto", "neither XDG_CONFIG_HOME nor HOME names an absolute folder"));
    std::string text;
    // The value's own type picks the text form here, whereas ValueIn goes by the key.
    if (value.typeId() == QMetaType::QPoint)
        text = RememberedPointText({value.toPoint().x(), value.toPoint().y()});
    else if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? "true" : "false";
    else
        text = value.toString().toStdString();
    return StoreRemembered(*path, key.toStdString(), text);
}

}  // namespace zelto::remembered

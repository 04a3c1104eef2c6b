#include "shell/remembered.hpp"

#include <QPoint>
#include <QRegularExpression>

namespace zelto::remembered {

namespace {

std::optional<std::string> Path() { return RememberedPath(); }

// A position as the earlier settings library wrote it, so that a file of an
// older version still gives the window its place.
std::string PointText(const QPoint& point) {
    return QString("@Point(%1 %2)").arg(point.x()).arg(point.y()).toStdString();
}

std::optional<QPoint> PointOf(const QString& text) {
    static const QRegularExpression pattern("^@Point\\((-?\\d{1,6}) (-?\\d{1,6})\\)$");
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) return std::nullopt;
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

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
    const QString text =
        QString::fromUtf8(found->second.data(), static_cast<qsizetype>(found->second.size()));
    if (key == PositionKey) {
        const auto point = PointOf(text);
        return point ? QVariant(*point) : fallback;
    }
    return text;
}

QVariant Value(const QString& key, const QVariant& fallback) {
    const RememberedLoad load = Load();
    return load.status == RememberedLoad::Read ? ValueIn(load.values, key, fallback) : fallback;
}

bool SetValue(const QString& key, const QVariant& value, Text& error) {
    const auto path = Path();
    if (!path) {
        error = "neither XDG_CONFIG_HOME nor HOME names an absolute folder";
        return false;
    }
    std::string text;
    if (value.typeId() == QMetaType::QPoint)
        text = PointText(value.toPoint());
    else if (value.typeId() == QMetaType::Bool)
        text = value.toBool() ? "true" : "false";
    else
        text = value.toString().toStdString();
    return StoreRemembered(*path, key.toStdString(), text, error);
}

bool SetValue(const QString& key, const QVariant& value) {
    Text error;
    return SetValue(key, value, error);
}

}  // namespace zelto::remembered

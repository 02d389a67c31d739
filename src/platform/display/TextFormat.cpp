#include "platform/display/TextFormat.h"

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>

#include <map>
#include <stdexcept>

namespace rummy::platform {
namespace {

struct Typeface {
    QString family;
    QFont::Weight weight;
};

std::map<std::string, Typeface> typefaces;

} // namespace

Align alignNamed(std::string_view name) {
    if (name == "left")
        return Align::Left;
    return name == "right" ? Align::Right : Align::Center;
}

QFont TextFormat::toolkitFont() const {
    const auto known = typefaces.find(font);
    const Typeface typeface =
        known != typefaces.end() ? known->second : Typeface{QString::fromStdString(font), QFont::Normal};
    QFont result(typeface.family);
    result.setWeight(bold ? std::max(QFont::Bold, typeface.weight) : typeface.weight);
    result.setPixelSize(size >= 1 ? qRound(std::min(size, 500.0)) : 1);
    // The canvas is scaled and turned, which would spoil glyphs that were fitted to the pixel grid.
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::NoSubpixelAntialias);
    return result;
}

int TextFormat::toolkitAlignment() const {
    constexpr std::array ALIGNMENTS{Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    return ALIGNMENTS.at(static_cast<std::size_t>(align));
}

void registerFont(const std::string& name, std::string_view bytes) {
    if (typefaces.contains(name))
        return;
    const auto data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const QStringList families =
        QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFontFromData(data));
    if (families.isEmpty())
        throw std::runtime_error("cannot read the font " + name);
    // Several weights share a family, and only the style's name tells which this file is.
    const int weight = QFontDatabase::weight(families.first(), QRawFont(data, 12).styleName());
    typefaces[name] = {families.first(), weight > 0 ? static_cast<QFont::Weight>(weight) : QFont::Normal};
}

} // namespace rummy::platform

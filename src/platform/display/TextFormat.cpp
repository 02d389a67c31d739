#include "platform/display/TextFormat.h"

#include <QFont>
#include <QFontDatabase>

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>

namespace rummy::platform {
namespace {

struct Typeface {
    QString family;
    QFont::Weight weight;
};

std::map<std::string, Typeface> typefaces;

/// The weight that a TrueType or OpenType file gives itself in its OS/2 table, 0 where it gives none. Reading
/// it here spares the toolkit loading the whole face once more only to name its style.
int weightClassOf(std::string_view file) {
    const auto number = [file](std::size_t at, std::size_t length) -> std::optional<std::uint32_t> {
        if (at > file.size() || file.size() - at < length)
            return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < length; ++i)
            value = value << 8 | static_cast<unsigned char>(file[at + i]);
        return value;
    };
    constexpr std::size_t DIRECTORY = 12;
    constexpr std::size_t RECORD = 16;
    const std::uint32_t tables = number(4, 2).value_or(0);
    for (std::size_t table = 0; table < tables; ++table) {
        const std::size_t record = DIRECTORY + table * RECORD;
        if (record > file.size() || file.size() - record < RECORD)
            break;
        if (file.substr(record, 4) != "OS/2")
            continue;
        // The table's version and average width come before the weight.
        const auto start = number(record + 8, 4);
        const std::uint32_t weight = start ? number(std::size_t{*start} + 4, 2).value_or(0) : 0;
        return weight >= 1 && weight <= 1000 ? static_cast<int>(weight) : 0;
    }
    return 0;
}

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
    // The first label looks its font up among all the system's, which the toolkit reads once. Read here, they
    // are ready by the time the label's code has compiled on the toolkit's loading thread.
    (void)QFontDatabase::families();
    // Several weights share a family, and only the file's own weight tells which this one is.
    const int weight = weightClassOf(bytes);
    typefaces[name] = {families.first(), weight > 0 ? static_cast<QFont::Weight>(weight) : QFont::Normal};
}

} // namespace rummy::platform

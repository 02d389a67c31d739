/*
 * Command-line tool that builds picture, layout and sound files. main sets up Qt and hands the
 * arguments to run, which picks one job by the command word and the number of inputs. Each job
 * writes its result to the output path. Failures travel as exceptions up to main, which prints the
 * text and returns a failing exit code.
 */
#include "assets/Layout.h"
#include "assets/Png.h"
#include "assets/SoundLibrary.h"
#include "assets/SpriteSheet.h"
#include "assets/XmlFile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <iostream>

namespace {

using namespace rummy::assets;
using std::filesystem::path;

constexpr auto USAGE =
    R"(usage: asset_builder sheet   OUT.png|OUT.pixels ASSETS SKIN FOLDER [--tight]   every picture of the folder, and OUT.xml
       asset_builder picture OUT     ASSETS SKIN FILE.svg
       asset_builder pixels  OUT.pixels FILE.png   the picture decoded, as the client keeps it
       asset_builder layout  OUT.xml FILE.xml...
       asset_builder sounds  OUT.xml)";

// The extension, compared with its case, picks the writer. For others the null format lets Qt
// choose by the file name.
void writeImage(const QImage& image, const path& file) {
    constexpr int JPEG_QUALITY = 92;
    if (file.extension() == ".png")
        writePng(image, file);
    else if (file.extension() == ".pixels")
        writePixels(image, file);
    else if (!image.save(file.c_str(), nullptr, JPEG_QUALITY))
        throw std::runtime_error("cannot write " + file.string());
}

void writeDecoded(const path& picture, const path& out) {
    QFile file(picture);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + picture.string());
    const QByteArray bytes = file.readAll();
    const QImage image = QImage::fromData(bytes, "PNG");
    if (image.isNull())
        throw std::runtime_error("cannot decode " + picture.string());
    // The hash is taken over the PNG file's bytes, not over the decoded pixels.
    writePixels(image, out, QCryptographicHash::hash(bytes, QCryptographicHash::Blake2b_256));
}

// The output path is taken by value, because the last step changes its extension: sheet.png gets
// sheet.xml beside it. The image must therefore be written first.
void buildSheet(path out, const path& assets, const std::string& skin, const path& folder, Packing packing) {
    Studio studio(assets, skin);
    std::vector<Picture> pictures;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".svg")
            std::ranges::move(studio.draw(entry.path()), std::back_inserter(pictures));

    const auto sheet = packSpriteSheet(std::move(pictures), out.filename(), packing);
    writeImage(sheet.image, out);
    writeXml(sheet.description, out.replace_extension(".xml"));
}

void run(const std::string& command, const path& out, const std::vector<path>& inputs) {
    // A bare file name has an empty parent path; making it absolute first gives it a real folder.
    std::filesystem::create_directories(std::filesystem::absolute(out).parent_path());
    // The flag counts only as the fourth input. Anything else there matches no command and ends in
    // the usage text.
    const bool isTight = inputs.size() == 4 && inputs[3] == "--tight";
    if (command == "sheet" && (inputs.size() == 3 || isTight))
        buildSheet(out, inputs[0], inputs[1], inputs[2], isTight ? Packing::Tight : Packing::Wide);
    else if (command == "picture" && inputs.size() == 3)
        writeImage(Studio(inputs[0], inputs[1]).draw(inputs[2]).at(0).image, out);
    else if (command == "pixels" && inputs.size() == 1)
        writeDecoded(inputs[0], out);
    else if (command == "layout")
        writeXml(mergeLayout(inputs), out);
    else if (command == "sounds")
        writeXml(composeSoundLibrary(), out);
    else
        throw std::runtime_error(USAGE);
}

} // namespace

int main(int argc, char** argv) {
    // Lettering needs the font database, which needs an application, but no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nor does it need a desktop session, whose absence Qt would remark on at every run.
    QLoggingCategory::setFilterRules("default.warning=false");
    // The platform plugin is chosen here, so the environment variable must be set before.
    const QGuiApplication application(argc, argv);
    try {
        // With exactly three arguments the list of inputs below is empty, which suits "sounds".
        if (argc < 3)
            throw std::runtime_error(USAGE);
        run(argv[1], argv[2], {argv + 3, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}

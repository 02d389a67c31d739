#include "ui/assets/QVAssetModel.h"

#include "model/QVAppModel.h"
#include "platform/display/TextFormat.h"
#include "ui/EmbeddedData.h"

namespace rummy::ui {
namespace {

platform::TextureAtlas atlas;

} // namespace

void QVAssetModel::storeSpriteSheet(const platform::Bitmap& newAppUISprite, const core::Xml& newAppUIXML) {
    atlas = {};
    for (const core::Xml& region : newAppUIXML.children("SubTexture")) {
        const platform::Rect pixels{region.number("x"), region.number("y"), region.number("width"),
                                    region.number("height")};
        atlas.add({newAppUISprite, region.attribute("name"), pixels, region.number("scale", 1),
                   region.number("slice")});
    }
}

const platform::TextureAtlas& QVAssetModel::getNewAppUITextureAtlas() {
    return atlas;
}

void AppAssetModel::createFonts() {
    platform::registerFont("buttonFont", embeddedButtonFont());
    platform::registerFont("lightFont", embeddedLightFont());
    model::QVAppModel::getInstance().uiConfig = core::Xml::parse(embeddedLayout());
}

} // namespace rummy::ui

/*
 * Keeps the one atlas behind static functions, and hands the embedded fonts and layout to the
 * platform and the application model.
 */
#include "ui/assets/QVAssetModel.h"

#include "core/Atlas.h"
#include "model/QVAppModel.h"
#include "platform/display/TextFormat.h"
#include "ui/EmbeddedData.h"

namespace rummy::ui {
namespace {

// Handed out by reference and assigned over in place, so a reference taken before a sheet is
// stored sees the new regions.
platform::TextureAtlas atlas;

} // namespace

void QVAssetModel::storeSpriteSheet(const platform::Bitmap& newAppUISprite, const core::Xml& newAppUIXML) {
    atlas = core::cutAtlas(newAppUISprite, newAppUIXML);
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

/*
 * Asks the device for its position, has a geocoder name the place, and lets the state found there
 * decide whether play is allowed. The steps are chained by callbacks: permission starts the
 * updates, the first update with a position sends the request and ends the use of the source, and
 * the reply writes the verdict to `Global` and the address to the application model. A refused
 * permission or a missing source ends the check early with a refusal. Whichever way it ends,
 * LOCATION_CHECK_ENDED is raised last.
 */
#include "app/LocationCheck.h"

#include "core/Deployment.h"
#include "core/Global.h"
#include "core/Lib.h"
#include "core/Log.h"
#include "model/QVAppModel.h"
#include "model/events/AppControlEvent.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"

#include <fmt/format.h>

#include <algorithm>

namespace rummy::app {
namespace {

using namespace core;
using model::AppControlEvent;
using platform::PositionSource;

// Compared exactly with the geocoder's long name, so a spelling matches only if it is listed here.
constexpr std::string_view BLOCKED_STATES[] = {"Telangana", "telangana"};

// The timestamp makes each request differ and the header tells caches to stay out of it, so that
// an old answer is not served for a new position.
platform::HttpRequest geocoderRequest(const platform::Position& position) {
    auto request = platform::HttpRequest::postForm(
        fmt::format("{}/maps/api/geocode/json?latlng={},{}", Deployment::current().geocoder,
                    numberText(position.latitude), numberText(position.longitude)),
        {{"nocache", numberText(Lib::getTimeStamp())}});
    request.headers.emplace_back("pragma", "no-cache");
    return request;
}

/// Stores the place's address and postal code, and gives its state: empty when it names none, and nothing
/// when the place cannot be read.
std::optional<std::string> storePlace(const Json& place) {
    auto& model = model::QVAppModel::getInstance();
    // Stored before the components are looked at, so a place without them still leaves its
    // address.
    if (place.is_object())
        model.geoAddress = textAt(place, "formatted_address");
    const Json& components = member(place, "address_components");
    if (!components.is_array())
        return std::nullopt;

    std::string state;
    for (const Json& component : components) {
        const auto types = toTexts(member(component, "types"));
        // A component can carry several types at once, so the wanted one is searched for among
        // them.
        const auto isA = [&](std::string_view type) { return std::ranges::count(types, type) > 0; };
        if (isA("country"))
            Log::LogMessage("DEV country " + textAt(component, "long_name"));
        else if (isA("administrative_area_level_1"))
            state = textAt(component, "long_name");
        else if (isA("postal_code"))
            model.geoPostalCode = textAt(component, "long_name");
    }
    return state;
}

} // namespace

void LocationCheck::checkForLocationService() {
    _source = platform::Device::current().makePositionSource();
    if (!_source) {
        Global::IS_GEOLOCATION_MUTED = true;
        Global::ISALLOWED_INTHIS_LOCATION = false;
        finish(false);
        Log::LogMessage("DEV Geolocation is not supported in your device");
        return;
    }
    // Both listeners are attached before `followPermission` asks for updates, so the first one
    // cannot be missed.
    listen(*_source, PositionSource::UPDATE,
           [this](const std::optional<platform::Position>& position) { onPosition(position); });
    listen(*_source, PositionSource::STATUS, [this] { onPermissionChange(); });
    followPermission();
}

void LocationCheck::followPermission() {
    Global::IS_GEOLOCATION_MUTED = _source->isMuted();
    // A refused source is kept, so that a later permission resumes the check.
    if (Global::IS_GEOLOCATION_MUTED)
        finish(false);
    else
        _source->requestUpdates(1s);
}

void LocationCheck::onPermissionChange() {
    const bool isMuted = _source->isMuted();
    Log::LogMessage(fmt::format("Geostatus handler status : {}", isMuted));
    // A refusal that was already announced is not announced again. A change from allowed to muted
    // does go on, and ends in `finish(false)`.
    if (isMuted && Global::IS_GEOLOCATION_MUTED)
        return;
    followPermission();
    if (!isMuted)
        _controller.dispatch(AppControlEvent::HANDLE_GEO_STATUS_HANDLER);
}

void LocationCheck::onPosition(const std::optional<platform::Position>& position) {
    Log::LogMessage("DEV Event Update");
    // Without a fix yet, nothing is known: the next update may bring one.
    if (!position)
        return;
    Log::LogMessage("DEV location openHandler ");
    platform::Network::current().send(
        *this, geocoderRequest(*position),
        [this](const platform::HttpResponse& reply) { onGeocoderReply(reply); });
    // One position is enough. Without this each further update would send another request.
    _source.reset();
}

void LocationCheck::onGeocoderReply(const platform::HttpResponse& response) {
    Log::LogMessage(response.failure ? "DEV location ioErrorHandler " + *response.failure
                                     : fmt::format("DEV location httpStatusHandler {}", response.status));
    // A failed request leaves the flags as they were and sends no location message. A reply that
    // comes after play was allowed changes nothing either.
    if (response.failure || Global::ISALLOWED_INTHIS_LOCATION) {
        _controller.dispatch(AppControlEvent::LOCATION_CHECK_ENDED);
        return;
    }
    Log::LogMessage("DEV oncomplete handler");
    const Json reply = parseJson(response.body).value_or(Json());
    const auto state = storePlace(element(member(reply, "results"), 0));
    if (state)
        Global::IS_IN_BLOCKED_STATE = std::ranges::count(BLOCKED_STATES, *state) > 0;
    else
        Log::LogMessage("Exception !!  oncomplete debugStr :no address components");
    // "Kerala" gives true and "Telangana" false. An unreadable place gives false too, but leaves
    // `IS_IN_BLOCKED_STATE` at its earlier value.
    Global::ISALLOWED_INTHIS_LOCATION = state && !Global::IS_IN_BLOCKED_STATE;
    finish(Global::ISALLOWED_INTHIS_LOCATION);
}

void LocationCheck::finish(bool isAllowed) {
    _controller.dispatch(AppControlEvent::HANDLE_LOCATION_MESSAGES, isAllowed);
    _controller.dispatch(AppControlEvent::LOCATION_CHECK_ENDED);
}

} // namespace rummy::app

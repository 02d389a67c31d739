# Completes the package: the executable, the signed game module and each skin's list of game files.

# The addresses in the lists follow the deployment file.
set(deployment_file ${PROJECT_SOURCE_DIR}/assets/deployment.xml)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${deployment_file})
file(READ ${deployment_file} deployment)
string(REGEX REPLACE ".*<AssetServer>([^<]*)<.*" "\\1" asset_server "${deployment}")
string(REGEX REPLACE ".*<DownloadLink>([^<]*)<.*" "\\1" download_link "${deployment}")
file(GLOB skin_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/skins/*.xml)
foreach(skin_file IN LISTS skin_files)
    cmake_path(GET skin_file STEM skin)
    configure_file(${PROJECT_SOURCE_DIR}/assets/config/version.xml.in ${RUMMY_PACKAGE_DIR}/${skin}/version.xml @ONLY)
endforeach()

set(signing_key ${RUMMY_SIGNING_KEY})
if(NOT signing_key)
    set(signing_key ${PROJECT_BINARY_DIR}/development.key)
    add_custom_command(OUTPUT ${signing_key} COMMAND module_signer keygen ${signing_key} VERBATIM)
endif()

set(public_key ${PROJECT_BINARY_DIR}/generated/PublicKey.inc)
add_custom_command(OUTPUT ${public_key}
    COMMAND module_signer public ${signing_key} ${public_key}
    DEPENDS ${signing_key} VERBATIM)

add_executable(rummy ${PROJECT_SOURCE_DIR}/src/launcher/main.cpp ${public_key})
set_target_properties(rummy PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RUMMY_PACKAGE_DIR})
target_include_directories(rummy PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(rummy PRIVATE
    RUMMY_APP_VERSION="${PROJECT_VERSION}" RUMMY_SKIN="${RUMMY_SKIN}" RUMMY_APP_TYPE="${RUMMY_APP_TYPE}")
target_link_libraries(rummy PRIVATE rummy_launcher)

# Shows the web pages, each in a process of its own, so that a closed page gives back all that the browser
# engine held.
add_executable(rummy-page ${PROJECT_SOURCE_DIR}/src/platform/web/main.cpp)
set_target_properties(rummy-page PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RUMMY_PACKAGE_DIR})
target_link_libraries(rummy-page PRIVATE rummy_shared)

add_library(rummy_module MODULE ${PROJECT_SOURCE_DIR}/src/app/ModuleEntry.cpp)
target_link_libraries(rummy_module PRIVATE rummy_app)
target_link_options(rummy_module PRIVATE LINKER:--no-undefined LINKER:-Bsymbolic-functions
    LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/ModuleExports.map)
set_property(TARGET rummy_module APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/ModuleExports.map)
# It is loaded into a launcher that has the shared library already.
set_target_properties(rummy_module PROPERTIES SKIP_BUILD_RPATH ON)

# Without a named interface each change makes a new one, so that the next start replaces the stored game files.
set(build_files $<TARGET_FILE:rummy_shared> $<TARGET_FILE:rummy_module> ${RUMMY_ASSET_FILES})
if(RUMMY_SHELL_INTERFACE)
    set(interface --interface ${RUMMY_SHELL_INTERFACE})
else()
    set(interface --interface-of ${build_files})
endif()
# An optimised module is shipped without its symbol tables, which the loader would otherwise read and hash.
set(shipped_module $<TARGET_FILE:rummy_module>)
set(strip_module "")
if(CMAKE_BUILD_TYPE STREQUAL "Release")
    set(shipped_module ${PROJECT_BINARY_DIR}/RummyApp.stripped.so)
    set(strip_module COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${shipped_module} $<TARGET_FILE:rummy_module>)
endif()
set(signed_module ${RUMMY_PACKAGE_DIR}/common/RummyApp.so)
add_custom_command(OUTPUT ${signed_module}
    ${strip_module}
    COMMAND module_signer sign ${signing_key} ${shipped_module} ${signed_module} ${RUMMY_MODULE_VERSION}
        ${interface}
    DEPENDS module_signer ${signing_key} rummy_shared rummy_module assets ${RUMMY_ASSET_FILES}
    COMMENT "Signing common/RummyApp.so" VERBATIM)

add_custom_target(package_app ALL DEPENDS ${signed_module})
add_dependencies(package_app rummy rummy-page assets)

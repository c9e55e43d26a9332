set(CRUMBFALL_ART_CACHE ${PROJECT_BINARY_DIR}/art-cache CACHE PATH "Keeps rasterised art; builds may share it")

set(built_resources ${PROJECT_BINARY_DIR}/resources)
set(installed_resources share/crumbfall/resources)
set_property(SOURCE engine/resources/Resources.cpp
    PROPERTY COMPILE_DEFINITIONS CRUMBFALL_INSTALLED_RESOURCES="${installed_resources}")

# The list is an input too, so that removing an asset counts as a change.
file(GLOB_RECURSE assets CONFIGURE_DEPENDS Assets/*.svg Assets/*.json Assets/*.txt Assets/*.ogg)
file(CONFIGURE OUTPUT assets.list CONTENT "${assets}")

set(pack_command pack ${PROJECT_SOURCE_DIR}/Assets ${built_resources} --cache ${CRUMBFALL_ART_CACHE})
add_custom_command(
    OUTPUT resources.stamp
    BYPRODUCTS ${built_resources}/.packed
    COMMAND ${pack_command}
    COMMAND ${CMAKE_COMMAND} -E touch resources.stamp
    DEPENDS pack ${assets} ${PROJECT_BINARY_DIR}/assets.list
    COMMENT "Packing the assets"
    VERBATIM)
add_custom_target(pack_assets ALL DEPENDS resources.stamp)

# Whatever links `resources` finds them packed when it runs.
add_library(resources INTERFACE)
add_dependencies(resources pack_assets)

add_custom_target(atlas_pictures COMMAND ${pack_command} --png ${PROJECT_BINARY_DIR}/atlas-pictures VERBATIM)
add_dependencies(atlas_pictures pack_assets)

install(DIRECTORY ${built_resources}/ DESTINATION ${installed_resources} PATTERN .packed EXCLUDE)

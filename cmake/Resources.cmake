set(installed_resources share/crumbfall/resources)
set_property(SOURCE engine/resources/Resources.cpp
    PROPERTY COMPILE_DEFINITIONS CRUMBFALL_INSTALLED_RESOURCES="${installed_resources}")

# Whatever links `resources` has them packed from Assets/ before it runs.
add_library(resources INTERFACE)

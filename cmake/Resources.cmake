# Whatever links `resources` has them packed from Assets/ before it runs.
add_library(resources INTERFACE)

# The game as a web page: index.html, the wasm and the packed content in build/web/site.
# The libraries come from scripts/web/libraries.sh, named by CMAKE_PREFIX_PATH and
# CMAKE_FIND_ROOT_PATH.
set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
set(SITE_DIR ${CMAKE_BINARY_DIR}/site)

# The coroutines' symmetric transfer is a wasm tail call.
add_compile_options(-mtail-call)
add_link_options(-mtail-call)
# The compiler's C++ library predates parts of C++20 that the game uses; the shims add them.
include_directories(BEFORE SYSTEM ${WEB_DIR}/shim)
add_compile_options(-Wno-deprecated-experimental-coroutine)

find_package(Threads REQUIRED)  # named by the text libraries' packages
find_package(SQLite3 REQUIRED)
find_package(PNG REQUIRED)
find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
find_package(PkgConfig REQUIRED)
pkg_check_modules(TEXT REQUIRED IMPORTED_TARGET fribidi harfbuzz)
# The JSON library is headers only; a copy keeps the host's other headers off the path.
file(COPY /usr/include/nlohmann DESTINATION ${CMAKE_BINARY_DIR}/json-include)
add_library(json INTERFACE)
target_include_directories(json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/json-include)

file(GLOB_RECURSE ENGINE_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
list(FILTER ENGINE_SOURCES EXCLUDE REGEX "/src/platform/(sdl/|curl/|web/Page)")
add_library(engine STATIC ${ENGINE_SOURCES})
target_include_directories(engine PUBLIC src)
target_link_libraries(engine PUBLIC SQLite::SQLite3 json)
town_warnings(engine)

set(GAME_DIRS flow quests dialogue characters economy fastfood gifts sidestory notes text scene content
    app autoplay)
set(GAME_SOURCES)
foreach(dir IN LISTS GAME_DIRS)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS src/${dir}/*.cpp)
  list(APPEND GAME_SOURCES ${found})
endforeach()
list(FILTER GAME_SOURCES EXCLUDE REGEX "/src/app/(main|WindowLoader|WebMain)\\.cpp$")
add_library(game STATIC ${GAME_SOURCES})
target_link_libraries(game PUBLIC engine json)
target_compile_definitions(game PUBLIC TOWN_CONTENT_DIR="/content")
town_warnings(game)

# The window module is linked in: a page loads no libraries of its own.
file(GLOB_RECURSE FRONTEND_SOURCES CONFIGURE_DEPENDS src/platform/sdl/*.cpp
     src/platform/web/Page*.cpp)
add_library(frontend STATIC ${FRONTEND_SOURCES})
target_link_libraries(frontend PUBLIC engine SDL2_ttf::SDL2_ttf-static
                      SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static
                      SDL2::SDL2-static PNG::PNG PkgConfig::TEXT)
town_warnings(frontend)

include(cmake/voices.cmake)

# The content packed into the page: the game's own unless told (a copy with another gift
# service, say).
set(TOWN_WEB_CONTENT ${CMAKE_SOURCE_DIR}/content CACHE PATH "The content folder the page packs")
set(FONTS /usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf
          /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf)
file(GLOB_RECURSE CONTENT_FILES CONFIGURE_DEPENDS ${TOWN_WEB_CONTENT}/*)
set(PAGE_FILES ${WEB_DIR}/page/shell.html ${WEB_DIR}/page/pre.js ${WEB_DIR}/page/library_funcs.json
               ${WEB_DIR}/page/icon.svg ${WEB_DIR}/page/manifest.json ${WEB_DIR}/page/sw.js.in
               ${WEB_DIR}/page/finish.cmake)
add_executable(town src/app/WebMain.cpp)
add_dependencies(town voices)
target_link_libraries(town PRIVATE game frontend)
town_warnings(town)
set(PACKED "--preload-file ${TOWN_WEB_CONTENT}@/content")
foreach(font IN LISTS FONTS)
  string(APPEND PACKED " --preload-file ${font}@${font}")
endforeach()
set_target_properties(town PROPERTIES OUTPUT_NAME index SUFFIX ".html"
  RUNTIME_OUTPUT_DIRECTORY ${SITE_DIR}
  LINK_DEPENDS "${PAGE_FILES};${CONTENT_FILES};${CMAKE_BINARY_DIR}/voices.stamp")
# SDL's sound needs two library functions that its own port would add; the `$` in their
# names do not survive the generator's quoting inline, hence the file.
target_link_options(town PRIVATE
  "SHELL:${PACKED}"
  "SHELL:--shell-file ${WEB_DIR}/page/shell.html"
  "SHELL:--pre-js ${WEB_DIR}/page/pre.js"
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${WEB_DIR}/page/library_funcs.json"
  -sFETCH=1 -lidbfs.js -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=134217728
  -sMINIFY_HTML=0 -sENVIRONMENT=web)
# The page's other files, the service worker's list, and the compressed copies served.
find_program(RSVG rsvg-convert REQUIRED)
add_custom_command(TARGET town POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DSITE=${SITE_DIR} -DPAGE=${WEB_DIR}/page -DRSVG=${RSVG}
          -P ${WEB_DIR}/page/finish.cmake
  VERBATIM)

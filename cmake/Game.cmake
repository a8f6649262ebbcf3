# The game's folders, as floors (cmake/Floors.cmake; the layering check keeps
# their includes one-way), build into one library.
include(${CMAKE_SOURCE_DIR}/cmake/Floors.cmake)
set(CASETOWN_GAME_DIRS ${CASETOWN_FLOORS})
set(game_sources "")
foreach(d ${CASETOWN_GAME_DIRS})
  file(GLOB_RECURSE s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
  list(APPEND game_sources ${s})
endforeach()
# Debug tools (the debug console, keyboard cheats, the level-skip panel, the
# finger cursor, the clue test scene) live in game/debug/, with what play and
# the town hand them in services/debug/, the live-operations demo pages in
# liveops/debug/, and the porting layer's debug panel, switches and fake advert
# displays in platform_sdk/debug/; they exist only in debug builds: on by
# default, off for Release (-DCASETOWN_DEBUG_TOOLS=OFF
# or ON overrides).
if(CMAKE_BUILD_TYPE STREQUAL "Release")
  set(debug_tools_default OFF)
else()
  set(debug_tools_default ON)
endif()
option(CASETOWN_DEBUG_TOOLS "Build the debug tools into the game" ${debug_tools_default})
if(NOT CASETOWN_DEBUG_TOOLS)
  list(FILTER game_sources EXCLUDE REGEX "/(game|services|liveops|platform_sdk)/debug/")
endif()
add_library(casetown_game STATIC ${game_sources} ${CMAKE_SOURCE_DIR}/cmake/GameLibrary.cpp)
target_include_directories(casetown_game PUBLIC ${CMAKE_SOURCE_DIR})
# The porting layer's transport: libcurl and zlib; its picture download decodes
# through the engine's SDL side.
find_package(CURL REQUIRED)
find_package(ZLIB REQUIRED)
target_link_libraries(casetown_game PUBLIC casetown_engine casetown_engine_sdl casetown_sdk CURL::libcurl ZLIB::ZLIB)
# The porting layer's log lines are compiled in.
target_compile_definitions(casetown_game PUBLIC DEV_LOG_ENABLE)
if(CASETOWN_DEBUG_TOOLS)
  target_compile_definitions(casetown_game PUBLIC CASETOWN_DEBUG_TOOLS=1)
else()
  target_compile_definitions(casetown_game PUBLIC CASETOWN_DEBUG_TOOLS=0)
endif()
casetown_warnings(casetown_game)
casetown_pch(casetown_game)

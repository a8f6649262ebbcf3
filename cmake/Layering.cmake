# engine/ and sdk/ must not reach into game code: their include path only holds
# themselves (through a staging folder). The check fails the build on any
# quoted include against the layers: engine/ or sdk/ reaching out, or a game
# folder including a floor above its own (cmake/Floors.cmake).
set(CASETOWN_ENGINE_INCLUDE ${CMAKE_BINARY_DIR}/include_engine)
file(MAKE_DIRECTORY ${CASETOWN_ENGINE_INCLUDE})
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/engine ${CASETOWN_ENGINE_INCLUDE}/engine SYMBOLIC)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/sdk ${CASETOWN_ENGINE_INCLUDE}/sdk SYMBOLIC)

add_custom_target(check_layering
  COMMAND ${CMAKE_COMMAND} -DROOT=${CMAKE_SOURCE_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/CheckLayering.cmake
  COMMENT "Checking that includes follow the layers")

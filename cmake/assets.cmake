# The assets are staged beside bin/ exactly as they are installed, so a program finds them in one way.
set(LODGE_STAGED_ASSETS ${CMAKE_BINARY_DIR}/share/game-lodge)

file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
add_custom_command(
  OUTPUT assets.stamp
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/assets -DTARGET=${LODGE_STAGED_ASSETS}
          -P ${CMAKE_CURRENT_LIST_DIR}/stage_assets.cmake
  COMMAND ${CMAKE_COMMAND} -E touch assets.stamp
  DEPENDS ${asset_files} ${CMAKE_CURRENT_LIST_DIR}/stage_assets.cmake
  COMMENT "Staging assets")
add_custom_target(lodge_assets ALL DEPENDS assets.stamp)

install(DIRECTORY ${LODGE_STAGED_ASSETS} DESTINATION share)

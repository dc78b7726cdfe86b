# Voices: every dialogue line that names a clip the content lacks is murmured (sox) and read
# aloud (espeak-ng) from its text, before anything reads the content; unchanged lines are not
# voiced again. The desktop and the page both take their content from here.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB DIALOGUE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/content/dialogues/*.json)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/voices.stamp
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/audio/voices.py ${CMAKE_SOURCE_DIR}/content
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/voices.stamp
  DEPENDS ${DIALOGUE_FILES} ${CMAKE_SOURCE_DIR}/tools/audio/voices.py
          ${CMAKE_SOURCE_DIR}/tools/audio/syllables.py
  COMMENT "Speaking the dialogue lines that have no voice clip yet" VERBATIM)
add_custom_target(voices ALL DEPENDS ${CMAKE_BINARY_DIR}/voices.stamp)

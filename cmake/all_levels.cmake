# cmake -D FOLDER=<of the level files> -D OUTPUT=<file> -P all_levels.cmake
#
# Joins the level files into one JSON array, in order, giving each its file's number as "levelId". Each
# level takes one line, so that the game can find it without parsing the others.
file(GLOB names RELATIVE "${FOLDER}" "${FOLDER}/Level *.json")
list(SORT names COMPARE NATURAL)

set(text "[")
set(separator "")
set(id 1)
foreach(name IN LISTS names)
  # The game finds a level by its place in the array, so the array ends at the first gap.
  if(NOT name STREQUAL "Level ${id}.json")
    message(WARNING "${name} is left out of ${OUTPUT}: expected Level ${id}.json")
    continue()
  endif()
  file(READ "${FOLDER}/${name}" level)
  string(JSON type ERROR_VARIABLE error TYPE "${level}" board)
  if(error)
    message(FATAL_ERROR "${name}: ${error}")
  endif()
  string(REGEX REPLACE "[\r\n]" "" level "${level}")
  string(REGEX REPLACE "}[ \t]*$" ",\"levelId\":${id}}" level "${level}")
  string(APPEND text "${separator}\n${level}")
  set(separator ",")
  math(EXPR id "${id} + 1")
endforeach()
file(WRITE "${OUTPUT}" "${text}\n]\n")

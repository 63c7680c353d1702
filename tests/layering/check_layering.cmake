# The layering rules, checked against the sources and the declared libraries:
#  - nothing outside src/app includes a header of app/ or names the main window;
#  - a logic library, and a logic test runner, links no Qt Gui, no Qt Widgets and no widget
#    library (so logic never needs a window, and its tests prove it).
# Run by ctest as: cmake -DSOURCE_DIR=... -DTARGETS_FILE=... -P check_layering.cmake
cmake_minimum_required(VERSION 3.25)

set(problems "")

file(GLOB_RECURSE sources RELATIVE "${SOURCE_DIR}/src" "${SOURCE_DIR}/src/*.h" "${SOURCE_DIR}/src/*.cpp")
foreach(source IN LISTS sources)
  if(source MATCHES "^app/")
    continue()
  endif()
  file(STRINGS "${SOURCE_DIR}/src/${source}" lines REGEX "#include[ \t]*[\"<]app/|MainWindow")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND problems "src/${source}: outside app/: ${line}\n")
  endforeach()
endforeach()

# Each line of the targets file: "<kind> <target>: <direct link libraries, ;-separated>".
file(STRINGS "${TARGETS_FILE}" entries)
list(LENGTH entries count)
if(count EQUAL 0)
  string(APPEND problems "${TARGETS_FILE} lists no libraries\n")
endif()
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^([a-z-]+) ([A-Za-z0-9_]+): ?(.*)$")
    string(APPEND problems "unreadable line in ${TARGETS_FILE}: ${entry}\n")
    continue()
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(target "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" links "${CMAKE_MATCH_3}")
  foreach(link IN LISTS links)
    if(link MATCHES "Qt6::(Gui|Widgets|Test)$|_widgets$|^pm_app$")
      string(APPEND problems "${kind} ${target} links ${link}\n")
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layering rules broken:\n${problems}")
endif()
list(LENGTH sources files)
message(STATUS "Layering holds: ${files} source files, ${count} logic targets checked")

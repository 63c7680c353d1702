# The layering check, seen failing: each violation below is planted, one at a time, in a copy of
# src/ (or of the targets file), and the check must fail naming it. The copy holds whatever the real
# tree holds, so each case also looks for its own line in the check's report, not just a failure.
# Run by ctest as: cmake -DSOURCE_DIR=<checkout> -DTARGETS_FILE=<build>/layering_targets.cmake
# -DWORK_DIR=<scratch folder> -P plant_violations.cmake
cmake_minimum_required(VERSION 3.25)

set(check "${CMAKE_CURRENT_LIST_DIR}/check_layering.cmake")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
file(COPY "${SOURCE_DIR}/src" DESTINATION "${WORK_DIR}" FILES_MATCHING
     PATTERN "*.h" PATTERN "*.cpp" PATTERN "CMakeLists.txt")
set(planted_targets "${WORK_DIR}/layering_targets.cmake")

set(failures "")

# Runs the check over the copy; it must fail, and one line of its report must hold every piece of
# expected (a list) in that order.
function(expect_caught name targets_file)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -DTARGETS_FILE=${targets_file} -P ${check}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  set(pattern "")
  foreach(piece IN LISTS ARGN)
    string(REGEX REPLACE "[][\\\\.*+?^$(){}|]" "\\\\\\0" piece "${piece}")
    string(APPEND pattern "${piece}[^\n]*")
  endforeach()
  if(result EQUAL 0)
    set(failures "${failures}${name}: the check passed\n" PARENT_SCOPE)
  elseif(NOT output MATCHES "(^|\n)[ \t]*${pattern}")
    set(failures "${failures}${name}: the check failed without naming it:\n${output}\n" PARENT_SCOPE)
  endif()
endfunction()

# Adds line at the top of src/<file> in the copy, runs the check, and puts the file back.
function(plant_source name file line)
  set(path "${WORK_DIR}/src/${file}")
  if(NOT EXISTS "${path}")
    message(FATAL_ERROR "${name}: src/${file} is not in the sources to plant into")
  endif()
  file(READ "${path}" original)
  file(WRITE "${path}" "${line}\n${original}")
  expect_caught("${name}" "${TARGETS_FILE}" ${ARGN})
  file(WRITE "${path}" "${original}")
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Appends CMake lines to a copy of the targets file and runs the check with it.
function(plant_target name lines)
  file(READ "${TARGETS_FILE}" original)
  file(WRITE "${planted_targets}" "${original}${lines}\n")
  expect_caught("${name}" "${planted_targets}" ${ARGN})
  set(failures "${failures}" PARENT_SCOPE)
endfunction()

# Includes that reach past what the including target links.
plant_source("a relative path into app/" find/find_controller.cpp [[#include "../app/main_window.h"]]
             "src/find/find_controller.cpp: " [[#include "../app/main_window.h"]] "app/ is not linked by pm_find")
plant_source("blanks after the #" find/replace_controller.cpp [[#  include "app/application.h"]]
             "src/find/replace_controller.cpp: " [[#  include "app/application.h"]] "app/ is not linked by pm_find")
plant_source("angle brackets around a project folder" find/text_search.cpp [[#include <app/application.h>]]
             "src/find/text_search.cpp: " [[#include <app/application.h>]] "app/ is not linked by pm_find")
plant_source("a folder the target does not link" core/day_stamp.cpp [[#include "settings/settings.h"]]
             "src/core/day_stamp.cpp: " [[#include "settings/settings.h"]] "settings/ is not linked by pm_core")
plant_source("a continued line" core/line_counter.cpp "#\\\ninclude \"documents/writing_session.h\""
             "src/core/line_counter.cpp: " "documents/ is not linked by pm_core")
plant_source("a comment between # and include" find/search_step.cpp [[#/* */include "app/theme.h"]]
             "src/find/search_step.cpp: " "app/ is not linked by pm_find")
plant_source("a comment before the #" find/find_controller.h [[/* the window */ #include "app/main_window.h"]]
             "src/find/find_controller.h: " "app/ is not linked by pm_find")
plant_source("the # spelled as a digraph" core/gbk_codec.cpp [[%:include "documents/writing_session.h"]]
             "src/core/gbk_codec.cpp: " [[%:include "documents/writing_session.h"]] "documents/ is not linked by pm_core")
plant_source("a header without a source of its own" find/search_memory.h [[#include "audio/wav_header.h"]]
             "src/find/search_memory.h: " [[#include "audio/wav_header.h"]] "audio/ is not linked by pm_find")

# The system's own headers and questions outside platform/.
plant_source("a POSIX header outside platform/" find/text_search.cpp [[#include <unistd.h>]]
             "src/find/text_search.cpp: " [[#include <unistd.h>]] "only src/platform includes the system's own headers")
plant_source("a POSIX header in quotes" transfer/received_title.cpp [[#include "sys/stat.h"]]
             "src/transfer/received_title.cpp: " [[#include "sys/stat.h"]] "only src/platform includes")
plant_source("an X11 header" aids/name_generator.cpp [[#include <X11/Xlib.h>]]
             "src/aids/name_generator.cpp: " [[#include <X11/Xlib.h>]] "only src/platform includes")
plant_source("a test for the system" find/text_search.cpp "#if defined(Q_OS_WIN)\n#endif"
             "src/find/text_search.cpp: " [[#if defined(Q_OS_WIN)]] "only src/platform asks which system")

# The main window named outside app/.
plant_source("the main window named outside app/" find/search_commands.cpp "class MainWindow;"
             "src/find/search_commands.cpp: names MainWindow outside src/app")

# Libraries and their links.
plant_target("a logic library linking Qt Widgets" "list(APPEND pm_find_LINKS Qt6::Widgets)"
             "pm_find: a logic library links Qt6::Widgets")
plant_target("a logic library reaching a widget library through a PUBLIC link"
             "list(APPEND pm_points_INTERFACE pm_settings_widgets)"
             "pm_aids: a logic library links pm_settings_widgets")
plant_target("a logic test linking a widget library" "list(APPEND test_find_LINKS pm_find_widgets)"
             "test_find: a logic test links pm_find_widgets")
plant_target("two folders linking each other" "list(APPEND pm_documents_LINKS pm_statistics)"
             "pm_documents: links pm_statistics of statistics/, which links back into documents/")
plant_target("a library nobody declared"
             "list(APPEND PENMOOR_TARGETS pm_stray)\nset(pm_stray_KIND unregistered)\nset(pm_stray_FOLDER find)\nset(pm_stray_SOURCES find/text_search.cpp)"
             "pm_stray: a library built from src/find that is not declared")

if(failures)
  message(FATAL_ERROR "The layering check missed:\n${failures}")
endif()
message(STATUS "The layering check caught every planted violation")

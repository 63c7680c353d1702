# The layering rules, checked against the sources and the libraries declared in src/:
#  - every library built from src/ is declared by penmoor_logic_library, penmoor_devices_library
#    or penmoor_widgets_library;
#  - a source includes headers only from its own folder and from the folders of the libraries its
#    target links, directly or through their PUBLIC links. Relative paths ("../app/x.h"), blanks
#    after the "#", angle brackets and continued lines are all read as the compiler reads them;
#  - no two folders' libraries link each other (the folders stand in layers);
#  - a logic library links no Qt module but Core, and no widget, device or program target; a
#    device library links no Qt Widgets and no widget library; a logic test runner links no Qt Gui,
#    Widgets or Test and no widget library (so logic never needs a window, and its tests prove it);
#  - only src/platform includes the system's own headers (POSIX, X11, xcb, Windows) or asks which
#    operating system it is built for;
#  - nothing outside src/app names the main window.
# Run by ctest as: cmake -DSOURCE_DIR=<checkout> -DTARGETS_FILE=<build>/layering_targets.cmake -P
# check_layering.cmake. The targets file is written by tests/CMakeLists.txt; each problem is one
# line of the failure, starting with the file or target it is about.
cmake_minimum_required(VERSION 3.25)

set(src "${SOURCE_DIR}/src")
set(problems "")
macro(problem text)
  string(APPEND problems "  ${text}\n")
endmacro()

include("${TARGETS_FILE}")
list(LENGTH PENMOOR_TARGETS target_count)
if(target_count EQUAL 0)
  problem("${TARGETS_FILE} lists no targets")
endif()

# The folders of src/, each a library's home.
file(GLOB entries RELATIVE "${src}" "${src}/*")
set(project_folders "")
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY "${src}/${entry}")
    list(APPEND project_folders "${entry}")
  endif()
endforeach()

# Everything a target links: its own links, then the PUBLIC links of the project's targets among
# them, and theirs in turn. Only the project's targets are followed; Qt's and the system's
# libraries count as named.
function(link_closure target out)
  set(closure "")
  set(pending ${${target}_LINKS})
  while(pending)
    list(POP_FRONT pending link)
    if(link IN_LIST closure)
      continue()
    endif()
    list(APPEND closure "${link}")
    if(DEFINED ${link}_KIND)
      list(APPEND pending ${${link}_INTERFACE})
    endif()
  endwhile()
  set(${out} "${closure}" PARENT_SCOPE)
endfunction()

# Link rules and each target's allowed folders.
foreach(target IN LISTS PENMOOR_TARGETS)
  set(kind "${${target}_KIND}")
  if(kind STREQUAL "unregistered")
    problem("${target}: a library built from src/${${target}_FOLDER} that is not declared by penmoor_logic_library, penmoor_devices_library or penmoor_widgets_library")
  endif()
  link_closure(${target} closure)
  set(${target}_ALLOWED "${${target}_FOLDER}")
  foreach(link IN LISTS closure)
    if(DEFINED ${link}_KIND)
      list(APPEND ${target}_ALLOWED "${${link}_FOLDER}")
    endif()
    set(linked_kind "${${link}_KIND}")
    if(kind STREQUAL "logic")
      if((link MATCHES "^Qt6?::" AND NOT link MATCHES "^Qt6?::Core$") OR linked_kind MATCHES "^(widgets|devices|program|unregistered)$")
        problem("${target}: a logic library links ${link}")
      endif()
    elseif(kind STREQUAL "devices")
      if(link MATCHES "^Qt6?::Widgets$" OR linked_kind MATCHES "^(widgets|program|unregistered)$")
        problem("${target}: a device library links ${link}")
      endif()
    elseif(kind STREQUAL "logic-test")
      if(link MATCHES "^Qt6?::(Gui|Widgets|Test)$" OR linked_kind MATCHES "^(widgets|program)$")
        problem("${target}: a logic test links ${link}")
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES ${target}_ALLOWED)
  set(${target}_CLOSURE "${closure}")
endforeach()

# Folders stand in layers: a folder whose library links another folder's is never linked back
# by it, or the two could include each other.
foreach(target IN LISTS PENMOOR_TARGETS)
  set(folder "${${target}_FOLDER}")
  if(${target}_KIND MATCHES "^(logic-test|test-support)$")
    continue()
  endif()
  foreach(link IN LISTS ${target}_CLOSURE)
    if(DEFINED ${link}_KIND AND NOT ${link}_FOLDER STREQUAL folder AND folder IN_LIST ${link}_ALLOWED)
      problem("${target}: links ${link} of ${${link}_FOLDER}/, which links back into ${folder}/")
    endif()
  endforeach()
endforeach()

# Which targets each file is checked for: the targets that build it; for a header, the targets
# that build its source; otherwise (a view interface, a source for another system) the folder's
# logic library, or its other library when it has no logic one.
set(built "")
foreach(target IN LISTS PENMOOR_TARGETS)
  foreach(source IN LISTS ${target}_SOURCES)
    if(source MATCHES "^\\$<")
      problem("${target}: a source named through a generator expression cannot be checked: ${source}")
      continue()
    endif()
    string(MAKE_C_IDENTIFIER "${source}" key)
    list(APPEND owners_${key} ${target})
    list(APPEND built "${source}")
  endforeach()
  set(folder "${${target}_FOLDER}")
  set(kind "${${target}_KIND}")
  if(NOT kind MATCHES "^(logic-test|test-support)$" AND (kind STREQUAL "logic" OR NOT DEFINED home_${folder}))
    set(home_${folder} ${target})
  endif()
endforeach()

# The system's own headers, lower case: POSIX, X11 and xcb, Windows and macOS.
set(system_header_pattern "^(sys|x11|xcb|netinet|netinet6|arpa|net|linux|asm|asm-generic|bits|gnu|mach|mach-o|libkern|corefoundation|coreservices|carbon|cocoa|appkit|wayland|dbus|systemd)/|^(unistd|fcntl|pwd|grp|shadow|signal|termios|dirent|dlfcn|pthread|poll|syslog|spawn|semaphore|sched|utime|utmp|utmpx|glob|fnmatch|wordexp|libgen|langinfo|netdb|ifaddrs|sysexits|err|paths|mntent|ftw|aio|mqueue|nl_types|ulimit|wait|pty|crypt|xcb|wayland-client|windows|winbase|winuser|winnt|windef|winerror|winsock|winsock2|ws2tcpip|shlobj|shlobj_core|shellapi|shlwapi|io|direct|process|conio|wincrypt|knownfolders|tchar|objbase|ole2|commctrl|dwmapi|userenv|lmcons|aclapi|sddl)\\.h$")
# The names a build asks to learn which operating system it is for.
set(system_macro_pattern "(^|[^A-Za-z0-9_])(Q_OS_[A-Z0-9_]+|_WIN32|_WIN64|__WIN32__|WIN32|_WINDOWS|__linux__|__linux|linux|__gnu_linux__|__unix__|__unix|unix|__APPLE__|__MACH__|__FreeBSD__|__NetBSD__|__OpenBSD__|__DragonFly__|__ANDROID__|__CYGWIN__|__MINGW32__|__MINGW64__|__HAIKU__|__sun|_POSIX_VERSION)([^A-Za-z0-9_]|$)")

file(GLOB_RECURSE files RELATIVE "${src}" LIST_DIRECTORIES false
     "${src}/*.h" "${src}/*.hh" "${src}/*.hpp" "${src}/*.hxx" "${src}/*.inl" "${src}/*.ipp"
     "${src}/*.c" "${src}/*.cc" "${src}/*.cpp" "${src}/*.cxx")
foreach(file IN LISTS files)
  string(REGEX REPLACE "/.*" "" folder "${file}")
  if(file STREQUAL folder)
    set(folder "")
  endif()

  string(MAKE_C_IDENTIFIER "${file}" key)
  set(checked_for ${owners_${key}})
  if(NOT checked_for)
    string(REGEX REPLACE "\\.[^./]*$" "" stem "${file}")
    foreach(extension IN ITEMS .cpp .cc .cxx .c)
      string(MAKE_C_IDENTIFIER "${stem}${extension}" key)
      list(APPEND checked_for ${owners_${key}})
    endforeach()
  endif()
  if(NOT checked_for AND DEFINED home_${folder})
    set(checked_for ${home_${folder}})
  endif()
  if(NOT checked_for)
    problem("src/${file}: belongs to no library of src/")
  endif()

  file(READ "${src}/${file}" text)
  # As the compiler sees it: continued lines joined, each line ending in a line feed alone. The
  # characters CMake gives a meaning in lists (";", "[", "]") are put out of play first.
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE "\\\n" "" text "${text}")
  string(REPLACE ";" "," text "${text}")
  string(REPLACE "[" "(" text "${text}")
  string(REPLACE "]" ")" text "${text}")
  if(NOT folder STREQUAL "app" AND text MATCHES "MainWindow")
    problem("src/${file}: names MainWindow outside src/app")
  endif()

  # Directives are looked for anywhere, not only at a line's start, so that one behind a comment
  # ("/* */ #include") is seen too; "#" may be spelled "%:" and comments may stand between words.
  # A directive quoted in a comment is taken for a real one: that errs on the safe side.
  set(gap "([ \t]|/\\*([^*]|\\*+[^*/])*\\*+/)*")
  string(REGEX MATCHALL "(#|%:)${gap}(if|ifdef|ifndef|elif|elifdef|elifndef)[^A-Za-z0-9_\n][^\n]*" conditions "${text}")
  foreach(condition IN LISTS conditions)
    if(NOT folder STREQUAL "platform" AND condition MATCHES "${system_macro_pattern}")
      string(STRIP "${condition}" condition)
      problem("src/${file}: ${condition}: only src/platform asks which system it is built for")
    endif()
  endforeach()

  string(REGEX MATCHALL "(#|%:)${gap}include(_next)?${gap}(\"[^\"\n]*\"|<[^>\n]*>|[^\n]*)" directives "${text}")
  foreach(directive IN LISTS directives)
    string(STRIP "${directive}" directive)
    if(directive MATCHES "\"([^\"\n]*)\"$")
      set(quoted TRUE)
    elseif(directive MATCHES "<([^>\n]*)>$")
      set(quoted FALSE)
    else()
      problem("src/${file}: ${directive}: an include through a macro cannot be checked")
      continue()
    endif()
    set(written "${CMAKE_MATCH_1}")

    # Where the compiler finds it: a quoted name first beside the including file, then, like an
    # angle-bracket name, under src/.
    get_filename_component(beside "${src}/${file}" DIRECTORY)
    cmake_path(ABSOLUTE_PATH written BASE_DIRECTORY "${beside}" NORMALIZE OUTPUT_VARIABLE from_beside)
    cmake_path(ABSOLUTE_PATH written BASE_DIRECTORY "${src}" NORMALIZE OUTPUT_VARIABLE from_src)
    if(quoted AND EXISTS "${from_beside}")
      set(found "${from_beside}")
    elseif(EXISTS "${from_src}")
      set(found "${from_src}")
    elseif(quoted AND written MATCHES "(^|/)\\.\\.(/|$)")
      set(found "${from_beside}")  # a missing file named by a relative path still names a folder
    else()
      set(found "${from_src}")
    endif()
    cmake_path(IS_PREFIX src "${found}" NORMALIZE in_src)
    cmake_path(IS_PREFIX SOURCE_DIR "${found}" NORMALIZE in_checkout)
    set(included_folder "")
    if(in_src)
      cmake_path(RELATIVE_PATH found BASE_DIRECTORY "${src}" OUTPUT_VARIABLE relative)
      string(REGEX REPLACE "/.*" "" included_folder "${relative}")
      if(NOT included_folder IN_LIST project_folders)
        if(EXISTS "${found}")
          problem("src/${file}: ${directive}: includes a file outside the folders of src/")
        endif()
        set(included_folder "")
      endif()
    elseif(in_checkout AND EXISTS "${found}")
      problem("src/${file}: ${directive}: reaches outside src/")
    endif()

    if(included_folder)
      foreach(target IN LISTS checked_for)
        if(NOT included_folder IN_LIST ${target}_ALLOWED)
          list(JOIN ${target}_ALLOWED ", " allowed)
          problem("src/${file}: ${directive}: ${included_folder}/ is not linked by ${target}, which may include ${allowed}")
        endif()
      endforeach()
    elseif(NOT folder STREQUAL "platform")
      string(TOLOWER "${written}" lower)
      if(lower MATCHES "${system_header_pattern}")
        problem("src/${file}: ${directive}: only src/platform includes the system's own headers")
      endif()
    endif()
  endforeach()
endforeach()

if(problems)
  message(FATAL_ERROR "Layering rules broken:\n${problems}")
endif()
list(LENGTH files file_count)
message(STATUS "Layering holds: ${file_count} source files, ${target_count} targets checked")

# Run by CPack on the staged files before the package is made: manual pages compressed, and the
# copyright and changelog files Debian wants in /usr/share/doc/penmoor.
file(GLOB_RECURSE staged_pages "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*/share/man/man1/*.1")
if(NOT staged_pages)
  message(FATAL_ERROR "no manual page staged under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}")
endif()
foreach(page IN LISTS staged_pages)
  execute_process(COMMAND gzip -9nf "${page}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "gzip ${page} failed")
  endif()
endforeach()
list(GET staged_pages 0 first_page)
string(REGEX REPLACE "/share/man/man1/[^/]*$" "" usr "${first_page}")

set(doc "${usr}/share/doc/${CPACK_PACKAGE_NAME}")
file(MAKE_DIRECTORY "${doc}")
if(CPACK_PENMOOR_LICENSE STREQUAL "LicenseRef-proprietary")
  set(licence_text " No free licence to use, copy, change or distribute Penmoor has been granted.")
else()
  set(licence_text " See the licence ${CPACK_PENMOOR_LICENSE} (https://spdx.org/licenses/).")
endif()
configure_file("${CPACK_PENMOOR_DEBIAN_DIR}/copyright.in" "${doc}/copyright" @ONLY)

execute_process(COMMAND date -u -R -d "${CPACK_PENMOOR_RELEASE_DATE}" OUTPUT_VARIABLE release_date
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file("${CPACK_PENMOOR_DEBIAN_DIR}/changelog.in" "${doc}/changelog" @ONLY)
execute_process(COMMAND gzip -9nf "${doc}/changelog" COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD "${doc}/copyright" "${doc}/changelog.gz" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

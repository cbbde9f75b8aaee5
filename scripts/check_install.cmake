# Installs the build into a fresh prefix, moves the installed tree elsewhere
# (so that nothing can lean on the build or the source tree), and runs the
# moved binary headless from an unrelated directory. Fails naming what is
# missing or what went wrong. BUILD: the build tree; WORK: a scratch directory;
# HARDENED: the build adds its own hardening flags (TOOP_HARDEN).
file(REMOVE_RECURSE "${WORK}")
set(stage "${WORK}/stage")
set(moved "${WORK}/elsewhere/toop")
set(cwd "${WORK}/somewhere")
file(MAKE_DIRECTORY "${cwd}")

# The install writes its manifest into the build tree: the developer's own
# install's manifest is put back at the end, so that `uninstall` still means it.
set(manifest "${BUILD}/install_manifest.txt")
if(EXISTS "${manifest}")
  file(RENAME "${manifest}" "${WORK}/kept_manifest.txt")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${stage}"
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${err}")
endif()
file(RENAME "${manifest}" "${WORK}/manifest.txt")
if(EXISTS "${WORK}/kept_manifest.txt")
  file(RENAME "${WORK}/kept_manifest.txt" "${manifest}")
endif()

set(expected bin/toop share/toop/content/catalogue.json share/applications/toop.desktop
  share/metainfo/toop.metainfo.xml share/man/man6/toop.6)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/toop.png)
endforeach()
foreach(f ${expected})
  if(NOT EXISTS "${stage}/${f}")
    message(FATAL_ERROR "the install lacks ${f}")
  endif()
endforeach()

# A build with its own hardening shows it in the binary: linked with -z now
# and full RELRO, as a position-independent executable, with the stack
# protector and fortified calls.
find_program(READELF readelf)
if(HARDENED AND READELF)
  execute_process(COMMAND ${READELF} -d -l -h --dyn-syms -W "${stage}/bin/toop" OUTPUT_VARIABLE elf)
  foreach(mark "FLAGS_1[^\n]*NOW" "GNU_RELRO" "Position-Independent Executable" "__stack_chk_fail"
          "__[a-z]+_chk@")
    if(NOT elf MATCHES "${mark}")
      message(FATAL_ERROR "the hardened build's binary lacks ${mark} (readelf)")
    endif()
  endforeach()
endif()

# Both validators are part of the test tools (scripts/setup.sh installs them).
find_program(DESKTOP_VALIDATE desktop-file-validate)
find_program(APPSTREAMCLI appstreamcli)
if(NOT DESKTOP_VALIDATE OR NOT APPSTREAMCLI)
  message(FATAL_ERROR "desktop-file-validate (desktop-file-utils) and appstreamcli (appstream) check the install")
endif()
execute_process(COMMAND ${DESKTOP_VALIDATE} "${stage}/share/applications/toop.desktop"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR out)
  message(FATAL_ERROR "desktop entry: ${out}")
endif()
# Strict: an info or a warning fails. The one finding made a pedantic hint is
# the plain id "toop", as the project owns no domain to build a reverse-DNS id
# from (packaging/README says more).
execute_process(COMMAND ${APPSTREAMCLI} validate --no-net --strict
  --override=cid-desktopapp-is-not-rdns=pedantic "${stage}/share/metainfo/toop.metainfo.xml"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "metainfo: ${out}")
endif()

# The manual page: every option --help lists is in it, and groff (when
# present) lays it out without a warning.
set(manual "${stage}/share/man/man6/toop.6")
execute_process(COMMAND "${stage}/bin/toop" --help OUTPUT_VARIABLE help RESULT_VARIABLE rc)
string(REGEX MATCHALL "--[a-z][a-z-]*" options "${help}")
list(REMOVE_DUPLICATES options)
file(READ "${manual}" page)
foreach(option ${options})
  string(REPLACE "-" "\\\\-" escaped "${option}")
  if(NOT page MATCHES "${escaped}([^a-z\\\\]|\\\\[^-]|$)")  # the whole name, not the start of a longer one
    message(FATAL_ERROR "the manual page does not name ${option}, which --help lists")
  endif()
endforeach()
find_program(GROFF groff)
if(GROFF)
  execute_process(COMMAND ${GROFF} -man -ww -z "${manual}" RESULT_VARIABLE rc ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR out)
    message(FATAL_ERROR "manual page: ${out}")
  endif()
endif()

file(COPY "${stage}/" DESTINATION "${moved}")

# Uninstalling takes away every file and folder the install made, and nothing
# else: a file of someone else's in a shared folder stays, and so does its folder.
file(WRITE "${stage}/share/applications/other.desktop" "")
execute_process(COMMAND ${CMAKE_COMMAND} -DMANIFEST=${WORK}/manifest.txt -P ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE "${stage}" "${stage}/*")
if(NOT rc EQUAL 0 OR NOT left STREQUAL "share;share/applications;share/applications/other.desktop")
  message(FATAL_ERROR "uninstall (exit ${rc}) left: ${left}\n${err}")
endif()
file(REMOVE_RECURSE "${stage}")

# The moved copy plays a few seconds of a match on its own content.
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TOOP_CONTENT
  "${moved}/bin/toop" --headless --scene Court1 --frames 240 --summary --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${cwd}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "\"frames\"")
  message(FATAL_ERROR "the installed binary did not run (exit ${rc}):\n${out}${err}")
endif()

# Without its share/ it finds no content, wherever the sources are: the clear
# error names the places it looked, and the binary reads nothing of the build machine's.
file(RENAME "${moved}/share/toop" "${moved}/share/toop-hidden")
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=TOOP_CONTENT
  "${moved}/bin/toop" --headless --frames 1 --data-dir "${WORK}/data"
  WORKING_DIRECTORY "${cwd}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc EQUAL 0 OR NOT err MATCHES "cannot find the content files \\(looked in ${moved}/share/toop/content")
  message(FATAL_ERROR "without its content the installed binary should stop with a clear error (exit ${rc}):\n${err}")
endif()
# The override still works.
execute_process(COMMAND "${moved}/bin/toop" --headless --frames 1 --data-dir "${WORK}/data"
  --content "${moved}/share/toop-hidden/content"
  WORKING_DIRECTORY "${cwd}" RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "--content did not override (exit ${rc}):\n${err}")
endif()
file(REMOVE_RECURSE "${WORK}")

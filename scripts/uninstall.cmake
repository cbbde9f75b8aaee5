# Removes every file the last install wrote, as its manifest lists them, and
# then the folders that are left empty, walking up from each file's folder but
# never past the folder all the listed files share (the install prefix, or
# DESTDIR and the prefix). Files already gone are passed over; a file that
# cannot be removed fails the run, naming it. MANIFEST: the install_manifest.txt;
# DESTDIR from the environment, as for the install.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "no ${MANIFEST}: nothing was installed from this build")
endif()
file(STRINGS "${MANIFEST}" listed)
if(NOT listed)
  return()
endif()
# The manifest lists the paths without DESTDIR: an install into a staging
# folder is uninstalled from there with the same DESTDIR.
set(files)
foreach(f ${listed})
  list(APPEND files "$ENV{DESTDIR}${f}")
endforeach()

# The folder every listed file lies in.
list(GET files 0 first)
get_filename_component(top "${first}" DIRECTORY)
foreach(f ${files})
  string(FIND "${f}" "${top}/" at)
  while(NOT at EQUAL 0 AND NOT top STREQUAL "/")
    get_filename_component(top "${top}" DIRECTORY)
    string(FIND "${f}" "${top}/" at)
  endwhile()
endforeach()

set(folders)
foreach(f ${files})
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
    if(EXISTS "${f}" OR IS_SYMLINK "${f}")
      message(FATAL_ERROR "cannot remove ${f}")
    endif()
  endif()
  get_filename_component(d "${f}" DIRECTORY)
  list(APPEND folders "${d}")
endforeach()
list(REMOVE_DUPLICATES folders)
# Deepest first, so that a folder is looked at after the folders inside it.
list(SORT folders ORDER DESCENDING)
foreach(d ${folders})
  while(NOT d STREQUAL top AND IS_DIRECTORY "${d}")
    file(GLOB left LIST_DIRECTORIES true "${d}/*" "${d}/.*")
    if(left)
      break()
    endif()
    message(STATUS "Removing the empty folder ${d}")
    file(REMOVE_RECURSE "${d}")  # empty: the look above found nothing in it
    get_filename_component(d "${d}" DIRECTORY)
  endwhile()
endforeach()

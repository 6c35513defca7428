# Run by the build for one target (cmake -DLIST=... -DSTAMP=... -P CheckIncludes.cmake): every
# #include "folder/file.h" of the target's files must name a folder of the target or of a target it
# uses (cmake/ZeltaLayers.cmake); with a base folder, a folder of the target includes only itself, the
# base folder and the folders ZELTA_FOLDER_USES gives it ("from>to") among the target's own. LIST, written at
# configure time, sets ZELTA_TARGET, ZELTA_ROOT, ZELTA_ALLOWED, ZELTA_FILES, ZELTA_OWN_FOLDERS,
# ZELTA_BASE_FOLDER and ZELTA_FOLDER_USES. Each wrong include is reported as file:line; STAMP is touched when
# there is none.
cmake_minimum_required(VERSION 3.25)
include(${LIST})

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*/[^\"]*)\"")
set(failed FALSE)
foreach(file IN LISTS ZELTA_FILES)
  file(STRINGS ${file} includes REGEX "${include_pattern}")
  foreach(include_line IN LISTS includes)
    string(REGEX REPLACE "${include_pattern}.*" "\\1" header "${include_line}")
    get_filename_component(folder ${header} DIRECTORY)
    file(RELATIVE_PATH from ${ZELTA_ROOT} ${file})
    get_filename_component(from ${from} DIRECTORY)
    set(reason "${folder} is neither a folder of ${ZELTA_TARGET} nor of a target it uses")
    if(ZELTA_BASE_FOLDER AND folder IN_LIST ZELTA_OWN_FOLDERS AND from IN_LIST ZELTA_OWN_FOLDERS)
      if(folder STREQUAL from OR (folder STREQUAL ZELTA_BASE_FOLDER) OR "${from}>${folder}" IN_LIST ZELTA_FOLDER_USES)
        continue()
      endif()
      if(from STREQUAL ZELTA_BASE_FOLDER)
        set(reason "${from} is the base of ${ZELTA_TARGET}'s folders and includes none of the others (reach ${folder} through its registration)")
      else()
        set(reason "${from} may include only itself, ${ZELTA_BASE_FOLDER} and the folders it is given (FOLDER_USES)")
      endif()
    elseif(folder IN_LIST ZELTA_ALLOWED)
      continue()
    endif()
    # The line number, for editors and for the reader.
    file(READ ${file} text)
    string(FIND "${text}" "${include_line}" offset)
    string(SUBSTRING "${text}" 0 ${offset} before)
    string(REGEX MATCHALL "\n" breaks "${before}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    file(RELATIVE_PATH shown ${ZELTA_ROOT} ${file})
    string(REPLACE ";" ", " allowed "${ZELTA_ALLOWED}")
    message("${shown}:${line}: error: ${ZELTA_TARGET} may not include \"${header}\": ${reason} (${allowed})")
    set(failed TRUE)
  endforeach()
endforeach()

if(failed)
  message(FATAL_ERROR "${ZELTA_TARGET}: includes against the direction of the layers (cmake/ZeltaLayers.cmake)")
endif()
file(TOUCH ${STAMP})

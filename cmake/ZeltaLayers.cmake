# Every target of the project's own code is declared by zelta_layer: the folders it is made of, the
# project targets it uses and the other libraries it links. The declaration is also the rule for
# includes: a file may include "folder/file.h" only from a folder of its own target or of a target that
# its target uses, directly or through others. The build checks every target's includes against it
# (cmake/CheckIncludes.cmake), so a lower layer that includes a higher one fails the build, as its
# calls would fail the link.
#
# zelta_layer(<name> SHARED|STATIC|INTERFACE|EXECUTABLE
#             [FOLDERS <folder>...]   folders (from the project root) whose *.cpp and *.h make the target
#             [USES <target>...]      project targets it uses (linked publicly)
#             [LIBS <item>...]        other libraries its users need too (Qt modules)
#             [PRIVATE_LIBS <item>...] other libraries only its own files use
#             [LAST <file>...]        files that must come last among its objects (load-time hooks)
#             [BASE_FOLDER <folder>]  one of its folders that the others build on: with it, a file of the
#                                     target may include its own folder, the base folder and those of the
#                                     targets it uses; the base folder never includes another of its own
#             [FOLDER_USES <folder>><folder>...]) further folders of its own that one folder may include
# A static or shared target whose folders hold no file yet is not created.

set(ZELTA_CHECK_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/CheckIncludes.cmake)

# A precompiled header of the libraries: every static and shared library of the project reuses it.
function(zelta_library_pch target)
  if(NOT TARGET zelta_pch)
    file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/zelta_pch.cpp CONTENT "")
    add_library(zelta_pch OBJECT ${CMAKE_BINARY_DIR}/zelta_pch.cpp)
    set_target_properties(zelta_pch PROPERTIES AUTOMOC OFF)
    target_link_libraries(zelta_pch PRIVATE Qt6::Core)
    zelta_warnings(zelta_pch)
    zelta_qt_pch(zelta_pch)
  endif()
  target_precompile_headers(${target} REUSE_FROM zelta_pch)
endfunction()

function(zelta_layer name kind)
  cmake_parse_arguments(ARG "" "BASE_FOLDER" "FOLDERS;USES;LIBS;PRIVATE_LIBS;LAST;FOLDER_USES" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB folder_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp
         ${PROJECT_SOURCE_DIR}/${folder}/*.h)
    list(APPEND sources ${folder_sources})
  endforeach()
  if(NOT sources AND kind MATCHES "^(SHARED|STATIC)$")
    return()
  endif()
  foreach(last IN LISTS ARG_LAST)
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/${last})
    list(APPEND sources ${PROJECT_SOURCE_DIR}/${last})
  endforeach()

  # The folders its files may include: its own and those of every target it uses.
  set(allowed ${ARG_FOLDERS})
  foreach(used IN LISTS ARG_USES)
    get_target_property(used_folders ${used} ZELTA_INCLUDABLE_FOLDERS)
    if(NOT used_folders)
      message(FATAL_ERROR "${name} uses ${used}, which is not a target declared with zelta_layer")
    endif()
    list(APPEND allowed ${used_folders})
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  if(kind STREQUAL "EXECUTABLE")
    add_executable(${name} ${sources})
  else()
    add_library(${name} ${kind} ${sources})
  endif()
  set_property(TARGET ${name} PROPERTY ZELTA_INCLUDABLE_FOLDERS ${allowed})
  if(kind STREQUAL "INTERFACE")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_USES} ${ARG_LIBS})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_USES} ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
    zelta_warnings(${name})
    zelta_autogen_tracks_sources(${name})
  endif()
  if(kind STREQUAL "SHARED")
    # Nothing left for the loader to find elsewhere: a call into a higher layer fails the link. The
    # layers export no macro of their own, and so share one precompiled header.
    target_link_options(${name} PRIVATE ${ZELTA_NO_UNDEFINED})
    set_target_properties(${name} PROPERTIES DEFINE_SYMBOL "")
  endif()
  if(kind MATCHES "^(SHARED|STATIC)$")
    zelta_library_pch(${name})
  elseif(kind STREQUAL "EXECUTABLE")
    zelta_qt_pch(${name})
  endif()
  if(sources)
    zelta_check_includes(${name} "${sources}" "${allowed}" "${ARG_FOLDERS}" "${ARG_BASE_FOLDER}" "${ARG_FOLDER_USES}")
  endif()
endfunction()

# The build step that checks the includes of one target's files against the folders it may include.
function(zelta_check_includes name sources allowed own_folders base_folder folder_uses)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
  file(CONFIGURE OUTPUT ${list_file} CONTENT
       "set(ZELTA_TARGET ${name})\nset(ZELTA_ROOT \"${PROJECT_SOURCE_DIR}\")\nset(ZELTA_ALLOWED \"${allowed}\")\nset(ZELTA_FILES \"${sources}\")\nset(ZELTA_OWN_FOLDERS \"${own_folders}\")\nset(ZELTA_BASE_FOLDER \"${base_folder}\")\nset(ZELTA_FOLDER_USES \"${folder_uses}\")\n")
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DSTAMP=${stamp} -P ${ZELTA_CHECK_INCLUDES_SCRIPT}
                     DEPENDS ${sources} ${list_file} ${ZELTA_CHECK_INCLUDES_SCRIPT}
                     COMMENT "Checking the includes of ${name}" VERBATIM)
  add_custom_target(${name}_includes DEPENDS ${stamp})
  add_dependencies(${name} ${name}_includes)
endfunction()

# Warnings for the project's own targets; third-party headers come in as system headers. A warning in
# the project's own code fails the build (and so CI), except in the sanitizer and fuzz folders, whose
# instrumentation makes GCC's flow analysis warn where the release build does not.
option(ZELTA_WERROR "Treat warnings in the project's own code as errors" ON)
function(zelta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers -Winvalid-pch)
  if(ZELTA_WERROR AND NOT ZELTA_SANITIZE AND NOT ZELTA_FUZZ)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Precompiled Qt headers shared by every target that links Qt.
function(zelta_qt_pch target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qt_pch.h)
endfunction()

# Sources come from globs. When the list changes (a new header with Q_OBJECT), AUTOMOC must scan again,
# but its Ninja rule does not see the change: drop its timestamp at configure time so that it reruns.
function(zelta_autogen_tracks_sources target)
  get_target_property(sources ${target} SOURCES)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    file(WRITE ${list_file} "${sources}")
  endif()
endfunction()

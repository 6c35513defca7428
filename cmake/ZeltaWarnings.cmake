# Warnings for the project's own targets; third-party headers come in as system headers.
function(zelta_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor
                                           -Wno-missing-field-initializers)
endfunction()

# Precompiled Qt headers shared by every target that links Qt.
function(zelta_qt_pch target)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/qt_pch.h)
endfunction()

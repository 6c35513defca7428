# The include check's list for a target of area folders on a base folder (tests/CMakeLists.txt picks the file).
set(ZELTA_TARGET zelta_exportorders)
set(ZELTA_ROOT "${CMAKE_CURRENT_LIST_DIR}")
set(ZELTA_OWN_FOLDERS "exportorders/orders;exportorders/invoices;exportorders/containers")
set(ZELTA_ALLOWED "${ZELTA_OWN_FOLDERS};platform/widgets")
set(ZELTA_BASE_FOLDER "exportorders/orders")
set(ZELTA_FOLDER_USES "exportorders/invoices>exportorders/containers")
set(ZELTA_FILES "${CMAKE_CURRENT_LIST_DIR}/exportorders/${ZELTA_FILE}")

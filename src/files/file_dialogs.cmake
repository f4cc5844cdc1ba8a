# The Open and Save As dialogs (Qt): they show the name rules of
# file_names.h and call the parameter file and the export.
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/file_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/file_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_registration.h)

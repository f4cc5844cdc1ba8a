# The Open and Save As dialogs (Qt).
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/file_dialogs_registration.h)

# The schedule window, its form and the two what-if dialogs.
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/schedule_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/schedule_registration.h
    ${CMAKE_CURRENT_LIST_DIR}/schedule_what_if.cpp ${CMAKE_CURRENT_LIST_DIR}/schedule_what_if.h
    ${CMAKE_CURRENT_LIST_DIR}/schedule_window.cpp ${CMAKE_CURRENT_LIST_DIR}/schedule_window.h)

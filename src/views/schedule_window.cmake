target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/schedule_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/schedule_registration.h)

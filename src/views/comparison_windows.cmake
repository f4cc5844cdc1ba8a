# The payment and mortgage comparison windows.
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/comparison_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/comparison_registration.h
    ${CMAKE_CURRENT_LIST_DIR}/comparison_windows.cpp ${CMAKE_CURRENT_LIST_DIR}/comparison_windows.h)

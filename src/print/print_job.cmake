# Printer setup, Print Options and the print job (Qt).
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/print_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/print_registration.h)

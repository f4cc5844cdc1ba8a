# The Qt side of printing. quorvant_paint: the QPainter drawing surface and
# PDF documents on QtGui alone, shared by the desktop program and
# quorvant-cli print. The rest is the desktop program's: printer selection and
# setup, Print Options, the print job with its abort dialog.
add_library(quorvant_paint STATIC
    ${CMAKE_CURRENT_LIST_DIR}/painter_surface.cpp ${CMAKE_CURRENT_LIST_DIR}/painter_surface.h
    ${CMAKE_CURRENT_LIST_DIR}/pdf_document.cpp ${CMAKE_CURRENT_LIST_DIR}/pdf_document.h)
target_link_libraries(quorvant_paint PUBLIC quorvant_core Qt6::Gui)
set_target_properties(quorvant_paint PROPERTIES AUTOMOC OFF)

target_link_libraries(quorvant_ui PUBLIC quorvant_paint)
target_sources(quorvant_ui PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/abort_dialog.cpp ${CMAKE_CURRENT_LIST_DIR}/abort_dialog.h
    ${CMAKE_CURRENT_LIST_DIR}/painter_surface_printer.cpp
    ${CMAKE_CURRENT_LIST_DIR}/print_job.cpp ${CMAKE_CURRENT_LIST_DIR}/print_job.h
    ${CMAKE_CURRENT_LIST_DIR}/print_options.cpp ${CMAKE_CURRENT_LIST_DIR}/print_options.h
    ${CMAKE_CURRENT_LIST_DIR}/print_registration.cpp ${CMAKE_CURRENT_LIST_DIR}/print_registration.h
    ${CMAKE_CURRENT_LIST_DIR}/printer_setup.cpp ${CMAKE_CURRENT_LIST_DIR}/printer_setup.h
    ${CMAKE_CURRENT_LIST_DIR}/printers.cpp ${CMAKE_CURRENT_LIST_DIR}/printers.h)

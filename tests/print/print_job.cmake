# The print job, printer setup and Print Options through the desktop
# program's windows (offscreen), and one job through a private CUPS spooler.
if(QUORVANT_BUILD_UI)
    quorvant_add_qt_test(print_job_test print_job_test.cpp)
endif()
if(QUORVANT_BUILD_UI)
    quorvant_add_qt_test(printer_setup_test printer_setup_test.cpp)
endif()
